/*
 * Turns a program's or library's folder into an ordered list of places to look: first the build
 * tree's fixed spot, then the one reached by taking the build's install folders relative to each
 * other. firstExisting then picks the first present. installLayout is built once, on first call,
 * and feeds every list.
 */
#include "common/platform/install_layout.h"

#include <algorithm>
#include <system_error>

namespace doz::platform {
namespace {

using std::filesystem::path;

// Candidates in order, each normalised, without repeats (an install whose library folder is
// lib/ finds its libraries where a build tree does).
std::vector<path> normalised(std::initializer_list<path> candidates) {
    std::vector<path> out;
    for (const path& candidate : candidates) {
        path clean = candidate.lexically_normal();
        if (std::find(out.begin(), out.end(), clean) == out.end())
            out.push_back(std::move(clean));
    }
    return out;
}

} // namespace

// DOZ_INSTALL_BINDIR, _LIBDIR and _DATADIR come from the build (GNUInstallDirs, relative to the
// prefix).
const InstallLayout& installLayout() {
    static const InstallLayout layout{DOZ_INSTALL_BINDIR, DOZ_INSTALL_LIBDIR, DOZ_INSTALL_DATADIR};
    return layout;
}

path runningProgramFolder() {
    std::error_code error;
    const path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // A failed read yields an empty path, never an exception.
    return error ? path() : program.parent_path();
}

std::vector<path> programDataCandidates(const path& programFolder, const path& relative) {
    const InstallLayout& layout = installLayout();
    return normalised({programFolder / relative,
                       programFolder / layout.data.lexically_relative(layout.programs) / relative});
}

std::vector<path> libraryDataCandidates(const path& libraryFolder, const path& relative) {
    const InstallLayout& layout = installLayout();
    return normalised({libraryFolder / ".." / "bin" / relative,
                       libraryFolder / layout.data.lexically_relative(layout.libraries) / relative});
}

std::vector<path> runtimeLibraryCandidates(const path& programFolder, const path& fileName) {
    const InstallLayout& layout = installLayout();
    return normalised({programFolder / ".." / "lib" / fileName,
                       programFolder / layout.libraries.lexically_relative(layout.programs) / fileName});
}

std::optional<path> firstExisting(const std::vector<path>& candidates) {
    for (const path& candidate : candidates) {
        std::error_code error;
        // The error_code overload makes an unreadable path a miss rather than an exception.
        if (std::filesystem::exists(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

} // namespace doz::platform
