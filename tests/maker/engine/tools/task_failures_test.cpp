// Runs that cannot happen: a damaged or missing task file, a card that is not installed, an
// engine that refuses to start or to read, and options the task cannot take. Each fails with
// a message on standard error, prints no reading and leaves no engine task alive.
#include "run_test_base.h"

#include <gmock/gmock.h>

namespace doz::enginetools::test {
namespace {

using doz::test::TaskRecord;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A port read on PCI-D230 card 0, a card kTestMachine lists.
const TaskRecord kPortRead{RADEZUVI_OP_DI_PORT, kPciD230, 0, "0"};

// A failure prints nothing on standard output. Standard error starts with the program name and
// carries the message.
void expectFailure(const ToolRun& run, int exitCode, const std::string& message) {
    EXPECT_EQ(run.exitCode, exitCode) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, StartsWith("radezuvi-run: "));
    EXPECT_THAT(run.err, HasSubstr(message));
}

TEST_F(RunTest, ADamagedTaskFileIsRefused) {
    // A task file that starts with the header but holds lines the engine refuses. The message
    // names the path.
    const std::string path =
        folder.write("damaged.tsk", "radezuvi-task 1\noperation 0x10000\ndevice 1 0\n").string();
    expectFailure(runTool({path}), 1, path + ": the engine cannot load this task file");
    EXPECT_EQ(live.count(), 0);

    const std::string binary =
        folder.write("binary.tsk", std::string("radezuvi-task 1\n\x01\x02", 19)).string();
    expectFailure(runTool({binary}), 1, "cannot load this task file");
}

TEST_F(RunTest, AMissingTaskFileIsNamed) {
    const std::string path = folder.file("nowhere.tsk").string();
    // The message carries the system's error text.
    expectFailure(runTool({path}), 1, "cannot read " + path + ": No such file or directory");
}

TEST_F(RunTest, AnAbsentCardIsToldByName) {
    // The profile now lists only a PCI-T310, so the D230 card is missing, and the message names it
    // by family and number.
    machine.use("card PCI-T310 0\n");
    expectFailure(runTool({task(kPortRead).string(), "--count", "1"}), 1,
                  "PCI-D230 card 0: The card of this task is not installed in this computer.");
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, AStartTheEngineRefusesIsTold) {
    // The fault line is added after the full test machine, so the card is present but fails to
    // start.
    machine.use(std::string(kTestMachine) + "fault PCI-D230 0 start-fails\n");
    expectFailure(runTool({task(kPortRead).string(), "--count", "1"}), 1,
                  "the task cannot start on PCI-D230 card 0: The card reported a failure.");
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, ARateTheCardCannotReachIsTold) {
    // A rate of 1e12 is refused when the task starts.
    const TaskRecord tooFast{RADEZUVI_OP_AI_CONTINUOUS, kVirtualDevice, 0, "0", "", "property 102 1e12\n"};
    expectFailure(runTool({task(tooFast).string(), "--count", "1"}), 1, "The rate is not accepted");
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, AReadThatFailsEndsTheRun) {
    // Even with --count 3, no reading reaches standard output once the read fails.
    machine.use(std::string(kTestMachine) + "fault PCI-D230 0 read-fails port 0\n");
    const ToolRun run = runTool({task(kPortRead).string(), "--count", "3"});
    expectFailure(run, 1, "reading failed at ");
    EXPECT_THAT(run.err, HasSubstr("The card reported a failure."));
    EXPECT_EQ(live.count(), 0);
}

// Options that do not fit the task exit with 2, where failed runs exit with 1, and the usage text
// follows the message.
TEST_F(RunTest, OptionsTheTaskCannotTakeAreUsageErrors) {
    const std::string read = task(kPortRead, "read.tsk").string();
    const std::string write = task({RADEZUVI_OP_DO_PORT, kPciD230, 0, "0"}, "write.tsk").string();
    const std::string generator =
        task({RADEZUVI_OP_AO_FUNCTION_GEN, kPciA130, 0, "0", "", "channel-property 0 201 50\n"}, "gen.tsk")
            .string();
    const std::string continuous =
        task({RADEZUVI_OP_AI_CONTINUOUS, kVirtualDevice, 0, "0", "", "property 102 1000\n"}, "ai.tsk")
            .string();
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{write}, "this task writes a value: give it with --value"},
        {{read, "--value", "1"}, "--value is for tasks that write one value"},
        {{write, "--value", "1", "--seconds", "1"}, "--seconds is for tasks that run"},
        {{generator, "--count", "2"}, "--count is for tasks that read"},
        {{continuous, "--interval", "0.1"}, "--interval is for polling, port and counter tasks"},
        {{write, "--value", "high"},
         "--value needs a whole number (decimal or 0x hexadecimal), not \"high\""},
        {{write, "--value", "0x1G"}, "not \"0x1G\""},
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool(c.args);
        expectFailure(run, 2, c.message);
        EXPECT_THAT(run.err, HasSubstr("\nusage: radezuvi-run TASK.tsk")) << "the usage follows";
    }
    // None of the refused runs leaves an engine task alive.
    EXPECT_EQ(live.count(), 0);
}

} // namespace
} // namespace doz::enginetools::test
