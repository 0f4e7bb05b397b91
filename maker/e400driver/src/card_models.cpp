/*
 * Maps driver card types 1 to 12 to their device names and to the ordinals of the board- and
 * bank-temperature functions that serve them. It does this through a fixed table searched by type.
 */
#include "card_models.h"

#include "r4azizev.h"

#include <algorithm>
#include <iterator>

namespace r4azizev {
namespace {

// Ordinals are shared between models: types 2, 3, 10 and 11 use the E415 board-temperature
// ordinal, and only types 7 and 8 use the E440 bank-temperature ordinal.
constexpr CardModel kModels[] = {
    {1, "DAQ-E410", R4A_ORD_BOARD_TEMPERATURE_E410, R4A_ORD_BANK_TEMPERATURE},
    {2, "DAQ-E415", R4A_ORD_BOARD_TEMPERATURE_E415, R4A_ORD_BANK_TEMPERATURE},
    {3, "DAQ-E420", R4A_ORD_BOARD_TEMPERATURE_E415, R4A_ORD_BANK_TEMPERATURE},
    {4, "DAQ-E425", R4A_ORD_BOARD_TEMPERATURE_E425, R4A_ORD_BANK_TEMPERATURE},
    {5, "DAQ-E430", R4A_ORD_BOARD_TEMPERATURE_E430, R4A_ORD_BANK_TEMPERATURE},
    {6, "DAQ-E435", R4A_ORD_BOARD_TEMPERATURE_E425, R4A_ORD_BANK_TEMPERATURE},
    {7, "DAQ-E440", R4A_ORD_BOARD_TEMPERATURE_E440, R4A_ORD_BANK_TEMPERATURE_E440},
    {8, "DAQ-E445", R4A_ORD_BOARD_TEMPERATURE_E440, R4A_ORD_BANK_TEMPERATURE_E440},
    {9, "DAQ-E450", R4A_ORD_BOARD_TEMPERATURE_E450, R4A_ORD_BANK_TEMPERATURE},
    {10, "DAQ-E455", R4A_ORD_BOARD_TEMPERATURE_E415, R4A_ORD_BANK_TEMPERATURE},
    {11, "DAQ-E460", R4A_ORD_BOARD_TEMPERATURE_E415, R4A_ORD_BANK_TEMPERATURE},
    {12, "DAQ-E465", R4A_ORD_BOARD_TEMPERATURE_E425, R4A_ORD_BANK_TEMPERATURE},
};

} // namespace

const CardModel* modelOfType(std::uint16_t cardType) {
    const auto model = std::find_if(std::begin(kModels), std::end(kModels),
                                    [cardType](const CardModel& m) { return m.cardType == cardType; });
    // The pointer is into the static table, so it stays valid for the life of the program; types 0
    // and 13 or more give null.
    return model == std::end(kModels) ? nullptr : model;
}

} // namespace r4azizev
