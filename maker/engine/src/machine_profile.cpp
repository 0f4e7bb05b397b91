/*
 * Turns machine-profile text into a MachineProfile. The text is cut into lines and each line into
 * words, and the first word picks one of four directive handlers (card, fault, input,
 * no-loopback), which edit the card list the parser builds. A handler returns an empty string on
 * success or a message; a message is written to the report stream as source:line: message, counted
 * in problems, and the line then changes nothing. The virtual device is installed as card 0 before
 * any line is read. fault, input and no-loopback lines can only name cards that an earlier card
 * line installed, so line order matters.
 */
#include "machine_profile.h"

#include "device_table.h"
#include "line_tokens.h"
#include "text_numbers.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

namespace radezuvi {

namespace {

// Cap on profile text taken from a file; readMachineProfile reads one byte more than this to tell
// whether the file is longer.
constexpr std::size_t kMaxProfileBytes = 1024 * 1024;
// Card numbers a card line accepts run from 0 to this value, the largest a signed 16-bit integer
// holds.
constexpr long long kMaxCardNumber = 32767;

using Words = std::vector<std::string>;

// Ties a fault word to its kind; takesValue means the word must be followed by a whole number,
// either the write result or the refused property id.
struct FaultName {
    std::string_view name;
    FaultKind kind;
    bool takesValue;
};

// Searched linearly by fault(), which matches the fourth word of the line exactly.
constexpr FaultName kFaultNames[] = {
    {"create-fails", FaultKind::CreateFails, false},
    {"start-fails", FaultKind::StartFails, false},
    {"stop-fails", FaultKind::StopFails, false},
    {"enable-fails", FaultKind::EnableFails, false},
    {"read-fails", FaultKind::ReadFails, false},
    {"write-returns", FaultKind::WriteReturns, true},
    {"property-refused", FaultKind::PropertyRefused, true},
};

// source_ and report_ are references held for the parser's whole life, so the caller's string and
// stream must outlive it. parseMachineProfile keeps the parser inside its own call.
class ProfileParser {
public:
    ProfileParser(const std::string& source, std::ostream& report) : source_(source), report_(report) {
        // The optional is dereferenced directly, so the device table must hold an entry named
        // "Virtual Device".
        profile_.cards.push_back({*entryIndexOfName("Virtual Device"), 0});
    }

    // splitWords returning nothing means an unclosed quote. A blank line has no words and is
    // skipped without being counted as a problem.
    void parseLine(std::string_view line, int lineNumber) {
        const auto words = splitWords(line);
        std::string problem;
        if (!words) {
            problem = "quote not closed";
        } else if (!words->empty()) {
            problem = dispatch(*words);
        }
        if (!problem.empty()) {
            report_ << source_ << ':' << lineNumber << ": " << problem << '\n';
            ++profile_.problems;
        }
    }

    // Reports a problem with the whole file rather than one line; it is counted the same way as
    // line problems.
    void reportFile(const std::string& problem) {
        report_ << source_ << ": " << problem << '\n';
        ++profile_.problems;
    }

    // Moves the profile out, leaving the parser with a moved-from profile, so this is the last
    // call made on it.
    MachineProfile take() { return std::move(profile_); }

private:
    using Directive = std::string (ProfileParser::*)(const Words&);

    // words is never empty here, because parseLine only dispatches a non-empty word list.
    // Directive names match exactly, including case.
    std::string dispatch(const Words& words) {
        static constexpr std::pair<std::string_view, Directive> kDirectives[] = {
            {"card", &ProfileParser::card},
            {"fault", &ProfileParser::fault},
            {"input", &ProfileParser::input},
            {"no-loopback", &ProfileParser::noLoopback},
        };
        for (const auto& [name, handler] : kDirectives) {
            if (words[0] == name) {
                return (this->*handler)(words);
            }
        }
        return "unknown directive \"" + words[0] + "\"";
    }

