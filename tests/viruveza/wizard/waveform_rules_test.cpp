/*
 * These unit tests fix the behaviour of the pure waveform rules. Each case builds a WaveformLoad
 * with loadOf and compares checkDmaAndFifo, totalSamples, finishRefusal or missingChannels with an
 * expected outcome or an exact message. The FIFO holds 8192 samples, and the cases sit right on
 * that edge for each running group. Outcomes are built with passes, switches and refuses, so the
 * verdict, the message and the flag are always compared together.
 */
#include "viruveza/wizard/waveform_rules.h"

#include <gtest/gtest.h>

namespace doz::wizard {
namespace {

using enum RunningGroup;
constexpr DataLoading kFifo = DataLoading::FifoPolling;
constexpr DataLoading kDma = DataLoading::Dma;

// Messages are compared with EXPECT_EQ, so any change to their wording or spacing, including the
// trailing space in kDoubleBufferTotals, breaks the matching cases.
const std::string_view kDoubleBufferAo =
    "For double buffer mode of AO, the data have to be transferred through DMA";
const std::string_view kDoubleBufferTotals = "To perform double buffered DMA transfer, the total sample "
                                             "count of Group A has to be the same as that of "
                                             "Group B ";
const std::string_view kDoubleBufferContinuous =
    "For double buffer mode of continuous AO, the data have to be transferred through DMA";
const std::string_view kSelectAb =
    "To operate Group A and Group B individually, DMA operation is not allowed. Select Group AB instead";
const std::string_view kIndividuallyNoDma =
    "To operate Group A and Group B individually, DMA operation is not allowed.";
const std::string_view kLargerThanFifo =
    "Since the total sample count is larger the size of FIFO (8K samples), the "
    "data have to be transferred through DMA";
const std::string_view kSmallerChannelCount =
    "To perform DMA transfer and the total sample count is smaller than the size of FIFO (8192 samples), the "
    "total channel count of Group A has to be the same as that of Group B.";
const std::string_view kLargerChannelCount =
    "Since the total sample count is larger the size of FIFO (8K samples), the data have to be transferred "
    "through DMA. However, to perform DMA transfer, the total channel count of Group A has to be the same as "
    "that of Group B.";
const std::string_view kLargerSelectAb =
    "Since the total sample count is larger the size of FIFO (8K samples), the data have to be transferred "
    "through DMA. However, to operate Group A and Group B individually, DMA operation is not allowed. Select "
    "Group AB instead";
const std::string_view kLargerIndividually =
    "Since the total sample count is larger the size of FIFO (8K samples), the data have to be transferred "
    "through DMA. However, to operate Group A and Group B individually, DMA operation is not allowed.";

// The braces fill WaveformLoad starting with doubleBuffer, so this list has to follow the type's
// field order even though the parameters are in a different order. doubleBuffer defaults to off.
WaveformLoad loadOf(RunningGroup group, DataLoading loading, std::uint16_t channelsA, std::uint16_t channelsB,
                    std::uint32_t updatesA, std::uint32_t updatesB = 1000, bool doubleBuffer = false) {
    return {doubleBuffer, group, loading, channelsA, channelsB, updatesA, updatesB};
}

// A pass has no message. In these cases its flag is true whenever the total fits the FIFO, on
// either loading. It is false once a total above the FIFO runs on DMA, or when double buffering is
// on.
RuleOutcome passes(bool listEnabled) {
    return {RuleVerdict::Pass, {}, listEnabled};
}
RuleOutcome switches(std::string_view message) {
    return {RuleVerdict::SwitchToDma, message, false};
}
RuleOutcome refuses(std::string_view message) {
    return {RuleVerdict::Refuse, message, false};
}

// A lone group that is double-buffered moves from FIFO polling to DMA and passes on DMA. Group AB
// refuses unequal channel counts (2 against 1) on both loadings; with equal counts it behaves like
// a lone group but gives the continuous message. Group A + B is refused in every case.
TEST(WaveformRules, DoubleBufferNeedsDmaAndOneGroupOrEqualGroups) {
    for (RunningGroup alone : {GroupA, GroupB}) {
        EXPECT_EQ(checkDmaAndFifo(loadOf(alone, kFifo, 1, 1, 10, 10, true)), switches(kDoubleBufferAo));
        EXPECT_EQ(checkDmaAndFifo(loadOf(alone, kDma, 1, 1, 10, 10, true)), passes(false));
    }
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAB, kFifo, 2, 1, 10, 10, true)), refuses(kDoubleBufferTotals));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAB, kDma, 2, 1, 10, 10, true)), refuses(kDoubleBufferTotals));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAB, kFifo, 2, 2, 10, 10, true)), switches(kDoubleBufferContinuous));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAB, kDma, 2, 2, 10, 10, true)), passes(false));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAPlusB, kFifo, 1, 1, 10, 10, true)), refuses(kSelectAb));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAPlusB, kDma, 2, 1, 10, 10, true)), refuses(kSelectAb));
}

