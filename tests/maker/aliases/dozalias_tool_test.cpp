// dozalias as scripts run it: --help, --version, wrong command lines (exit 2), and a store
// changed and read back through it.
#include "tests/support/process_runner.h"
#include "tests/support/project_version.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace radezuvivarirare::test {
namespace {

using doz::test::ProcessResult;

// Puts the program path first, so callers pass only the arguments; args is taken by value so it
// can be changed.
ProcessResult dozalias(std::vector<std::string> args) {
    args.insert(args.begin(), DOZALIAS_PROGRAM);
    return doz::test::RunProcess(args);
}

TEST(DozaliasTool, HelpAndVersionGoToStandardOutput) {
    const ProcessResult help = dozalias({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("usage: dozalias STORE list")) << help.out;
    EXPECT_EQ(help.err, "");

    const ProcessResult version = dozalias({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "dozalias (Dozazar) " + doz::test::ProjectVersion() + "\n");
}

TEST(DozaliasTool, WrongCommandLinesExitWithTwoAndTheUsage) {
    const doz::test::TempFolder folder;
    const std::string store = folder.file("DeviceName.ini").string();
    // The cases are no arguments, a store alone, commands with wrong or missing arguments such as
    // a non-numeric number or add with one number where it takes two, and an unknown option.
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {store},
                                                 {store, "rename", "A"},
                                                 {store, "get", "ten", "0"},
                                                 {store, "add", "Bench", "330"},
                                                 {"--bogus"}}) {
        const ProcessResult run = dozalias(args);
        // Exit 2 marks usage errors, apart from exit 1 for a name that is not found.
        EXPECT_EQ(run.exitCode, 2) << args.size();
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("usage: dozalias STORE")) << run.err;
    }
}

TEST(DozaliasTool, AddsAndReadsBackAnAlias) {
    const doz::test::TempFolder folder;
    const std::string store = folder.file("DeviceName.ini").string();
    // The alias holds a space, since it is passed as one argument; the temporary folder starts
    // empty, so add creates the store.
    EXPECT_EQ(dozalias({store, "add", "Bench DAQ", "330", "0"}).exitCode, 0);
    const ProcessResult device = dozalias({store, "device", "Bench DAQ"});
    EXPECT_EQ(device.exitCode, 0) << device.err;
    // device prints the two numbers the alias was added with, separated by a space.
    EXPECT_EQ(device.out, "330 0\n");
    EXPECT_EQ(dozalias({store, "device", "Nobody"}).exitCode, 1);
}

} // namespace
} // namespace radezuvivarirare::test
