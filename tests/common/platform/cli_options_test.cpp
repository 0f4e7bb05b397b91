// The answers every command-line tool shares (--help, --version, a wrong command line), and
// dozreg giving them as a program of its own.
#include "common/platform/cli_options.h"

#include "tests/support/process_runner.h"
#include "tests/support/project_version.h"

#include <gmock/gmock.h>

#include <sstream>

namespace doz::platform::test {
namespace {

using ::testing::StartsWith;

// The usage text has two lines and is printed verbatim, so the tests compare whole outputs against
// it, including the indentation of the second line.
constexpr CliTool kTool{"frob", "usage: frob THING\n       frob --help | --version\n"};

TEST(CliOptions, HelpAndVersionAreRecognisedAndNothingElse) {
    EXPECT_EQ(cliRequestOf("--help"), CliRequest::Help);
    EXPECT_EQ(cliRequestOf("-h"), CliRequest::Help);
    EXPECT_EQ(cliRequestOf("--version"), CliRequest::Version);
    // Only exact spellings count: other case, a single-dash long form, no dash, an "=value" suffix
    // or near misses give an empty result, leaving the argument to the tool.
    for (const char* other : {"", "-", "--", "help", "-help", "--HELP", "-v", "-V", "--versions", "--help=1"})
        EXPECT_FALSE(cliRequestOf(other)) << other;
}

TEST(CliOptions, HelpPrintsTheUsageAndVersionTheNameAndTheSuiteVersion) {
    std::ostringstream help;
    EXPECT_EQ(answerCliRequest(kTool, CliRequest::Help, help), 0);
    EXPECT_EQ(help.str(), kTool.usage);

    std::ostringstream version;
    EXPECT_EQ(answerCliRequest(kTool, CliRequest::Version, version), 0);
    // The version line is the tool name, the suite name in parentheses, then the project version
    // and a newline.
    EXPECT_EQ(version.str(), "frob (Dozazar) " + doz::test::ProjectVersion() + "\n");
    EXPECT_EQ(suiteVersion(), doz::test::ProjectVersion());
}

TEST(CliOptions, AnswerIfAskedLeavesOtherArgumentsToTheTool) {
    std::ostringstream out;
    // An ordinary argument gives no exit code and writes nothing; the stream is reused, so the
    // next output check starts from empty.
    EXPECT_EQ(answerIfCliRequest(kTool, "THING", out), std::nullopt);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(answerIfCliRequest(kTool, "--version", out), 0);
    EXPECT_THAT(out.str(), StartsWith("frob (Dozazar) "));
}

TEST(CliOptions, AUsageErrorNamesTheProblemThenTheUsageAndExitsWithTwo) {
    std::ostringstream err;
    // The message gets the tool name as prefix and is followed by the full usage, with exit code
    // 2.
    EXPECT_EQ(reportUsageError(kTool, err, "unknown option -x"), 2);
    EXPECT_EQ(err.str(), "frob: unknown option -x\nusage: frob THING\n       frob --help | --version\n");

    std::ostringstream bare;
    // Without a message only the usage is written; comparing with kExitUsage ties that constant to
    // the 2 checked above.
    EXPECT_EQ(reportUsageError(kTool, bare), kExitUsage);
    EXPECT_EQ(bare.str(), kTool.usage);
}

TEST(DozregProgram, HelpVersionAndAWrongCommandLine) {
    // Runs the built dozreg executable as a child process, so the exit code and both streams are
    // real ones.
    const doz::test::ProcessResult help = doz::test::RunProcess({DOZREG_PROGRAM, "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, StartsWith("usage: dozreg "));
    EXPECT_EQ(help.err, "");

    const doz::test::ProcessResult version = doz::test::RunProcess({DOZREG_PROGRAM, "--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "dozreg (Dozazar) " + doz::test::ProjectVersion() + "\n");

    const doz::test::ProcessResult wrong = doz::test::RunProcess({DOZREG_PROGRAM, "--frobnicate"});
    // A wrong command line gives 2 and writes only to the error stream.
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_THAT(wrong.err, StartsWith("dozreg: unknown command --frobnicate\nusage: dozreg "));
}

} // namespace
} // namespace doz::platform::test
