// The C functions of the E400 driver library and the table of their ordinals. No C++ exception
// crosses this boundary.
#include "r4azizev.h"

#include "auto_calibration.h"
#include "bank_store.h"
#include "card_table.h"
#include "simulated_card.h"

#include <algorithm>
#include <cstring>
#include <iterator>

using namespace r4azizev;

namespace {

// Turns any exception from body into R4A_ERR_RESOURCE so none reaches a C caller; the exported Cal
// functions do their work inside it.
template <typename Body> std::int32_t guarded(Body&& body) {
    try {
        return body();
    } catch (...) { // memory, threads or locks ran out
        return R4A_ERR_RESOURCE;
    }
}

bool isBank(std::int16_t bank) {
    // Valid banks run from 0 to kBankCount - 1; negative numbers fail too.
    return bank >= 0 && bank < kBankCount;
}

struct BankRead {
    std::int32_t result;
    // Meaningful only when result is R4A_OK.
    Bank bank;
};

// Bank 0 lives on the card; banks 1 to 3 come from the store, the factory calibration where
// the store holds none.
BankRead readBank(const Card& card, std::int16_t number) {
    // The factory bank is derived from card type and number on each call, so bank 0 never touches
    // the store.
    const Bank factory = factoryBank(card.model.cardType, card.number);
    if (number == 0)
        return {R4A_OK, factory};
    const auto store = readBankStore(bankStoreFile(card));
    if (!store)
        return {R4A_ERR_STORE, {}};
    // An unwritten bank falls back to the factory calibration: bank 2 of a card never saved to
    // reads the same as bank 0.
    return {R4A_OK, store->banks[static_cast<std::size_t>(number)].value_or(factory)};
}

void copyDate(const std::string& date, char* out) {
    // At most R4A_DATE_BYTES - 1 characters are copied, then a terminator: a 10-character
    // "MM.DD.YYYY" is copied whole, writing 11 bytes.
    const std::size_t length = std::min<std::size_t>(date.size(), R4A_DATE_BYTES - 1);
    std::memcpy(out, date.data(), length);
    out[length] = '\0';
}

// The card of a handle after the checks the bank functions share, in this order: the handle,
// the card type (`ordinal` 0: any type), the bank; null with the failing result.
struct CheckedCard {
    std::shared_ptr<Card> card;
    std::int32_t result;
};
// When several checks would fail, the first wins: a bad handle with a bad bank gives
// R4A_ERR_HANDLE. The type check compares the card's bank temperature ordinal.
CheckedCard checkedCard(std::int16_t handle, int ordinal, std::int16_t bank) {
    auto card = cardTable().cardOf(handle);
    if (!card)
        return {nullptr, R4A_ERR_HANDLE};
    if (ordinal != 0 && card->model.bankTemperatureOrdinal != ordinal)
        return {nullptr, R4A_ERR_CARD_TYPE};
    if (!isBank(bank))
        return {nullptr, R4A_ERR_BANK};
    return {std::move(card), R4A_OK};
}

// Reads a bank into an output after the shared checks; the output is untouched on failure.
template <typename Output, typename Fill>
std::int32_t readInto(std::int16_t handle, std::int16_t bank, int ordinal, Output* out, Fill&& fill) {
    return guarded([&]() -> std::int32_t {
        const CheckedCard checked = checkedCard(handle, ordinal, bank);
        if (!checked.card)
            return checked.result;
        // The null check follows the card checks, so a bad handle with a null output still reports
        // R4A_ERR_HANDLE.
        if (!out)
            return R4A_ERR_ARGUMENT;
        const BankRead read = readBank(*checked.card, bank);
        // fill runs only on success, leaving a failed call's output untouched.
        if (read.result == R4A_OK)
            fill(read.bank, out);
        return read.result;
    });
}

std::int32_t boardTemperatureOf(int ordinal, std::int16_t handle, float* degrees) {
    return guarded([&]() -> std::int32_t {
        const auto card = cardTable().cardOf(handle);
        if (!card)
            return R4A_ERR_HANDLE;
        // The card's model names the single board temperature function that serves it; every other
        // one returns R4A_ERR_CARD_TYPE.
        if (card->model.boardTemperatureOrdinal != ordinal)
            return R4A_ERR_CARD_TYPE;
        if (!degrees)
            return R4A_ERR_ARGUMENT;
        *degrees = boardTemperature(card->model.cardType, card->number, Clock::now());
        return R4A_OK;
    });
}

struct OrdinalEntry {
    int ordinal;
    R4A_Entry entry;
};

template <typename Function> R4A_Entry entry(Function function) {
    return reinterpret_cast<R4A_Entry>(function);
}

// Each ordinal appears once and is searched linearly; entries are cast to R4A_Entry, and a caller
// must cast back to the function's own type before calling.
const OrdinalEntry kOrdinals[] = {
    {R4A_ORD_AUTO_CALIBRATE, entry(&CalAutoCalibrate)},
    {R4A_ORD_SAVE_CONSTANTS, entry(&CalSaveConstants)},
    {R4A_ORD_LOAD_CONSTANTS, entry(&CalLoadConstants)},
    {R4A_ORD_REGISTER_CARD, entry(&CalRegisterCard)},
    {R4A_ORD_RELEASE_CARD, entry(&CalReleaseCard)},
    {R4A_ORD_BOARD_TEMPERATURE_E425, entry(&CalReadBoardTemperatureE425)},
    {R4A_ORD_BANK_DATE, entry(&CalReadBankDate)},
    {R4A_ORD_BANK_TEMPERATURE, entry(&CalReadBankTemperature)},
    {R4A_ORD_BOARD_TEMPERATURE_E410, entry(&CalReadBoardTemperatureE410)},
    {R4A_ORD_CURRENT_DATE, entry(&CalReadCurrentDate)},
    {R4A_ORD_BOARD_TEMPERATURE_E430, entry(&CalReadBoardTemperatureE430)},
    {R4A_ORD_BOARD_TEMPERATURE_E415, entry(&CalReadBoardTemperatureE415)},
    {R4A_ORD_BOARD_TEMPERATURE_E450, entry(&CalReadBoardTemperatureE450)},
    {R4A_ORD_BANK_TEMPERATURE_E440, entry(&CalReadBankTemperatureE440)},
    {R4A_ORD_BOARD_TEMPERATURE_E440, entry(&CalReadBoardTemperatureE440)},
};

} // namespace

