#pragma once

namespace doz::platform {

// Opens a library the program loads at run time: the one of the program's own build tree
// (bin/../lib/) or install (its library folder) first, so a build or an install uses its own
// copy, else wherever the loader finds it by name. Null when none loads.
void* openLibraryBesideProgram(const char* fileName);

} // namespace doz::platform
