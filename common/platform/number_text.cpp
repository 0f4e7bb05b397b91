/*
 * Reads the number at the start of a box's text. A scan first collects blanks, sign and digits
 * into a view. An integer is then built digit by digit with clamping at the type's limits, while a
 * decimal's digits go to from_chars. acceptsKey judges single key presses on their own.
 */
#include "common/platform/number_text.h"

#include <charconv>
#include <limits>
#include <string>

namespace doz::platform {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The sign and the run of digits (and, when asked, one point) at the start of a number text.
struct NumberPrefix {
    bool negative = false;
    std::string_view digits; // e.g. "12", "3.5", ".5", "5." or "" when there is no number
    bool hasDigit = false;
};

NumberPrefix scanNumber(std::string_view text, bool withPoint) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    NumberPrefix prefix;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        prefix.negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    bool pointSeen = false;
    // At most one point is taken: "1.2.3" scans as "1.2"; without withPoint "12.5" stops at "12".
    for (; i < text.size(); ++i) {
        if (isDigit(text[i]))
            prefix.hasDigit = true;
        else if (withPoint && text[i] == '.' && !pointSeen)
            pointSeen = true;
        else
            break;
    }
    prefix.digits = text.substr(start, i - start);
    return prefix;
}

template <typename Integer> Integer leadingIntegerOf(std::string_view text) {
    const NumberPrefix number = scanNumber(text, false);
    constexpr Integer maxValue = std::numeric_limits<Integer>::max();
    constexpr Integer minValue = std::numeric_limits<Integer>::min();
    Integer value = 0;
    for (const char c : number.digits) {
        const int digit = c - '0';
        // Accumulate towards the sign so the most negative value is reachable.
        if (number.negative) {
            if (value < (minValue + digit) / 10)
                return minValue;
            value = value * 10 - digit;
        } else {
            // In 32 bits, value 214748364 with digit 7 gives (max-7)/10 = 214748364 and reaches
            // 2147483647; digit 8 gives 214748363, so the maximum is returned.
            if (value > (maxValue - digit) / 10)
                return maxValue;
            value = value * 10 + digit;
        }
    }
    return value;
}

} // namespace

long leadingInteger(std::string_view text) {
    return leadingIntegerOf<long>(text);
}

std::int64_t leadingInteger64(std::string_view text) {
    return leadingIntegerOf<std::int64_t>(text);
}

double leadingDecimal(std::string_view text) {
    const NumberPrefix number = scanNumber(text, true);
    // A text such as "." or "-" has no digit and reads 0.
    if (!number.hasDigit)
        return 0.0;
    double value = 0.0;
    const char* first = number.digits.data();
    const char* last = first + number.digits.size();
    // The scan consumed the sign, so from_chars only sees digits and at most one point.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too large when a nonzero digit stands before the point, otherwise too small.
        const std::string_view whole = number.digits.substr(0, number.digits.find('.'));
        const bool tooLarge = whole.find_first_not_of('0') != std::string_view::npos;
        // from_chars leaves value untouched on this error, so it is set here: a 1 followed by 400
        // zeros reads the largest double, a point, 400 zeros and a 1 read 0.
        value = tooLarge ? std::numeric_limits<double>::max() : 0.0;
    }
    return number.negative ? -value : value;
}

bool acceptsKey(NumberBoxRule rule, char32_t key) {
    if ((key >= U'0' && key <= U'9') || key == kBackspaceKey)
        return true;
    // A plus sign or a blank is refused as a key even though reading skips them.
    return (key == U'.' && rule.allowPoint) || (key == U'-' && rule.allowMinus);
}

} // namespace doz::platform
