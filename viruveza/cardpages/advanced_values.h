#pragma once
// The advanced values a classic wizard page hands to the advanced device settings sheet and
// takes back after OK. Each card page reads and writes the words of its own card.

#include <cstdint>

namespace doz::cardpages {

struct AdvancedValues {
    std::uint16_t trigger = 0;
    std::uint16_t mode = 0;
    std::uint16_t count = 0;
    std::uint16_t source = 0;
    float level = 0.0F;
    std::uint16_t clockSelect = 0x80;
    std::uint16_t terminator = 0;
    std::uint16_t reqPolarity = 0;
    std::uint16_t wait = 0;
    std::uint32_t interval = 8000;
    std::uint16_t secondCount = 0;
    std::uint16_t retrigger = 0;
    std::uint16_t clearFifo = 0;
    std::uint16_t disableInput = 0;

    friend bool operator==(const AdvancedValues&, const AdvancedValues&) = default;
};

// The three words every page of the sheet reads: the card index of the wizard's card list, the
// wizard's clock code, and the line (high byte) with the operation (low byte).
struct SheetWords {
    std::uint16_t cardIndex = 0;
    std::uint16_t clockCode = 0;
    std::uint16_t lineAndOperation = 0;

    std::uint16_t operation() const { return lineAndOperation & 0xFF; }
    bool e400() const { return (lineAndOperation >> 8) != 0; }
};

// Card indexes of the classic card list that own a page of the sheet.
inline constexpr std::uint16_t kPcid210 = 2;
inline constexpr std::uint16_t kPcid260a = 14;
inline constexpr std::uint16_t kPcim610 = 21;
inline constexpr std::uint16_t kCpcim650 = 25;
inline constexpr std::uint16_t kPcim660 = 26;
inline constexpr std::uint16_t kS720 = 27;

// The classic sheet's pages, in tab order.
enum class ClassicPage { M610 = 0, M650 = 1, M660 = 2, S720 = 3, D210 = 4, D260 = 5 };

inline constexpr std::uint16_t kContinuousDo = 7;

} // namespace doz::cardpages
