// The built radezuvi-run program in a process of its own: --help, --version, a wrong command
// line, a run on the machine RADEZUVI_MACHINE names, and Ctrl-C from outside.
#include "run_fixture.h"

#include "maker/engine/radezuvi_engine.h"

#include "tests/support/process_runner.h"
#include "tests/support/project_version.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_registry.h"

#include <gmock/gmock.h>

namespace doz::enginetools::test {
namespace {

using doz::test::ProcessResult;
using doz::test::RunProcess;
using ::testing::HasSubstr;
using ::testing::StartsWith;

ProcessResult program(std::vector<std::string> args) {
    args.insert(args.begin(), RADEZUVI_RUN_PROGRAM);
    return RunProcess(args);
}

TEST(RadezuviRunProgram, HelpVersionAndAWrongCommandLine) {
    const ProcessResult help = program({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, StartsWith("usage: radezuvi-run TASK.tsk"));
    EXPECT_EQ(help.err, "");

    const ProcessResult version = program({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "radezuvi-run (Dozazar) " + doz::test::ProjectVersion() + "\n");

    const ProcessResult wrong = program({"--bogus"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_THAT(wrong.err, StartsWith("radezuvi-run: unknown option --bogus\nusage: radezuvi-run "));
}

class RadezuviRunMachine : public ::testing::Test {
protected:
    doz::test::TempRegistry registry; // the engine reads no profile path of the user's
    doz::test::TempFolder folder;
    doz::test::ScopedEnv machine{"RADEZUVI_MACHINE", folder.write("bench.machine", kTestMachine).string()};
};

TEST_F(RadezuviRunMachine, ReadsTheMachineTheEnvironmentNames) {
    const std::string task = writeTask(folder, "port.tsk", {RADEZUVI_OP_DI_PORT, kPciD230, 0, "4"}).string();
    const ProcessResult run = program({task, "--count", "2", "--interval", "0.01", "--csv", "-"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, StartsWith("time_s,channel,value,min,mean,max,samples,unit\n"));
    EXPECT_THAT(run.out, HasSubstr(",DI PORT4,0,,,,,\n"));

    // The test machine has no PCI-T310 card 1.
    const std::string absent =
        writeTask(folder, "absent.tsk", {RADEZUVI_OP_TC_EVENT_COUNTER, kPciT310, 1, "0"}).string();
    const ProcessResult missing = program({absent, "--count", "1"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.err,
                HasSubstr("PCI-T310 card 1: The card of this task is not installed in this computer."));
}

TEST_F(RadezuviRunMachine, CtrlCFromOutsideEndsTheRunWithExitCodeZero) {
    const std::string task = writeTask(folder, "ai.tsk",
                                       {RADEZUVI_OP_AI_CONTINUOUS, kVirtualDevice, 0, "0", "",
                                        "property 102 1000\nproperty 105 100\n"})
                                 .string();
    // timeout(1) sends SIGINT after half a second and passes the program's own exit status on.
    const ProcessResult run =
        RunProcess({"timeout", "--preserve-status", "-s", "INT", "0.5", RADEZUVI_RUN_PROGRAM, task});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_FALSE(run.out.empty());
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(blockLine(line)) << line;
}

} // namespace
} // namespace doz::enginetools::test
