/*
 * Loads the task wizard shared library once per process and resolves its three entry points into a
 * WizardFunctions table. The library handle lives in a function-static behind a mutex; no code
 * here closes it, so the pointers a table holds stay usable after the call. A library that lacks
 * any of the three functions yields an empty table.
 */
#include "revorur/tasks/wizard_library.h"

#include "common/platform/install_layout.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>

namespace doz::tasks {
namespace {

// dlsym returns null for a missing symbol, which leaves that table entry null.
template <typename Fn> Fn lookUp(void* library, const char* name) {
    return reinterpret_cast<Fn>(::dlsym(library, name));
}

WizardFunctions functionsOf(void* library) {
    WizardFunctions table;
    table.startDAQWizardAndSaveToFile =
        lookUp<ZEVOZAZA_StartDAQWizardAndSaveToFileFN>(library, "ZEVOZAZA_StartDAQWizardAndSaveToFile");
    table.startDAQWizardWithFile =
        lookUp<ZEVOZAZA_StartDAQWizardWithFileFN>(library, "ZEVOZAZA_StartDAQWizardWithFile");
    table.showTestPanel = lookUp<ZEVOZAZA_ShowTestPanelFN>(library, "ZEVOZAZA_ShowTestPanel");
    // All or nothing: a partial table is never handed out.
    return table.complete() ? table : WizardFunctions{};
}

} // namespace

WizardFunctions LoadWizardLibrary(const std::string& programFolder) {
    static std::mutex mutex;
    static void* library = nullptr;
    // The lock guards the first load against concurrent callers.
    const std::lock_guard lock(mutex);
    if (!library) {
        // The first candidate that opens wins; the inner check skips the later ones. RTLD_NOW
        // makes unresolved symbols fail at open rather than at a first call.
        for (const auto& candidate : platform::runtimeLibraryCandidates(programFolder, WizardLibraryName))
            if (!library)
                library = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library)
            library = ::dlopen(WizardLibraryName, RTLD_NOW | RTLD_LOCAL);
    }
    // A failed load is not remembered, so every later call tries all locations again.
    return library ? functionsOf(library) : WizardFunctions{};
}

} // namespace doz::tasks
