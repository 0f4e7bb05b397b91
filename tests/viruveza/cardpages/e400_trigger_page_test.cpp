/*
 * Tests the widget-free model of the E400 trigger page. e400TriggerSetUp unpacks E400TriggerValues
 * into an E400TriggerPage according to the SheetWords (card index, conversion word, AI or AO
 * operation). e400TriggerResult packs the page back over a copy of the caller's values.
 * e400TriggerControls derives which controls show or are enabled and their label texts, and
 * e400TriggerSettle applies the clearing a mode change needs. e400ListEntries supplies the text
 * and code of each list entry. The same trigFlags bits mean different things for AI and AO. On the
 * E460 and E465 the delay sources travel in the conversion word.
 */
#include "viruveza/cardpages/count_edits.h"
#include "viruveza/cardpages/e400_trigger_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace doz::cardpages {
namespace {

constexpr std::uint16_t kE410 = 0; // simultaneous sampling
constexpr std::uint16_t kE425 = 3; // the last simultaneous card
constexpr std::uint16_t kE430 = 4; // ordinary card
constexpr std::uint16_t kE445 = 7; // ordinary card
// Conversion-word bit for double buffering, which the retrigger tests below combine with other
// source bits.
constexpr std::uint16_t kDoubleBuffer = 0x100;

// The second word is the conversion word. The operation is the continuous AI code with 0x100
// added.
SheetWords aiWords(std::uint16_t card, std::uint16_t conversion = 0) {
    return {card, conversion, 0x100 | kE400ContinuousAi};
}
SheetWords aoWords(std::uint16_t card, std::uint16_t conversion = 0) {
    return {card, conversion, 0x100 | kE400ContinuousAo};
}

// OK without changes gives back what went in.
E400TriggerValues roundTrip(const E400TriggerValues& values, const SheetWords& words) {
    // Starting from the input keeps every field the page does not own, since Result overwrites
    // only its own fields.
    E400TriggerValues result = values;
    e400TriggerResult(e400TriggerSetUp(values, words), words, result);
    return result;
}

// Splits entry lists into texts and codes so whole lists can be compared.
std::vector<std::string> texts(std::span<const E400ListEntry> entries) {
    std::vector<std::string> all;
    for (const E400ListEntry& entry : entries)
        all.emplace_back(entry.text);
    return all;
}

std::vector<std::uint16_t> codes(std::span<const E400ListEntry> entries) {
    std::vector<std::uint16_t> all;
    for (const E400ListEntry& entry : entries)
        all.push_back(entry.code);
    return all;
}

TEST(E400TriggerPage, AiUnpacksEveryWordIntoItsWorkingValue) {
    E400TriggerValues values;
    // For AI, 0x08 is the mode, 0x02 the source, 0x1000 the negative edge, 0x80 the retrigger,
    // 0x400 the M enable and 0x100 the delay in samples.
    values.trigFlags = 0x08 | 0x02 | 0x1000 | 0x80 | 0x400 | 0x100;
    values.postCount = 0;
    values.mCount = 5;
    values.reTrigCount = 0;
    values.trigPolarity = 0x0201;
    values.level = 2.5F;
    values.levelLow = -1.5F;
    const E400TriggerPage page = e400TriggerSetUp(values, aiWords(kE430));
    EXPECT_EQ(page.mode, 8);
    EXPECT_EQ(page.source, 2);
    EXPECT_TRUE(page.negativeEdge);
    EXPECT_TRUE(page.retrigger);
    EXPECT_TRUE(page.secondEnable);
    EXPECT_EQ(page.delaySource, 0x100);
    // The low byte of polarity 0x0201 gives analog source 1 and the high part gives condition
    // 0x200.
    EXPECT_EQ(page.analogSource, 1);
    EXPECT_EQ(page.condition, 0x200);
    // The retrigger count of 0 is raised to 1 just like the post count.
    EXPECT_EQ(page.countAfterTrigger, 1); // 0 becomes 1
    EXPECT_EQ(page.secondCount, 5);
    EXPECT_EQ(page.retriggerCount, 1);
    EXPECT_FLOAT_EQ(page.level, 2.5F);
    EXPECT_FLOAT_EQ(page.levelLow, -1.5F);

    // The AO bits of the same word mean other things.
    values.trigFlags = 0x04 | 0x01 | 0x200 | 0x20 | 0x100 | 0x40 | 0x80;
    values.stopMode = 2;
    const E400TriggerPage ao = e400TriggerSetUp(values, aoWords(kE430));
    EXPECT_EQ(ao.mode, 4);
    EXPECT_EQ(ao.source, 1);
    EXPECT_TRUE(ao.negativeEdge);
    EXPECT_TRUE(ao.retrigger);
    EXPECT_TRUE(ao.secondEnable);
    EXPECT_EQ(ao.delaySource, 0x40);
    EXPECT_EQ(ao.delay2Source, 0x80);
    EXPECT_EQ(ao.stopMode, 2);
}

TEST(E400TriggerPage, OkWithoutChangesGivesBackWhatWentInPerOperationAndCardGroup) {
    // Simultaneous card, AI post trigger with retrigger on channel 2 of the analog trigger.
    E400TriggerValues simultaneous;
    // Source 1 with retrigger 0x80 and a count of 7. Polarity 0x300|4 selects High_Hysteresis on
    // code 4.
    simultaneous.trigFlags = 0x01 | 0x80;
    simultaneous.reTrigCount = 7;
    simultaneous.trigPolarity = 0x300 | 4;
    simultaneous.level = 2.5F;
    simultaneous.levelLow = -1.5F;
    EXPECT_EQ(roundTrip(simultaneous, aiWords(kE410)), simultaneous);

    // Ordinary card, AI middle trigger with the M counter, delay counted in samples.
    E400TriggerValues middle;
    middle.conversionWord = 8;
    middle.trigFlags = 24 | 2 | 0x1000 | 0x400 | 0x100;
    middle.postCount = 200;
    middle.mCount = 100;
    EXPECT_EQ(roundTrip(middle, aiWords(kE445, 8)), middle);

    // E460, AI delay trigger: the delay counter source GPTC0 in the conversion word.
    E400TriggerValues e460;
    e460.conversionWord = 12 | 0x20;
    e460.trigFlags = 8 | 3 | 0x80;
    e460.postCount = 50;
    e460.reTrigCount = 2;
    EXPECT_EQ(roundTrip(e460, aiWords(kE400CardE460, 12)), e460);
    // On the E460 the delay source is read from conversion bits 0x20, not from the flags.
    EXPECT_EQ(e400TriggerSetUp(e460, aiWords(kE400CardE460, 12)).delaySource, 0x20);

    // Ordinary card, AO delay trigger with delay 2, both delays counted in update intervals.
    E400TriggerValues ao;
    ao.conversionWord = 2;
    ao.trigFlags = 4 | 2 | 0x20 | 0x100 | 0x200 | 0x40 | 0x80;
    ao.postCount = 10;
    ao.mCount = 20;
    ao.reTrigCount = 30;
    ao.stopMode = 2;
    EXPECT_EQ(roundTrip(ao, aoWords(kE430, 2)), ao);

    // E465, AO delay trigger from the analog trigger: AFI0 delay, GPTC1 break delay.
    E400TriggerValues e465;
    e465.conversionWord = 0x02 | 0x10 | 0xC0;
    e465.trigFlags = 4 | 1 | 0x100;
    e465.trigPolarity = 0x100 | 1;
    e465.level = 3.0F;
    e465.levelLow = 1.0F;
    e465.postCount = 9;
    e465.mCount = 8;
    e465.stopMode = 1;
    EXPECT_EQ(roundTrip(e465, aoWords(kE400CardE465, 2)), e465);
    // On the E465 both sources come from the conversion word: the delay from 0x10 and the break
    // delay from 0xC0.
    const E400TriggerPage page = e400TriggerSetUp(e465, aoWords(kE400CardE465, 2));
    EXPECT_EQ(page.delaySource, 0x10);
    EXPECT_EQ(page.delay2Source, 0xC0);
}

TEST(E400TriggerPage, OnTheE460AndE465TheDelaySourcesTravelInTheConversionWordOnly) {
    E400TriggerValues values;
    values.conversionWord = 0x0C | 0x30; // AFI1 conversion, GPTC1 delay
    values.trigFlags = 8;
    const SheetWords ai = aiWords(kE400CardE460, 0x0C);
    E400TriggerPage page = e400TriggerSetUp(values, ai);
    page.delaySource = 0x10;
    // Result writes over a copy, so the unchanged conversion source bits can be seen to survive.
    E400TriggerValues result = values;
    e400TriggerResult(page, ai, result);
    EXPECT_EQ(result.conversionWord, 0x0C | 0x10); // the source bits stay, the delay bits change
    EXPECT_EQ(result.trigFlags, 8);                // no delay unit in the flags

    // AO: the trigger delay and the break delay are replaced, the write source stays.
    values.conversionWord = 0x02 | 0x30 | 0x40;
    values.trigFlags = 4 | 0x100;
    const SheetWords ao = aoWords(kE400CardE465, 0x02);
    page = e400TriggerSetUp(values, ao);
    page.delaySource = 0x20;
    page.delay2Source = 0x80;
    result = values;
    e400TriggerResult(page, ao, result);
    // The old 0x30 and 0x40 give way to 0x20 and 0x80, while the write source 0x02 and the flags
    // 4|0x100 stay.
    EXPECT_EQ(result.conversionWord, 0x02 | 0x20 | 0x80);
    EXPECT_EQ(result.trigFlags, 4 | 0x100);

    // Other cards return the conversion word as it came and keep the units in the flags.
    values.conversionWord = 0x02;
    values.trigFlags = 4;
    const SheetWords ordinary = aoWords(kE430, 0x02);
    page = e400TriggerSetUp(values, ordinary);
    page.delaySource = 0x40;
    page.delay2Source = 0x80;
    result = values;
    e400TriggerResult(page, ordinary, result);
    EXPECT_EQ(result.conversionWord, 0x02);
    // On other cards the delay units land in the flags as 0x40 and 0x80.
    EXPECT_EQ(result.trigFlags, 4 | 0x40 | 0x80);
}

TEST(E400TriggerPage, CountsOfZeroComeBackAsOneAndModesReturnOnlyTheCountsTheyUse) {
    E400TriggerValues middle;
    // Middle mode 24 with M enable 0x400: both stored counts of 0 come back as 1.
    middle.trigFlags = 24 | 0x400;
    EXPECT_EQ(roundTrip(middle, aiWords(kE430)).postCount, 1);
    EXPECT_EQ(roundTrip(middle, aiWords(kE430)).mCount, 1);

    E400TriggerValues post;
    // AO post with retrigger 0x20 returns a retrigger count of 1. Its delay and delay-2 counts are
    // 0.
    post.trigFlags = 0x20;
    const E400TriggerValues aoPost = roundTrip(post, aoWords(kE430));
    EXPECT_EQ(aoPost.reTrigCount, 1);
    EXPECT_EQ(aoPost.postCount, 0); // post mode has no delay
    EXPECT_EQ(aoPost.mCount, 0);    // delay 2 is off

    // AI pre-trigger: post count and retrigger count are 0 whatever the page holds.
    E400TriggerValues pre;
    pre.trigFlags = 16 | 0x80 | 0x400;
    pre.postCount = 40;
    pre.mCount = 6;
    pre.reTrigCount = 5;
    const E400TriggerValues preResult = roundTrip(pre, aiWords(kE430));
    EXPECT_EQ(preResult.postCount, 0);
    EXPECT_EQ(preResult.reTrigCount, 0);
    EXPECT_EQ(preResult.mCount, 6);
    // Pre mode drops the retrigger bit 0x80 but keeps the M enable 0x400 and its count of 6.
    EXPECT_EQ(preResult.trigFlags, 16 | 0x400);

    // AI post trigger: the M counter belongs to pre and middle trigger only.
    E400TriggerValues aiPost;
    aiPost.trigFlags = 0x400 | 0x80;
    aiPost.mCount = 9;
    aiPost.reTrigCount = 4;
    const E400TriggerValues aiPostResult = roundTrip(aiPost, aiWords(kE430));
    // Post mode drops M enable 0x400 and its count, but keeps retrigger 0x80 and its count of 4.
    EXPECT_EQ(aiPostResult.trigFlags, 0x80);
    EXPECT_EQ(aiPostResult.mCount, 0);
    EXPECT_EQ(aiPostResult.reTrigCount, 4);
}

TEST(E400TriggerPage, ANonAnalogSourceLeavesTheCallersPolarityAndLevels) {
    E400TriggerValues values;
    values.trigFlags = 2;
    values.trigPolarity = 0x400 | 6;
    values.level = 4.0F;
    values.levelLow = 3.0F;
    const SheetWords words = aiWords(kE410);
    E400TriggerPage page = e400TriggerSetUp(values, words);
    // With source 2, the page's analog fields are changed but must not reach the result.
    page.analogSource = 1;
    page.condition = 0x100;
    page.level = 9.0F;
    page.levelLow = -9.0F;
    E400TriggerValues result = values;
    e400TriggerResult(page, words, result);
    EXPECT_EQ(result.trigPolarity, 0x400 | 6);
    EXPECT_FLOAT_EQ(result.level, 4.0F);
    EXPECT_FLOAT_EQ(result.levelLow, 3.0F);

    // Switching to source 1 writes the analog source into the low byte and the condition above it,
    // giving 0x100|1. The levels then come from the page, and the flags hold only source 1.
    page.source = 1;
    e400TriggerResult(page, words, result);
    EXPECT_EQ(result.trigPolarity, 0x100 | 1);
    EXPECT_FLOAT_EQ(result.level, 9.0F);
    EXPECT_FLOAT_EQ(result.levelLow, -9.0F);
    EXPECT_EQ(result.trigFlags, 1);
}

TEST(E400TriggerPage, AnAfiConversionSourceAllowsPostTriggerOnlyJudgedByItsSourceBits) {
    E400TriggerValues delay;
    delay.trigFlags = 8;
    delay.postCount = 30;
    // AI: source 4 is AFI0, also when the E460 word carries a delay counter source beside it.
    for (const std::uint16_t conversion : {0x04, 0x34, 0x14 | kDoubleBuffer}) {
        const SheetWords words = aiWords(kE400CardE460, conversion);
        // For each word the mode is forced from delay 8 to post 0 and the mode list is disabled.
        // The delay count then comes back as 0, because post mode has none.
        EXPECT_TRUE(e400PostOnly(words)) << conversion;
        const E400TriggerPage page = e400TriggerSetUp(delay, words);
        EXPECT_EQ(page.mode, 0) << conversion;
        EXPECT_FALSE(e400TriggerControls(page, words).triggerMode) << conversion;
        EXPECT_EQ(roundTrip(delay, words).postCount, 0) << conversion;
    }
    // Source bits other than 4, or counter bits alone, leave the mode free.
    for (const std::uint16_t conversion : {0x00, 0x08, 0x0C, 0x30, 0x10})
        EXPECT_FALSE(e400PostOnly(aiWords(kE400CardE460, conversion))) << conversion;
    // An ordinary card with conversion 8 keeps the mode list enabled.
    EXPECT_TRUE(
        e400TriggerControls(e400TriggerSetUp(delay, aiWords(kE430, 8)), aiWords(kE430, 8)).triggerMode);

    // AO: source bits 0 to 1 equal to 1.
    for (const std::uint16_t conversion : {0x01, 0x51, 0xC1 | kDoubleBuffer})
        EXPECT_TRUE(e400PostOnly(aoWords(kE400CardE465, conversion))) << conversion;
    for (const std::uint16_t conversion : {0x00, 0x02, 0x10, 0x40})
        EXPECT_FALSE(e400PostOnly(aoWords(kE400CardE465, conversion))) << conversion;
    E400TriggerValues aoDelay;
    aoDelay.trigFlags = 4;
    // AO source 1 on an ordinary card also forces delay mode 4 back to post.
    EXPECT_EQ(e400TriggerSetUp(aoDelay, aoWords(kE430, 1)).mode, 0);
}

TEST(E400TriggerPage, DoubleBufferingClearsTheRetriggerWhereTheModeOffersIt) {
    E400TriggerValues values;
    values.trigFlags = 0x80;
    values.reTrigCount = 5;
    // Double buffering in AI post mode unchecks the retrigger, disables both its controls, and
    // drops flag 0x80 and the count from the result.
    const SheetWords buffered = aiWords(kE430, kDoubleBuffer);
    E400TriggerPage page = e400TriggerSetUp(values, buffered);
    EXPECT_FALSE(page.retrigger);
    const E400TriggerControls post = e400TriggerControls(page, buffered);
    EXPECT_FALSE(post.retrigger);
    EXPECT_FALSE(post.retriggerNumber);
    EXPECT_EQ(roundTrip(values, buffered).trigFlags, 0);
    EXPECT_EQ(roundTrip(values, buffered).reTrigCount, 0);

    // Pre-trigger only disables the box; middle trigger also clears it.
    page.retrigger = true;
    page.mode = 16;
    // e400TriggerSettle applies the mode rule to a page already set up, as a mode change would.
    e400TriggerSettle(page, buffered);
    EXPECT_TRUE(page.retrigger);
    page.mode = 24;
    e400TriggerSettle(page, buffered);
    EXPECT_FALSE(page.retrigger);

    // The same clearing happens for AO post with retrigger 0x20, but only when the double-buffer
    // bit is present.
    values.trigFlags = 4 | 0x20;
    const SheetWords aoBuffered = aoWords(kE430, kDoubleBuffer);
    EXPECT_FALSE(e400TriggerSetUp(values, aoBuffered).retrigger);
    EXPECT_TRUE(e400TriggerSetUp(values, aoWords(kE430)).retrigger);
}

// One table row. The expected struct is compared as a whole, so its braces follow the field order
// of E400TriggerControls.
struct RefreshRow {
    SheetWords words;
    std::uint16_t mode;
    E400TriggerControls expected;
};

TEST(E400TriggerPage, RefreshTableByOperationAndMode) {
    // Software trigger, "Enable re-trigger" and the second enable both checked.
    constexpr std::string_view nScans = "N scans after trigger :";
    constexpr std::string_view delayCounter = "Delay counter :";
    constexpr std::string_view delaySource = "Delay source";
    constexpr std::string_view counterSource = "Trigger Delay Counter Source";
    const std::vector<RefreshRow> rows = {
        {aiWords(kE430),
         0,
         {true, true, false, false, true, false, false, false, false, false, false, false, nScans, "M_enable",
          "M scans before trigger :", delaySource}},
        {aiWords(kE430),
         8,
         {true, true, false, true, true, false, true, false, false, false, false, false, delayCounter,
          "M_enable", "M scans before trigger :", delaySource}},
        {aiWords(kE430),
         16,
         {true, false, true, false, false, true, false, false, false, false, false, false, nScans, "M_enable",
          "M scans before trigger :", delaySource}},
        {aiWords(kE430),
         24,
         {true, false, true, true, false, true, false, false, false, false, false, false, nScans, "M_enable",
          "M scans before trigger :", delaySource}},
        {aiWords(kE400CardE460),
         8,
         {true, true, false, true, true, false, true, true, false, false, false, false, delayCounter,
          "M_enable", "M scans before trigger :", counterSource}},
        {aoWords(kE430),
         0,
         {true, true, true, false, true, true, false, false, false, false, true, true, nScans, "Dly2_enable",
          "Dly2_Counter :", delaySource}},
        {aoWords(kE400CardE465),
         4,
         {true, true, true, true, true, true, true, true, false, false, true, true, delayCounter,
          "Dly2_enable", "Dly2_Counter :", counterSource}},
    };
    // Each row starts from a default page with only the mode set and both boxes checked. Rows
    // therefore differ only by operation, card and mode, and a failure names all three.
    for (const RefreshRow& row : rows) {
        E400TriggerPage page;
        page.mode = row.mode;
        page.retrigger = true;
        page.secondEnable = true;
        EXPECT_EQ(e400TriggerControls(page, row.words), row.expected)
            << "operation " << row.words.operation() << " card " << row.words.cardIndex << " mode "
            << row.mode;
    }

    // Unchecked boxes take their edits (and the AO delay-2 source list) with them.
    E400TriggerPage unchecked;
    unchecked.mode = 4;
    const E400TriggerControls ao = e400TriggerControls(unchecked, aoWords(kE430));
    EXPECT_FALSE(ao.retriggerNumber);
    EXPECT_FALSE(ao.secondCount);
    EXPECT_FALSE(ao.delay2SourceShown);
    // The second enable box itself stays enabled even when unchecked.
    EXPECT_TRUE(ao.secondEnable);

    // The source picks the edge radios or the analog-trigger group.
    E400TriggerPage external;
    // Source 2 shows the edge radios. Source 1 shows the analog group instead.
    external.source = 2;
    EXPECT_TRUE(e400TriggerControls(external, aiWords(kE430)).edgeRadios);
    EXPECT_FALSE(e400TriggerControls(external, aiWords(kE430)).analogGroup);
    E400TriggerPage analog;
    analog.source = 1;
    EXPECT_FALSE(e400TriggerControls(analog, aiWords(kE430)).edgeRadios);
    EXPECT_TRUE(e400TriggerControls(analog, aiWords(kE430)).analogGroup);
}

TEST(E400TriggerPage, ListEntriesPerOperationAndCard) {
    using Texts = std::vector<std::string>;
    using Codes = std::vector<std::uint16_t>;
    const auto modes = [](const SheetWords& words) { return e400ListEntries(E400List::TriggerMode, words); };
    EXPECT_EQ(texts(modes(aiWords(kE430))),
              (Texts{"Post trigger", "Delay trigger", "Pre-trigger", "Middle trigger"}));
    // AI modes have codes 0, 8, 16 and 24. An E465 offers only two modes even for AI, and AO uses
    // codes 0 and 4.
    EXPECT_EQ(codes(modes(aiWords(kE430))), (Codes{0, 8, 16, 24}));
    EXPECT_EQ(texts(modes(aiWords(kE400CardE465))), (Texts{"Post trigger", "Delay trigger"}));
    EXPECT_EQ(texts(modes(aoWords(kE430))), (Texts{"Post trigger", "Delay trigger"}));
    EXPECT_EQ(codes(modes(aoWords(kE430))), (Codes{0, 4}));

    EXPECT_EQ(codes(e400ListEntries(E400List::TriggerSource, aiWords(kE430))), (Codes{0, 1, 2, 3}));

    const auto analog = [](std::uint16_t card) {
        return e400ListEntries(E400List::AnalogSource, aiWords(card));
    };
    // The simultaneous E425 lists four channels with even codes, plus EXTATRIG at 1. An ordinary
    // card offers only ADCATRIG 0 and EXTATRIG 1.
    EXPECT_EQ(texts(analog(kE425)), (Texts{"CH0", "CH1", "CH2", "CH3", "EXTATRIG"}));
    EXPECT_EQ(codes(analog(kE425)), (Codes{0, 2, 4, 6, 1}));
    EXPECT_EQ(texts(analog(kE430)), (Texts{"ADCATRIG", "EXTATRIG"}));
    EXPECT_EQ(codes(analog(kE430)), (Codes{0, 1}));

    const auto conditions = e400ListEntries(E400List::Condition, aiWords(kE430));
    // "Above_High_Level " keeps its trailing space, and the sheet tests choose it by that exact
    // text.
    EXPECT_EQ(texts(conditions), (Texts{"Below_Low_level", "Above_High_Level ", "Inside_Region",
                                        "High_Hysteresis", "Low_Hysteresis"}));
    EXPECT_EQ(codes(conditions), (Codes{0, 0x100, 0x200, 0x300, 0x400}));

    const auto counters = e400ListEntries(E400List::CounterSource, aiWords(kE400CardE460));
    // The counter source codes step by 0x10 within bits 0x30. The break delay codes step by 0x40
    // within 0xC0.
    EXPECT_EQ(texts(counters), (Texts{"Internal Timer", "AFI0", "GPTC0_OUT", "GPTC1_OUT"}));
    EXPECT_EQ(codes(counters), (Codes{0x00, 0x10, 0x20, 0x30}));

    const auto breakDelay = e400ListEntries(E400List::Delay2Source, aoWords(kE400CardE465));
    EXPECT_EQ(texts(breakDelay), (Texts{"Internal timer", "AFI0", "GPTC0_OUT", "GPTC1_OUT"}));
    EXPECT_EQ(codes(breakDelay), (Codes{0x00, 0x40, 0x80, 0xC0}));
    const auto units = e400ListEntries(E400List::Delay2Source, aoWords(kE430));
    // On an ordinary card the Dly2 list holds delay units: time base 0x00 and samples 0x80.
    EXPECT_EQ(texts(units), (Texts{"In time base", "In samples"}));
    EXPECT_EQ(codes(units), (Codes{0x00, 0x80}));

    const auto stops = e400ListEntries(E400List::StopMode, aoWords(kE430));
    EXPECT_EQ(texts(stops), (Texts{"TerminateImmediate", "TerminateUC", "TerminateIC"}));
    EXPECT_EQ(codes(stops), (Codes{0, 1, 2}));

    // e400EntryOf gives the index of a code in a list: code 6 is CH3 at index 3 on the E425, and
    // -1 where the code is absent.
    EXPECT_EQ(e400EntryOf(analog(kE425), 6), 3);
    EXPECT_EQ(e400EntryOf(analog(kE430), 6), -1);
    // The delay-in-samples bit depends on the operation: 0x100 for AI and 0x40 for AO.
    EXPECT_EQ(e400DelayInSamples(aiWords(kE430)), 0x100);
    EXPECT_EQ(e400DelayInSamples(aoWords(kE430)), 0x40);
}

TEST(E400TriggerEdits, CountsRefuseZeroAndStopAt65535) {
    const CheckedValue<std::uint16_t> zero = checkedCount("0", kE400CountRule);
    EXPECT_EQ(zero.value, 1);
    EXPECT_TRUE(zero.corrected);
    EXPECT_EQ(zero.shownText, "1");
    const CheckedValue<std::uint16_t> large = checkedCount("70000", kE400CountRule);
    EXPECT_EQ(large.value, 65535);
    EXPECT_TRUE(large.corrected);
    EXPECT_EQ(large.shownText, "65535");
    const CheckedValue<std::uint16_t> longText = checkedCount("123456", kE400CountRule);
    EXPECT_EQ(longText.value, 65535);
    EXPECT_EQ(longText.shownText, "65535");
    const CheckedValue<std::uint16_t> typed = checkedCount("4096", kE400CountRule);
    EXPECT_EQ(typed.value, 4096);
    EXPECT_FALSE(typed.corrected);
    // An accepted value leaves shownText empty, so the edit keeps the text as typed. An empty text
    // is not corrected either.
    EXPECT_FALSE(typed.shownText);
    EXPECT_FALSE(checkedCount("", kE400CountRule).corrected);
}

TEST(E400TriggerEdits, LevelsStayBetweenTheirBoundsAndEachOther) {
    // While typing, an empty text or a lone minus waits for the number.
    for (const char* text : {"", "-"}) {
        // The arguments are text, current level, lower bound, upper bound and whether the user is
        // still typing.
        const CheckedLevel waiting = checkedE400Level(text, 2.0F, -1.0F, kE400LevelUpper, true);
        EXPECT_FLOAT_EQ(waiting.value, 2.0F) << text;
        EXPECT_FALSE(waiting.corrected) << text;
        EXPECT_FALSE(waiting.shownText) << text;
    }
    // When the edit is left they read 0, which must still respect the bounds.
    EXPECT_FLOAT_EQ(checkedE400Level("-", 2.0F, -1.0F, kE400LevelUpper, false).value, 0.0F);
    // The empty text reads 0, which is below the low level 1, so it is raised to 1.000.
    const CheckedLevel emptyHigh = checkedE400Level("", 2.0F, 1.0F, kE400LevelUpper, false);
    EXPECT_FLOAT_EQ(emptyHigh.value, 1.0F);
    EXPECT_EQ(emptyHigh.shownText, "1.000");

    // High level: not below the low level, not above +10.
    const CheckedLevel high = checkedE400Level("12", 2.0F, -1.0F, kE400LevelUpper, true);
    EXPECT_FLOAT_EQ(high.value, 10.0F);
    EXPECT_TRUE(high.corrected);
    EXPECT_TRUE(high.selectsText);
    EXPECT_EQ(high.shownText, "10.000");
    // A high level of -3 is below the low level -1 and is raised to it.
    EXPECT_EQ(checkedE400Level("-3", 2.0F, -1.0F, kE400LevelUpper, true).shownText, "-1.000");
    // Low level: not below -10, not above the high level.
    EXPECT_EQ(checkedE400Level("-12", 0.0F, kE400LevelLower, 2.0F, true).shownText, "-10.000");
    EXPECT_EQ(checkedE400Level("5", 0.0F, kE400LevelLower, 2.0F, true).shownText, "2.000");

    // A level inside both bounds passes with no shownText.
    const CheckedLevel inside = checkedE400Level("-0.25", 0.0F, kE400LevelLower, 2.0F, true);
    EXPECT_FLOAT_EQ(inside.value, -0.25F);
    EXPECT_FALSE(inside.corrected);
    EXPECT_FALSE(inside.shownText);

    // A text that is no number gives back the current level, without selecting it.
    for (const char* text : {"1a", "1-", "--1", "+1"}) {
        // Even "+1" is refused. Each refused text shows the current level with three decimals.
        const CheckedLevel refused = checkedE400Level(text, 1.5F, kE400LevelLower, 2.0F, true);
        EXPECT_FLOAT_EQ(refused.value, 1.5F) << text;
        EXPECT_TRUE(refused.corrected) << text;
        EXPECT_FALSE(refused.selectsText) << text;
        EXPECT_EQ(refused.shownText, "1.500") << text;
    }
}

} // namespace
} // namespace doz::cardpages
