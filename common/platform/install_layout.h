#pragma once
// Where the suite's files sit relative to a program or a library. In a build tree the data
// folders (Content, codegen, profiles) are beside the programs in bin/ and the libraries in
// bin/../lib/; installed under a prefix they are in <prefix>/share/dozazar/ and the library
// folder. Every lookup tries the build tree's place first, then the installed one, both found
// from the running program or library, so a build and an install under any prefix each use
// their own files.

#include <filesystem>
#include <optional>
#include <vector>

namespace doz::platform {

// The install folders relative to the prefix, as the build configured them
// ("bin", "lib" or "lib/x86_64-linux-gnu", "share/dozazar").
struct InstallLayout {
    std::filesystem::path programs;
    std::filesystem::path libraries;
    std::filesystem::path data;
};
const InstallLayout& installLayout();

// Folder of the running program; empty when it cannot be read.
std::filesystem::path runningProgramFolder();

// Where the data entry `relative` ("Content", "codegen/AIPolling.cpp") of a program in
// `programFolder` may be: beside the program, then in the installed data folder.
std::vector<std::filesystem::path> programDataCandidates(const std::filesystem::path& programFolder,
                                                         const std::filesystem::path& relative);

// The same for a library in `libraryFolder`: in the build tree's bin/ beside lib/, then in the
// installed data folder.
std::vector<std::filesystem::path> libraryDataCandidates(const std::filesystem::path& libraryFolder,
                                                         const std::filesystem::path& relative);

// Where a library that a program in `programFolder` loads at run time may be: the build tree's
// bin/../lib/, then the installed library folder.
std::vector<std::filesystem::path> runtimeLibraryCandidates(const std::filesystem::path& programFolder,
                                                            const std::filesystem::path& fileName);

// The first candidate that exists (file or folder); nullopt when none does.
std::optional<std::filesystem::path> firstExisting(const std::vector<std::filesystem::path>& candidates);

} // namespace doz::platform