    // card DEVICE NUMBER...
    std::string card(const Words& words) {
        if (words.size() < 3) {
            return "card needs a device name and at least one card number";
        }
        const auto entry = entryIndexOfName(words[1]);
        if (!entry) {
            return "unknown device \"" + words[1] + "\"";
        }
        std::vector<int> numbers;
        for (std::size_t i = 2; i < words.size(); ++i) {
            const auto number = parseInteger(words[i]);
            // The range is checked on the wide parsed value before it is narrowed to int.
            if (!number || *number < 0 || *number > kMaxCardNumber) {
                return "card number \"" + words[i] + "\" is not 0 to 32767";
            }
            // Rejects a number that an earlier line installed and a repeat within this line, so
            // "card X 3 3" fails on the second 3.
            if (findCard(*entry, static_cast<int>(*number)) ||
                std::count(numbers.begin(), numbers.end(), *number) > 0) {
                return words[1] + " " + words[i] + " is installed already";
            }
            numbers.push_back(static_cast<int>(*number));
        }
        // Cards are appended only after every number has passed, so a line with one bad number
        // installs none of them.
        for (const int number : numbers) {
            profile_.cards.push_back({*entry, number});
        }
        return {};
    }

    // fault DEVICE NUMBER KIND [VALUE] [op CODE] [port N]
    std::string fault(const Words& words) {
        if (words.size() < 4) {
            return "fault needs a device, a card number and a fault";
        }
        CardSpec* spec = nullptr;
        if (auto problem = installedCard(words, spec); !problem.empty()) {
            return problem;
        }
        const auto* name = std::find_if(std::begin(kFaultNames), std::end(kFaultNames),
                                        [&](const FaultName& f) { return f.name == words[3]; });
        if (name == std::end(kFaultNames)) {
            return "unknown fault \"" + words[3] + "\"";
        }
        Fault fault{name->kind};
        std::size_t next = 4;
        // For "fault X 1 write-returns -5 op 2", the value is -5 and option parsing starts at word
        // 5 with "op".
        if (name->takesValue) {
            const auto value = next < words.size() ? parseInteger(words[next]) : std::nullopt;
            if (!value || *value < INT32_MIN || *value > INT32_MAX) {
                return words[3] + " needs a whole number";
            }
            fault.value = static_cast<int>(*value);
            ++next;
        }
        // The remaining words are read as option/value pairs. The value is checked before the
        // option name, so a trailing "op" with nothing after it reports that it needs a whole
        // number. A repeated option overwrites the earlier one.
        for (; next < words.size(); next += 2) {
            const auto value = next + 1 < words.size() ? parseInteger(words[next + 1]) : std::nullopt;
            if (!value || *value < 0 || *value > INT32_MAX) {
                return "\"" + words[next] + "\" needs a whole number";
            }
            if (words[next] == "op") {
                fault.operation = static_cast<int>(*value);
            } else if (words[next] == "port") {
                fault.port = static_cast<int>(*value);
            } else {
                return "unknown fault option \"" + words[next] + "\"";
            }
        }
        // Faults are kept in line order, and InstalledCard::fault hands back the first that
        // applies.
        spec->faults.push_back(fault);
        return {};
    }

    // input DEVICE NUMBER port N VALUE [bank B]
    std::string input(const Words& words) {
        // A valid line has exactly six words, or eight with "bank" as the seventh, as in "input X
        // 1 port 3 255 bank 2".
        const bool banked = words.size() == 8 && words[6] == "bank";
        // The size test is evaluated first, so words[3] is only read when the line has six or
        // eight words.
        if ((words.size() != 6 && !banked) || words[3] != "port") {
            return "input needs: input DEVICE NUMBER port PORT VALUE [bank BANK]";
        }
        CardSpec* spec = nullptr;
        if (auto problem = installedCard(words, spec); !problem.empty()) {
            return problem;
        }
        const auto port = parseInteger(words[4]);
        const auto value = parseInteger(words[5]);
        if (!port || *port < 0 || *port > 255 || !value || *value < 0 || *value > UINT32_MAX) {
            return "input needs a port 0 to 255 and a value 0 to 0xFFFFFFFF";
        }
        if (!banked) {
            // Repeating an input line for the same port, or for the same bank and port, overwrites
            // the earlier value.
            spec->pinnedInputs[static_cast<int>(*port)] = static_cast<std::uint32_t>(*value);
            return {};
        }
        const auto bank = parseInteger(words[7]);
        if (!bank || *bank < 0 || *bank > INT32_MAX) {
            return "input needs a bank 0 to 2147483647";
        }
        spec->pinnedBankInputs[{static_cast<int>(*bank), static_cast<int>(*port)}] =
            static_cast<std::uint32_t>(*value);
        return {};
    }

