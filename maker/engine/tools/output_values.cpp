/*
 * Turns the text of --value into a volt or milliampere number or into a port value, using
 * from_chars so that the locale never changes the result. Both parsers reject the text unless
 * every character is consumed. setCountingPattern fetches the task's pattern buffer from the
 * engine, fills it with counting samples and passes it back through Radezuvi_SetDOPattern.
 */
#include "maker/engine/tools/output_values.h"

#include <charconv>
#include <cmath>

namespace doz::enginetools {

namespace {

// The reserved argument of Radezuvi_GetDOBuffer.
constexpr int32_t kPatternBufferReserved = 10;

} // namespace

std::optional<double> analogValue(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, trailing text such as "1.5V", and infinity or NaN are all rejected.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> portValue(std::string_view text) {
    // A bare "0x" is not treated as hex: it is parsed as decimal and fails at the 'x'.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string_view digits = hex ? text.substr(2) : text;
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    // A value above 32 bits reports out of range and is rejected, and so does a sign, because the
    // target is unsigned.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

int32_t setCountingPattern(Radezuvi_Handle task, std::uint32_t& samples) {
    Radezuvi_PatternDescriptor pattern{};
    if (const int32_t result = Radezuvi_GetDOBuffer(task, &pattern, kPatternBufferReserved);
        result != RADEZUVI_OK)
        return result;
    auto* bytes = static_cast<unsigned char*>(pattern.data);
    // The width is in bytes; a 16-bit port gives 2.
    const std::uint32_t width = pattern.sampleWidth / 8;
    for (std::uint32_t i = 0; bytes && i < pattern.capacity; ++i)
        for (std::uint32_t b = 0; b < width; ++b)
            bytes[i * width + b] = static_cast<unsigned char>((i >> (8 * b)) & 0xFF);
    pattern.sampleCount = pattern.capacity;
    const int32_t result = Radezuvi_SetDOPattern(task, &pattern);
    if (result == RADEZUVI_OK)
        samples = pattern.sampleCount;
    return result;
}

} // namespace doz::enginetools
