/*
 * Drives the E400 trigger page without Qt. e400TriggerSetUp unpacks the trigger words into an
 * E400TriggerPage, and e400TriggerSettle forces post trigger on an AFI conversion source and
 * clears retrigger on a double-buffered sheet where the rule says so. e400TriggerResult packs the
 * page back, while e400TriggerControls and e400ListEntries tell the dialog what to enable and
 * list. The operation in SheetWords selects analog input or output, and with it the bit layout and
 * the kModeRules row for the page's mode. The E460 and E465 keep their delay counter sources in
 * the conversion word instead of the flags.
 */
#include "viruveza/cardpages/e400_trigger_page.h"

#include <algorithm>
#include <array>

namespace doz::cardpages {

namespace {

// The trigger source sits in the low two flag bits, and the analog input and condition in
// trigPolarity. The double-buffer flag is read from the wizard's clock code.
constexpr std::uint16_t kSourceBits = 0x03;
constexpr std::uint16_t kAnalogSource = 1;
constexpr std::uint16_t kExternalDigital = 2;
constexpr std::uint16_t kAnalogInputBits = 0xFF;
constexpr std::uint16_t kConditionBits = 0xF00;
constexpr std::uint16_t kDoubleBufferFlag = 0x100;
constexpr std::uint16_t kDelayCounterBits = 0x30;
constexpr std::uint16_t kBreakDelayCounterBits = 0xC0;

// Where each operation keeps its trigger settings in the flags word.
struct OperationBits {
    std::uint16_t mode;
    std::uint16_t negativeEdge;
    std::uint16_t retrigger;
    std::uint16_t secondEnable;
    std::uint16_t delayInSamples;
    std::uint16_t delay2InSamples;
    // These are the conversion-word bits the result clears and refills on the E460/E465: 0x30 for
    // AI and 0xF0 for AO.
    std::uint16_t counterSources; // E460/E465: the counter sources in the conversion word
    // When the clock code's conversion source equals this, the page is post-trigger only.
    std::uint16_t afiSource;      // the conversion source of an AFI input
    std::uint16_t conversionSourceBits;
};
// AI has no second delay: delay2InSamples is 0 and its counter sources hold no break-delay bits,
// so its delay2Source always reads 0.
constexpr OperationBits kAiBits{
    0x18, 0x1000, 0x80, 0x400, 0x100, 0, kDelayCounterBits, 4, kAiConversionSourceBits};
constexpr OperationBits kAoBits{0x04,
                                0x200,
                                0x20,
                                0x100,
                                0x40,
                                0x80,
                                kDelayCounterBits | kBreakDelayCounterBits,
                                1,
                                kAoConversionSourceBits};

// Off means never, On means whenever the mode is active, and WhenChecked means only with its box
// checked (see applies).
enum class Enable : std::uint8_t { Off, On, WhenChecked };

// The controls each mode offers. The value of a control the mode offers is also the one the
// result packs.
struct ModeRule {
    std::uint16_t operation;
    std::uint16_t mode;
    bool retrigger;
    bool doubleBufferClearsRetrigger;
    bool secondEnable;
    bool countAfterTrigger;
    bool delayCounterLabel;
    Enable retriggerNumber; // when "Enable re-trigger" is checked
    Enable secondCount;     // when "M_enable" / "Dly2_enable" is checked
    bool delaySource;
};
// There is one row per operation and mode code. For example, AI pre-trigger (16) offers no
// retrigger but always enables and writes the M count.
constexpr std::array kModeRules{
    ModeRule{kE400ContinuousAi, 0, true, true, false, false, false, Enable::WhenChecked, Enable::Off, false},
    ModeRule{kE400ContinuousAi, 8, true, true, false, true, true, Enable::WhenChecked, Enable::Off, true},
    ModeRule{kE400ContinuousAi, 16, false, false, true, false, false, Enable::Off, Enable::On, false},
    ModeRule{kE400ContinuousAi, 24, false, true, true, true, false, Enable::Off, Enable::On, false},
    ModeRule{kE400ContinuousAo, 0, true, true, true, false, false, Enable::WhenChecked, Enable::WhenChecked,
             false},
    ModeRule{kE400ContinuousAo, 4, true, true, true, true, true, Enable::WhenChecked, Enable::WhenChecked,
             true},
};

// The texts that change with the operation.
struct OperationTexts {
    std::string_view secondEnable;
    std::string_view secondCount;
};
constexpr OperationTexts kAiTexts{"M_enable", "M scans before trigger :"};
constexpr OperationTexts kAoTexts{"Dly2_enable", "Dly2_Counter :"};

// Each entry pairs a shown text with the code packed into its word; e400EntryOf maps a code back
// to its row.
constexpr std::array<E400ListEntry, 4> kAiModes{
    {{"Post trigger", 0}, {"Delay trigger", 8}, {"Pre-trigger", 16}, {"Middle trigger", 24}}};
constexpr std::array<E400ListEntry, 2> kAoModes{{{"Post trigger", 0}, {"Delay trigger", 4}}};
constexpr std::array<E400ListEntry, 4> kTriggerSources{{{"Software trigger", 0},
                                                        {"Analog trigger", kAnalogSource},
                                                        {"External digital trigger", kExternalDigital},
                                                        {"SSI trigger", 3}}};
constexpr std::array<E400ListEntry, 5> kSimultaneousAnalogSources{
    {{"CH0", 0}, {"CH1", 2}, {"CH2", 4}, {"CH3", 6}, {"EXTATRIG", 1}}};
constexpr std::array<E400ListEntry, 2> kAnalogSources{{{"ADCATRIG", 0}, {"EXTATRIG", 1}}};
constexpr std::array<E400ListEntry, 5> kConditions{{{"Below_Low_level", 0x000},
                                                    {"Above_High_Level ", 0x100},
                                                    {"Inside_Region", 0x200},
                                                    {"High_Hysteresis", 0x300},
                                                    {"Low_Hysteresis", 0x400}}};
constexpr std::array<E400ListEntry, 4> kCounterSources{
    {{"Internal Timer", 0x00}, {"AFI0", 0x10}, {"GPTC0_OUT", 0x20}, {"GPTC1_OUT", 0x30}}};
constexpr std::array<E400ListEntry, 4> kBreakDelaySources{
    {{"Internal timer", 0x00}, {"AFI0", 0x40}, {"GPTC0_OUT", 0x80}, {"GPTC1_OUT", 0xC0}}};
constexpr std::array<E400ListEntry, 2> kDelay2Units{{{"In time base", 0x00}, {"In samples", 0x80}}};
constexpr std::array<E400ListEntry, 3> kStopModes{
    {{"TerminateImmediate", 0}, {"TerminateUC", 1}, {"TerminateIC", 2}}};

// The E460 and E465 offer post and delay trigger only.
constexpr std::size_t kCounterSourceCardModes = 2;

// Any operation other than continuous AO is treated as AI.
bool analogOutput(const SheetWords& words) {
    return words.operation() == kE400ContinuousAo;
}

const OperationBits& bitsOf(const SheetWords& words) {
    return analogOutput(words) ? kAoBits : kAiBits;
}

const ModeRule& ruleOf(const E400TriggerPage& page, const SheetWords& words) {
    const std::uint16_t operation = analogOutput(words) ? kE400ContinuousAo : kE400ContinuousAi;
    const auto rule = std::find_if(kModeRules.begin(), kModeRules.end(), [&](const ModeRule& r) {
        return r.operation == operation && r.mode == page.mode;
    });
    // A mode with no row falls back to the first row, AI post trigger.
    return rule != kModeRules.end() ? *rule : kModeRules.front();
}

bool applies(Enable enable, bool checked) {
    return enable == Enable::On || (enable == Enable::WhenChecked && checked);
}

std::uint16_t atLeastOne(std::uint16_t count) {
    return count == 0 ? 1 : count;
}

std::uint16_t bitIf(bool on, std::uint16_t bit) {
    return on ? bit : 0;
}

} // namespace

bool e400PostOnly(const SheetWords& words) {
    const OperationBits& bits = bitsOf(words);
    // An AFI conversion source allows no mode but post trigger.
    return (words.clockCode & bits.conversionSourceBits) == bits.afiSource;
}

bool e400DoubleBuffer(const SheetWords& words) {
    return (words.clockCode & kDoubleBufferFlag) != 0;
}

bool e400CounterSources(const SheetWords& words) {
    return words.cardIndex == kE400CardE460 || words.cardIndex == kE400CardE465;
}

// Counts of 0 show as 1. The page is settled before it is returned, so a post-only or
// double-buffered sheet never opens with a mode or retrigger it forbids.
E400TriggerPage e400TriggerSetUp(const E400TriggerValues& values, const SheetWords& words) {
    const OperationBits& bits = bitsOf(words);
    const std::uint16_t flags = values.trigFlags;
    E400TriggerPage page;
    page.mode = flags & bits.mode;
    page.source = flags & kSourceBits;
    page.negativeEdge = (flags & bits.negativeEdge) != 0;
    page.retrigger = (flags & bits.retrigger) != 0;
    page.secondEnable = (flags & bits.secondEnable) != 0;
    if (e400CounterSources(words)) {
        // On counter-source cards the delay fields hold codes from kCounterSources and
        // kBreakDelaySources; elsewhere they hold the flags' in-samples bits.
        page.delaySource = values.conversionWord & kDelayCounterBits;
        page.delay2Source = values.conversionWord & (bits.counterSources & kBreakDelayCounterBits);
    } else {
        page.delaySource = flags & bits.delayInSamples;
        page.delay2Source = flags & bits.delay2InSamples;
    }
    page.stopMode = values.stopMode;
    page.analogSource = values.trigPolarity & kAnalogInputBits;
    page.condition = values.trigPolarity & kConditionBits;
    page.countAfterTrigger = atLeastOne(values.postCount);
    page.secondCount = atLeastOne(values.mCount);
    page.retriggerCount = atLeastOne(values.reTrigCount);
    page.level = values.level;
    page.levelLow = values.levelLow;
    e400TriggerSettle(page, words);
    return page;
}

// Set-up calls this. It only clears, so calling it again on a settled page changes nothing.
void e400TriggerSettle(E400TriggerPage& page, const SheetWords& words) {
    if (e400PostOnly(words))
        page.mode = 0;
    if (e400DoubleBuffer(words) && ruleOf(page, words).doubleBufferClearsRetrigger)
        page.retrigger = false;
}

void e400TriggerResult(const E400TriggerPage& page, const SheetWords& words, E400TriggerValues& values) {
    const OperationBits& bits = bitsOf(words);
    const ModeRule& rule = ruleOf(page, words);
    // A retrigger left checked in a mode without retrigger is not packed, and its count is then
    // not written either.
    const bool retriggerOn = rule.retrigger && page.retrigger;
    // For example, AI delay trigger (8) from the external digital source (2) with negative edge
    // and retrigger gives 0x108A before the delay bits.
    std::uint16_t flags = page.mode | page.source | bitIf(page.negativeEdge, bits.negativeEdge) |
                          bitIf(retriggerOn, bits.retrigger) |
                          bitIf(rule.secondEnable && page.secondEnable, bits.secondEnable);
    // The E460/E465 carry their delay counter sources in the conversion word, beside its
    // conversion source; the other cards carry the delay units in the flags.
    if (e400CounterSources(words))
        values.conversionWord = static_cast<std::uint16_t>((values.conversionWord & ~bits.counterSources) |
                                                           page.delaySource | page.delay2Source);
    else
        flags |= page.delaySource | page.delay2Source;
    values.trigFlags = flags;
    // Counts the rule does not use are written as 0. AI pre and middle triggers write the M count
    // even when its box is clear, because their rule enables it always.
    values.postCount = rule.countAfterTrigger ? page.countAfterTrigger : 0;
    values.mCount = applies(rule.secondCount, page.secondEnable) ? page.secondCount : 0;
    values.reTrigCount = applies(rule.retriggerNumber, retriggerOn) ? page.retriggerCount : 0;
    // For AI the stop mode keeps the value passed in. Unless the source is analog, the condition
    // and levels also keep theirs.
    if (analogOutput(words))
        values.stopMode = page.stopMode;
    if (page.source == kAnalogSource) {
        values.trigPolarity = page.condition | page.analogSource;
        values.level = page.level;
        values.levelLow = page.levelLow;
    }
}

std::span<const E400ListEntry> e400ListEntries(E400List list, const SheetWords& words) {
    const bool counterSources = e400CounterSources(words);
    switch (list) {
    case E400List::TriggerMode:
        if (analogOutput(words))
            return kAoModes;
        // Counter-source cards list only the first two AI modes, post and delay.
        return std::span<const E400ListEntry>(kAiModes).first(counterSources ? kCounterSourceCardModes
                                                                             : kAiModes.size());
    case E400List::TriggerSource:
        return kTriggerSources;
    case E400List::AnalogSource:
        // Cards up to kE400LastSimultaneous list CH0 to CH3 and EXTATRIG.
        if (words.cardIndex <= kE400LastSimultaneous)
            return kSimultaneousAnalogSources;
        return kAnalogSources;
    case E400List::Condition:
        return kConditions;
    case E400List::CounterSource:
        return kCounterSources;
    case E400List::Delay2Source:
        if (counterSources)
            return kBreakDelaySources;
        return kDelay2Units;
    case E400List::StopMode:
        return kStopModes;
    }
    // Reached only for a value outside E400List.
    return {};
}

// Returns the index of the first entry with this code, or -1; for example, code 8 in the AI modes
// gives 1.
int e400EntryOf(std::span<const E400ListEntry> entries, std::uint16_t code) {
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [code](const E400ListEntry& e) { return e.code == code; });
    return entry != entries.end() ? static_cast<int>(entry - entries.begin()) : -1;
}

