/*
 * Pins the text rules used by the wizard's edits. checksWhileTyping decides from the old and new
 * text whether a value is range-checked while the user types. leadingNumber reads a leading
 * integer into 64 bits, and clampedTo narrows it by saturating at the target type's limits.
 * rangeDisplayText and rangeCodeOf convert between range codes 1 to 22 and their display texts.
 */
#include "viruveza/wizard/edit_rules.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace doz::wizard {
namespace {

// The check runs when the new text is longer, or of equal length and not smaller by character
// order, so deleting or lowering digits never triggers a correction mid-edit.
TEST(TypingRule, ChecksOnlyTextsNotShorterAndAtEqualLengthNotSmaller) {
    EXPECT_TRUE(checksWhileTyping("8000", "80001")); // longer
    EXPECT_FALSE(checksWhileTyping("8000", "800"));  // shorter: a digit was deleted
    EXPECT_TRUE(checksWhileTyping("15", "15"));      // equal
    EXPECT_TRUE(checksWhileTyping("15", "19"));      // equal length, larger
    EXPECT_FALSE(checksWhileTyping("15", "12"));     // equal length, smaller
    EXPECT_TRUE(checksWhileTyping("", "3"));
    EXPECT_FALSE(checksWhileTyping("3", ""));
    // Character order, not number order: "9" sorts after "10" but is shorter.
    EXPECT_FALSE(checksWhileTyping("10", "9"));
}

// Parsing stops at the first non-digit and gives 0 when no digit leads, so "x12" and "" both read
// 0.
TEST(LeadingNumber, ReadsSixtyFourBitsAndNarrowsByClamping) {
    EXPECT_EQ(leadingNumber("65536 samples"), 65536);
    EXPECT_EQ(leadingNumber("99999999999"), std::int64_t{99999999999});
    EXPECT_EQ(leadingNumber(""), 0);
    EXPECT_EQ(leadingNumber("x12"), 0);
    // Clamping saturates instead of wrapping: 99999999999 becomes 4294967295 as uint32, negatives
    // become 0 for unsigned types, and 2^40 becomes the int32 maximum or minimum by sign.
    EXPECT_EQ(clampedTo<std::uint32_t>(leadingNumber("99999999999")), 4294967295u);
    EXPECT_EQ(clampedTo<std::uint32_t>(-5), 0u);
    EXPECT_EQ(clampedTo<std::uint16_t>(65536), 65535);
    EXPECT_EQ(clampedTo<std::int32_t>(std::int64_t{1} << 40), 2147483647);
    EXPECT_EQ(clampedTo<std::int32_t>(-(std::int64_t{1} << 40)), -2147483647 - 1);
    EXPECT_EQ(clampedTo<std::uint64_t>(-1), 0u);
    EXPECT_EQ(clampedTo<std::uint16_t>(1234), 1234);
}

TEST(RangeTexts, EveryCodeHasTheWizardsTextAndBack) {
    EXPECT_EQ(rangeDisplayText(1), "-10V~10V");
    EXPECT_EQ(rangeDisplayText(2), "-5V~5V");
    EXPECT_EQ(rangeDisplayText(5), "-0.625V~0.625V");
    EXPECT_EQ(rangeDisplayText(7), "-0.5V~0.5V");
    EXPECT_EQ(rangeDisplayText(10), "-1V~1V");
    EXPECT_EQ(rangeDisplayText(13), "-0.001V~0.001V");
    EXPECT_EQ(rangeDisplayText(14), "0V~20V");
    EXPECT_EQ(rangeDisplayText(15), "0V~10V");
    EXPECT_EQ(rangeDisplayText(22), "0V~0.001V");
    // Codes 0 and 23, just outside 1 to 22, have no text and give an empty string.
    EXPECT_EQ(rangeDisplayText(0), "");
    EXPECT_EQ(rangeDisplayText(23), "");
    // Every valid code round-trips through its text; an empty or incomplete text yields no code.
    for (std::uint16_t code = 1; code <= 22; ++code)
        EXPECT_EQ(rangeCodeOf(rangeDisplayText(code)), code);
    EXPECT_FALSE(rangeCodeOf("").has_value());
    EXPECT_FALSE(rangeCodeOf("-10V~10").has_value());
}

} // namespace
} // namespace doz::wizard
