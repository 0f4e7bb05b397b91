#pragma once

namespace doz::platform {

// Opens a library the program loads at run time: the one beside the program (bin/../lib/) first,
// so a build or an install uses its own copy, else wherever the loader finds it by name. Null
// when neither loads.
void* openLibraryBesideProgram(const char* fileName);

} // namespace doz::platform
