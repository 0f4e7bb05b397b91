// Tasks that read: polling, continuous and one-shot acquisition, port and line input, counters
// and timers, each ended by --count, --seconds or by itself with no engine task left alive.
#include "run_test_base.h"

#include "tests/support/engine_journal.h"

#include <gmock/gmock.h>

#include <regex>

namespace doz::enginetools::test {
namespace {

using doz::test::TaskRecord;
using ::testing::AnyOf;

// Times are printed to the millisecond, so a reading may show up to half of one early.
constexpr double kPrintedTimeSlack = 0.0005;

// Polls channels 0 and 1 of the virtual device, giving both channels the same channel-property
// line so they are read alike. A reading test can therefore expect the two channel names to
// alternate.
TaskRecord polling() {
    return {RADEZUVI_OP_AI_POLLING,
            kVirtualDevice,
            0,
            "0 1",
            "",
            "channel-property 0 51 201\nchannel-property 1 51 201\n"};
}

// Ten blocks a second of 100 scans.
TaskRecord continuous(int operation = RADEZUVI_OP_AI_CONTINUOUS, const std::string& channels = "0") {
    // The defaults give a continuous analog input on channel 0. Callers swap the operation for a
    // one-shot acquisition, or pass several channels as a space-separated list, while keeping the
    // same block setup.
    return {operation, kVirtualDevice, 0, channels, "", "property 102 1000\nproperty 105 100\n"};
}

// With two channels, --count 3 means three rounds of one line per channel. That gives six lines in
// all.
TEST_F(RunTest, PollingReadsEveryChannelAtEachInterval) {
    const ToolRun run = runTool({task(polling()).string(), "--count", "3", "--interval", "0.05"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = run.lines();
    ASSERT_EQ(lines.size(), 6u) << run.out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<ValueLine> line = valueLine(lines[i]);
        ASSERT_TRUE(line) << lines[i];
        // Even lines are AI0 and odd lines are AI1, because each round prints channel 0 before
        // channel 1.
        EXPECT_EQ(line->channel, i % 2 == 0 ? "AI0" : "AI1");
        EXPECT_EQ(line->unit, "V");
        EXPECT_LE(std::abs(std::stod(line->value)), 10.0) << "within the channel's +/-10 V";
        // Read k is due k intervals after the start, never sooner.
        EXPECT_GE(line->seconds, 0.05 * static_cast<double>(i / 2) - kPrintedTimeSlack) << lines[i];
    }
    // Zero live tasks means the run ended without leaving an engine task behind.
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, SecondsEndAContinuousTaskAndNoTaskStaysAlive) {
    // The journal records the engine calls made while it is in scope. This lets the checks below
    // see the run's start, stop and end-task calls.
    const doz::test::ScopedEngineJournal journal;
    const ToolRun run = runTool({task(continuous()).string(), "--seconds", "0.5"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = run.lines();
    // Half a second at ten blocks a second should give output. An empty run means no block arrived
    // before the deadline.
    ASSERT_FALSE(lines.empty()) << "blocks are due every 0.1 s";
    for (const std::string& text : lines) {
        const std::optional<BlockLine> block = blockLine(text);
        ASSERT_TRUE(block) << text;
        EXPECT_EQ(block->channel, "AI0");
        // Each block reports the 100 scans per block set up in continuous().
        EXPECT_EQ(block->samples, 100u);
        EXPECT_LE(block->min, block->mean);
        EXPECT_LE(block->mean, block->max);
        EXPECT_LE(block->seconds, 0.5 + kPrintedTimeSlack) << "nothing after the time given";
    }
    // One task, started once, stopped and released.
    const std::vector<RadezuviTest_Call> starts = journal.callsOf(RADEZUVI_CALL_START);
    // Exactly one start means the task was never restarted. Its task handle then picks out the
    // stop and end calls made on that same task.
    ASSERT_EQ(starts.size(), 1u);
    int stops = 0;
    std::vector<std::int64_t> ends;
    for (const RadezuviTest_Call& call : journal.callsOn(starts[0].task)) {
        stops += call.function == RADEZUVI_CALL_STOP ? 1 : 0;
        if (call.function == RADEZUVI_CALL_END_TASK)
            ends.push_back(call.result);
    }
    // More than one stop is allowed, but the task must be ended exactly once and that end must
    // return 1.
    EXPECT_GE(stops, 1);
    EXPECT_EQ(ends, std::vector<std::int64_t>{1});
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, CountEndsAfterThatManyBlocks) {
    const ToolRun run =
        runTool({task(continuous(RADEZUVI_OP_AI_CONTINUOUS, "0 2")).string(), "--count", "2"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = run.lines();
    // Two blocks of channels 0 and 2 print one line per channel for each block, so the lines run
    // AI0, AI2, AI0, AI2.
    ASSERT_EQ(lines.size(), 4u) << "two blocks of two channels\n" << run.out;
    EXPECT_EQ(blockLine(lines[0])->channel, "AI0");
    EXPECT_EQ(blockLine(lines[1])->channel, "AI2");
    EXPECT_EQ(blockLine(lines[3])->channel, "AI2");
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, AOneShotAcquisitionEndsOnItsOwn) {
    // Neither --count nor --seconds is given, so the one-shot acquisition must finish by itself
    // after one block: one line for channel 0 and one for channel 1.
    const ToolRun run = runTool({task(continuous(RADEZUVI_OP_AI_ONE_SHOT, "0 1")).string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = run.lines();
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_EQ(blockLine(lines[0])->samples, 100u);
    EXPECT_EQ(blockLine(lines[1])->channel, "AI1");
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, PortInputReadsWhatThePortHolds) {
    // The machine description gains a line saying port 1 of PCI-D230 card 0 holds 0x5A. Both reads
    // must return that value unchanged.
    machine.use(std::string(kTestMachine) + "input PCI-D230 0 port 1 0x5A\n");
    const ToolRun run = runTool({task({RADEZUVI_OP_DI_PORT, kPciD230, 0, "1"}).string(), "--count", "2"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = run.lines();
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& text : lines) {
        const std::optional<ValueLine> line = valueLine(text);
        ASSERT_TRUE(line) << text;
        EXPECT_EQ(line->channel, "DI PORT1");
        // Port values print in hex and then in decimal, so 0x5A shows as 90.
        EXPECT_EQ(line->value, "0x5A (90)");
    }
    EXPECT_EQ(live.count(), 0);
}

// Continuous digital input yields blocks of port samples. The empty unit shows that port samples
// carry no unit, unlike the volts of analog readings.
TEST_F(RunTest, ContinuousPortInputDeliversBlocksOfPortSamples) {
    const TaskRecord record{
        RADEZUVI_OP_DI_CONTINUOUS, kPciD260A, 0, "0", "", "property 104 1000\nproperty 105 100\n"};
    const ToolRun run = runTool({task(record).string(), "--count", "1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines().size(), 1u) << run.out;
    const std::optional<BlockLine> block = blockLine(run.lines()[0]);
    ASSERT_TRUE(block) << run.out;
    EXPECT_EQ(block->channel, "DI PORT0");
    EXPECT_EQ(block->samples, 100u);
    EXPECT_EQ(block->unit, "");
}

TEST_F(RunTest, CountersCountUpFromTheStart) {
    const ToolRun run = runTool({task({RADEZUVI_OP_TC_EVENT_COUNTER, kPciT310, 0, "0"}).string(), "--count",
                                 "3", "--interval", "0.05"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = run.lines();
    ASSERT_EQ(lines.size(), 3u);
    // previous starts at -1 so that a first count of zero still passes the non-decreasing check.
    long previous = -1;
    for (const std::string& text : lines) {
        const std::optional<ValueLine> line = valueLine(text);
        ASSERT_TRUE(line) << text;
        EXPECT_EQ(line->channel, "TC0");
        EXPECT_EQ(line->unit, "events");
        const long count = std::stol(line->value);
        EXPECT_GE(count, previous);
        previous = count;
    }
    EXPECT_GT(previous, 0) << "a thousand events a second, read at least 0.1 s after the start";
}

TEST_F(RunTest, TimersTickInOrder) {
    const TaskRecord record{RADEZUVI_OP_TC_TIMER, kPciT310, 0, "0", "", "property 251 50\n"};
    const ToolRun run = runTool({task(record).string(), "--count", "3"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = run.lines();
    ASSERT_EQ(lines.size(), 3u);
    const std::regex tick(R"(^TC0 tick ([0-9]+) at [0-9]+\.[0-9]{3} s$)");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, tick)) << lines[i];
        EXPECT_EQ(std::stoul(match[1]), i + 1);
    }
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, LineInputReadsOneBit) {
    const ToolRun run = runTool({task({RADEZUVI_OP_DI_LINE, kPciD230, 0, "3"}).string(), "--count", "1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines().size(), 1u);
    const std::optional<ValueLine> line = valueLine(run.lines()[0]);
    ASSERT_TRUE(line) << run.out;
    EXPECT_EQ(line->channel, "DI3");
    // A line reads as a single bit. The virtual line's value is not fixed here, so the only check
    // is that it is 0 or 1.
    EXPECT_THAT(line->value, AnyOf("0", "1"));
}

} // namespace
} // namespace doz::enginetools::test
