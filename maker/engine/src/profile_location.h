// Where the engine finds its machine profile: the file named by RADEZUVI_MACHINE, else the
// "Machine Profile" value of the engine's registry key, else the demo profile installed with
// the suite.
#pragma once

#include <filesystem>
#include <optional>

namespace radezuvi {

std::filesystem::path machineProfilePath();

// The demo profile of the engine library or program that runs; nullopt if none.
std::optional<std::filesystem::path> demoProfilePath();

// The demo profile (profiles/demo.machine) for a library in `libraryFolder` and a program in
// `programFolder` (either may be empty): beside the library, in the build tree's bin/ beside
// lib/, in the data folder installed with the library (<prefix>/share/dozazar), then beside the
// program and in its installed data folder. nullopt if none exists.
std::optional<std::filesystem::path> demoProfileIn(const std::filesystem::path& libraryFolder,
                                                   const std::filesystem::path& programFolder);

// The registry's choice, or nullopt when the key or value is missing.
std::optional<std::filesystem::path> registryProfilePath();

} // namespace radezuvi
