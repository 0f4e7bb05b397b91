/*
 * Checks and writes the number texts of the wizard's edits. The parsers accept a text only when
 * all of it, apart from surrounding blanks, forms the number, and the formatters give the texts
 * the edits show.
 */
#include "viruveza/wizard/dialog_numbers.h"

#include "viruveza/wizard/edit_rules.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace doz::wizard {

namespace {

std::string_view trimmed(std::string_view text) {
    // The cast to unsigned char keeps isspace defined for characters with the high bit set.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::optional<std::int64_t> wholeInteger(std::string_view text) {
    const std::string_view number = trimmed(text);
    std::string_view digits = number;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    // The checked text, sign included, goes to leadingNumber for its value.
    return leadingNumber(number);
}

std::optional<double> wholeNumber(std::string_view text) {
    const std::string number(trimmed(text));
    if (number.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // strtod also reads "inf", "nan" and hexadecimal numbers, which no edit of a page means.
    for (char c : number)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' && c != 'e' &&
            c != 'E')
            return std::nullopt;
    // The character check alone lets "1.2.3" or "1e" through; strtod stops before the end of such
    // a text, which rejects it here.
    if (end != number.c_str() + number.size())
        return std::nullopt;
    return value;
}

bool takeBounded(std::string& text, int& value, int highest) {
    const std::optional<std::int64_t> number = wholeInteger(text);
    if (!number)
        return false;
    // Example with highest 31: "40" and "-3" both become 31 and return true; "7" sets 7 and
    // returns false; "x" leaves value and text unchanged.
    if (*number < 0 || *number > highest) {
        value = highest;
        text = integerText(value);
        return true;
    }
    value = static_cast<int>(*number);
    return false;
}

bool takeCardIndex(std::string& text, int& cardIndex) {
    constexpr int kHighestCardNumber = 31;
    return takeBounded(text, cardIndex, kHighestCardNumber);
}

std::string integerText(std::int64_t value) {
    return std::to_string(value);
}

std::string decimalText(double value) {
    return formatted("%f", value);
}

std::string outputValueText(double value) {
    return formatted("%4.4f", value);
}

} // namespace doz::wizard
