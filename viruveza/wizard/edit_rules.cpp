/*
 * Implements the shared edit rules: the typing check, reading a leading number through the
 * platform helper, and a two-way mapping between AD range codes and display texts held in one
 * table.
 */
#include "viruveza/wizard/edit_rules.h"

#include "common/platform/number_text.h"

#include <array>

namespace doz::wizard {

namespace {

// Index = AD range code; code 0 has no text.
constexpr std::array<std::string_view, 23> kRangeTexts = {
    "",
    "-10V~10V",
    "-5V~5V",
    "-2.5V~2.5V",
    "-1.25V~1.25V",
    "-0.625V~0.625V",
    "-0.3125V~0.3125V",
    "-0.5V~0.5V",
    "-0.05V~0.05V",
    "-0.005V~0.005V",
    "-1V~1V",
    "-0.1V~0.1V",
    "-0.01V~0.01V",
    "-0.001V~0.001V",
    "0V~20V",
    "0V~10V",
    "0V~5V",
    "0V~2.5V",
    "0V~1.25V",
    "0V~1V",
    "0V~0.1V",
    "0V~0.01V",
    "0V~0.001V",
};

} // namespace

// Length decides first. From previous "50", "5" is shorter, so no check. At equal length, "49"
// sorts below "50", so no check, while "51" is checked.
bool checksWhileTyping(std::string_view previousText, std::string_view text) {
    if (text.size() != previousText.size())
        return text.size() > previousText.size();
    return text >= previousText;
}

std::int64_t leadingNumber(std::string_view text) {
    return platform::leadingInteger64(text);
}

// A code past 22 gets an empty view instead of indexing outside the table.
std::string_view rangeDisplayText(std::uint16_t code) {
    return code < kRangeTexts.size() ? kRangeTexts[code] : std::string_view();
}

// The search starts at code 1, so code 0, which has no text, is never returned.
std::optional<std::uint16_t> rangeCodeOf(std::string_view text) {
    for (std::size_t code = 1; code < kRangeTexts.size(); ++code)
        if (kRangeTexts[code] == text)
            return static_cast<std::uint16_t>(code);
    return std::nullopt;
}

} // namespace doz::wizard
