/*
 * Runs the command-line generator as a child process and checks its exit code, standard output,
 * standard error and the files left in a temporary folder. Exit 0 means success. Exit 2 covers
 * wrong arguments and valid records that generate nothing, and wrong arguments also append a usage
 * text. Exit 1 covers records that fail to parse or validate and files that cannot be read or
 * written. A golden record and text pair serves as the reference output.
 */
#include "golden_files.h"
#include "tests/support/files.h"
#include "tests/support/process_runner.h"
#include "tests/support/project_version.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace doz::generators {

namespace {

using namespace testing;
using namespace doz::test;

// Puts the generator's path first as the program name; input is sent to the child's standard
// input.
ProcessResult Gen(std::vector<std::string> args, std::string_view input = {}) {
    args.insert(args.begin(), GEN_CLI_PATH);
    return RunProcess(args, input);
}

std::size_t FilesIn(const std::string& dir) {
    // A default-constructed directory_iterator is the end iterator, so the distance is the entry
    // count.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

const std::string GoldenName = "ai-m660hg-unipolar-differential-volts";

} // namespace

// "DaqCode01" has no .txt, so .txt is appended; stderr reports the real path and exactly one file
// is created.
TEST(GenCli, WritesTheFileWithTxtAppended) {
    TempFolder dir;
    const ProcessResult run = Gen({GoldenRecordPath(GoldenName), "-o", dir.file("DaqCode01")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(dir.file("DaqCode01.txt")), ReadFile(GoldenTextPath(GoldenName)));
    EXPECT_EQ(run.err, "ruzidavidez-gen: wrote " + dir.file("DaqCode01.txt").string() + "\n");
    EXPECT_EQ(FilesIn(dir.path()), 1u);
}

TEST(GenCli, KeepsANameThatHoldsTxt) {
    TempFolder dir;
    // A name holding TXT in any case is kept, so Code.TXT.c is written rather than Code.TXT.c.txt.
    EXPECT_EQ(Gen({GoldenRecordPath(GoldenName), "-o", dir.file("Code.TXT.c")}).exitCode, 0);
    EXPECT_EQ(ReadFile(dir.file("Code.TXT.c")), ReadFile(GoldenTextPath(GoldenName)));
}

TEST(GenCli, WritesToStandardOutputAndReadsStandardInput) {
    // "-o -" writes the code to standard output and leaves standard error empty; "-" as the record
    // reads standard input and must give the same text.
    const ProcessResult fromFile = Gen({GoldenRecordPath(GoldenName), "-o", "-"});
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, ReadFile(GoldenTextPath(GoldenName)));
    EXPECT_EQ(fromFile.err, "");

    const ProcessResult fromInput = Gen({"-", "-o", "-"}, ReadFile(GoldenRecordPath(GoldenName)));
    EXPECT_EQ(fromInput.exitCode, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, fromFile.out);
}

TEST(GenCli, PrintsTheRecordWithInitialValuesForLeftOutFields) {
    // Only cardType and level are given; every other field takes its initial value, and the
    // channel tables are full size, so aiChannels index 127 and aoChannels index 3 exist.
    const ProcessResult run = Gen({"-", "--print-record"}, R"({"cardType": 20, "level": 0.3})");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto printed = nlohmann::json::parse(run.out);
    EXPECT_EQ(printed["line"], 0);
    EXPECT_EQ(printed["cardType"], 20);
    EXPECT_EQ(printed["level"], 0.3);
    EXPECT_EQ(printed["operation"], 0);
    EXPECT_EQ(printed["aiChannels"][127]["range"], 1);
    EXPECT_EQ(printed["aoChannels"][3]["polarity"], 1);
}

// Each record is valid but has no writer, so the run exits with 2, names the reason and creates no
// file.
TEST(GenCli, RecordsThatGenerateNothingExitWithTwo) {
    struct Case {
        const char* record;
        const char* message;
    };
    const Case cases[] = {
        {R"({"operation": 0})", "ruzidavidez-gen: nothing generated: no card is chosen (cardType 0xFFFF)\n"},
        {R"({"cardType": 20, "operation": 5})", "ruzidavidez-gen: nothing generated: no writer for operation "
                                                "5 (\"Continuous AO\") on the classic line\n"},
        {R"({"line": 1, "cardType": 2, "operation": 9})",
         "ruzidavidez-gen: nothing generated: no writer for operation 9 on the E400 line\n"},
    };
    for (const Case& c : cases) {
        // A fresh folder per case lets FilesIn show that this case wrote nothing.
        TempFolder dir;
        const ProcessResult run = Gen({"-", "-o", dir.file("code")}, c.record);
        EXPECT_EQ(run.exitCode, 2) << c.record;
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(FilesIn(dir.path()), 0u) << c.record;
    }
}

TEST(GenCli, BadRecordsExitWithOneNamingTheField) {
    struct Case {
        std::string record;
        std::string message; // what stderr holds after "ruzidavidez-gen: -: "
    };
    // Each length is one byte past the field's limit stated in the messages, 63 and 255.
    const std::string longTitle(64, 't');
    const std::string longFileName(256, 'f');
    std::string manyChannels = R"({"aiChannels": [)";
    // Builds 129 empty channel objects, one more than the 128-entry table.
    for (int i = 0; i < 129; ++i)
        manyChannels += i ? ",{}" : "{}";
    manyChannels += "]}";

    // Every record is read from standard input, so the messages are prefixed with "-" as the
    // source.
    const Case cases[] = {
        {R"({"cardType": 20,)", "malformed JSON: "},
        {R"({"sampleRate": 1e400})", "malformed JSON: number overflow parsing '1e400'"},
        {"[1, 2]", "the record must be a JSON object, got [1,2]"},
        {R"({"cardtype": 20})", "unknown field \"cardtype\""},
        {R"({"reserved": 0})", "unknown field \"reserved\""},
        {R"({"aiChannels": [{"gain": 1}]})", "unknown field \"aiChannels[0].gain\""},
        {R"({"cardType": "20"})", "field \"cardType\": expected an integer from 0 to 65535, got \"20\""},
        {R"({"channel": 1.5})", "field \"channel\": expected an integer from 0 to 65535, got 1.5"},
        {R"({"cardType": 65536})", "field \"cardType\": expected an integer from 0 to 65535, got 65536"},
        {R"({"channelPattern": -32769})",
         "field \"channelPattern\": expected an integer from -32768 to 32767"},
        {R"({"scanCount": -1})", "field \"scanCount\": expected an integer from 0 to 4294967295, got -1"},
        {R"({"sampleRate": "fast"})", "field \"sampleRate\": expected a number, got \"fast\""},
        {R"({"level": 1e39})", "field \"level\": the number 1e+39 does not fit a 32-bit float"},
        {R"({"title": 5})", "field \"title\": expected a string, got 5"},
        {R"({"title": ")" + longTitle + R"("})",
         "field \"title\": the text has 64 bytes; the field holds at most 63"},
        {R"({"fileName": ")" + longFileName + R"("})",
         "field \"fileName\": the text has 256 bytes; the field holds at most 255"},
        {R"({"fileName": "a\u0000b"})", "field \"fileName\": a NUL character cannot be stored in the field"},
        {R"({"line": 2})", "field \"line\": expected 0 (classic line) or 1 (E400 line), got 2"},
        {R"({"aiChannels": {}})", "field \"aiChannels\": expected an array of channel objects, got {}"},
        {manyChannels, "field \"aiChannels\": 129 entries; the table holds at most 128"},
        {R"({"aoChannels": [{}, 3]})", "field \"aoChannels[1]\": expected a channel object, got 3"},
        {R"({"aoChannels": [{"enabled": true}]})",
         "field \"aoChannels[0].enabled\": expected an integer from 0 to 4294967295, got true"},
        {R"({"aoChannels": [{}, {"polarity": 40000}]})",
         "field \"aoChannels[1].polarity\": expected an integer from -32768 to 32767, got 40000"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        const ProcessResult run = Gen({"-", "-o", dir.file("code")}, c.record);
        EXPECT_EQ(run.exitCode, 1) << c.record;
        // Only the prefix is compared, so parser details after texts like "malformed JSON: " may
        // vary.
        EXPECT_TRUE(run.err.starts_with("ruzidavidez-gen: -: " + c.message)) << c.record << "\n" << run.err;
        EXPECT_EQ(FilesIn(dir.path()), 0u) << c.record;
        EXPECT_EQ(run.out, "");
    }
}

TEST(GenCli, BadArgumentsExitWithTwoAndUnwritableOutputWithOne) {
    TempFolder dir;
    const std::string record = GoldenRecordPath(GoldenName);
    // Mixes argument errors, which exit with 2, with read and create failures, which exit with 1.
    const struct {
        std::vector<std::string> args;
        std::string message;
        int exitCode;
    } cases[] = {
        {{}, "ruzidavidez-gen: no record file given\n", 2},
        {{record}, "ruzidavidez-gen: nothing to do: give -o OUT or --print-record\n", 2},
        {{record, "-o"}, "ruzidavidez-gen: -o needs an output path\n", 2},
        {{record, "-x"}, "ruzidavidez-gen: unknown option -x\n", 2},
        {{record, record, "-o", "-"}, "ruzidavidez-gen: more than one record file: ", 2},
        {{record, "-o", "-", "--print-record"},
         "ruzidavidez-gen: -o - and --print-record would both write to standard output\n",
         2},
        {{dir.file("missing.json"), "-o", "-"},
         "ruzidavidez-gen: cannot read " + dir.file("missing.json").string() +
             ": No such file or directory\n",
         1},
        {{dir.path(), "-o", "-"},
         "ruzidavidez-gen: cannot read " + dir.path().string() + ": Is a directory\n",
         1},
        {{record, "-o", dir.file("no-folder/code")},
         "ruzidavidez-gen: cannot create \"" + dir.file("no-folder/code.txt").string() +
             "\": No such file or directory\n",
         1},
    };
    // Prefix matching lets messages continue with a path or the usage text.
    for (const auto& c : cases) {
        const ProcessResult run = Gen(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
        // Argument errors follow the message with a usage line.
        if (c.exitCode == 2) {
            EXPECT_NE(run.err.find("\nusage: ruzidavidez-gen "), std::string::npos) << run.err;
        }
        EXPECT_EQ(run.out, "");
    }
    // No case, not even the one with a missing output folder, left a file behind.
    EXPECT_EQ(FilesIn(dir.path()), 0u);
}

TEST(GenCli, HelpGoesToStandardOutput) {
    // Help is a success and prints the usage on standard output.
    const ProcessResult run = Gen({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.starts_with("usage: ruzidavidez-gen RECORD.json -o OUT")) << run.out;
}

TEST(GenCli, VersionNamesTheProgramAndTheSuiteVersion) {
    const ProcessResult run = Gen({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    // The version line uses the suite's project version rather than a value of its own.
    EXPECT_EQ(run.out, "ruzidavidez-gen (Dozazar) " + ProjectVersion() + "\n");
    EXPECT_EQ(run.err, "");
}

} // namespace doz::generators
