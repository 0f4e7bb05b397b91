#pragma once
// The E400 advanced trigger page ("DAQ-E400") without Qt: the working value of each control,
// its set-up from the packed words a wizard page hands in, the result packed back, the lists
// and which controls the user can act on for the operation, mode and card.

#include "viruveza/cardpages/advanced_values.h"
#include "viruveza/cardpages/e400_trigger_values.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace doz::cardpages {

inline constexpr const char* kE400PageCaption = "DAQ-E400";

// The working values. Modes, sources and the delay sources keep the bit values they have in
// their words, so packing them is an or.
struct E400TriggerPage {
    std::uint16_t mode = 0;   // AI 0 post, 8 delay, 16 pre, 24 middle; AO 0 post, 4 delay
    std::uint16_t source = 0; // 0 software, 1 analog, 2 external digital, 3 SSI
    bool negativeEdge = false;
    bool retrigger = false;
    bool secondEnable = false; // AI the M counter, AO delay 2
    // E460/E465: the trigger-delay counter source (0x00 to 0x30); other cards: AI 0x100, AO
    // 0x40 when the delay is counted in samples (update intervals), else 0.
    std::uint16_t delaySource = 0;
    // AO only. E460/E465: the break-delay counter source (0x00 to 0xC0); other cards: 0x80 when
    // delay 2 is counted in update intervals, else 0.
    std::uint16_t delay2Source = 0;
    std::uint16_t stopMode = 0;
    std::uint16_t analogSource = 0; // 0 ADCATRIG (CH0), 2 CH1, 4 CH2, 6 CH3, 1 EXTATRIG
    std::uint16_t condition = 0;    // 0x000 to 0x400
    std::uint16_t countAfterTrigger = 1;
    std::uint16_t secondCount = 1; // AI the M count, AO the delay-2 count
    std::uint16_t retriggerCount = 1;
    float level = 0.0F;
    float levelLow = 0.0F;

    friend bool operator==(const E400TriggerPage&, const E400TriggerPage&) = default;
};

inline constexpr float kE400LevelUpper = 10.0F;
inline constexpr float kE400LevelLower = -10.0F;

// Unpacks the words and applies the rules of activation (see e400TriggerSettle).
E400TriggerPage e400TriggerSetUp(const E400TriggerValues& values, const SheetWords& words);
// Packs the working values into `values`. The trigger polarity word and the levels are written
// only for an analog trigger source; otherwise they stay as the caller holds them.
void e400TriggerResult(const E400TriggerPage& page, const SheetWords& words, E400TriggerValues& values);
// What activation and every refresh do to the working values: a conversion source from an AFI
// input allows post-trigger only, and double buffering clears the retrigger where the mode
// offers it.
void e400TriggerSettle(E400TriggerPage& page, const SheetWords& words);

// The conversion source of the sheet's words is an AFI input, which allows post-trigger only.
bool e400PostOnly(const SheetWords& words);
bool e400DoubleBuffer(const SheetWords& words);
// The E460 and E465 count their delays from a selectable counter source in the conversion word.
bool e400CounterSources(const SheetWords& words);
// The bit "Delay in samples" sets: AI 0x100, AO 0x40 (delay 1 counted in update intervals).
std::uint16_t e400DelayInSamples(const SheetWords& words);

// A list entry and the code it stands for.
struct E400ListEntry {
    std::string_view text;
    std::uint16_t code;
};

enum class E400List {
    TriggerMode,
    TriggerSource,
    AnalogSource,
    Condition,
    CounterSource, // the trigger-delay counter source of the E460/E465
    Delay2Source,
    StopMode,
};

// The entries a list holds for the sheet's operation and card.
std::span<const E400ListEntry> e400ListEntries(E400List list, const SheetWords& words);
// The position of `code` among `entries`, -1 when none holds it.
int e400EntryOf(std::span<const E400ListEntry> entries, std::uint16_t code);

// Which controls the user can act on, which are shown, and the texts that change.
struct E400TriggerControls {
    bool triggerMode = false;
    bool retrigger = false;
    bool secondEnable = false; // "M_enable" / "Dly2_enable"
    bool countAfterTrigger = false;
    bool retriggerNumber = false;
    bool secondCount = false;
    bool delaySource = false;       // the counter-source list or the two radios
    bool counterSourceList = false; // shown instead of the radios
    bool edgeRadios = false;
    bool analogGroup = false; // analog source, condition and both levels
    bool delay2SourceShown = false;
    bool stopMode = false;
    std::string_view countLabel;
    std::string_view secondEnableText;
    std::string_view secondCountLabel;
    std::string_view delayGroupTitle;

    friend bool operator==(const E400TriggerControls&, const E400TriggerControls&) = default;
};
E400TriggerControls e400TriggerControls(const E400TriggerPage& page, const SheetWords& words);

} // namespace doz::cardpages
