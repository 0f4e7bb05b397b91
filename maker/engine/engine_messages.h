// What a program tells its user when the engine refuses something: one sentence per negative
// result of the C interface, shared by the task wizard and radezuvi-run.
#pragma once

#include <cstdint>
#include <string>

namespace radezuvi {

// A sentence for a negative engine result ("The card of this task is not installed in this
// computer."); results the table does not know read "The engine reported error N."
std::string engineMessage(std::int32_t result);

} // namespace radezuvi
