// --csv: the readings as CSV in a file (written whole when the run ends) or on standard output,
// read back as a spreadsheet would read them.
#include "run_test_base.h"

#include "tests/support/files.h"

#include <gmock/gmock.h>

#include <charconv>
#include <sstream>

namespace doz::enginetools::test {
namespace {

using doz::test::TaskRecord;
using ::testing::HasSubstr;

constexpr const char* kHeader = "time_s,channel,value,min,mean,max,samples,unit";

// rowsOf splits text into lines and each line at commas, with no quoting, so a comma inside a
// field would split it. getline drops an empty last field: "2.000000,DI PORT1,90,,,,," yields
// seven cells, and the check below adds the eighth.
std::vector<std::vector<std::string>> rowsOf(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        // Restores the trailing empty field so a row ending in a comma still counts all eight
        // columns.
        if (!line.empty() && line.back() == ',')
            fields.emplace_back();
        rows.push_back(fields);
    }
    return rows;
}

// A number with a decimal point, read without any locale.
double number(const std::string& text) {
    double value = 0;
    // from_chars reads the classic "C" form whatever the global locale is. The check fails on an
    // empty string, on "1,5" or on any leftover character, and value then stays 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << '"' << text << '"';
    return value;
}

TEST_F(RunTest, PollingReadsGoToACsvFile) {
    const TaskRecord polling{RADEZUVI_OP_AI_POLLING, kVirtualDevice, 0, "0 1"};
    const std::filesystem::path csv = folder.file("level.csv");
    // The task reads two channels, "0 1", so --count 3 gives six rows plus the header, which is
    // the seven checked below.
    const ToolRun run =
        runTool({task(polling).string(), "--count", "3", "--interval", "0.02", "--csv", csv.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "") << "CSV in place of the lines";
    const auto rows = rowsOf(doz::test::ReadFile(csv));
    ASSERT_EQ(rows.size(), 7u);
    // The header must be the very first line, byte for byte, newline included.
    EXPECT_EQ(doz::test::ReadFile(csv).substr(0, std::string(kHeader).size() + 1),
              std::string(kHeader) + "\n");
    double previous = 0;
    // Row 1 is AI0, row 2 is AI1 and so on, which is why the channel is picked by whether i is
    // odd.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string>& row = rows[i];
        ASSERT_EQ(row.size(), 8u) << i;
        // Times never go down from one row to the next.
        EXPECT_GE(number(row[0]), previous);
        previous = number(row[0]);
        EXPECT_EQ(row[1], i % 2 == 1 ? "AI0" : "AI1");
        EXPECT_LE(std::abs(number(row[2])), 10.0);
        // The four block columns are joined into one string, so any non-empty one shows in the
        // failure.
        EXPECT_EQ(row[3] + row[4] + row[5] + row[6], "") << "a read has no block fields";
        EXPECT_EQ(row[7], "V");
    }
    // No engine task is left alive once the run has ended.
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, BlocksGoToStandardOutputAsCsv) {
    const TaskRecord continuous{
        RADEZUVI_OP_AI_CONTINUOUS, kVirtualDevice, 0, "1", "", "property 102 2000\nproperty 105 200\n"};
    // "--csv -" sends the CSV to standard output in place of the lines; two blocks give three rows
    // with the header.
    const ToolRun run = runTool({task(continuous).string(), "--count", "2", "--csv", "-"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto rows = rowsOf(run.out);
    ASSERT_EQ(rows.size(), 3u) << run.out;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string>& row = rows[i];
        ASSERT_EQ(row.size(), 8u);
        EXPECT_EQ(row[1], "AI1");
        EXPECT_EQ(row[2], "") << "a block has no single value";
        // Each block row keeps min ≤ mean ≤ max.
        EXPECT_LE(number(row[3]), number(row[4]));
        EXPECT_LE(number(row[4]), number(row[5]));
        // The samples column is expected to match the 200 given in the task's second property
        // line.
        EXPECT_EQ(row[6], "200");
    }
}

TEST_F(RunTest, ACsvFileThatCannotBeWrittenStopsTheRunBeforeItStarts) {
    // The parent folder does not exist, so the file cannot be opened.
    const std::filesystem::path csv = folder.file("no-such-folder/out.csv");
    const ToolRun run = runTool(
        {task({RADEZUVI_OP_DI_PORT, kPciD230, 0, "0"}).string(), "--count", "1", "--csv", csv.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("radezuvi-run: cannot write " + csv.string()));
    EXPECT_EQ(run.out, "");
    // The refusal comes before any task starts: no file is created and no task is left alive.
    EXPECT_FALSE(std::filesystem::exists(csv));
    EXPECT_EQ(live.count(), 0);
}

TEST_F(RunTest, AFailedRunLeavesAnEarlierCsvFileAsItWas) {
    // The task file is only a header. The earlier CSV must stay byte for byte, so a failed run
    // does not truncate it.
    const std::filesystem::path csv = folder.write("kept.csv", "earlier run\n");
    const std::string damaged = folder.write("damaged.tsk", "radezuvi-task 1\n").string();
    EXPECT_EQ(runTool({damaged, "--csv", csv.string()}).exitCode, 1);
    EXPECT_EQ(doz::test::ReadFile(csv), "earlier run\n");
}

} // namespace
} // namespace doz::enginetools::test
