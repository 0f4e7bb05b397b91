#pragma once
// Rules the parameter pages share for their number edits and range lists, without Qt.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace doz::wizard {

// Whether an edit checks its value while the user types: only when the new text is not
// shorter than the text of the previous value and, at equal length, not smaller in character
// order. So deleting or typing the first digits of a smaller number is left alone until the
// field is left.
bool checksWhileTyping(std::string_view previousText, std::string_view text);

// The number at the start of an edit's text in 64 bits (a text without a number reads 0; past
// the 64-bit range it clamps), so long texts are compared before they are narrowed.
std::int64_t leadingNumber(std::string_view text);

// `value` clamped into the range of `Integer`.
template <typename Integer> constexpr Integer clampedTo(std::int64_t value) {
    constexpr auto low = static_cast<std::int64_t>(std::numeric_limits<Integer>::min());
    constexpr auto high = std::numeric_limits<Integer>::max() > std::numeric_limits<std::int64_t>::max()
                              ? std::numeric_limits<std::int64_t>::max()
                              : static_cast<std::int64_t>(std::numeric_limits<Integer>::max());
    return static_cast<Integer>(std::clamp(value, low, high));
}

// The text a range list shows for an AD range code 1 to 22 ("-10V~10V" ...); "" otherwise.
std::string_view rangeDisplayText(std::uint16_t code);
// The code of a range list text; nothing for a text that is not in the table.
std::optional<std::uint16_t> rangeCodeOf(std::string_view text);

} // namespace doz::wizard