// Group A counts channelsA × updatesA. So 1 × 8192 and 4 × 2048 both come to 8192 and fit. 1 ×
// 8193 and 4 × 2049 = 8196 go over, which moves FIFO to DMA.
TEST(WaveformRules, OneGroupAboveTheFifoSwitchesToDma) {
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupA, kFifo, 1, 0, 8192)), passes(true));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupA, kDma, 1, 0, 8192)), passes(true));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupA, kFifo, 1, 0, 8193)), switches(kLargerThanFifo));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupA, kDma, 1, 0, 8193)), passes(false));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupA, kFifo, 4, 0, 2048)), passes(true));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupA, kFifo, 4, 0, 2049)), switches(kLargerThanFifo));
    // Group B counts its own channels and update count only.
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupB, kFifo, 4, 2, 100000, 4096)), passes(true));
    // 2 × 4097 = 8194 is over the FIFO. Group A's zero channels and single update add nothing to
    // the count.
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupB, kFifo, 0, 2, 1, 4097)), switches(kLargerThanFifo));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupB, kDma, 0, 2, 1, 4097)), passes(false));
}

TEST(WaveformRules, GroupAbCountsBothGroupsWithGroupAsUpdateCount) {
    // Group B's update count is disabled there and takes no part.
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAB, kFifo, 2, 2, 2048, 4000000000u)), passes(true));
    // (2 + 2) × 2048 = 8192 fits. The next case, 4 × 2049 = 8196, needs DMA.
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAB, kDma, 2, 2, 2048, 1)), passes(true));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAB, kFifo, 2, 2, 2049, 1)), switches(kLargerThanFifo));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAB, kDma, 2, 2, 2049, 1)), passes(false));

    // Different channel counts: (2 + 1) × 1000 fits the FIFO, DMA does not go.
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAB, kFifo, 2, 1, 1000, 99999)), passes(true));
    // With unequal counts, (2 + 1) × 1000 = 3000 fits, so FIFO passes, but DMA is refused.
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAB, kDma, 2, 1, 1000, 99999)), refuses(kSmallerChannelCount));
    // (2 + 1) × 2731 = 8193 is one over the FIFO. FIFO cannot stay and DMA is not allowed, so both
    // loadings are refused with the same message.
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAB, kFifo, 2, 1, 2731, 1)), refuses(kLargerChannelCount));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAB, kDma, 2, 1, 2731, 1)), refuses(kLargerChannelCount));
}

// Group A + B adds the two groups' own products. 2 × 1000 + 2 × 3096 and 2 × 1000 + 1 × 6192 both
// give 8192 and pass on FIFO. Using 3097 or 6193 instead is refused on either loading. DMA is
// refused here with equal channel counts pointing to Group AB, and unequal counts only stating the
// ban.
TEST(WaveformRules, GroupsSideBySideNeverUseDma) {
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAPlusB, kFifo, 2, 2, 1000, 3096)), passes(true));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAPlusB, kDma, 2, 2, 1000, 3096)), refuses(kSelectAb));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAPlusB, kFifo, 2, 1, 1000, 6192)), passes(true));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAPlusB, kDma, 2, 1, 1000, 6192)), refuses(kIndividuallyNoDma));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAPlusB, kFifo, 2, 2, 1000, 3097)), refuses(kLargerSelectAb));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAPlusB, kDma, 2, 2, 1000, 3097)), refuses(kLargerSelectAb));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAPlusB, kFifo, 2, 1, 1000, 6193)), refuses(kLargerIndividually));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAPlusB, kDma, 2, 1, 1000, 6193)), refuses(kLargerIndividually));
}

