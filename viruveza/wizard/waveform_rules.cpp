/*
 * Checks a WaveformLoad against the analog output FIFO size (kAoFifoSamples) and returns a verdict
 * with the message to show. checkDmaAndFifo gets the running group's sample count from
 * totalSamples, tests it against the FIFO, and scans kRules for the first row that matches the
 * double buffer flag, the group, whether both groups have equal channel counts, and the FIFO test.
 * The matching row gives one outcome for FIFO polling and another for DMA. missingChannels and
 * finishRefusal add the checks run on Finish. Every function reads only its argument and the
 * constant tables, so the calls can come in any order.
 */
#include "viruveza/wizard/waveform_rules.h"

#include <algorithm>
#include <array>

namespace doz::wizard {

namespace {

// The messages are string literals with static storage, so RuleOutcome can carry them as
// string_view without owning them.
constexpr std::string_view kDoubleBufferNeedsDma =
    "For double buffer mode of AO, the data have to be transferred through DMA";
constexpr std::string_view kDoubleBufferSameTotals =
    "To perform double buffered DMA transfer, the total sample "
    "count of Group A has to be the same as that of Group B ";
constexpr std::string_view kDoubleBufferContinuousNeedsDma =
    "For double buffer mode of continuous AO, the data have to be transferred through DMA";
constexpr std::string_view kSeparateNoDmaSelectAb =
    "To operate Group A and Group B individually, DMA operation is not allowed. Select Group AB instead";
constexpr std::string_view kSeparateNoDma =
    "To operate Group A and Group B individually, DMA operation is not allowed.";
constexpr std::string_view kFifoTooSmall =
    "Since the total sample count is larger the size of FIFO (8K samples), the data have to be transferred "
    "through DMA";
constexpr std::string_view kDmaBelowFifoSameChannels =
    "To perform DMA transfer and the total sample count is smaller than the size of FIFO (8192 samples), the "
    "total channel count of Group A has to be the same as that of Group B.";
constexpr std::string_view kFifoTooSmallSameChannels =
    "Since the total sample count is larger the size of FIFO (8K samples), the data have to be transferred "
    "through DMA. However, to perform DMA transfer, the total channel count of Group A has to be the same as "
    "that of Group B.";
constexpr std::string_view kFifoTooSmallSeparateSelectAb =
    "Since the total sample count is larger the size of FIFO (8K samples), the data have to be transferred "
    "through DMA. However, to operate Group A and Group B individually, DMA operation is not allowed. Select "
    "Group AB instead";
constexpr std::string_view kFifoTooSmallSeparate =
    "Since the total sample count is larger the size of FIFO (8K samples), the data have to be transferred "
    "through DMA. However, to operate Group A and Group B individually, DMA operation is not allowed.";

constexpr std::string_view kDmaBelowFifoSameTotals =
    "To perform DMA transfer and the total sample count is smaller than the size of FIFO (8192 samples), the "
    "total sample count of Group A has to be the same as that of Group B ";
constexpr std::string_view kDmaAboveFifoSameChannels =
    "To perform DMA transfer and the total sample count is larger than the size of FIFO (8192 samples), the "
    "total channel count of Group A has to be the same as that of Group B ";
constexpr std::string_view kSameChannelCounts =
    "The channel count of Group A has to be the same as that of Group B ";

constexpr std::string_view kNoChannel = "Choose at least one output channel in Channels Setting.";

// Any matches every load. Same and Different test channelsA == channelsB. Fits means the total is
// at most kAoFifoSamples, and Exceeds means it is larger.
enum class Channels : std::uint8_t { Any, Same, Different };
enum class Fifo : std::uint8_t { Any, Fits, Exceeds };

// listEnabled is false in the DMA column of rows whose FIFO column switches to DMA. Once DMA is
// forced, the loading list is locked.
constexpr RuleOutcome pass(bool listEnabled) {
    return {RuleVerdict::Pass, {}, listEnabled};
}
// A switch always locks the loading list, so the user cannot go back to FIFO polling while the
// rule holds.
constexpr RuleOutcome switchToDma(std::string_view message) {
    return {RuleVerdict::SwitchToDma, message, false};
}
// A refusal also locks the list. Its message explains what to change.
constexpr RuleOutcome refuse(std::string_view message) {
    return {RuleVerdict::Refuse, message, false};
}

// One row of kRules. withFifo applies when the load uses FIFO polling and withDma when it uses
// DMA. Example: no double buffer, GroupAB, 4 and 4 channels, 3000 updates gives (4+4)*3000 = 24000
// samples, so Exceeds with Same. FIFO polling then yields a switch to DMA, and DMA yields a pass
// with the list locked.
struct Rule {
    bool doubleBuffer;
    RunningGroup group;
    Channels channels;
    Fifo fifo;
    RuleOutcome withFifo;
    RuleOutcome withDma;
};

using enum RunningGroup;

// The first row that matches decides.
constexpr std::array<Rule, 17> kRules = {{
    {true, GroupA, Channels::Any, Fifo::Any, switchToDma(kDoubleBufferNeedsDma), pass(false)},
    {true, GroupB, Channels::Any, Fifo::Any, switchToDma(kDoubleBufferNeedsDma), pass(false)},
    {true, GroupAB, Channels::Different, Fifo::Any, refuse(kDoubleBufferSameTotals),
     refuse(kDoubleBufferSameTotals)},
    {true, GroupAB, Channels::Same, Fifo::Any, switchToDma(kDoubleBufferContinuousNeedsDma), pass(false)},
    {true, GroupAPlusB, Channels::Any, Fifo::Any, refuse(kSeparateNoDmaSelectAb),
     refuse(kSeparateNoDmaSelectAb)},

    {false, GroupA, Channels::Any, Fifo::Fits, pass(true), pass(true)},
    {false, GroupA, Channels::Any, Fifo::Exceeds, switchToDma(kFifoTooSmall), pass(false)},
    {false, GroupB, Channels::Any, Fifo::Fits, pass(true), pass(true)},
    {false, GroupB, Channels::Any, Fifo::Exceeds, switchToDma(kFifoTooSmall), pass(false)},
    {false, GroupAB, Channels::Same, Fifo::Fits, pass(true), pass(true)},
    {false, GroupAB, Channels::Same, Fifo::Exceeds, switchToDma(kFifoTooSmall), pass(false)},
    {false, GroupAB, Channels::Different, Fifo::Fits, pass(true), refuse(kDmaBelowFifoSameChannels)},
    {false, GroupAB, Channels::Different, Fifo::Exceeds, refuse(kFifoTooSmallSameChannels),
     refuse(kFifoTooSmallSameChannels)},
    {false, GroupAPlusB, Channels::Same, Fifo::Fits, pass(true), refuse(kSeparateNoDmaSelectAb)},
    {false, GroupAPlusB, Channels::Different, Fifo::Fits, pass(true), refuse(kSeparateNoDma)},
    {false, GroupAPlusB, Channels::Same, Fifo::Exceeds, refuse(kFifoTooSmallSeparateSelectAb),
     refuse(kFifoTooSmallSeparateSelectAb)},
    {false, GroupAPlusB, Channels::Different, Fifo::Exceeds, refuse(kFifoTooSmallSeparate),
     refuse(kFifoTooSmallSeparate)},
}};

// Comparing (rule.channels == Same) with same lets Different match exactly when the counts differ.
// The FIFO test works the same way.
bool matches(const Rule& rule, const WaveformLoad& load, bool fits) {
    const bool same = load.channelsA == load.channelsB;
    return rule.doubleBuffer == load.doubleBuffer && rule.group == load.group &&
           (rule.channels == Channels::Any || (rule.channels == Channels::Same) == same) &&
           (rule.fifo == Fifo::Any || (rule.fifo == Fifo::Fits) == fits);
}

// Widens to 64 bits before multiplying. A 16-bit count times a 32-bit count can exceed 32 bits,
// and the product would otherwise wrap.
std::uint64_t samples(std::uint16_t channels, std::uint32_t updates) {
    return std::uint64_t{channels} * updates;
}

} // namespace

// Example: A has 2 channels and 1000 updates, B has 3 channels and 500 updates. GroupA gives 2000,
// GroupB gives 1500, GroupAB gives (2+3)*1000 = 5000, and GroupAPlusB gives 2000+1500 = 3500.
std::uint64_t totalSamples(const WaveformLoad& load) {
    switch (load.group) {
    case GroupA:
        return samples(load.channelsA, load.updatesA);
    case GroupB:
        return samples(load.channelsB, load.updatesB);
    case GroupAB:
        // Group B's update count is not used when both groups run as one.
        return (std::uint64_t{load.channelsA} + load.channelsB) * load.updatesA;
    // GroupAPlusB leaves the switch and takes the sum below. A group code outside the four
    // enumerators also ends there.
    case GroupAPlusB:
        break;
    }
    return samples(load.channelsA, load.updatesA) + samples(load.channelsB, load.updatesB);
}

RuleOutcome checkDmaAndFifo(const WaveformLoad& load) {
    // The limit is inclusive: exactly 8192 samples still counts as fitting.
    const bool fits = totalSamples(load) <= kAoFifoSamples;
    const auto rule = std::find_if(kRules.begin(), kRules.end(),
                                   [&](const Rule& candidate) { return matches(candidate, load, fits); });
    // Every combination of the four running groups has its row; a code outside the list
    // constrains nothing.
    if (rule == kRules.end())
        return pass(true);
    // Only DataLoading::Dma picks the DMA column. Every other loading value picks the FIFO column.
    return load.loading == DataLoading::Dma ? rule->withDma : rule->withFifo;
}

// The combined groups add both counts in an int, so two 16-bit counts cannot wrap. Example:
// GroupAB with 0 and 0 channels gives 0 and the message, while 0 and 2 passes.
std::optional<std::string_view> missingChannels(const WaveformLoad& load) {
    const int channels = load.group == GroupA   ? load.channelsA
                         : load.group == GroupB ? load.channelsB
                                                : load.channelsA + load.channelsB;
    if (channels == 0)
        return kNoChannel;
    return std::nullopt;
}

// With double buffering, only the combined groups are checked, and only for unequal channel
// counts. Without it, only GroupAB under DMA is checked. Example: 2 and 4 channels with 1000
// updates gives 6000 samples, which fits. The totals 2000 and 4000 differ, so the below-FIFO
// message is returned. With 2000 updates the total is 12000, which exceeds the FIFO, so the
// unequal channel counts give the above-FIFO message.
std::optional<std::string_view> finishRefusal(const WaveformLoad& load) {
    const bool sameChannels = load.channelsA == load.channelsB;
    if (load.doubleBuffer) {
        if ((load.group == GroupAB || load.group == GroupAPlusB) && !sameChannels)
            return kSameChannelCounts;
        return std::nullopt;
    }
    // FIFO polling, and any group other than GroupAB, adds no refusal here.
    if (load.group != GroupAB || load.loading != DataLoading::Dma)
        return std::nullopt;
    // Both groups as one take group A's update count.
    const bool sameTotals = samples(load.channelsA, load.updatesA) == samples(load.channelsB, load.updatesA);
    // The same inclusive FIFO test as checkDmaAndFifo, so both checks agree on which side of 8192
    // a load falls.
    const bool fits = totalSamples(load) <= kAoFifoSamples;
    if (fits && !sameTotals)
        return kDmaBelowFifoSameTotals;
    if (!fits && !sameChannels)
        return kDmaAboveFifoSameChannels;
    return std::nullopt;
}

} // namespace doz::wizard
