#include "common/platform/runtime_library.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace doz::platform {

void* openLibraryBesideProgram(const char* fileName) {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto beside = program.parent_path().parent_path() / "lib" / fileName;
        if (void* handle = ::dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL))
            return handle;
    }
    return ::dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
}

} // namespace doz::platform
