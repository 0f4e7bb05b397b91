// Tasks that drive an output: single values written with --value, generators and patterns that
// run until the time is up (or a one-shot pattern until it has played).
#include "run_test_base.h"

#include "maker/engine/radezuvi_engine_testing.h"

#include <gmock/gmock.h>

namespace doz::enginetools::test {
namespace {

using doz::test::TaskRecord;
using ::testing::HasSubstr;

// Voltage output on channel 0 of PCI-A120 card 0. Both the successful write test and the refused
// write test use it.
TaskRecord voltageUpdate() {
    return {RADEZUVI_OP_AO_VOLTAGE, kPciA120, 0, "0", "", "channel-property 0 51 201\n"};
}

// The value a port task of the test machine reads now, through the tool itself.
std::string portReads(const doz::test::TempFolder& folder, int operation, int typeCode,
                      const std::string& port) {
    // Writes a one-channel task into the test folder and runs the tool with --count 1. The result
    // is a single read taken after the earlier output run has already exited.
    const ToolRun run =
        runTool({writeTask(folder, "read.tsk", {operation, typeCode, 0, port}).string(), "--count", "1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // An empty run yields a placeholder rather than indexing an empty list. The caller's
    // comparison then fails with readable text instead of crashing.
    const std::optional<ValueLine> line = run.lines().empty() ? std::nullopt : valueLine(run.lines()[0]);
    return line ? line->value : "<nothing read>";
}

TEST_F(RunTest, AVoltageIsWrittenToTheOutputOnce) {
    const ToolRun run = runTool({task(voltageUpdate()).string(), "--value", "2.5"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines().size(), 1u);
    const std::optional<ValueLine> line = valueLine(run.lines()[0]);
    ASSERT_TRUE(line) << run.out;
    EXPECT_EQ(line->channel, "AO0");
    // Volts print with six decimals, so 2.5 shows as 2.500000.
    EXPECT_EQ(line->value, "2.500000");
    EXPECT_EQ(line->unit, "V");
    EXPECT_THAT(run.out, HasSubstr(" written at "));

    // The engine's test hook reads the output state directly. This proves the value reached the
    // card, not just the printed line.
    RadezuviTest_AnalogOutput output{};
    ASSERT_EQ(RadezuviTest_ReadAnalogOutput(kPciA120, 0, 0, &output), RADEZUVI_OK);
    EXPECT_TRUE(output.voltageWritten);
    EXPECT_DOUBLE_EQ(output.volts, 2.5);
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, AValueTheCardRefusesFailsWithTheEnginesReason) {
    const ToolRun run = runTool({task(voltageUpdate()).string(), "--value", "12"});
    // When the card refuses 12, the tool must exit 1 and print nothing on stdout. Its error text
    // must name the tool, the card and the engine's reason.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr("radezuvi-run: "));
    EXPECT_THAT(run.err, HasSubstr("PCI-A120 card 0"));
    EXPECT_THAT(run.err, HasSubstr("The card does not accept one of the values"));
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, APortValueIsWrittenAndReadBackThroughTheLoop) {
    const ToolRun run = runTool({task({RADEZUVI_OP_DO_PORT, kPciD230, 0, "2"}).string(), "--value", "0xA5"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines().size(), 1u);
    const std::optional<ValueLine> line = valueLine(run.lines()[0]);
    ASSERT_TRUE(line) << run.out;
    EXPECT_EQ(line->channel, "DO PORT2");
    // 0xA5 is 165 in decimal.
    EXPECT_EQ(line->value, "0xA5 (165)");
    // An input port reads its card's output of the same port.
    EXPECT_EQ(portReads(folder, RADEZUVI_OP_DI_PORT, kPciD230, "2"), "0xA5 (165)");
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, ALineIsSetAndReadBack) {
    const ToolRun run = runTool({task({RADEZUVI_OP_DO_LINE, kPciD230, 0, "11"}).string(), "--value", "1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines().size(), 1u);
    EXPECT_EQ(valueLine(run.lines()[0])->channel, "DO11");
    EXPECT_EQ(portReads(folder, RADEZUVI_OP_DI_LINE, kPciD230, "11"), "1");
    EXPECT_EQ(portReads(folder, RADEZUVI_OP_DI_PORT, kPciD230, "1"), "0x08 (8)")
        << "line 11 is bit 3 of port 1";
}

TEST_F(RunTest, AGeneratorRunsForTheTimeGivenAndStops) {
    const TaskRecord record{
        RADEZUVI_OP_AO_FUNCTION_GEN,
        kPciA130,
        0,
        "0",
        "",
        "channel-property 0 200 400\nchannel-property 0 201 50\nchannel-property 0 202 2\n"};
    // After --seconds 0.2 the tool must print exactly one start line and one stop line. The card's
    // generating flag must be off again once the tool has exited.
    const ToolRun run = runTool({task(record).string(), "--seconds", "0.2"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = run.lines();
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_THAT(lines[0], ::testing::StartsWith("AO0 generating at "));
    EXPECT_THAT(lines[1], ::testing::StartsWith("AO0 stopped at "));
    RadezuviTest_AnalogOutput output{};
    ASSERT_EQ(RadezuviTest_ReadAnalogOutput(kPciA130, 0, 0, &output), RADEZUVI_OK);
    EXPECT_FALSE(output.generating) << "the generator stops with the task";
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, AContinuousPatternPlaysUntilTheTimeIsUp) {
    const TaskRecord record{RADEZUVI_OP_DO_CONTINUOUS_PATTERN,        kPciD260A, 0, "0", "",
                            "property 104 10000\nproperty 105 1024\n"};
    // A continuous pattern prints one line when it starts playing and one when the time runs out,
    // with nothing in between.
    const ToolRun run = runTool({task(record).string(), "--seconds", "0.2"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = run.lines();
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_THAT(lines[0], ::testing::StartsWith("DO PORT0 playing a counting pattern at "));
    EXPECT_THAT(lines[1], ::testing::StartsWith("DO PORT0 stopped at "));
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, AOneShotPatternEndsOnItsOwnOnItsLastSample) {
    // 100 samples counting 0 to 99 at 1 kS/s: a tenth of a second.
    const TaskRecord record{RADEZUVI_OP_DO_ONE_SHOT_PATTERN,        kPciD260A, 0, "0", "",
                            "property 104 1000\nproperty 105 100\n"};
    // Without --count or --seconds the tool waits for the pattern to end. The last sample, 99,
    // stays on the port and reads back as 0x63.
    const ToolRun run = runTool({task(record).string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.lines().size(), 2u) << run.out;
    EXPECT_EQ(portReads(folder, RADEZUVI_OP_DI_PORT, kPciD260A, "0"), "0x63 (99)");
    EXPECT_EQ(live.count(), 0);
}

} // namespace
} // namespace doz::enginetools::test
