// dedozovaz-scan: its three outputs, its messages and its exit codes.
#include "dedozovaz/model_ids.h"
#include "dedozovaz/scan_tool.h"
#include "simulated_scan.h"
#include "tests/support/process_runner.h"
#include "tests/support/project_version.h"
#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <regex>
#include <sstream>

namespace dedozovaz::test {
namespace {

// Everything one in-process run of the tool gives back; tests compare the streams whole or by
// prefix.
struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the tool's entry point with string streams in place of standard output and error, so no
// process is started; args hold only the options, and an empty list means a plain scan.
ToolRun runTool(std::vector<std::string_view> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = runScanTool(args, out, err);
    return {code, out.str(), err.str()};
}

// Splits with getline, so text ending in a newline gets no empty last line, and empty text gives
// no lines at all.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Two cards in discovery order, one with vendor 0x10E8 and one with MakerVendorId; the expected
// lines show both are recognised, and the second has card number 5.
const std::vector<SimCard> TwoCards{
    {.device = 2, .vendor = 0x10E8, .deviceId = 0x80D7, .bar1 = 0xE001},
    {.bus = 3, .vendor = MakerVendorId, .deviceId = idOf(Model::D240), .bar1 = 0xE101, .gpio = 0x104},
};

TEST(ScanToolOutput, OneTabSeparatedLinePerCardInDiscoveryOrder) {
    const SimulatedBusFile bus(busText(TwoCards));
    const ToolRun run = runTool({});
    EXPECT_EQ(run.exitCode, 0);
    // The tab-separated columns are the JSON keys in order: seq counting from 1, family, type,
    // card and name.
    EXPECT_EQ(run.out, "1\t0\t22\t0\tPCI-M620\n2\t0\t33\t5\tPCI-D240\n");
    EXPECT_EQ(run.err, "");
}

TEST(ScanToolOutput, JsonArrayOfCards) {
    const SimulatedBusFile bus(busText(TwoCards));
    const ToolRun run = runTool({"--json"});
    EXPECT_EQ(run.exitCode, 0);
    const auto expected = nlohmann::json::parse(R"([
        {"seq": 1, "family": 0, "type": 22, "card": 0, "name": "PCI-M620"},
        {"seq": 2, "family": 0, "type": 33, "card": 5, "name": "PCI-D240"}])");
    EXPECT_EQ(nlohmann::json::parse(run.out), expected);
}

TEST(ScanToolOutput, NoCardIsNoOutputAndSuccess) {
    // With only a comment there are no devices: the plain output is empty text, while the JSON
    // output is still an empty array.
    const SimulatedBusFile bus("# an empty machine\n");
    const ToolRun plain = runTool({});
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(plain.out, "");
    const ToolRun json = runTool({"--json"});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(json.out), nlohmann::json::array());
}

TEST(ScanToolMessages, MalformedBusLinesAreNamedOnStderrAndSkipped) {
    // The third line lacks its two bar fields, the fifth has device 0x20, which is past the 0 to
    // 31 a PCI device number allows, and the sixth has gpio=zz, which is not hex; the blank line
    // is skipped quietly and the trailing comment is accepted.
    const SimulatedBusFile bus("# slot ids subsystem bar1 bar2\n"
                               "00:01.0 10e8:80d8 0000:0000 0xe001 0\n"
                               "00:02.0 10e8:80d9 0000:0000\n"
                               "\n"
                               "00:20.0 10e8:80d9 0000:0000 0xe001 0\n"
                               "00:03.0 10e8:80da 0000:0000 0xe101 0 gpio=zz\n"
                               "00:04.0 10e8:80d7 0000:0000 0xe201 0  # last\n");
    const ToolRun run = runTool({});
    EXPECT_EQ(run.exitCode, 0);
    // Only the good 80d8 and 80d7 lines are listed, numbered 1 and 2 with no gap where bad lines
    // were.
    EXPECT_EQ(run.out, "1\t0\t5\t0\tPCI-D210\n2\t0\t22\t0\tPCI-M620\n");
    const std::string file = bus.path().string();
    const std::vector<std::string> errors = linesOf(run.err);
    ASSERT_EQ(errors.size(), 3u) << run.err;
    // Each message names the file and a line counted from 1 with comment and blank lines included;
    // only this prefix is fixed, not the reason after it.
    EXPECT_TRUE(errors[0].starts_with("dedozovaz-scan: " + file + ":3: ")) << errors[0];
    EXPECT_TRUE(errors[1].starts_with("dedozovaz-scan: " + file + ":5: ")) << errors[1];
    EXPECT_TRUE(errors[2].starts_with("dedozovaz-scan: " + file + ":6: ")) << errors[2];
}

