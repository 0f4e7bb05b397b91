#pragma once
// The words an E400 wizard page hands to the advanced device settings sheet for one continuous
// operation (or one waveform group) and takes back after OK. They are the words the E400
// writers read from the record.

#include <cstdint>

namespace doz::cardpages {

struct E400TriggerValues {
    // The conversion source (AI bits 2 and 3, AO bits 0 and 1); on the E460 and E465 also the
    // trigger-delay counter source (bits 4 and 5) and, for AO, the break-delay source (6 and 7).
    std::uint16_t conversionWord = 0;
    std::uint16_t trigFlags = 0;
    std::uint16_t postCount = 0;
    std::uint16_t mCount = 0;
    std::uint16_t reTrigCount = 0;
    // Analog source in the low byte, condition in bits 8 to 10.
    std::uint16_t trigPolarity = 0;
    float level = 0.0F;
    float levelLow = 0.0F;
    // Continuous AO only: 0 immediate, 1 at the end of the update count, 2 of the iteration.
    std::uint16_t stopMode = 0;

    friend bool operator==(const E400TriggerValues&, const E400TriggerValues&) = default;
};

// The E400 operations the trigger page serves.
inline constexpr std::uint16_t kE400ContinuousAi = 1;
inline constexpr std::uint16_t kE400ContinuousAo = 3;

// The source bits of a conversion word for each operation.
inline constexpr std::uint16_t kAiConversionSourceBits = 0x0C;
inline constexpr std::uint16_t kAoConversionSourceBits = 0x03;

// E400 card list positions with their own trigger rules.
inline constexpr std::uint16_t kE400LastSimultaneous = 3; // 0 to 3 sample all channels at once
inline constexpr std::uint16_t kE400CardE460 = 10;
inline constexpr std::uint16_t kE400CardE465 = 11;

} // namespace doz::cardpages
