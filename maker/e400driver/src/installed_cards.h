#pragma once
// Which E400 cards the machine holds, read through the engine's machine profile, so the driver
// and the task engine always agree on the installed cards.

#include "card_models.h"

#include <cstdint>

namespace r4azizev {

// True when the machine profile in use installs card `cardNumber` of the model.
bool isInstalled(const CardModel& model, std::uint16_t cardNumber);

} // namespace r4azizev
