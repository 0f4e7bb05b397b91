#pragma once
// The card's auto-calibration: blocks the calling thread for the calibration time, then makes
// the constants it found the card's current ones.

#include "card_table.h"

#include <chrono>
#include <cstdint>

namespace r4azizev {

// $R4AZIZEV_AUTOCAL_MS milliseconds (0 to 600000), else a few seconds.
std::chrono::milliseconds autoCalibrationTime();

// R4A_OK when done; R4A_ERR_BUSY when the card is already calibrating.
std::int32_t autoCalibrate(Card& card, std::int16_t handle);

} // namespace r4azizev