// The bit is 0x100 for AI and 0x40 for AO.
std::uint16_t e400DelayInSamples(const SheetWords& words) {
    return bitsOf(words).delayInSamples;
}

E400TriggerControls e400TriggerControls(const E400TriggerPage& page, const SheetWords& words) {
    const ModeRule& rule = ruleOf(page, words);
    const bool ao = analogOutput(words);
    const OperationTexts& texts = ao ? kAoTexts : kAiTexts;
    E400TriggerControls controls;
    controls.triggerMode = !e400PostOnly(words);
    // Disabled on a double-buffered sheet for modes whose rule clears retrigger, in line with
    // e400TriggerSettle.
    controls.retrigger = rule.retrigger && !(e400DoubleBuffer(words) && rule.doubleBufferClearsRetrigger);
    controls.secondEnable = rule.secondEnable;
    controls.countAfterTrigger = rule.countAfterTrigger;
    // The retrigger number needs the retrigger box both enabled and checked.
    controls.retriggerNumber = applies(rule.retriggerNumber, controls.retrigger && page.retrigger);
    controls.secondCount = applies(rule.secondCount, page.secondEnable);
    controls.delaySource = rule.delaySource;
    controls.counterSourceList = e400CounterSources(words);
    // The edge radios belong to the external digital source and the analog group to the analog
    // source; the software and SSI sources show neither.
    controls.edgeRadios = page.source == kExternalDigital;
    controls.analogGroup = page.source == kAnalogSource;
    // The second delay source is shown only for AO with Dly2_enable checked.
    controls.delay2SourceShown = ao && page.secondEnable;
    controls.stopMode = ao;
    controls.countLabel = rule.delayCounterLabel ? "Delay counter :" : "N scans after trigger :";
    controls.secondEnableText = texts.secondEnable;
    controls.secondCountLabel = texts.secondCount;
    controls.delayGroupTitle = controls.counterSourceList ? "Trigger Delay Counter Source" : "Delay source";
    return controls;
}

} // namespace doz::cardpages
