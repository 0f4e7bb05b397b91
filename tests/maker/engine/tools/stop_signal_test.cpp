// Ctrl-C and SIGTERM end a run that has no other end: the task is stopped and ended, what it
// delivered is printed, and the exit code is 0. The signals are raised in this process while
// the run prints, as a terminal would send them.
#include "run_test_base.h"

#include "maker/engine/tools/radezuvi_run.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

namespace doz::enginetools::test {
namespace {

// Output that tells another thread when the first line has been flushed: by then the run has
// set up its signal handling.
class WatchedOutput : public std::stringbuf {
public:
    bool printed() const { return printed_.load(); }

protected:
    int sync() override {
        printed_.store(true);
        return std::stringbuf::sync();
    }

private:
    std::atomic<bool> printed_{false};
};

ToolRun runUntilSignal(const std::vector<std::string>& args, int signal) {
    WatchedOutput buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    std::thread sender([&] {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!buffer.printed() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::raise(signal);
    });
    ToolRun run;
    run.exitCode = runRadezuviRun(args, out, err);
    sender.join();
    run.out = buffer.str();
    run.err = err.str();
    return run;
}

doz::test::TaskRecord endless() {
    return {RADEZUVI_OP_AI_CONTINUOUS, kVirtualDevice, 0, "0", "", "property 102 1000\nproperty 105 50\n"};
}

TEST_F(RunTest, CtrlCEndsAnEndlessTaskCleanly) {
    const ToolRun run = runUntilSignal({task(endless()).string()}, SIGINT);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_FALSE(run.lines().empty());
    for (const std::string& line : run.lines())
        EXPECT_TRUE(blockLine(line)) << line;
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, SigtermEndsAPollingTaskCleanly) {
    const doz::test::TaskRecord counter{RADEZUVI_OP_TC_EVENT_COUNTER, kPciT310, 0, "0"};
    const ToolRun run = runUntilSignal({task(counter).string(), "--interval", "0.02"}, SIGTERM);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(run.lines().empty());
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, TheSignalHandlersBeforeTheRunComeBackAfterIt) {
    struct sigaction ours {};
    ours.sa_handler = SIG_IGN;
    struct sigaction saved {};
    sigaction(SIGINT, &ours, &saved);
    EXPECT_EQ(runTool({task({RADEZUVI_OP_DI_PORT, kPciD230, 0, "0"}).string(), "--count", "1"}).exitCode, 0);
    struct sigaction after {};
    sigaction(SIGINT, &saved, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
}

} // namespace
} // namespace doz::enginetools::test
