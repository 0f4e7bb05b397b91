#pragma once
// The registered cards: handles, and the state each card keeps while the library is loaded.

#include "bank.h"
#include "card_models.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace r4azizev {

struct Card {
    Card(const CardModel& model, std::uint16_t number);

    const CardModel& model;
    const std::uint16_t number;

    std::mutex mutex; // guards the fields below
    Bank current;     // the constants in use, with the temperature and date they were made at
    std::int16_t calibratingHandle = -1; // the handle an auto-calibration runs through, or -1
};

class CardTable {
public:
    // A new handle of an installed card (R4A_ERR_ codes on failure).
    std::int16_t registerCard(std::uint16_t cardType, std::uint16_t cardNumber);
    // The card of a handle; null when the handle is not registered.
    std::shared_ptr<Card> cardOf(std::int16_t handle) const;
    std::int32_t release(std::int16_t handle);

private:
    std::int16_t freeHandle() const; // -1 when every handle is taken

    mutable std::mutex mutex_;
    std::map<std::int16_t, std::shared_ptr<Card>> handles_;
    // A card keeps its current constants after its last handle is released, as a powered card does.
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::shared_ptr<Card>> cards_;
    std::int16_t next_ = 0;
};

CardTable& cardTable();

// The file of a card's user banks: $R4AZIZEV_BANKS, else $XDG_DATA_HOME/dozazar/R4A-Zizev/banks,
// else ~/.local/share/dozazar/R4A-Zizev/banks; named after the device and the card number.
std::filesystem::path bankStoreFile(const Card& card);

} // namespace r4azizev