    // no-loopback DEVICE NUMBER
    std::string noLoopback(const Words& words) {
        if (words.size() != 3) {
            return "no-loopback needs a device and a card number";
        }
        CardSpec* spec = nullptr;
        if (auto problem = installedCard(words, spec); !problem.empty()) {
            return problem;
        }
        spec->loopBack = false;
        return {};
    }

    // Resolves words[1] and words[2] to a card installed by an earlier line.
    std::string installedCard(const Words& words, CardSpec*& spec) {
        const auto entry = entryIndexOfName(words[1]);
        if (!entry) {
            return "unknown device \"" + words[1] + "\"";
        }
        const auto number = parseInteger(words[2]);
        spec = number ? findCard(*entry, static_cast<int>(*number)) : nullptr;
        return spec ? std::string() : words[1] + " " + words[2] + " is not installed by an earlier card line";
    }

    // Returns a pointer into profile_.cards. Callers use it before any later push_back could move
    // the vector's storage.
    CardSpec* findCard(int entry, int number) {
        const auto it = std::find_if(profile_.cards.begin(), profile_.cards.end(), [&](const CardSpec& c) {
            return c.entry == entry && c.cardNumber == number;
        });
        return it == profile_.cards.end() ? nullptr : &*it;
    }

    const std::string& source_;
    std::ostream& report_;
    MachineProfile profile_;
};

} // namespace

MachineProfile parseMachineProfile(std::string_view text, const std::string& source, std::ostream& report) {
    ProfileParser parser(source, report);
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        parser.parseLine(text.substr(0, end), ++lineNumber);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return parser.take();
}

std::optional<MachineProfile> readMachineProfile(const std::filesystem::path& path, std::ostream& report) {
    std::error_code error;
    std::ifstream file;
    // The error code is swallowed: a missing path, or one that is not a regular file, just leaves
    // the stream closed and falls into the report below.
    if (std::filesystem::is_regular_file(path, error)) { // a pipe or a device could block the reader
        file.open(path, std::ios::binary);
    }
    if (!file.is_open()) {
        report << path.string() << ": cannot read the machine profile\n";
        return std::nullopt;
    }
    // Reads at most one byte past the cap, and gcount tells how many bytes arrived.
    std::string text(kMaxProfileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    const bool tooLong = text.size() > kMaxProfileBytes;
    if (tooLong) {
        // Cuts back to just after the last newline at or before the cap, so a partial last line is
        // not parsed. If the first MiB holds no newline, rfind gives npos and npos + 1 wraps to 0,
        // leaving nothing to parse.
        text.resize(text.rfind('\n', kMaxProfileBytes) + 1);
    }
    MachineProfile profile = parseMachineProfile(text, path.string(), report);
    if (tooLong) {
        // Reported after parsing, so this message follows any line problems in the report.
        report << path.string() << ": larger than 1 MiB, the rest is ignored\n";
        ++profile.problems;
    }
    return profile;
}

// Parsing empty text leaves only the card the constructor installs, so nothing is reported to
// std::cerr.
MachineProfile virtualOnlyProfile() {
    return parseMachineProfile({}, {}, std::cerr);
}

} // namespace radezuvi
