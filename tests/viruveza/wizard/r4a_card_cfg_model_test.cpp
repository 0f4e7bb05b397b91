/*
 * Tests the page model that configures continuous and single-point operations on E400 cards. Each
 * test enters the model for a card and operation, then drives its edits, the AD and DA channel
 * dialog models and the advanced trigger values. It checks the field texts, the enabled and
 * visible states control() reports, the Finish step and the record complete() fills. Edits return
 * an EditOutcome: corrected when the model changed the value, restored when it put the old text
 * back. Two finished records also go through the E400 generator and must equal hand-written golden
 * files.
 */
#include "viruveza/wizard/r4a_card_cfg_model.h"

#include "page_model_checks.h"
#include "viruveza/generators/card_tables.h"
#include "viruveza/wizard/card_choices.h"
#include "viruveza/wizard/dialog_numbers.h"
#include "viruveza/wizard/e400_cards.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace doz::wizard {
namespace {

namespace card = generators::e400_card;
using Model = R4aCardCfgModel;
using pagetest::finishPage;
using pagetest::golden;

constexpr std::uint16_t kSinglePointAi = 0;
constexpr std::uint16_t kContinuousAi = 1;
constexpr std::uint16_t kContinuousAo = 3;
// Positions in the E400 card choice list, used alongside kDaqE460 and kDaqE465 from card_choices.
constexpr int kDaqE410 = 0;
constexpr int kDaqE420 = 2;
constexpr int kDaqE430 = 4;
constexpr int kDaqE445 = 7;

// Enters with the sheet's change flag set, so each test starts from the card's defaults for that
// operation.
Model enteredPage(int cardIndex, std::uint16_t operation) {
    Model page;
    page.enter({kE400Line, cardIndex, operation, true});
    return page;
}

// Copies the views into strings so EXPECT_EQ can compare and print them.
std::vector<std::string> names(const std::vector<std::string_view>& entries) {
    return {entries.begin(), entries.end()};
}

bool enabled(const Model& page, FieldId field) {
    return page.control(field).enabled;
}

// Enables `channels` (and no other) in the AD dialog of a multi-channel page.
void enableChannels(Model& page, const std::vector<int>& channels) {
    // Row 0 is selected and disabled first to clear the channel enabled by default, so only the
    // listed channels end up on; an empty list leaves none.
    AdChannelModel dialog = page.adChannelSettings();
    dialog.selectRow(0);
    dialog.setEnabled(0);
    for (int channel : channels) {
        dialog.selectRow(channel);
        dialog.setEnabled(1);
    }
    // The page changes only when the dialog is handed back, and this step may also raise the scan
    // interval.
    page.takeAdChannelSettings(dialog);
}

// The record a Continuous AI page fills with nothing changed but what the test sets after.
generators::DeviceSetup continuousAiRecord(std::uint16_t cardType, std::uint32_t interval) {
    // Starting from InitialDeviceSetup makes the memcmp compare every field not set here at its
    // initial value.
    generators::DeviceSetup r = generators::InitialDeviceSetup();
    r.operation = kContinuousAi;
    r.cardType = cardType;
    r.channelCount = 1;
    r.syncMode = 1;
    r.scanCount = 1000;
    r.scanInterval = interval;
    r.sampleInterval = interval;
    r.outputMode = 1;
    // The rate is 40000000 divided by the scan interval: 40000000 / 120 in the full record test,
    // and 40000000 / 400 = 100000 in the scan interval test.
    r.sampleRate = 40000000.0 / interval;
    r.aiChannels[0].enabled = 1;
    return r;
}

TEST(R4aCardCfgModel, EachOperationStartsWithItsCardsDefaultsAndControls) {
    Model ai = enteredPage(kDaqE430, kContinuousAi);
    EXPECT_EQ(ai.cardName(), "DAQ-E430");
    EXPECT_EQ(ai.text(Model::CardIndex), "0");
    EXPECT_EQ(ai.text(Model::Channel), "0");
    EXPECT_EQ(ai.text(Model::ScanCount), "1000");
    // The E430 starts both intervals at 40; the E460 starts its scan interval at 100 and the E410
    // at 80.
    EXPECT_EQ(ai.text(Model::SampleInterval), "40");
    EXPECT_EQ(ai.text(Model::ScanInterval), "40");
    EXPECT_EQ(ai.text(Model::DataFile), "DE430d");
    EXPECT_EQ(ai.syncCaption(), "Sync Mode");
    EXPECT_EQ(names(ai.conversionSourceNames()), (std::vector<std::string>{"Timer Pacer", "AFI0", "SSI"}));
    EXPECT_TRUE(ai.sync());
    EXPECT_TRUE(ai.autoReset());
    EXPECT_FALSE(ai.doubleBuffer());
    // Iteration belongs to continuous output, so it is hidden for input.
    EXPECT_FALSE(ai.control(Model::Iteration).visible);
    for (FieldId field : {Model::SampleInterval, Model::ScanInterval, Model::ScanCount, Model::Clock,
                          Model::ConversionSource, Model::Advanced, Model::DoubleBuffer, Model::Sync,
                          Model::AutoReset, Model::ToBuffer, Model::ToFile})
        EXPECT_TRUE(enabled(ai, field)) << field;
    EXPECT_FALSE(enabled(ai, Model::DataFile)) << "enabled only with \"Data to a file\"";
    // Inputs run 0 to 63 on the E430, while the E460 output below runs 0 to 3.
    EXPECT_EQ(ai.maxChannel(), 63);

    Model e460 = enteredPage(kDaqE460, kContinuousAi);
    EXPECT_EQ(names(e460.conversionSourceNames()),
              (std::vector<std::string>{"Timer Pacer", "AFI0", "SSI", "AFI1"}));
    EXPECT_EQ(e460.text(Model::ScanInterval), "100");

    Model ao = enteredPage(kDaqE460, kContinuousAo);
    // For output the Sync box is captioned Definite, and the second conversion source is AFI0 on
    // the E460 but AFI1 on the E430.
    EXPECT_EQ(ao.syncCaption(), "Definite");
    EXPECT_EQ(names(ao.conversionSourceNames()), (std::vector<std::string>{"Timer Pacer", "AFI0", "SSI"}));
    EXPECT_FALSE(ao.autoReset()) << "the E460 output resets no buffer";
    EXPECT_FALSE(enabled(ao, Model::AutoReset));
    EXPECT_EQ(ao.text(Model::SampleInterval), "40");
    EXPECT_EQ(ao.text(Model::ScanInterval), "40");
    EXPECT_TRUE(ao.control(Model::Iteration).visible);
    EXPECT_TRUE(enabled(ao, Model::Iteration));
    EXPECT_FALSE(enabled(ao, Model::SampleInterval)) << "it follows the scan interval";
    EXPECT_FALSE(enabled(ao, Model::ToBuffer));
    EXPECT_FALSE(enabled(ao, Model::ToFile));
    EXPECT_EQ(ao.maxChannel(), 3);

    Model e430Ao = enteredPage(kDaqE430, kContinuousAo);
    EXPECT_EQ(names(e430Ao.conversionSourceNames()),
              (std::vector<std::string>{"Timer Pacer", "AFI1", "SSI"}));
    EXPECT_TRUE(e430Ao.autoReset());

    // Single-point input disables all timing, buffering and destination controls, leaving the
    // channel and the data format.
    Model single = enteredPage(kDaqE410, kSinglePointAi);
    for (FieldId field : {Model::Sync, Model::SampleInterval, Model::ScanInterval, Model::ScanCount,
                          Model::Clock, Model::ConversionSource, Model::Advanced, Model::DoubleBuffer,
                          Model::AutoReset, Model::ToBuffer, Model::ToFile})
        EXPECT_FALSE(enabled(single, field)) << field;
    EXPECT_TRUE(enabled(single, Model::Channel));
    EXPECT_TRUE(enabled(single, Model::DataFormat));
}

TEST(R4aCardCfgModel, ScanIntervalMakesRoomForEveryEnabledChannelOfAScan) {
    Model page = enteredPage(kDaqE430, kContinuousAi);
    page.setMultiChannel(true);
    EXPECT_FALSE(enabled(page, Model::Channel));
    // With four channels on, the scan interval must be at least four sample intervals.
    enableChannels(page, {0, 1, 2, 3});
    EXPECT_FALSE(page.setScanInterval("300").corrected);
    EXPECT_FALSE(page.setSampleInterval("10").corrected) << "4 x 10 fits in 300";
    // 4 x 100 = 400 is over the scan interval of 300, so the scan interval is raised to 400 and
    // the outcome reports the change.
    const EditOutcome raised = page.setSampleInterval("100");
    EXPECT_TRUE(raised.corrected) << "4 x 100 does not";
    EXPECT_EQ(page.text(Model::ScanInterval), "400");

    EXPECT_FALSE(page.setScanInterval("300").corrected) << "the scan interval is checked at Finish";
    // Lowering the scan interval was accepted while typing, so here Finish refuses 300 against 4 x
    // 100 and focuses the scan interval.
    const FinishStep step = page.finish();
    EXPECT_EQ(step.kind, FinishStep::Kind::Stay);
    EXPECT_EQ(step.message, "Scan_interval has to be >= Sampling_interval*channelCount");
    EXPECT_EQ(step.focus, Model::ScanInterval);

    EXPECT_FALSE(page.setScanInterval("400").corrected);
    finishPage(page);
    // 40000000 / 400 = 100000; multi-channel mode records channelCount 0.
    EXPECT_EQ(page.record().sampleRate, 100000.0);
    EXPECT_EQ(page.record().channelCount, 0);

    // Enabling more channels in the dialog raises the scan interval at once.
    enableChannels(page, {0, 1, 2, 3, 4, 5});
    EXPECT_EQ(page.text(Model::ScanInterval), "600");
}

TEST(R4aCardCfgModel, SimultaneousCardsAndOutputsFollowTheScanInterval) {
    // On the E410 the sample interval copies every scan interval edit, so three channels at 250
    // still pass Finish.
    Model e410 = enteredPage(kDaqE410, kContinuousAi);
    EXPECT_EQ(e410.text(Model::ScanInterval), "80");
    e410.setMultiChannel(true);
    enableChannels(e410, {0, 1, 2});
    e410.setScanInterval("250");
    EXPECT_EQ(e410.text(Model::SampleInterval), "250");
    EXPECT_EQ(e410.sampleInterval(), 250u);
    EXPECT_EQ(e410.finish().kind, FinishStep::Kind::Proceed)
        << "a simultaneous card converts all its channels at once";

    Model ao = enteredPage(kDaqE430, kContinuousAo);
    ao.setScanInterval("800");
    EXPECT_EQ(ao.text(Model::SampleInterval), "800");

    Model scanning = enteredPage(kDaqE430, kContinuousAi);
    scanning.setScanInterval("800");
    EXPECT_EQ(scanning.text(Model::SampleInterval), "40") << "a scanning card keeps its sample interval";
}

TEST(R4aCardCfgModel, LongNumbersAreComparedBeforeTheyAreNarrowed) {
    Model page = enteredPage(kDaqE445, kContinuousAi);
    page.setMultiChannel(true);
    // Enables all 96 inputs of the E445.
    std::vector<int> all(96);
    for (int channel = 0; channel < 96; ++channel)
        all[static_cast<std::size_t>(channel)] = channel;
    enableChannels(page, all);
    // 96 x 100000000 passes 32 bits: the scan interval takes the highest it can hold.
    EXPECT_TRUE(page.setSampleInterval("100000000").corrected);
    // 96 x 100000000 = 9600000000 is compared in full before narrowing, so the scan interval takes
    // 4294967295, the largest 32-bit value; that is still short of the product, which Finish
    // reports.
    EXPECT_EQ(page.text(Model::ScanInterval), "4294967295");
    EXPECT_EQ(page.finish().message, "Scan_interval has to be >= Sampling_interval*channelCount");

    // A value over 32 bits but within ten characters is clamped; an eleventh character is refused
    // and the previous text restored, for scan interval and scan count alike.
    EXPECT_TRUE(page.setScanInterval("9999999999").corrected);
    EXPECT_EQ(page.text(Model::ScanInterval), "4294967295");
    EXPECT_TRUE(page.setScanInterval("12345678901").restored) << "more than ten characters";
    EXPECT_EQ(page.text(Model::ScanInterval), "4294967295");
    EXPECT_TRUE(page.setScanCount("9999999999").corrected);
    EXPECT_EQ(page.text(Model::ScanCount), "4294967295");
    EXPECT_TRUE(page.setScanCount("99999999999").restored);
    EXPECT_FALSE(page.setScanCount("4294967295").corrected);

    Model ao = enteredPage(kDaqE430, kContinuousAo);
    EXPECT_TRUE(ao.setIteration("70000").corrected) << "the record keeps the iteration in 16 bits";
    EXPECT_EQ(ao.text(Model::Iteration), "65535");
    finishPage(ao);
    EXPECT_EQ(ao.record().burstCount, 65535);
}

TEST(R4aCardCfgModel, FinishRefusesWhatWouldWriteNoUsableFile) {
    // With both intervals 0 the scan interval is refused first, with a beep; once it is 40 the
    // zero sample interval is the next refusal.
    Model zero = enteredPage(kDaqE430, kContinuousAi);
    zero.setSampleInterval("0");
    zero.setScanInterval("0");
    FinishStep step = zero.finish();
    EXPECT_EQ(step.kind, FinishStep::Kind::Stay) << "an interval of 0 names no sample rate";
    EXPECT_TRUE(step.beep);
    EXPECT_EQ(step.focus, Model::ScanInterval);
    zero.setScanInterval("40");
    step = zero.finish();
    EXPECT_EQ(step.kind, FinishStep::Kind::Stay);
    EXPECT_EQ(step.focus, Model::SampleInterval);

    Model file = enteredPage(kDaqE430, kContinuousAi);
    // Destination 1 sends data to a file, which enables the file name field.
    file.setDestination(1);
    EXPECT_TRUE(enabled(file, Model::DataFile));
    file.setDataFile("");
    EXPECT_EQ(file.finish().message, "You must assign the File Name!");
    // 256 characters are refused with the too-long message; 255 are accepted and copied whole into
    // fileName.
    file.setDataFile(std::string(256, 'd'));
    step = file.finish();
    EXPECT_EQ(step.message, std::string(kFileNameTooLongMessage));
    EXPECT_EQ(step.focus, Model::DataFile);
    file.setDataFile(std::string(255, 'd'));
    finishPage(file);
    EXPECT_EQ(std::string(file.record().fileName), std::string(255, 'd'));

    Model none = enteredPage(kDaqE430, kContinuousAi);
    none.setMultiChannel(true);
    // With no channel on, Finish focuses the channel settings button.
    enableChannels(none, {});
    step = none.finish();
    EXPECT_EQ(step.kind, FinishStep::Kind::Stay) << "no channel enabled: nothing to acquire";
    EXPECT_EQ(step.focus, Model::ChannelsSetting);

    Model malformed = enteredPage(kDaqE430, kContinuousAi);
    // An empty scan count is not a number, so Finish asks for an integer at that field.
    malformed.setScanCount("");
    step = malformed.finish();
    EXPECT_EQ(step.message, "Please enter an integer.");
    EXPECT_EQ(step.focus, Model::ScanCount);

    Model refused = enteredPage(kDaqE430, kContinuousAi);
    refused.setScanInterval("0");
    const generators::DeviceSetup before = refused.record();
    EXPECT_EQ(refused.finish().kind, FinishStep::Kind::Stay);
    EXPECT_EQ(std::memcmp(&refused.record(), &before, sizeof before), 0) << "a refusal writes nothing";
}

TEST(R4aCardCfgModel, EditsCorrectTheirValues) {
    Model page = enteredPage(kDaqE420, kContinuousAi);
    // Card index 40 is clamped to 31, and input 9 to the E420's last input 3.
    EXPECT_TRUE(page.setCardIndex("40").corrected);
    EXPECT_EQ(page.text(Model::CardIndex), "31");
    EXPECT_TRUE(page.setChannel("9").corrected) << "the E420 has inputs 0 to 3";
    EXPECT_EQ(page.text(Model::Channel), "3");
    EXPECT_FALSE(page.setChannel("2").corrected);
    // In single-channel mode the AD dialog lists only the chosen channel.
    const AdChannelModel dialog = page.adChannelSettings();
    EXPECT_EQ(dialog.listedChannels(), std::vector<int>{2}) << "the chosen channel is the one enabled";
}

TEST(R4aCardCfgModel, ConversionSourceEditsOnlyItsBitsAndLocksTheTiming) {
    Model page = enteredPage(kDaqE460, kContinuousAi);
    cardpages::E400TriggerValues values;
    values.conversionWord = 0x30; // delay counted on GPTC1, set on the trigger page
    values.trigFlags = 0x08;      // delay trigger
    values.postCount = 50;
    page.takeAdvanced(values);
    // Source 3 is AFI1 in the E460 list; it ORs 0x0C into the conversion word, 0x30 becoming 0x3C,
    // and the sheet's clock code is those source bits alone, 12.
    page.selectConversionSource(3);
    EXPECT_EQ(page.advanced().conversionWord, 0x3C) << "AFI1 joins the delay counter source";
    EXPECT_EQ(page.conversionSourceSelection(), 3);
    EXPECT_EQ(page.sheetWords().clockCode, 12) << "the sheet is told the conversion source alone";
    EXPECT_EQ(page.sheetWords().lineAndOperation, 0x101);
    EXPECT_EQ(page.sheetWords().cardIndex, kDaqE460);
    for (FieldId field : {Model::SampleInterval, Model::ScanInterval, Model::Clock})
        EXPECT_FALSE(enabled(page, field)) << "an external conversion clock: " << field;
    EXPECT_TRUE(enabled(page, Model::Advanced));
    page.selectConversionSource(2);
    EXPECT_FALSE(enabled(page, Model::Advanced)) << "no trigger settings with SSI";
    // Back on the timer pacer the source bits clear, restoring 0x30, and the intervals are enabled
    // again.
    page.selectConversionSource(0);
    EXPECT_TRUE(enabled(page, Model::ScanInterval));
    EXPECT_EQ(page.advanced().conversionWord, 0x30);
    page.selectConversionSource(1);
    finishPage(page);
    // Source 1 sets source bits 4; the input record's trigSource holds those alone, without the
    // 0x30 delay bits.
    EXPECT_EQ(page.record().trigSource, 4) << "the AI writer reads the conversion source alone";
    EXPECT_EQ(page.record().trigFlags, 0x08);
    EXPECT_EQ(page.record().postCount, 50);

    Model ao = enteredPage(kDaqE460, kContinuousAo);
    cardpages::E400TriggerValues aoValues;
    aoValues.conversionWord = 0x90; // break delay on GPTC0, trigger delay on AFI0
    aoValues.stopMode = 2;
    ao.takeAdvanced(aoValues);
    // For output, source 1 gives clock code 1, and trigSource keeps the whole word: 0x90 with
    // source bit 1 gives 0x91, while stopMode 2 lands in terminator.
    ao.selectConversionSource(1);
    EXPECT_EQ(ao.sheetWords().clockCode, 1);
    finishPage(ao);
    EXPECT_EQ(ao.record().trigSource, 0x91) << "the output writer reads the delay sources too";
    EXPECT_EQ(ao.record().terminator, 2);
}

TEST(R4aCardCfgModel, PreAndMiddleTriggersLockTheScanCountAtEveryActivation) {
    Model page = enteredPage(kDaqE430, kContinuousAi);
    cardpages::E400TriggerValues middle;
    // With these flags the scan count is set to mCount + postCount, 100 + 200 = 300, and both scan
    // count and Sync are locked.
    middle.trigFlags = 0x18;
    middle.mCount = 100;
    middle.postCount = 200;
    page.takeAdvanced(middle);
    EXPECT_EQ(page.text(Model::ScanCount), "300");
    EXPECT_FALSE(enabled(page, Model::ScanCount));
    EXPECT_FALSE(enabled(page, Model::Sync));
    EXPECT_TRUE(page.sync()) << "the check state stays";

    page.enter({kE400Line, kDaqE430, kContinuousAi, false}); // Back, then Next with the same choice
    EXPECT_EQ(page.text(Model::ScanCount), "300");
    EXPECT_FALSE(enabled(page, Model::ScanCount));
    EXPECT_FALSE(enabled(page, Model::Sync));

    cardpages::E400TriggerValues pre;
    pre.trigFlags = 0x10;
    pre.mCount = 64;
    // With flags 0x10 the scan count follows mCount alone, 64, and stays locked.
    page.takeAdvanced(pre);
    EXPECT_EQ(page.text(Model::ScanCount), "64");

    // Empty trigger values unlock scan count and Sync again.
    page.takeAdvanced({});
    EXPECT_TRUE(enabled(page, Model::ScanCount));
    EXPECT_TRUE(enabled(page, Model::Sync));
}

TEST(R4aCardCfgModel, StartingOverForgetsTheChannelPatternAndTheTriggers) {
    Model page = enteredPage(kDaqE430, kContinuousAi);
    page.setMultiChannel(true);
    AdChannelModel dialog = page.adChannelSettings();
    dialog.selectRow(1);
    dialog.setEnabled(1);
    dialog.setApplyToAll(true);
    page.takeAdChannelSettings(dialog);
    cardpages::E400TriggerValues pre;
    pre.trigFlags = 0x10;
    pre.mCount = 10;
    page.takeAdvanced(pre);
    page.setScanInterval("900");

    // Another operation on the same card starts over even without the sheet's flag: single mode,
    // default count and interval, and no AD pattern or trigger flags.
    page.enter({kE400Line, kDaqE430, kContinuousAo, false});
    EXPECT_FALSE(page.multiChannel());
    EXPECT_EQ(page.text(Model::ScanCount), "1000");
    EXPECT_EQ(page.text(Model::ScanInterval), "40");
    // Multi-channel mode is set again so the empty pattern, cleared trigger flags and disabled
    // input 1 come from starting over and not from single mode.
    page.setMultiChannel(true);
    finishPage(page);
    EXPECT_EQ(page.record().channelPattern, 0);
    EXPECT_EQ(page.record().trigFlags, 0);
    EXPECT_EQ(page.record().aiChannels[1].enabled, 0u) << "a new operation starts with fresh tables";
}

TEST(R4aCardCfgModel, DoubleBufferAndSyncExcludeEachOther) {
    Model ao = enteredPage(kDaqE430, kContinuousAo);
    // Iteration 5 is typed first to show that double buffering resets it to 1 and records
    // burstCount 0.
    ao.setIteration("5");
    // Sync must be off before DoubleBuffer is enabled; Sync off is recorded as syncMode 2, as the
    // pre-trigger golden test also shows.
    ao.setSync(false);
    EXPECT_TRUE(enabled(ao, Model::DoubleBuffer));
    ao.setDoubleBuffer(true);
    EXPECT_EQ(ao.text(Model::Iteration), "1");
    EXPECT_FALSE(enabled(ao, Model::Sync));
    finishPage(ao);
    EXPECT_EQ(ao.record().syncMode, 2);
    EXPECT_EQ(ao.record().doubleBuffer, 1);
    EXPECT_EQ(ao.record().burstCount, 0) << "a double-buffered output runs until stopped";

    ao.setDoubleBuffer(false);
    EXPECT_TRUE(enabled(ao, Model::Sync));
    // Turning Sync on disables and clears double buffering.
    ao.setSync(true);
    EXPECT_FALSE(enabled(ao, Model::DoubleBuffer));
    EXPECT_FALSE(ao.doubleBuffer());
}

TEST(R4aCardCfgModel, ContinuousAiRecordFollowsEveryChoice) {
    Model page = enteredPage(kDaqE430, kContinuousAi);
    page.setCardIndex("2");
    page.setMultiChannel(true);
    enableChannels(page, {1, 2});
    page.setSampleInterval("50");
    page.setScanInterval("120");
    page.setScanCount("4000");
    page.selectClock(1);
    page.selectDataFormat(1);
    page.setDestination(1);
    page.setDataFile("capture.dat");
    cardpages::E400TriggerValues values;
    values.trigFlags = 0x1081; // analog source, retrigger, negative edge
    values.reTrigCount = 5;
    values.trigPolarity = 0x0201;
    values.level = 2.5F;
    values.levelLow = -1.0F;
    page.takeAdvanced(values);
    finishPage(page);

    // The expected record is the plain Continuous AI record with only the test's changes; input 0
    // is off because enableChannels clears it.
    generators::DeviceSetup expected = continuousAiRecord(card::E430, 120);
    expected.cardNumber = 2;
    expected.channelCount = 0;
    expected.scanCount = 4000;
    expected.sampleInterval = 50;
    expected.clockSource = 1;
    expected.dataFormat = 1;
    expected.toFile = 1;
    std::strcpy(expected.fileName, "capture.dat");
    expected.trigFlags = 0x1081;
    expected.reTrigCount = 5;
    expected.trigPolarity = 0x0201;
    expected.level = 2.5F;
    expected.levelLow = -1.0F;
    expected.aiChannels[0].enabled = 0;
    expected.aiChannels[1].enabled = 1;
    expected.aiChannels[2].enabled = 1;
    expected.sampleRate = 40000000.0 / 120;
    EXPECT_EQ(std::memcmp(&page.record(), &expected, sizeof expected), 0);
}

TEST(R4aCardCfgModel, GeneratedFilesAreTheHandWrittenOnes) {
    // E430, input 7 at +/-2.5 V into a file, pre-trigger of 300 scans, SSI conversion clock.
    Model pre = enteredPage(kDaqE430, kContinuousAi);
    // Single-channel mode on input 7; the range chosen in the AD dialog applies to that channel.
    pre.setChannel("7");
    AdChannelModel dialog = pre.adChannelSettings();
    dialog.setRange(2);
    pre.takeAdChannelSettings(dialog);
    pre.setSync(false);
    cardpages::E400TriggerValues values;
    values.trigFlags = 0x410;
    values.mCount = 300;
    pre.takeAdvanced(values);
    pre.selectConversionSource(2);
    pre.selectDataFormat(1);
    pre.setDestination(1);
    finishPage(pre);
    // The pre-trigger's mCount sets scanCount to 300, and Sync off gives syncMode 2.
    EXPECT_EQ(pre.record().scanCount, 300u);
    EXPECT_EQ(pre.record().syncMode, 2);
    EXPECT_EQ(pagetest::generated(pre.record(), generators::CardLine::E400),
              golden("e400-cai-pre-mcounter-to-file"));

    // E460, one uni-polar output channel 2, definite, three iterations, stop at the end of the count.
    Model ao = enteredPage(kDaqE460, kContinuousAo);
    ao.setChannel("2");
    DaChannelModel output = ao.daChannelSettings();
    // In single-channel mode the DA dialog lists only the chosen output 2, whose polarity is then
    // set to 0.
    ASSERT_EQ(output.listedChannels(), std::vector<int>{2});
    output.setPolarity(0);
    ao.takeDaChannelSettings(output);
    ao.setIteration("3");
    cardpages::E400TriggerValues stop;
    stop.stopMode = 1;
    ao.takeAdvanced(stop);
    finishPage(ao);
    EXPECT_EQ(pagetest::generated(ao.record(), generators::CardLine::E400),
              golden("e400-cao-e460-one-channel-definite"));
}

} // namespace
} // namespace doz::wizard
