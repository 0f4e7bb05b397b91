/*
 * Keeps the process-wide table of registered cards. registerCard checks the model and the machine
 * profile, then hands out a handle under the table mutex. That handle maps to a Card shared by
 * every handle of the same type and number. cardOf and release look handles up under the same
 * mutex; release also takes the card's mutex, so a handle an auto-calibration runs through cannot
 * be released. bankStoreFile builds each card's bank file name from environment variables.
 */
#include "card_table.h"

#include "installed_cards.h"
#include "r4azizev.h"
#include "simulated_card.h"

#include <cstdlib>
#include <string>

namespace r4azizev {
namespace {

constexpr std::size_t kMaxHandles = 64;

std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one both count as unset.
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path bankFolder() {
    if (auto named = environmentPath("R4AZIZEV_BANKS"); !named.empty())
        return named;
    std::filesystem::path data = environmentPath("XDG_DATA_HOME");
    if (data.empty()) {
        const auto home = environmentPath("HOME");
        data = (home.empty() ? std::filesystem::temp_directory_path() : home) / ".local" / "share";
    }
    // Example: with XDG_DATA_HOME=/data and R4AZIZEV_BANKS unset, the folder is
    // /data/dozazar/R4A-Zizev/banks.
    return data / "dozazar" / "R4A-Zizev" / "banks";
}

} // namespace

Card::Card(const CardModel& cardModel, std::uint16_t cardNumber)
    : model(cardModel), number(cardNumber), current(factoryBank(cardModel.cardType, cardNumber)) {}

std::int16_t CardTable::registerCard(std::uint16_t cardType, std::uint16_t cardNumber) {
    const CardModel* model = modelOfType(cardType);
    if (!model)
        return R4A_ERR_CARD_TYPE;
    // The profile is read before the table mutex is taken, so file reading never holds up other
    // handle calls.
    if (!isInstalled(*model, cardNumber))
        return R4A_ERR_NOT_INSTALLED;
    const std::lock_guard lock(mutex_);
    const std::int16_t handle = freeHandle();
    if (handle < 0)
        return R4A_ERR_RESOURCE;
    // One Card exists per type and number, made on first registration, so every handle of that
    // card sees the same current constants.
    auto& card = cards_[{cardType, cardNumber}];
    if (!card)
        card = std::make_shared<Card>(*model, cardNumber);
    handles_[handle] = card;
    // next_ starts past the handle just given and wraps from 32767 to 0, so handles never turn
    // negative.
    next_ = static_cast<std::int16_t>(handle == INT16_MAX ? 0 : handle + 1);
    return handle;
}

std::int16_t CardTable::freeHandle() const {
    // Capping at 64 handles also ensures the search below ends, since fewer than 64 of the 32768
    // values are taken.
    if (handles_.size() >= kMaxHandles)
        return -1;
    // Handles go up and wrap, so a released handle is not handed out again at once.
    std::int16_t handle = next_;
    while (handles_.contains(handle))
        handle = static_cast<std::int16_t>(handle == INT16_MAX ? 0 : handle + 1);
    return handle;
}

std::shared_ptr<Card> CardTable::cardOf(std::int16_t handle) const {
    const std::lock_guard lock(mutex_);
    const auto it = handles_.find(handle);
    return it == handles_.end() ? nullptr : it->second;
}

std::int32_t CardTable::release(std::int16_t handle) {
    const std::lock_guard lock(mutex_);
    const auto it = handles_.find(handle);
    if (it == handles_.end())
        return R4A_ERR_HANDLE;
    {
        // The lock order is the table mutex, then the card mutex; code holding both must take them
        // in this order.
        const std::lock_guard cardLock(it->second->mutex);
        if (it->second->calibratingHandle == handle)
            return R4A_ERR_BUSY;
    }
    // Only the handle goes; the Card stays in cards_ with its constants.
    handles_.erase(it);
    return R4A_OK;
}

CardTable& cardTable() {
    // A function-local static is built once, on first call, and its construction is thread-safe.
    static CardTable table;
    return table;
}

std::filesystem::path bankStoreFile(const Card& card) {
    // Example: device "DAQ-E410" and card number 2 give "DAQ-E410-2.banks" in the bank folder.
    return bankFolder() / (std::string(card.model.device) + '-' + std::to_string(card.number) + ".banks");
}

} // namespace r4azizev
