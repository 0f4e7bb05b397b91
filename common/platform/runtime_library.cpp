/*
 * Loads a shared library from the build-tree or installed folder beside the running program,
 * falling back to the bare file name so the loader's own search path decides.
 */
#include "common/platform/runtime_library.h"

#include "common/platform/install_layout.h"

#include <dlfcn.h>

namespace doz::platform {

void* openLibraryBesideProgram(const char* fileName) {
    if (const auto folder = runningProgramFolder(); !folder.empty()) {
        for (const auto& candidate : runtimeLibraryCandidates(folder, fileName))
            if (void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL))
                return handle;
    }
    return ::dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
}

} // namespace doz::platform
