// The fixture of the run tests: the test machine, a folder for task and CSV files, and a count
// of the engine tasks the run leaves alive.
#pragma once

#include "run_fixture.h"
#include "tests/support/live_tasks.h"

#include <gtest/gtest.h>

namespace doz::enginetools::test {

class RunTest : public ::testing::Test {
protected:
    std::filesystem::path task(const doz::test::TaskRecord& record, const std::string& name = "task.tsk") {
        return writeTask(folder, name, record);
    }

    doz::test::ScopedMachineProfile machine{kTestMachine};
    doz::test::TempFolder folder;
    doz::test::LiveTasks live; // after the machine: its probe task is made on the test machine
};

} // namespace doz::enginetools::test
