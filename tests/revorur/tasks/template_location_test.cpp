// Where the task manager finds a C reference-code template: below the current folder, beside
// the program (a build tree's bin/codegen), or in the program's install
// (<prefix>/share/dozazar/codegen), tried in that order.

#include "revorur/tasks/code_templates.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace doz::tasks {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemplate = "codegen/AIPolling.cpp";

class TemplateLocation : public ::testing::Test {
protected:
    fs::path programs() const { return prefix_.path() / "bin"; }
    fs::path installed() const { return prefix_.write("share/dozazar/codegen/AIPolling.cpp", "installed\n"); }
    fs::path beside() const { return prefix_.write("bin/codegen/AIPolling.cpp", "beside\n"); }

    test::TempFolder prefix_;
};

TEST_F(TemplateLocation, AnInstalledProgramReadsTheInstalledTemplates) {
    const fs::path file = installed();
    EXPECT_EQ(FindTemplate(kTemplate, programs()), file);
}

TEST_F(TemplateLocation, TheTemplatesBesideTheProgramComeFirst) {
    installed();
    const fs::path file = beside();
    EXPECT_EQ(FindTemplate(kTemplate, programs()), file);
}

TEST_F(TemplateLocation, NoTemplateAnywhereIsNone) {
    EXPECT_EQ(FindTemplate(kTemplate, programs()), std::nullopt);
    EXPECT_EQ(FindTemplate(kTemplate, {}), std::nullopt) << "no program folder, no install either";
}

} // namespace
} // namespace doz::tasks