extern "C" {

R4A_Entry R4A_EntryOfOrdinal(int32_t ordinal) {
    const auto found = std::find_if(std::begin(kOrdinals), std::end(kOrdinals),
                                    [ordinal](const OrdinalEntry& e) { return e.ordinal == ordinal; });
    return found == std::end(kOrdinals) ? nullptr : found->entry;
}

int16_t CalRegisterCard(uint16_t cardType, uint16_t cardNumber) {
    // The int32 result is narrowed to int16; negative codes such as R4A_ERR_RESOURCE (-9) keep
    // their value.
    return static_cast<int16_t>(guarded([&] { return cardTable().registerCard(cardType, cardNumber); }));
}

int32_t CalReleaseCard(int16_t handle) {
    return guarded([&] { return cardTable().release(handle); });
}

int32_t CalLoadConstants(int16_t handle, int16_t bank) {
    return guarded([&]() -> std::int32_t {
        const CheckedCard checked = checkedCard(handle, 0, bank);
        if (!checked.card)
            return checked.result;
        // The bank is read before the card's mutex is taken, so the store file is never read under
        // the lock.
        const BankRead read = readBank(*checked.card, bank);
        if (read.result != R4A_OK)
            return read.result;
        const std::lock_guard lock(checked.card->mutex);
        // Any running calibration blocks loading, whichever handle started it.
        if (checked.card->calibratingHandle >= 0)
            return R4A_ERR_BUSY;
        checked.card->current = read.bank;
        return R4A_OK;
    });
}

int32_t CalSaveConstants(int16_t handle, int16_t bank) {
    return guarded([&]() -> std::int32_t {
        const CheckedCard checked = checkedCard(handle, 0, bank);
        if (!checked.card)
            return checked.result;
        // Bank 0 is refused only after the handle and bank checks pass, and before the busy check.
        if (bank == 0)
            return R4A_ERR_FACTORY;
        Bank current;
        {
            const std::lock_guard lock(checked.card->mutex);
            if (checked.card->calibratingHandle >= 0)
                return R4A_ERR_BUSY;
            // The constants are copied under the lock and written after it is released, so a
            // calibration starting meanwhile cannot change what is saved.
            current = checked.card->current;
        }
        return saveBankToStore(bankStoreFile(*checked.card), bank, current) ? R4A_OK : R4A_ERR_STORE;
    });
}

int32_t CalReadBankTemperature(int16_t handle, int16_t bank, float* degrees) {
    return readInto(handle, bank, R4A_ORD_BANK_TEMPERATURE, degrees,
                    [](const Bank& read, float* out) { *out = read.temperature; });
}

int32_t CalReadBankTemperatureE440(int16_t handle, int16_t bank, float* degrees) {
    return readInto(handle, bank, R4A_ORD_BANK_TEMPERATURE_E440, degrees,
                    [](const Bank& read, float* out) { *out = read.temperature; });
}

int32_t CalReadBankDate(int16_t handle, int16_t bank, char* date) {
    // Ordinal 0 skips the type check, so every card type can read its bank dates.
    return readInto(handle, bank, 0, date, [](const Bank& read, char* out) { copyDate(read.date, out); });
}

int32_t CalReadBoardTemperatureE410(int16_t handle, float* degrees) {
    return boardTemperatureOf(R4A_ORD_BOARD_TEMPERATURE_E410, handle, degrees);
}
int32_t CalReadBoardTemperatureE415(int16_t handle, float* degrees) {
    return boardTemperatureOf(R4A_ORD_BOARD_TEMPERATURE_E415, handle, degrees);
}
int32_t CalReadBoardTemperatureE425(int16_t handle, float* degrees) {
    return boardTemperatureOf(R4A_ORD_BOARD_TEMPERATURE_E425, handle, degrees);
}
int32_t CalReadBoardTemperatureE430(int16_t handle, float* degrees) {
    return boardTemperatureOf(R4A_ORD_BOARD_TEMPERATURE_E430, handle, degrees);
}
int32_t CalReadBoardTemperatureE440(int16_t handle, float* degrees) {
    return boardTemperatureOf(R4A_ORD_BOARD_TEMPERATURE_E440, handle, degrees);
}
int32_t CalReadBoardTemperatureE450(int16_t handle, float* degrees) {
    return boardTemperatureOf(R4A_ORD_BOARD_TEMPERATURE_E450, handle, degrees);
}

int32_t CalReadCurrentDate(char* date) {
    // Checked outside guarded since no card or store is involved; a null buffer returns at once.
    if (!date)
        return R4A_ERR_ARGUMENT;
    return guarded([&] {
        copyDate(dateText(Clock::now()), date);
        return R4A_OK;
    });
}

int32_t CalAutoCalibrate(int16_t handle) {
    return guarded([&]() -> std::int32_t {
        const auto card = cardTable().cardOf(handle);
        // The card pointer is held through the whole blocking calibration, and the calling handle
        // is passed on with the card.
        return card ? autoCalibrate(*card, handle) : R4A_ERR_HANDLE;
    });
}

} // extern "C"
