/*
 * Checks the lenient number readers and the key filter for number boxes. leadingInteger,
 * leadingInteger64 and leadingDecimal read a number at the start of a text, after leading
 * whitespace and one optional sign. They stop at the first character that cannot continue the
 * number, give zero when no digits come first, and clamp to the range of their type instead of
 * overflowing. acceptsKey decides, from a box's rule of two flags, which typed keys may enter it.
 */
#include "common/platform/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace doz::platform {
namespace {

TEST(LeadingInteger, ReadsTheNumberAtTheStart) {
    // Only one sign is read, so "--5" and "+-5" give 0; " 1 2" stops at the inner space, and
    // "12.9" gives 12 because the point ends an integer.
    const std::pair<const char*, long> cases[] = {
        {"12abc", 12}, {"  -42", -42}, {"\t+7", 7}, {"12.9", 12}, {"007", 7}, {"-0", 0},
        {"-", 0},      {"abc", 0},     {"", 0},     {"--5", 0},   {"+-5", 0}, {" 1 2", 1},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(leadingInteger(text), expected) << '"' << text << '"';
}

TEST(LeadingInteger, ClampsInsteadOfOverflowing) {
    constexpr long maxLong = std::numeric_limits<long>::max();
    constexpr long minLong = std::numeric_limits<long>::min();
    EXPECT_EQ(leadingInteger(std::to_string(maxLong)), maxLong);
    EXPECT_EQ(leadingInteger(std::to_string(minLong)), minLong);
    // This is one above the largest 64-bit value, and it clamps to the largest long instead of
    // wrapping.
    EXPECT_EQ(leadingInteger("9223372036854775808"), maxLong);
    EXPECT_EQ(leadingInteger("99999999999999999999999"), maxLong);
    EXPECT_EQ(leadingInteger("-99999999999999999999999"), minLong);
}

TEST(LeadingInteger64, HoldsSixtyFourBitsWhateverTheSizeOfLong) {
    // 4294967296 is 2^32, more than a 32-bit long holds, so this separates the 64-bit reader from
    // leadingInteger.
    EXPECT_EQ(leadingInteger64("4294967296"), std::int64_t{4294967296});
    EXPECT_EQ(leadingInteger64("-4294967297x"), std::int64_t{-4294967297});
    EXPECT_EQ(leadingInteger64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(leadingInteger64("99999999999999999999999"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(leadingInteger64("-99999999999999999999999"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(leadingInteger64("abc"), 0);
}

TEST(LeadingDecimal, ReadsTheNumberAtTheStart) {
    // A digit on either side of the point is enough, as in ".5" and "5."; "1.2.3" stops at the
    // second point.
    const std::pair<const char*, double> cases[] = {
        {"3.5V", 3.5},
        {".5", 0.5},
        {"-.25", -0.25},
        {"5.", 5.0},
        {"1.2.3", 1.2},
        {" \t2.5", 2.5},
        {"-", 0.0},
        {".", 0.0},
        {"-.", 0.0},
        {"abc", 0.0},
        {"", 0.0},
        {"12", 12.0},
        // Only digits and a point: no exponents, hexadecimal, infinities or NaN.
        {"1e3", 1.0},
        {"0x1A", 0.0},
        {"inf", 0.0},
        {"nan", 0.0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(leadingDecimal(text), expected) << '"' << text << '"';
}

TEST(LeadingDecimal, ClampsInsteadOfBecomingInfinite) {
    // A 1 followed by 400 zeros is beyond the largest double, so the result clamps to that
    // maximum; a positive value too small for a double becomes 0.0.
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(leadingDecimal(huge), std::numeric_limits<double>::max());
    EXPECT_EQ(leadingDecimal("-" + huge + ".5"), -std::numeric_limits<double>::max());
    EXPECT_EQ(leadingDecimal("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(NumberBoxKeys, DigitsAndBackspaceAlwaysPointAndMinusPerBox) {
    // The first flag allows the point and the second the minus, as the checks below show.
    const NumberBoxRule whole{false, false};
    const NumberBoxRule decimal{true, false};
    const NumberBoxRule signedDecimal{true, true};
    for (char32_t key = U'0'; key <= U'9'; ++key)
        EXPECT_TRUE(acceptsKey(whole, key));
    EXPECT_TRUE(acceptsKey(whole, kBackspaceKey));

    EXPECT_FALSE(acceptsKey(whole, U'.'));
    EXPECT_TRUE(acceptsKey(decimal, U'.'));
    EXPECT_FALSE(acceptsKey(decimal, U'-'));
    EXPECT_TRUE(acceptsKey(signedDecimal, U'-'));
    EXPECT_TRUE(acceptsKey(NumberBoxRule{false, true}, U'-'));

    // Only ASCII digits count: the Arabic-Indic three and the fullwidth one are refused, like
    // plus, comma, the exponent letter, space and tab.
    for (const char32_t other : {U'a', U' ', U'+', U',', U'e', U'\t', U'\u0663', U'\uFF11'})
        EXPECT_FALSE(acceptsKey(signedDecimal, other)) << static_cast<unsigned>(other);
}

} // namespace
} // namespace doz::platform
