// Where a program or library of the suite finds its data and run-time libraries: the build
// tree's places first, then those of an install under any prefix (a fake prefix in a temporary
// folder here).

#include "common/platform/install_layout.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace doz::platform {
namespace {

using std::filesystem::path;

// The library folder is a path whose first element is lib; checking only that element allows
// deeper folders below it.
TEST(InstallLayout, ProgramsInBinDataInShareDozazarLibrariesUnderLib) {
    const InstallLayout& layout = installLayout();
    EXPECT_EQ(layout.programs, "bin");
    EXPECT_EQ(layout.data, path("share") / "dozazar");
    EXPECT_EQ(*layout.libraries.begin(), "lib") << layout.libraries;
}

TEST(InstallLayout, TheRunningProgramIsInItsFolder) {
    // program_invocation_short_name is the glibc name of the running test binary, so this checks
    // that runningProgramFolder finds the folder that really holds it.
    EXPECT_TRUE(std::filesystem::is_regular_file(runningProgramFolder() / program_invocation_short_name));
}

// Each test gets a fresh temporary folder as install prefix, and the helpers build the expected
// install paths from it.
class FakePrefix : public ::testing::Test {
protected:
    path prefix() const { return folder_.path(); }
    path programs() const { return prefix() / "bin"; }
    path libraries() const { return prefix() / installLayout().libraries; }
    path data() const { return prefix() / "share" / "dozazar"; }

    test::TempFolder folder_;
};

TEST_F(FakePrefix, ProgramDataIsBesideTheProgramThenInTheInstalledDataFolder) {
    const std::vector<path> expected{programs() / "Content", data() / "Content"};
    // Candidates are the relative path beside the program first, then under the installed data
    // folder; nested relative paths work the same way.
    EXPECT_EQ(programDataCandidates(programs(), "Content"), expected);
    const std::vector<path> file{programs() / "codegen" / "AIPolling.cpp",
                                 data() / "codegen" / "AIPolling.cpp"};
    EXPECT_EQ(programDataCandidates(programs(), path("codegen") / "AIPolling.cpp"), file);
}

TEST_F(FakePrefix, LibraryDataIsInTheBuildTreesBinThenInTheInstalledDataFolder) {
    const path profile = path("profiles") / "demo.machine";
    const path tree = prefix() / "build";
    // A library in a build tree's lib finds its data in the sibling bin; an installed one ends
    // with the data folder.
    EXPECT_EQ(libraryDataCandidates(tree / "lib", profile).front(), tree / "bin" / profile);
    EXPECT_EQ(libraryDataCandidates(libraries(), profile).back(), data() / profile);
}

TEST_F(FakePrefix, RunTimeLibrariesAreInTheBuildTreesLibThenInTheInstalledLibraryFolder) {
    const auto candidates = runtimeLibraryCandidates(programs(), "libradezuviwizard.so");
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front(), prefix() / "lib" / "libradezuviwizard.so");
    EXPECT_EQ(candidates.back(), libraries() / "libradezuviwizard.so");
    // If the layout's library folder is plain lib, the build-tree and installed places are one
    // path, which must appear only once.
    EXPECT_LE(candidates.size(), 2u) << "each place once";
}

TEST_F(FakePrefix, TheFirstExistingCandidateWins) {
    const auto candidates = programDataCandidates(programs(), "Content");
    // Nothing exists yet, so no candidate is chosen.
    EXPECT_EQ(firstExisting(candidates), std::nullopt);
    std::filesystem::create_directories(data() / "Content");
    EXPECT_EQ(firstExisting(candidates), data() / "Content") << "an install's own folder";
    std::filesystem::create_directories(programs() / "Content");
    // Once both exist, the earlier candidate, the build tree's folder, is returned.
    EXPECT_EQ(firstExisting(candidates), programs() / "Content") << "a build tree's folder comes first";
}

} // namespace
} // namespace doz::platform
