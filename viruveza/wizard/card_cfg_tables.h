#pragma once
// The per-card tables of the classic analog input and continuous transfer page, as data: one
// row per card that reaches the page, found by the wizard's card type index.

#include "viruveza/cardpages/advanced_values.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace doz::wizard {

// The cards of the page; the card-specific parts of the record follow this.
enum class CfgCard { D210, D260, M610, M620, M630, M640, M650, M660, S720 };

struct CfgSubType {
    std::string_view name;
    std::uint16_t cardType;
    std::uint32_t maxRate = 0; // 0: the card's maximum rate
};

struct CfgClock {
    std::string_view name;
    std::uint16_t code;
    std::uint32_t maxRate = 0; // 0: the card's maximum rate
};

struct CfgCardRow {
    int cardIndex;
    CfgCard card;
    std::string_view displayName; // the group box caption
    std::string_view dataFile;    // the default data file name
    std::span<const CfgSubType> subTypes;
    std::span<const CfgClock> inputClocks;  // the clock list (analog cards, Continuous DI)
    std::span<const CfgClock> outputClocks; // Continuous DO
    std::uint16_t defaultClock;
    std::uint16_t internalClock; // the code of the on-board clock: the rate edit is enabled
    std::uint32_t maxRate;
    std::int32_t maxChannel;
    std::int32_t maxChannelDifferential; // with mode word bit value 2
    std::int32_t maxChannelSingle;       // in single mode
    bool digital;
    bool scanByDefault;
    bool bipolar;  // the radio is enabled
    bool unipolar; // the radio is enabled
    std::uint16_t unipolarWord;
    std::optional<cardpages::ClassicPage> advancedPage; // none: the button does nothing
    bool readCountBy512;
    bool ratePerScan;          // in scan mode rate x channels is bounded by the maximum rate
    std::uint32_t minimumRate; // the lowest rate the page takes while typing
};

// The row of a card type index; nullptr for cards that do not reach the page.
const CfgCardRow* cfgCardRow(int cardIndex);

// The "A/D range :" lists of a card type: codes in list order per polarity, and the code
// chosen when the list had no selection before. Empty lists for the digital cards.
struct CfgRangeList {
    std::span<const std::uint16_t> bipolar;
    std::span<const std::uint16_t> unipolar;
    std::uint16_t bipolarDefault;
    std::uint16_t unipolarDefault;
};
CfgRangeList cfgRangeList(std::uint16_t cardType);

// The clock list of a card for an operation.
std::span<const CfgClock> cfgClocks(const CfgCardRow& row, std::uint16_t operation);

inline constexpr std::uint16_t kSinglePointAi = 0;
inline constexpr std::uint16_t kContinuousAi = 4;
inline constexpr std::uint16_t kContinuousDi = 6;
inline constexpr std::uint16_t kContinuousDo = 7;

} // namespace doz::wizard
