#pragma once
// The user banks (1 to 3) of one card as a text file, and that file on disk. A bank the file
// does not hold still holds the factory calibration.

#include "bank.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace r4azizev {

struct BankStore {
    std::array<std::optional<Bank>, kBankCount> banks{}; // [0] always empty: never on disk

    bool operator==(const BankStore&) const = default;
};

// The store in a file's text; nullopt when any line is not understood (a damaged store is
// never used, so it is never written over either).
std::optional<BankStore> parseBankStore(std::string_view text);
std::string serializeBankStore(const BankStore& store);

// A date is "MM.DD.YYYY" with a month 01 to 12 and a day 01 to 31.
bool isBankDate(std::string_view date);
// A temperature a board can have, in degrees Celsius.
bool isBankTemperature(float degrees);

// The store on disk: a missing file is an empty store; nullopt when the file cannot be read
// or is damaged.
std::optional<BankStore> readBankStore(const std::filesystem::path& file);

// Stores `bank` as bank `number` (1 to 3) under a lock beside the file, keeping the other banks
// as they are on disk; makes the folder when missing and replaces the file atomically. False,
// with the file as it was, when the store cannot be read, is damaged or cannot be written.
bool saveBankToStore(const std::filesystem::path& file, int number, const Bank& bank);

} // namespace r4azizev
