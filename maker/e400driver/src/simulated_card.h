#pragma once
// What the simulated card is like: its factory calibration, its board temperature over time and
// the constants an auto-calibration finds.

#include "bank.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace r4azizev {

using Clock = std::chrono::system_clock;

// The factory bank of a card: made at about 25 'C on a date of its own.
Bank factoryBank(std::uint16_t cardType, std::uint16_t cardNumber);

// The board's temperature: a little above room temperature, drifting slowly by a few tenths
// of a degree; each card runs a little warmer or cooler than the next.
float boardTemperature(std::uint16_t cardType, std::uint16_t cardNumber, Clock::time_point now);

// The constants an auto-calibration at `degrees` finds: the factory trims corrected for the
// temperature difference, made now.
Bank autoCalibratedBank(std::uint16_t cardType, std::uint16_t cardNumber, float degrees,
                        Clock::time_point now);

// "MM.DD.YYYY" of a moment in local time.
std::string dateText(Clock::time_point moment);

} // namespace r4azizev