TEST(ScanToolMessages, UnknownOptionShowsUsageAndFails) {
    const ToolRun run = runTool({"--all"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("usage: dedozovaz-scan")) << run.err;
}

TEST(ScanToolMessages, HelpAndVersionGoToStandardOutput) {
    for (const std::string_view ask : {"--help", "-h"}) {
        const ToolRun help = runTool({ask});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.starts_with("usage: dedozovaz-scan [--json | --id-table]\n")) << help.out;
        EXPECT_EQ(help.err, "");
    }
    const ToolRun version = runTool({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "dedozovaz-scan (Dozazar) " + doz::test::ProjectVersion() + "\n");
    EXPECT_EQ(version.err, "");

    // Each option is valid alone, but two together are a usage error, and the version is not
    // printed either.
    const ToolRun extra = runTool({"--version", "--json"});
    EXPECT_EQ(extra.exitCode, 2) << "one option at most";
    EXPECT_EQ(extra.out, "");
}

TEST(ScanToolIdTable, VendorLineThenOneLinePerModel) {
    const ToolRun run = runTool({"--id-table"});
    EXPECT_EQ(run.exitCode, 0);
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 1u + 45u);
    EXPECT_EQ(lines[0], "vendor\t0x1D2A");
    // A model line is a letter from ADEMST and three digits, a family from 0 to 2, and a
    // four-digit uppercase hex id.
    const std::regex modelLine("[ADEMST][0-9]{3}\t[012]\t0x[0-9A-F]{4}");
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(std::regex_match(lines[i], modelLine)) << lines[i];
}

TEST(ScanToolIdTable, ItsIdsBuildABusTheScanRecognises) {
    std::map<std::string, std::uint16_t> ids;
    // The key is the text before the first tab and the value is the hex after the last tab, so the
    // family column is skipped; stoul with base 16 accepts the 0x prefix.
    for (const std::string& line : linesOf(runTool({"--id-table"}).out)) {
        const std::size_t tab = line.find('\t');
        ids[line.substr(0, tab)] =
            static_cast<std::uint16_t>(std::stoul(line.substr(line.rfind('\t') + 1), nullptr, 16));
    }
    const std::uint16_t vendor = ids.at("vendor");
    // The third device has another vendor and device id but carries the maker's vendor and the
    // D260 id as its subsystem, and the expected list still finds it.
    const auto found = scan({{.device = 1, .vendor = vendor, .deviceId = ids.at("M610")},
                             {.device = 2, .vendor = vendor, .deviceId = ids.at("E420")},
                             {.device = 3,
                              .vendor = 0x10B5,
                              .deviceId = 0x9080,
                              .subsystemVendor = vendor,
                              .subsystem = ids.at("D260")}});
    // Found holds family, type, card and name without seq; its order follows the bus devices.
    const std::vector<Found> expected{{0, 20, 0, "PCI-M610"}, {1, 1, 0, "DAQ-E420"}, {0, 15, 0, "PCI-D260"}};
    EXPECT_EQ(found, expected);
}

TEST(ScanToolProgram, AWrongOptionExitsWithTwoAndTheUsage) {
    // Runs the built program as a child process, so the real exit status and streams are checked.
    const doz::test::ProcessResult run = doz::test::RunProcess({DEDOZOVAZ_SCAN_PROGRAM, "--all"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("usage: dedozovaz-scan")) << run.err;
}

TEST(ScanToolProgram, RunsAsItsOwnProcess) {
    const SimulatedBusFile bus(busText(TwoCards));
    // Tracing is forced off so standard error stays empty, whatever the environment running the
    // tests asks for.
    const doz::test::ScopedEnv traceOff("DEDOZOVAZ_TRACE", "0");
    const doz::test::ProcessResult run = doz::test::RunProcess({DEDOZOVAZ_SCAN_PROGRAM});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "1\t0\t22\t0\tPCI-M620\n2\t0\t33\t5\tPCI-D240\n");
    EXPECT_EQ(run.err, "");
}

TEST(ScanToolProgram, TraceGoesToStandardErrorAndLeavesTheListAlone) {
    const SimulatedBusFile bus(busText(TwoCards));
    const doz::test::ScopedEnv traceOn("DEDOZOVAZ_TRACE", "1");
    const doz::test::ProcessResult run = doz::test::RunProcess({DEDOZOVAZ_SCAN_PROGRAM});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "1\t0\t22\t0\tPCI-M620\n2\t0\t33\t5\tPCI-D240\n");
    // With tracing on, stderr holds exactly one line with the prefix dedozovaz: rather than the
    // tool's own, and stdout is unchanged.
    EXPECT_EQ(run.err, "dedozovaz: simulated bus " + bus.path().string() + ": 2 devices\n");
}

TEST(ScanToolProgram, TraceOfTheMachinesOwnBusNamesWhereItReads) {
    // With no bus file and an empty DEDOZOVAZ_PCI_SIM, the program reads the machine's own sysfs
    // devices.
    const doz::test::ScopedEnv noSimulation("DEDOZOVAZ_PCI_SIM", "");
    const doz::test::ScopedEnv traceOn("DEDOZOVAZ_TRACE", "1");
    const doz::test::ProcessResult run = doz::test::RunProcess({DEDOZOVAZ_SCAN_PROGRAM});
    EXPECT_EQ(run.exitCode, 0);
    // Only the start is checked, since the rest depends on the machine.
    EXPECT_TRUE(run.err.starts_with("dedozovaz: PCI configuration from /sys/bus/pci/devices: ")) << run.err;
}

} // namespace
} // namespace dedozovaz::test
