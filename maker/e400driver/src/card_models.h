#pragma once
// The E400 models as the driver counts them, and which temperature functions serve each.

#include <cstdint>
#include <string_view>

namespace r4azizev {

struct CardModel {
    std::uint16_t cardType;      // 1 to 12
    std::string_view device;     // the device name the machine profile installs
    int boardTemperatureOrdinal; // the one board-temperature function that serves the type
    int bankTemperatureOrdinal;  // the one bank-temperature function that serves the type
};

// The model of a driver card type; null outside 1 to 12.
const CardModel* modelOfType(std::uint16_t cardType);

} // namespace r4azizev
