/*
 * Turns the text of an advanced page's number edit into a value, a beep flag and the text the edit
 * should show. Counts, the D260 threshold and the M650 interval are whole numbers read with
 * leadingInteger64. Levels are decimals screened by isLevelText and shown with three decimals.
 */
#include "viruveza/cardpages/count_edits.h"

#include "common/platform/number_text.h"

#include <cstdio>
#include <string>

namespace doz::cardpages {

namespace {

std::string levelText(float level) {
    char text[32];
    std::snprintf(text, sizeof text, "%0.3f", static_cast<double>(level));
    return text;
}

// An empty text passes, and so does a text with several dots.
bool isLevelText(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool digit = c >= '0' && c <= '9';
        if (!digit && c != '.' && !(c == '-' && i == 0))
            return false;
    }
    return true;
}

} // namespace

CheckedValue<std::uint16_t> checkedCount(std::string_view text, CountRule rule) {
    // The length is checked before the number, so a text that is too long becomes the limit
    // without a beep. For example, kBurstNumberRule turns "123" into 16 silently but turns "17"
    // into 16 with a beep.
    if (text.size() >= rule.maxDigits)
        return {rule.limit, false, std::to_string(rule.limit)};
    const std::int64_t typed = platform::leadingInteger64(text);
    if (typed > rule.limit)
        return {rule.limit, true, std::to_string(rule.limit)};
    if (rule.refusesZero && typed == 0 && !text.empty())
        return {1, true, "1"};
    return {static_cast<std::uint16_t>(typed), false, std::nullopt};
}

CheckedValue<std::uint32_t> checkedThreshold(std::string_view text) {
    const std::int64_t typed = platform::leadingInteger64(text);
    if (text.size() > 10 || typed > 0xFFFFFFFFLL)
        return {65535, false, "65535"};
    return {static_cast<std::uint32_t>(typed < 0 ? 0 : typed), false, std::nullopt};
}

CheckedValue<std::uint32_t> checkedScanInterval(std::string_view text, std::uint32_t lowerBound,
                                                std::uint32_t current) {
    // A text that is too long restores the current interval; otherwise, with a bound of 96, "50"
    // becomes 96 with a beep.
    if (text.size() > 8)
        return {current, false, std::to_string(current)};
    const std::int64_t typed = platform::leadingInteger64(text);
    if (typed > 16777215 || typed < lowerBound)
        return {lowerBound, true, std::to_string(lowerBound)};
    return {static_cast<std::uint32_t>(typed), false, std::nullopt};
}

bool scanIntervalAllowsOk(std::string_view text, std::uint32_t lowerBound) {
    // Like checkedScanInterval, a text of more than eight characters does not block OK, because it
    // falls back to the current value.
    return text.size() > 8 || platform::leadingInteger64(text) >= lowerBound;
}

CheckedValue<float> checkedTriggerLevel(std::string_view text, float current, float lower, float upper) {
    if (!isLevelText(text))
        return {current, true, levelText(current)};
    const auto typed = static_cast<float>(platform::leadingDecimal(text));
    if (typed < lower)
        return {lower, true, levelText(lower)};
    if (typed > upper)
        return {upper, true, levelText(upper)};
    return {typed, false, std::nullopt};
}

CheckedLevel checkedE400Level(std::string_view text, float current, float lower, float upper, bool typing) {
    if (typing && (text.empty() || text == "-"))
        return {{current, false, std::nullopt}, false};
    const CheckedValue<float> checked = checkedTriggerLevel(text, current, lower, upper);
    // Only a level cut to a bound selects the text; an invalid text is reset to the current level
    // without selecting it.
    return {checked, checked.corrected && isLevelText(text)};
}

} // namespace doz::cardpages
