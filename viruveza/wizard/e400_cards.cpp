/*
 * Keeps one E400Card row per card in a fixed table and returns a copy of a row by card type index.
 */
#include "viruveza/wizard/e400_cards.h"

#include "viruveza/generators/card_tables.h"

#include <array>

namespace doz::wizard {

namespace {

namespace card = generators::e400_card;

// Row order must match the E400 card list, because kDaqE460 (10) and kDaqE465 (11) point at the
// last two rows. The columns after the data file are the maximum AI channel, the maximum AO
// channel and the default AI interval.
constexpr std::array<E400Card, kE400CardCount> kE400Cards = {{
    {"DAQ-E410", card::E410, "DE410d", 3, 1, 80},
    {"DAQ-E415", card::E415, "DE415d", 3, 1, 160},
    {"DAQ-E420", card::E420, "DE420d", 3, 1, 20},
    {"DAQ-E425", card::E425, "DE425d", 3, 1, 40},
    {"DAQ-E430", card::E430, "DE430d", 63, 1, 40},
    {"DAQ-E435", card::E435, "DE435d", 63, 1, 80},
    {"DAQ-E440", card::E440, "DE440d", 63, 1, 160},
    {"DAQ-E445", card::E445, "DE445d", 95, 1, 40},
    {"DAQ-E450", card::E450, "DE450d", 15, 1, 160},
    {"DAQ-E455", card::E455, "DE455d", 15, 1, 160},
    {"DAQ-E460", card::E460, "DE460d", 7, 3, 100},
    {"DAQ-E465", card::E465, "DE465d", 3, 7, 100},
}};

} // namespace

// Returns nothing for an index below 0 or at or past kE400CardCount (12).
std::optional<E400Card> e400Card(int cardIndex) {
    if (cardIndex < 0 || cardIndex >= kE400CardCount)
        return std::nullopt;
    return kE400Cards[static_cast<std::size_t>(cardIndex)];
}

} // namespace doz::wizard
