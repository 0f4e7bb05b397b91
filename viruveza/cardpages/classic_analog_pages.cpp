/*
 * Converts between the wizard's AdvancedValues words and the PCI-M610, cPCI-M650, PCI-M660 and
 * PCI-S720 page states. Each SetUp unpacks the words into page fields, and each Result packs the
 * page back into them. Each Controls function decides from the page and SheetWords which controls
 * are enabled, and returns all false when the sheet's card index is not the page's own card. Each
 * Result writes 0 for any count the chosen trigger mode does not use.
 */
#include "viruveza/cardpages/classic_analog_pages.h"

#include <algorithm>

namespace doz::cardpages {

namespace {

// The 0x70 field of the M650 trigger word holds the mode as the M650Trigger values; the others are
// single flags, and 0x3000 carries the transfer bits through unchanged.
constexpr std::uint16_t kM650TriggerBits = 0x70;
constexpr std::uint16_t kM650NegativeEdge = 0x80;
constexpr std::uint16_t kM650DelayInSamples = 0x200;
constexpr std::uint16_t kM650Retrigger = 0x400;
constexpr std::uint16_t kM650MEnable = 0x800;
constexpr std::uint16_t kM650TransferBits = 0x3000;
constexpr std::uint32_t kM650MinimumInterval = 96;

// The M660 trigger word keeps post (0x100) and pre (0x200) under kM660TriggerBits. The external
// clock is read from the wizard's clock code 8 but written into the mode word as bit 8.
constexpr std::uint16_t kM660TriggerBits = 0x300;
constexpr std::uint16_t kM660Post = 0x100;
constexpr std::uint16_t kM660Pre = 0x200;
constexpr std::uint16_t kM660SampleHold = 0x80;
constexpr std::uint16_t kM660Burst = 0x40;
constexpr std::uint16_t kM660DigitalPositive = 0x10;
constexpr std::uint16_t kM660ExternalPositive = 0x20;
constexpr std::uint16_t kM660Differential = 2;
constexpr std::uint16_t kM660ExternalGate = 4;
constexpr std::uint16_t kM660ExternalClockMode = 8;
constexpr std::uint16_t kM660ExternalClockCode = 8;
constexpr int kM660About = 3;

// S720 list values: mode 3 is delay, mode 4 is middle, and source 32 is the external digital
// trigger.
constexpr std::uint16_t kS720Delay = 3;
constexpr std::uint16_t kS720Middle = 4;
constexpr std::uint16_t kS720External = 32;

std::uint16_t atLeastOne(std::uint16_t count) {
    return count == 0 ? 1 : count;
}

// Set-up, result and controls all decide by these three, so a retrigger or count the mode does not
// use is neither enabled nor written back.
bool usesRetrigger(M650Trigger trigger) {
    return trigger == M650Trigger::Post || trigger == M650Trigger::Delay;
}
bool usesMCount(M650Trigger trigger) {
    return trigger == M650Trigger::Pre || trigger == M650Trigger::Middle;
}
bool usesNScans(M650Trigger trigger) {
    return trigger == M650Trigger::Delay || trigger == M650Trigger::Middle;
}

} // namespace

M610Page m610SetUp(const AdvancedValues& values) {
    return {values.mode != 0, values.count};
}

// A count typed while pre-trigger is off is dropped.
void m610Result(const M610Page& page, AdvancedValues& values) {
    values.mode = page.preTrigger ? 1 : 0;
    values.count = page.preTrigger ? page.dataCount : 0;
}

// The data count also needs pre-trigger checked.
M610Controls m610Controls(const M610Page& page, const SheetWords& words) {
    const bool editable = words.cardIndex == kPcim610;
    return {editable, editable && page.preTrigger};
}

M650Page m650SetUp(const AdvancedValues& values) {
    M650Page page;
    page.userCommon = (values.mode & 1) != 0;
    page.differential = (values.mode & 2) != 0;
    page.trigger = static_cast<M650Trigger>(values.trigger & kM650TriggerBits);
    page.negativeEdge = (values.trigger & kM650NegativeEdge) != 0;
    page.delayInSamples = (values.trigger & kM650DelayInSamples) != 0;
    page.retrigger = (values.trigger & kM650Retrigger) != 0;
    page.mEnable = (values.trigger & kM650MEnable) != 0;
    page.transferBits = values.trigger & kM650TransferBits;
    page.nScans = atLeastOne(values.count);
    page.mScans = atLeastOne(values.secondCount);
    page.retriggerNumber = atLeastOne(values.retrigger);
    // The bound never falls below the card's shortest interval, so the scan rate the wizard
    // derives from it never divides by zero.
    page.lowerBound = std::max(values.interval, kM650MinimumInterval);
    page.scanInterval = page.lowerBound;
    return page;
}

void m650Result(const M650Page& page, AdvancedValues& values) {
    // Each flag is packed only when the mode uses it. For example, Delay with both retrigger and M
    // enable checked packs 32 | 0x400 plus the transfer and edge bits, but not 0x800.
    const auto trigger = static_cast<std::uint16_t>(page.trigger);
    values.mode = static_cast<std::uint16_t>((page.userCommon ? 1 : 0) | (page.differential ? 2 : 0));
    values.trigger =
        static_cast<std::uint16_t>(page.transferBits | (page.delayInSamples ? kM650DelayInSamples : 0) |
                                   (page.negativeEdge ? kM650NegativeEdge : 0) | trigger |
                                   (usesRetrigger(page.trigger) && page.retrigger ? kM650Retrigger : 0) |
                                   (usesMCount(page.trigger) && page.mEnable ? kM650MEnable : 0));
    values.count = usesNScans(page.trigger) ? page.nScans : 0;
    values.secondCount = usesMCount(page.trigger) ? page.mScans : 0;
    values.retrigger = usesRetrigger(page.trigger) && page.retrigger ? page.retriggerNumber : 0;
    values.interval = page.scanInterval;
}

// For example, Middle with an M count of 3 and an N count of 4 sums to 7 and returns the Middle
// message.
std::optional<std::string> m650LeaveProblem(const M650Page& page) {
    if (page.trigger == M650Trigger::Pre && page.mScans % 2 != 0)
        return "For cPCI-M650 Pre-Trigger operation, the MCnt should be even";
    if (page.trigger == M650Trigger::Middle && (page.mScans + page.nScans) % 2 != 0)
        return "For cPCI-M650 Middle-Trigger operation, the sum of MCnt and PostCnt should be even";
    return std::nullopt;
}

M650Controls m650Controls(const M650Page& page, const SheetWords& words) {
    if (words.cardIndex != kCpcim650)
        return {};
    const M650Trigger mode = page.trigger;
    const bool triggered = mode != M650Trigger::Software;
    // The fields are positional: page, retrigger, M enable, N scans, delay-counter label,
    // retrigger number, M scans, edge radios, delay radios. The edge radios need any mode but
    // Software.
    return {
        true,
        usesRetrigger(mode),
        usesMCount(mode),
        usesNScans(mode),
        mode == M650Trigger::Delay,
        usesRetrigger(mode) && page.retrigger,
        usesMCount(mode),
        triggered,
        mode == M650Trigger::Delay,
    };
}

M660Page m660SetUp(const AdvancedValues& values, const SheetWords& words) {
    M660Page page;
    // Both trigger bits set, or neither, reads as software (entry 0).
    const std::uint16_t trigger = values.trigger & kM660TriggerBits;
    // Post-trigger stays post-trigger; a pre-trigger with a post count is the about-trigger.
    page.triggerEntry = trigger == kM660Post  ? 1
                        : trigger == kM660Pre ? (values.count != 0 ? kM660About : 2)
                                              : 0;
    page.postCount = values.count;
    page.digitalPositive = (values.trigger & kM660DigitalPositive) != 0;
    page.externalPositive = (values.trigger & kM660ExternalPositive) != 0;
    page.burst = (values.trigger & kM660Burst) != 0;
    page.sampleHold = (values.trigger & kM660SampleHold) != 0;
    page.burstNumber = values.secondCount;
    page.differential = (values.mode & kM660Differential) != 0;
    page.externalGate = (values.mode & kM660ExternalGate) != 0;
    page.externalClock = words.clockCode == kM660ExternalClockCode;
    return page;
}

void m660Result(const M660Page& page, AdvancedValues& values) {
    values.mode = static_cast<std::uint16_t>((page.differential ? kM660Differential : 0) |
                                             (page.externalClock ? kM660ExternalClockMode : 0) |
                                             (page.externalGate ? kM660ExternalGate : 0));
    // Pre and about both write the pre bit, and only the post count tells them apart, so an
    // about-trigger saved with a post count of 0 reopens as pre-trigger.
    const std::uint16_t trigger = page.triggerEntry == 0 ? 0 : page.triggerEntry == 1 ? kM660Post : kM660Pre;
    values.trigger = static_cast<std::uint16_t>(trigger | (page.sampleHold ? kM660SampleHold : 0) |
                                                (page.burst ? kM660Burst : 0) |
                                                (page.digitalPositive ? kM660DigitalPositive : 0) |
                                                (page.externalPositive ? kM660ExternalPositive : 0));
    values.secondCount = page.burst ? page.burstNumber : 0;
    values.count = page.triggerEntry == 1 || page.triggerEntry == kM660About ? page.postCount : 0;
}

M660Controls m660Controls(const M660Page& page, const SheetWords& words) {
    if (words.cardIndex != kPcim660)
        return {};
    // With operation 0 only the channel mode can be changed.
    if (words.operation() == 0)
        return {.channelMode = true};
    const bool triggered = page.triggerEntry != 0;
    const bool internal = !page.externalClock;
    // The fields are positional: channel mode, trigger mode, post count, digital radios, external
    // radios, gate, burst, sample hold, burst number. Gate and burst need the internal clock;
    // sample hold and burst number also need burst checked.
    return {
        true,
        true,
        page.triggerEntry == 1 || page.triggerEntry == kM660About,
        triggered,
        page.externalClock,
        internal,
        internal,
        internal && page.burst,
        internal && page.burst,
    };
}

S720Page s720SetUp(const AdvancedValues& values, std::uint16_t adRange) {
    S720Page page;
    page.triggerMode = values.mode;
    page.source = values.source;
    page.slope = values.trigger;
    page.level = values.level;
    page.postCount = values.count;
    page.clockSelect = values.clockSelect;
    // Any other A/D range keeps the page's default bounds, which equal those of range 10.
    if (adRange == 10) {
        page.upperLevel = 0.992F;
        page.lowerLevel = -1.0F;
    } else if (adRange == 2) {
        page.upperLevel = 4.96F;
        page.lowerLevel = -5.0F;
    }
    return page;
}

void s720Result(const S720Page& page, AdvancedValues& values) {
    values.mode = page.triggerMode;
    values.source = page.source;
    values.trigger = page.slope;
    values.level = page.level;
    values.count = page.triggerMode == kS720Delay || page.triggerMode == kS720Middle ? page.postCount : 0;
    values.clockSelect = page.clockSelect;
}

S720Controls s720Controls(const S720Page& page, const SheetWords& words) {
    if (words.cardIndex != kS720)
        return {};
    const bool triggered = page.triggerMode != 0;
    // The fields are positional: trigger mode, source, post count, slope, level, clock radios. The
    // level needs a channel source, not the external digital trigger; the clock radios depend only
    // on a nonzero clock code.
    return {
        true,
        triggered,
        triggered && (page.triggerMode == kS720Delay || page.triggerMode == kS720Middle),
        triggered,
        triggered && page.source != kS720External,
        words.clockCode != 0,
    };
}

} // namespace doz::cardpages
