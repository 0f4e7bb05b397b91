#pragma once
// One set of calibration constants with the board temperature and the date it was made at.

#include <array>
#include <cstdint>
#include <string>

namespace r4azizev {

inline constexpr int kBankCount = 4;     // bank 0 is the factory bank
inline constexpr int kConstantCount = 8; // trim values: offset and gain of four signal paths

struct Bank {
    float temperature = 0; // degrees Celsius
    std::string date;      // "MM.DD.YYYY"
    std::array<std::uint16_t, kConstantCount> constants{};

    bool operator==(const Bank&) const = default;
};

} // namespace r4azizev
