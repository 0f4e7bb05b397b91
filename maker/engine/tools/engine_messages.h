// What radezuvi-run tells the user when the engine refuses something.
#pragma once

#include <cstdint>
#include <string>

namespace doz::enginetools {

// A sentence for a negative engine result ("The card of this task is not installed in this
// computer."); results the table does not know read "The engine reported error N."
std::string engineMessage(std::int32_t result);

} // namespace doz::enginetools
