#pragma once
// How the pages read a number edit when they take their dialog values: the whole text must be
// a number (blanks around it allowed), otherwise the user is prompted and the value stays.

#include "viruveza/generators/device_setup.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace doz::wizard {

inline constexpr std::string_view kEnterInteger = "Please enter an integer.";
inline constexpr std::string_view kEnterNumber = "Please enter a number.";
inline constexpr std::string_view kEnterPositiveInteger = "Please enter a positive integer.";

// The data file of a continuous acquisition: it must be named, and the record holds 255 bytes
// of name (a longer one would be cut and name another file).
inline constexpr std::string_view kNoFileNameMessage = "You must assign the File Name!";
inline constexpr std::string_view kFileNameTooLongMessage =
    "The data file name is longer than 255 bytes. Choose a shorter name or location.";
inline constexpr std::size_t kFileNameBytes = 255;
static_assert(kFileNameBytes + 1 == sizeof(generators::DeviceSetup::fileName));

// An optional sign and digits, clamped to 64 bits; nothing for any other text.
std::optional<std::int64_t> wholeInteger(std::string_view text);
// A decimal number with an optional sign, point and exponent; nothing for any other text.
std::optional<double> wholeNumber(std::string_view text);

// An edit of a number from 0 to `highest`: a number outside becomes `highest` and `text` shows
// it; true when it was corrected (the page beeps). A text that is not a number changes nothing.
bool takeBounded(std::string& text, int& value, int highest);

// The "Card index :" edit of every page: a number outside 0 to 31 becomes 31 and `text` shows
// it; true when it was corrected (the page beeps). A text that is not a number changes nothing.
bool takeCardIndex(std::string& text, int& cardIndex);

// The texts the edits show for their values.
std::string integerText(std::int64_t value);
// "%f", the text a decimal edit's typing rule compares with.
std::string decimalText(double value);
// "%4.4f", the text an output value edit shows after a correction.
std::string outputValueText(double value);

} // namespace doz::wizard
