/*
 * Tests the pure functions behind the classic analog and digital card pages. Each page has a SetUp
 * that spreads the wizard's AdvancedValues into page fields, a Result that packs the fields back,
 * and a Controls function that decides from the page and the SheetWords which controls are
 * enabled. Tests check that SetUp followed by Result gives back the input, that a mode drops the
 * counts it does not use, and that the checked* helpers clamp typed text and report whether they
 * corrected it.
 */
#include "viruveza/cardpages/classic_analog_pages.h"
#include "viruveza/cardpages/classic_digital_pages.h"
#include "viruveza/cardpages/count_edits.h"

#include <gtest/gtest.h>

namespace doz::cardpages {
namespace {

// Builds a SheetWords from the card index, the clock code and the operation code, in that order,
// so each call reads as (card, clock, operation).
constexpr SheetWords words(std::uint16_t card, std::uint16_t clock, std::uint16_t operation) {
    return {card, clock, operation};
}

// Mode 1 with a count shows as a checked pre-trigger box. Once the box is cleared, Result writes
// mode 0 and count 0, so the count only travels with pre-trigger.
TEST(M610Page, RoundTripAndEnabling) {
    AdvancedValues values;
    values.mode = 1;
    values.count = 300;
    M610Page page = m610SetUp(values);
    EXPECT_TRUE(page.preTrigger);
    EXPECT_EQ(page.dataCount, 300);
    AdvancedValues back;
    m610Result(page, back);
    EXPECT_EQ(back.mode, 1);
    EXPECT_EQ(back.count, 300);
    page.preTrigger = false;
    m610Result(page, back);
    EXPECT_EQ(back.mode, 0);
    EXPECT_EQ(back.count, 0);
    // Another card's sheet: nothing editable, but the values still come back as set up.
    EXPECT_FALSE(m610Controls(m610SetUp(values), words(kCpcim650, 0, 4)).preTrigger);
    // On its own card, with clock 1 and operation 4, both the pre-trigger box and the count edit
    // are enabled.
    const M610Controls own = m610Controls(m610SetUp(values), words(kPcim610, 1, 4));
    EXPECT_TRUE(own.preTrigger && own.dataCount);
    // A default page has pre-trigger unchecked, and the data count edit follows that box.
    EXPECT_FALSE(m610Controls(M610Page{}, words(kPcim610, 1, 4)).dataCount);
}

// The trigger word set up here is spread into booleans and the Pre enum value, and Result packs
// them back into the same word.
TEST(M650Page, SetUpResultAndTheEvenCountRules) {
    AdvancedValues values;
    values.mode = 3;
    values.trigger = 0x2000 | 0x800 | 0x200 | 0x80 | 0x30; // transfer 2, M enable, samples, negative, pre
    values.secondCount = 4;
    values.interval = 500;
    M650Page page = m650SetUp(values);
    EXPECT_TRUE(page.userCommon && page.differential && page.negativeEdge && page.mEnable);
    EXPECT_EQ(page.trigger, M650Trigger::Pre);
    EXPECT_EQ(page.nScans, 1); // 0 becomes 1
    EXPECT_EQ(page.scanInterval, 500u);
    // With an interval of 500 the lower bound follows the interval. The next test shows it never
    // falls below 96.
    EXPECT_EQ(page.lowerBound, 500u);
    // m650LeaveProblem gives a message while the page may not be left, and nullopt once it may.
    EXPECT_FALSE(m650LeaveProblem(page).has_value());
    AdvancedValues back;
    m650Result(page, back);
    EXPECT_EQ(back.trigger, values.trigger);
    EXPECT_EQ(back.mode, 3);
    EXPECT_EQ(back.secondCount, 4);
    EXPECT_EQ(back.count, 0); // N scans only in delay and middle mode
    EXPECT_EQ(back.interval, 500u);
    // Clearing mEnable removes bit 0x800 from the result word.
    page.mEnable = false;
    m650Result(page, back);
    EXPECT_EQ(back.trigger & 0x800, 0);

    // In pre mode an M count of 3 is odd, so leaving is refused. In middle mode, 3 + 2 = 5 is
    // refused, while 3 + 1 = 4 passes.
    page.mScans = 3;
    EXPECT_EQ(m650LeaveProblem(page), "For cPCI-M650 Pre-Trigger operation, the MCnt should be even");
    page.trigger = M650Trigger::Middle;
    page.nScans = 2;
    EXPECT_EQ(m650LeaveProblem(page),
              "For cPCI-M650 Middle-Trigger operation, the sum of MCnt and PostCnt should be even");
    page.nScans = 1;
    EXPECT_FALSE(m650LeaveProblem(page).has_value());

    // Retrigger travels only in post and delay mode.
    page.trigger = M650Trigger::Delay;
    page.retrigger = true;
    page.retriggerNumber = 9;
    page.nScans = 20;
    m650Result(page, back);
    // Under the mask 0x470, delay mode with retrigger checked leaves 0x420 in place of the pre
    // bits 0x30 that were set up.
    EXPECT_EQ(back.trigger & 0x470, 0x420);
    EXPECT_EQ(back.retrigger, 9);
    EXPECT_EQ(back.count, 20);
    // In delay mode the delay counter label, the retrigger number and the delay radios are
    // enabled, but the M scans edit is not.
    const M650Controls controls = m650Controls(page, words(kCpcim650, 0, 4));
    EXPECT_TRUE(controls.delayCounterLabel && controls.retriggerNumber && controls.delayRadios);
    EXPECT_FALSE(controls.mScans);
    // A sheet for another card disables the whole page.
    EXPECT_FALSE(m650Controls(page, words(kPcim610, 1, 4)).page);
}

// An interval of 0 falls back to the card's shortest interval of 96, both as the bound and as the
// shown value.
TEST(M650Page, TheIntervalBoundIsNeverBelowTheCardsShortest) {
    AdvancedValues values;
    values.interval = 0;
    const M650Page page = m650SetUp(values);
    EXPECT_EQ(page.lowerBound, 96u);
    EXPECT_EQ(page.scanInterval, 96u);
    // checkedScanInterval raises a typed 10 to the lower bound 96 and marks it corrected.
    EXPECT_TRUE(checkedScanInterval("10", page.lowerBound, 96).corrected);
    EXPECT_EQ(checkedScanInterval("10", page.lowerBound, 96).value, 96u);
    // Over-long texts do not clamp alike: 16777216 ends at the bound 96, while the nine-digit text
    // gives back the third argument, 500.
    EXPECT_EQ(checkedScanInterval("16777216", 96, 500).value, 96u);
    EXPECT_EQ(checkedScanInterval("123456789", 96, 500).value, 500u);
    // OK is allowed only when the typed interval reaches the bound: 95 is refused and 960 passes.
    EXPECT_FALSE(scanIntervalAllowsOk("95", 96));
    EXPECT_TRUE(scanIntervalAllowsOk("960", 96));
}

TEST(M660Page, ReopeningGivesBackWhatWentIn) {
    M660Page page;
    page.triggerEntry = 1; // post-trigger
    page.postCount = 50;
    page.burst = true;
    page.sampleHold = true;
    page.burstNumber = 12;
    page.digitalPositive = false;
    page.differential = true;
    AdvancedValues values;
    m660Result(page, values);
    // The four page flags pack into four trigger bits. The post count travels as count and the
    // burst number as secondCount.
    EXPECT_EQ(values.trigger, 0x100 | 0x80 | 0x40 | 0x20);
    EXPECT_EQ(values.count, 50);
    EXPECT_EQ(values.secondCount, 12);
    EXPECT_EQ(values.mode, 2);
    // The values are reopened on a PCI-M660 sheet with clock 1, then packed again, so this checks
    // the full round trip.
    const M660Page again = m660SetUp(values, words(kPcim660, 1, 4));
    EXPECT_EQ(again.triggerEntry, 1);
    EXPECT_TRUE(again.burst && again.sampleHold && again.differential);
    EXPECT_EQ(again.burstNumber, 12);
    EXPECT_FALSE(again.digitalPositive);
    AdvancedValues twice;
    m660Result(again, twice);
    EXPECT_EQ(twice, values);

    // About-trigger comes back as 0x200 with its post count and reopens as about-trigger.
    page.triggerEntry = 3;
    m660Result(page, values);
    EXPECT_EQ(values.trigger & 0x300, 0x200);
    EXPECT_EQ(m660SetUp(values, words(kPcim660, 1, 4)).triggerEntry, 3);
    // About-trigger bits with a post count of 0 reopen as entry 2, not 3.
    values.count = 0;
    EXPECT_EQ(m660SetUp(values, words(kPcim660, 1, 4)).triggerEntry, 2);
    // The external clock follows the wizard's clock code.
    EXPECT_TRUE(m660SetUp(values, words(kPcim660, 8, 4)).externalClock);
}

TEST(M660Page, Enabling) {
    M660Page page;
    // Operation 0 enables only the channel mode, leaving trigger mode, gate and burst off.
    const M660Controls single = m660Controls(page, words(kPcim660, 1, 0));
    EXPECT_TRUE(single.channelMode);
    EXPECT_FALSE(single.triggerMode || single.gate || single.burst);
    // With clock code 8, an external clock and entry 2, the external and digital radios are
    // enabled, while gate, burst, sample-hold and post count are not.
    page.externalClock = true;
    page.triggerEntry = 2;
    const M660Controls external = m660Controls(page, words(kPcim660, 8, 4));
    EXPECT_TRUE(external.externalRadios && external.digitalRadios);
    EXPECT_FALSE(external.gate || external.burst || external.sampleHold || external.postCount);
    page.externalClock = false;
    page.burst = true;
    page.triggerEntry = 3;
    // With an internal clock, burst checked and entry 3, sample-hold, burst number and post count
    // are enabled.
    const M660Controls internal = m660Controls(page, words(kPcim660, 1, 4));
    EXPECT_TRUE(internal.sampleHold && internal.burstNumber && internal.postCount);
    EXPECT_FALSE(internal.externalRadios);
}

// The second argument of s720SetUp picks the level range: 2 gives 4.96 down to -5.0, while 7 and
// 10 both give an upper level of 0.992.
TEST(S720Page, RoundTripBoundsAndLevel) {
    AdvancedValues values;
    values.mode = 3;
    values.source = 16;
    values.trigger = 64;
    values.level = 0.5F;
    values.count = 77;
    values.clockSelect = 128;
    S720Page page = s720SetUp(values, 2);
    EXPECT_FLOAT_EQ(page.upperLevel, 4.96F);
    EXPECT_FLOAT_EQ(page.lowerLevel, -5.0F);
    AdvancedValues back;
    s720Result(page, back);
    EXPECT_EQ(back, values);
    // Trigger mode 1 drops the count, so Result writes 0.
    page.triggerMode = 1;
    s720Result(page, back);
    EXPECT_EQ(back.count, 0);
    EXPECT_FLOAT_EQ(s720SetUp(values, 10).upperLevel, 0.992F);
    EXPECT_FLOAT_EQ(s720SetUp(values, 7).upperLevel, 0.992F);

    // checkedTriggerLevel(text, current, lower, upper) clamps 5.0 to the upper 4.96 and shows it
    // with three decimals. The unreadable "1-2" falls back to the current 0.5, and -1.5 inside the
    // range passes unchanged.
    const CheckedValue<float> high = checkedTriggerLevel("5.0", 0.5F, -5.0F, 4.96F);
    EXPECT_TRUE(high.corrected);
    EXPECT_FLOAT_EQ(high.value, 4.96F);
    EXPECT_EQ(high.shownText, "4.960");
    const CheckedValue<float> wrong = checkedTriggerLevel("1-2", 0.5F, -5.0F, 4.96F);
    EXPECT_TRUE(wrong.corrected);
    EXPECT_EQ(wrong.shownText, "0.500");
    EXPECT_FALSE(checkedTriggerLevel("-1.5", 0.5F, -5.0F, 4.96F).corrected);

    // In mode 3 with source 32 the level edit is off. The clock radios appear only with clock code
    // 512.
    page.triggerMode = 3;
    page.source = 32;
    const S720Controls controls = s720Controls(page, words(kS720, 0, 4));
    EXPECT_TRUE(controls.source && controls.postCount && controls.slope);
    EXPECT_FALSE(controls.level || controls.clockRadios);
    EXPECT_TRUE(s720Controls(page, words(kS720, 512, 4)).clockRadios);
}

// kCountRule caps text at 65535, even for a six-digit text, and accepts 0. kM650CountRule raises 0
// to 1, and kBurstNumberRule caps at 16.
TEST(CountEdits, LimitsAndLongTexts) {
    EXPECT_EQ(checkedCount("123456", kCountRule).value, 65535);
    EXPECT_EQ(checkedCount("123456", kCountRule).shownText, "65535");
    EXPECT_TRUE(checkedCount("70000", kCountRule).corrected);
    EXPECT_EQ(checkedCount("500", kCountRule).value, 500);
    EXPECT_TRUE(checkedCount("0", kM650CountRule).corrected);
    EXPECT_EQ(checkedCount("0", kM650CountRule).value, 1);
    EXPECT_FALSE(checkedCount("0", kCountRule).corrected);
    EXPECT_EQ(checkedCount("17", kBurstNumberRule).value, 16);
    EXPECT_EQ(checkedCount("123", kBurstNumberRule).shownText, "16");
}

TEST(D210Page, PassesValuesAndEnablesByCardOperationAndClock) {
    AdvancedValues values;
    values.wait = 2;
    values.trigger = 0;
    values.reqPolarity = 8;
    const D210Page page = d210SetUp(values);
    AdvancedValues back;
    d210Result(page, back);
    EXPECT_EQ(back, values);
    // Operation 6 with clock 3 enables the wait trigger and both input radio groups. Clock 1 turns
    // the I_REQ radios off.
    const D210Controls input = d210Controls(page, words(kPcid210, 3, 6));
    EXPECT_TRUE(input.waitTrigger && input.itrgRadios && input.ireqRadios);
    EXPECT_FALSE(input.outputRequest);
    EXPECT_FALSE(d210Controls(page, words(kPcid210, 1, 6)).ireqRadios);
    // Operation 7 is the output side: only the output request is enabled.
    const D210Controls output = d210Controls(page, words(kPcid210, 1, 7));
    EXPECT_TRUE(output.outputRequest);
    EXPECT_FALSE(output.waitTrigger || output.itrgRadios || output.ireqRadios);
}

TEST(D260Page, FormsEnablingAndThreshold) {
    AdvancedValues values;
    values.wait = 1;
    values.terminator = 1;
    values.reqPolarity = 5;
    values.clearFifo = 1;
    values.disableInput = 1;
    values.interval = 0x12345678;
    AdvancedValues back;
    // The round trip carries every field, including a full 32-bit interval.
    d260Result(d260SetUp(values), back);
    EXPECT_EQ(back, values);

    // Operation 6 selects the input form and 7 the output form. The labels swap their DI/DO
    // wording to match.
    EXPECT_TRUE(d260InputForm(words(kPcid260a, 1, 6)));
    EXPECT_FALSE(d260InputForm(words(kPcid260a, 1, 7)));
    EXPECT_EQ(d260Label(D260Label::Wait, true), "Wait I_TRG to start DI");
    EXPECT_EQ(d260Label(D260Label::Wait, false), "Wait O_TRG to start DO");
    EXPECT_EQ(d260Label(D260Label::AckFalling, false), "DOACK signal is falling edge active");
    EXPECT_EQ(d260Label(D260Label::TriggerRising, true), "DITRIG signal is rising edge active");

    D260Page page = d260SetUp(values);
    // Clock 1 with input disables the request, acknowledge and threshold controls. Clock 3 with
    // output enables them and disables the FIFO and input boxes.
    const D260Controls pacer = d260Controls(page, words(kPcid260a, 1, 6));
    EXPECT_FALSE(pacer.requestRadios || pacer.ackRadios || pacer.threshold);
    EXPECT_TRUE(pacer.triggerRadios && pacer.clearFifo && pacer.disableInput);
    const D260Controls handshake = d260Controls(page, words(kPcid260a, 3, 7));
    EXPECT_TRUE(handshake.requestRadios && handshake.ackRadios && handshake.threshold);
    EXPECT_FALSE(handshake.clearFifo || handshake.disableInput);
    // With wait cleared, the trigger radios are disabled.
    page.wait = 0;
    EXPECT_FALSE(d260Controls(page, words(kPcid260a, 3, 7)).triggerRadios);

    // A threshold up to 4294967295 is kept. One more, or a longer number, falls back to 65535
    // rather than to the 32-bit maximum.
    EXPECT_EQ(checkedThreshold("4294967295").value, 4294967295u);
    EXPECT_EQ(checkedThreshold("4294967296").value, 65535u);
    EXPECT_EQ(checkedThreshold("4294967296").shownText, "65535");
    EXPECT_EQ(checkedThreshold("12345678901").value, 65535u);
    EXPECT_EQ(checkedThreshold("1024").value, 1024u);
}

} // namespace
} // namespace doz::cardpages
