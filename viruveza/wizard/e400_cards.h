#pragma once
// The E400 card table every E400 page reads, one row per card in the order of the E400 card
// list (the card type index of the Code Generator page).

#include <cstdint>
#include <optional>
#include <string_view>

namespace doz::wizard {

struct E400Card {
    // The group box title and the single entry of "Card sub-type :".
    std::string_view displayName;
    std::uint16_t cardType;
    std::string_view defaultDataFile;
    int maxAiChannel;
    int maxAoChannel;
    // The default sample and scan interval of the analog input operations.
    std::uint32_t defaultAiInterval;
};

inline constexpr int kE400CardCount = 12;
inline constexpr int kDaqE460 = 10;
inline constexpr int kDaqE465 = 11;

// The row of a card type index; nothing outside the E400 card list.
std::optional<E400Card> e400Card(int cardIndex);

} // namespace doz::wizard