TEST(WaveformRules, TotalsAreCountedIn64Bits) {
    // 2 × 2^31 is 2^32: in 32 bits it would read 0 and fit the FIFO.
    constexpr std::uint32_t kHalf = 2147483648u;
    EXPECT_EQ(totalSamples(loadOf(GroupA, kFifo, 2, 0, kHalf)), 4294967296u);
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupA, kFifo, 2, 0, kHalf)), switches(kLargerThanFifo));
    // 8 × 4294967295 comes from (4 + 4) channels for Group AB, and from two equal products for
    // Group A + B. It shows that neither the product nor the sum wraps.
    EXPECT_EQ(totalSamples(loadOf(GroupAB, kFifo, 4, 4, 4294967295u)), 34359738360u);
    EXPECT_EQ(totalSamples(loadOf(GroupAPlusB, kFifo, 4, 4, 4294967295u, 4294967295u)), 34359738360u);
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAPlusB, kFifo, 2, 2, kHalf, kHalf)), refuses(kLargerSelectAb));
    EXPECT_EQ(checkDmaAndFifo(loadOf(GroupAB, kFifo, 2, 2, 1073741824u)), switches(kLargerThanFifo));
}

// For Group AB on DMA with unequal channels, the text is chosen by the total: 3 × 1000 = 3000 is
// under the FIFO and 3 × 3000 = 9000 is over it. Equal counts or FIFO loading give nullopt.
TEST(WaveformRules, FinishRefusesWhatTheEditRulesLeaveOpen) {
    EXPECT_EQ(finishRefusal(loadOf(GroupAB, kDma, 2, 1, 1000)),
              "To perform DMA transfer and the total sample count is smaller than the size of FIFO (8192 "
              "samples), the total sample count of Group A has to be the same as that of Group B ");
    EXPECT_EQ(finishRefusal(loadOf(GroupAB, kDma, 2, 1, 3000)),
              "To perform DMA transfer and the total sample count is larger than the size of FIFO (8192 "
              "samples), the total channel count of Group A has to be the same as that of Group B ");
    EXPECT_EQ(finishRefusal(loadOf(GroupAB, kDma, 2, 2, 3000)), std::nullopt);
    EXPECT_EQ(finishRefusal(loadOf(GroupAB, kFifo, 2, 1, 1000)), std::nullopt);

    const std::string_view sameChannels =
        "The channel count of Group A has to be the same as that of Group B ";
    // When double buffering is on, Group AB and Group A + B need equal channel counts, while a
    // lone group is not checked.
    EXPECT_EQ(finishRefusal(loadOf(GroupAB, kDma, 2, 1, 10, 10, true)), sameChannels);
    EXPECT_EQ(finishRefusal(loadOf(GroupAPlusB, kDma, 1, 3, 10, 10, true)), sameChannels);
    EXPECT_EQ(finishRefusal(loadOf(GroupAB, kDma, 3, 3, 10, 10, true)), std::nullopt);
    EXPECT_EQ(finishRefusal(loadOf(GroupA, kDma, 3, 1, 10, 10, true)), std::nullopt);
    EXPECT_EQ(finishRefusal(loadOf(GroupB, kDma, 3, 1, 100000)), std::nullopt);
}

// Only the running group's channel count matters. Group A with none is refused even though B has
// two, and Group AB and Group A + B are refused with no channels at all.
TEST(WaveformRules, TheRunningGroupNeedsAChannel) {
    const std::string_view none = "Choose at least one output channel in Channels Setting.";
    EXPECT_EQ(missingChannels(loadOf(GroupA, kFifo, 0, 2, 10)), none);
    EXPECT_EQ(missingChannels(loadOf(GroupB, kFifo, 2, 0, 10)), none);
    EXPECT_EQ(missingChannels(loadOf(GroupAB, kFifo, 0, 0, 10)), none);
    EXPECT_EQ(missingChannels(loadOf(GroupAPlusB, kFifo, 0, 0, 10)), none);
    EXPECT_EQ(missingChannels(loadOf(GroupA, kFifo, 1, 0, 10)), std::nullopt);
    EXPECT_EQ(missingChannels(loadOf(GroupB, kFifo, 0, 1, 10)), std::nullopt);
}

} // namespace
} // namespace doz::wizard
