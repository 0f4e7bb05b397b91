/*
 * Finds the machine profile path. An environment variable is checked first, then the registry
 * value, then the demo profile, which is searched for in folders around the engine library and the
 * running program. The library's folder is found by asking the dynamic loader which shared object
 * holds demoProfilePath itself.
 */
#include "profile_location.h"

#include "common/platform/install_layout.h"

#include <cstdlib>
#include <dlfcn.h>
#include <system_error>
#include <vector>

namespace radezuvi {

namespace {

const std::filesystem::path kProfile = std::filesystem::path("profiles") / "demo.machine";

std::filesystem::path libraryFolder() {
    Dl_info info{};
    // dladdr on a function of this library names the file it was loaded from. An empty path comes
    // back when the loader cannot tell, and demoProfileIn then treats the library folder as
    // absent.
    if (dladdr(reinterpret_cast<void*>(&demoProfilePath), &info) == 0 || !info.dli_fname) {
        return {};
    }
    return std::filesystem::path(info.dli_fname).parent_path();
}

} // namespace

std::optional<std::filesystem::path> demoProfileIn(const std::filesystem::path& libraryFolder,
                                                   const std::filesystem::path& programFolder) {
    std::vector<std::filesystem::path> candidates;
    const auto add = [&candidates](const std::vector<std::filesystem::path>& more) {
        candidates.insert(candidates.end(), more.begin(), more.end());
    };
    if (!libraryFolder.empty()) {
        candidates.push_back(libraryFolder / kProfile);
        add(doz::platform::libraryDataCandidates(libraryFolder, kProfile));
    }
    if (!programFolder.empty()) {
        add(doz::platform::programDataCandidates(programFolder, kProfile));
    }
    // Candidates are tried in the order they were added, and the first regular file wins.
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            // Normalised lexically only, without touching the file system.
            return candidate.lexically_normal();
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> demoProfilePath() {
    return demoProfileIn(libraryFolder(), doz::platform::runningProgramFolder());
}

std::filesystem::path machineProfilePath() {
    // A variable that is set but empty counts as unset.
    if (const char* named = std::getenv("RADEZUVI_MACHINE"); named && *named) {
        return named;
    }
    if (auto registered = registryProfilePath()) {
        return *registered;
    }
    // An empty path when no demo profile exists anywhere.
    return demoProfilePath().value_or(std::filesystem::path());
}

} // namespace radezuvi
