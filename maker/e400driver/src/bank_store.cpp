/*
 * Reads and writes a card's user banks as line-based text. parseBankStore expects a version line,
 * then one "bank" line per user bank, and serializeBankStore writes that same form back.
 * isBankDate and isBankTemperature hold the rules a parsed line must meet. saveBankToStore does a
 * read-modify-write: it takes a lock file beside the store, reads it through readBankStore,
 * replaces one bank and writes the whole text atomically, so banks saved by other processes are
 * kept.
 */
#include "bank_store.h"

#include "common/platform/file_io.h"
#include "common/platform/file_lock.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

namespace r4azizev {
namespace {

constexpr std::string_view kHeader =
    "# R4A-Zizev calibration banks, one a line: bank NUMBER TEMPERATURE DATE CONSTANTS...\n";
constexpr std::string_view kVersionLine = "r4a-banks 1";
// Text larger than this is refused before any line is split.
constexpr std::size_t kMaxStoreBytes = 64 * 1024; // a few short lines; more is not a store

// Splits on spaces and tabs only, dropping runs of them at either end or between words; "  bank\t1
// x" gives "bank", "1", "x". Any other character, '\r' included, stays inside a word.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// The whole word must be the number: "12x" and "" give nullopt, as does a value out of the type's
// range, such as "70000" for std::uint16_t. For float, "inf" and "nan" parse, so callers check the
// value too.
template <typename Number> std::optional<Number> wholeNumber(std::string_view word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

bool twoDigitsIn(std::string_view text, int low, int high) {
    const auto value = wholeNumber<int>(text);
    // The size test rejects "1" and "001" even though their values are in range, so the field is
    // exactly two digits.
    return text.size() == 2 && value && *value >= low && *value <= high;
}

// "bank N TEMPERATURE DATE C0 ... C7"; nullopt when any word is wrong.
std::optional<std::pair<int, Bank>> bankOfLine(const std::vector<std::string_view>& words) {
    // Twelve words: "bank", the number, the temperature, the date and the eight constants.
    if (words.size() != 4 + kConstantCount || words[0] != "bank")
        return std::nullopt;
    const auto number = wholeNumber<int>(words[1]);
    const auto temperature = wholeNumber<float>(words[2]);
    // Bank numbers run from 1 to 3, so the factory bank 0 can never come from a file.
    if (!number || *number < 1 || *number >= kBankCount || !temperature || !isBankTemperature(*temperature) ||
        !isBankDate(words[3]))
        return std::nullopt;
    Bank bank{*temperature, std::string(words[3]), {}};
    for (int c = 0; c < kConstantCount; ++c) {
        const auto constant = wholeNumber<std::uint16_t>(words[4 + static_cast<std::size_t>(c)]);
        if (!constant)
            return std::nullopt;
        bank.constants[static_cast<std::size_t>(c)] = *constant;
    }
    return std::pair{*number, bank};
}

// symlink_status does not follow links, so a dangling link counts as present; this tells a file
// that exists but cannot be read from a missing one.
bool isPresent(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

} // namespace

bool isBankDate(std::string_view date) {
    // Example: "07.14.2025" passes, but "7.14.2025" fails the length test and "13.01.2025" fails
    // the month.
    if (date.size() != 10 || date[2] != '.' || date[5] != '.')
        return false;
    const std::string_view year = date.substr(6);
    return twoDigitsIn(date.substr(0, 2), 1, 12) && twoDigitsIn(date.substr(3, 2), 1, 31) &&
           year.find_first_not_of("0123456789") == std::string_view::npos;
}

bool isBankTemperature(float degrees) {
    // isfinite rejects infinity and NaN, which from_chars can produce for a float word.
    return std::isfinite(degrees) && degrees >= -55.0F && degrees <= 150.0F;
}

std::optional<BankStore> parseBankStore(std::string_view text) {
    if (text.size() > kMaxStoreBytes)
        return std::nullopt;
    BankStore store;
    bool versioned = false;
    while (!text.empty()) {
        // With no newline left, find gives npos, so the last line ends at the end of the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // min keeps remove_prefix within the text when the last line has no newline.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto words = wordsOf(line);
        // Only a line whose first word starts with '#' is a comment; a '#' later in a line is just
        // another word and fails the line.
        if (words.empty() || words[0].starts_with('#'))
            continue;
        // The first line that is not a comment must be exactly "r4a-banks 1"; any other version
        // makes the whole file unreadable.
        if (!versioned) {
            if (words.size() != 2 || words[0] != "r4a-banks" || words[1] != "1")
                return std::nullopt;
            versioned = true;
            continue;
        }
        const auto bank = bankOfLine(words);
        // A bank number given twice makes the file damaged rather than letting one line silently
        // win.
        if (!bank || store.banks[static_cast<std::size_t>(bank->first)])
            return std::nullopt;
        store.banks[static_cast<std::size_t>(bank->first)] = bank->second;
    }
    // A file of comments and blank lines only holds no bank yet.
    return store;
}

std::string serializeBankStore(const BankStore& store) {
    std::string text(kHeader);
    text += kVersionLine;
    text += '\n';
    // Writing starts at bank 1, so the factory bank is never put on disk.
    for (int number = 1; number < kBankCount; ++number) {
        const auto& bank = store.banks[static_cast<std::size_t>(number)];
        if (!bank)
            continue;
        // 32 characters hold the shortest form of any float; written.ptr marks where the text
        // ends.
        char temperature[32];
        // The shortest text that reads back as the same float.
        const auto written = std::to_chars(std::begin(temperature), std::end(temperature), bank->temperature);
        text += "bank " + std::to_string(number) + ' ';
        text.append(temperature, written.ptr);
        // The date is written as it stands; the file reads back only if it is one word that passes
        // isBankDate, so callers keep dates in that form.
        text += ' ' + bank->date;
        for (const std::uint16_t constant : bank->constants)
            text += ' ' + std::to_string(constant);
        text += '\n';
    }
    return text;
}

std::optional<BankStore> readBankStore(const std::filesystem::path& file) {
    const std::optional<std::string> text = doz::platform::readWholeFile(file);
    if (!text)
        return isPresent(file) ? std::nullopt : std::optional(BankStore{});
    return parseBankStore(*text);
}

bool saveBankToStore(const std::filesystem::path& file, int number, const Bank& bank) {
    // Bank 0 and numbers from 4 up are refused before anything on disk is touched.
    if (number < 1 || number >= kBankCount)
        return false;
    std::error_code error;
    // A file with no parent folder skips this step, leaving the error clear.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        return false;
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    doz::platform::FileLock lock;
    // Wait blocks until the lock is held; any other result gives up without touching the file.
    if (lock.lock(lockFile, doz::platform::FileLock::Mode::Wait) != doz::platform::FileLock::Result::Locked)
        return false;
    std::optional<BankStore> store = readBankStore(file);
    // A damaged or unreadable store returns false, so the other banks it may hold are not lost.
    if (!store)
        return false;
    store->banks[static_cast<std::size_t>(number)] = bank;
    return doz::platform::writeFileAtomically(file, serializeBankStore(*store));
}

} // namespace r4azizev
