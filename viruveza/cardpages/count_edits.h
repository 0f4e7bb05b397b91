#pragma once
// The number edits of the advanced pages: what a typed text becomes, without Qt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace doz::cardpages {

// A count edit bounded by `limit` (65535 for counts, 16 for the burst number), whose texts of
// `maxDigits` characters or more are replaced by the limit while typing.
struct CountRule {
    std::uint16_t limit;
    std::size_t maxDigits;
    // The M650 counts refuse 0 (it becomes 1).
    bool refusesZero = false;
};

inline constexpr CountRule kCountRule{65535, 6};
inline constexpr CountRule kM650CountRule{65535, 6, true};
inline constexpr CountRule kBurstNumberRule{16, 3};
// The E400 trigger counts: 0 becomes 1 and above 65535 becomes 65535.
inline constexpr CountRule kE400CountRule{65535, 6, true};

// The checked value of an edit's text: `corrected` beeps; `shownText` is what the edit shows
// afterwards when it differs from what was typed.
template <typename Value> struct CheckedValue {
    Value value = 0;
    bool corrected = false;
    std::optional<std::string> shownText;
};

// A count text: an empty text reads 0 and is left as it is (the edit keeps the focus when it
// is left empty).
CheckedValue<std::uint16_t> checkedCount(std::string_view text, CountRule rule);

// The D260 FIFO threshold: the number as typed; a text of more than ten characters, or a
// number past 32 bits, becomes 65535 and the edit shows it.
CheckedValue<std::uint32_t> checkedThreshold(std::string_view text);

// The M650 scan interval against its lower bound: above 16777215 or below the bound it
// becomes the bound (a beep); a text of more than eight characters gives way to `current`.
CheckedValue<std::uint32_t> checkedScanInterval(std::string_view text, std::uint32_t lowerBound,
                                                std::uint32_t current);
// While typing, OK is refused as long as the typed interval is below the bound.
bool scanIntervalAllowsOk(std::string_view text, std::uint32_t lowerBound);

// The S720 trigger level: a text with characters other than digits, "." and one leading "-"
// gives back `current`; a level outside [lower, upper] becomes that bound; both beep and show
// the level with three decimals.
CheckedValue<float> checkedTriggerLevel(std::string_view text, float current, float lower, float upper);

// An E400 trigger level: as the S720 level, except that while it is typed (`typing`) an empty
// text or a lone "-" waits for the number and keeps `current`. `selectsText` marks a level cut
// to a bound, whose edit takes the caret back with its text selected.
struct CheckedLevel : CheckedValue<float> {
    bool selectsText = false;
};
CheckedLevel checkedE400Level(std::string_view text, float current, float lower, float upper, bool typing);

} // namespace doz::cardpages
