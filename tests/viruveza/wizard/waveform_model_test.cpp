/*
 * Exercises WaveformModel, the page model for the waveform operation on the DAQ-E465, without any
 * widgets. A test enters the page and picks output channels through a DaChannelModel copy handed
 * back with takeChannelSettings. It then makes edits whose EditOutcome reports messages,
 * corrections and restored values, and finally calls finish() or finishPage. The channels chosen
 * decide the running group, which in turn decides which group's edits and trigger words reach the
 * record. Results are checked field by field with expectSameRecord, byte for byte with memcmp, or
 * as generated E400 text against golden files.
 */
#include "viruveza/wizard/waveform_model.h"

#include "page_model_checks.h"
#include "viruveza/generators/card_tables.h"
#include "viruveza/wizard/card_choices.h"
#include "viruveza/wizard/e400_cards.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace doz::wizard {
namespace {

using generators::DeviceSetup;
using pagetest::finishPage;
using pagetest::golden;
using Group = WaveformGroup;
using Model = WaveformModel;

// Every test starts here: the waveform operation 3 on DAQ-E465, entered with true. Later
// re-entries in the tests pass false.
Model enteredWaveformPage() {
    Model page;
    page.enter({kE400Line, kDaqE465, 3, true});
    return page;
}

// OK in the DA channel dialog with exactly these channels enabled.
void chooseChannels(Model& page, const std::set<int>& channels) {
    DaChannelModel dialog = page.channelSettings();
    // All eight rows are set explicitly, so a later call overwrites earlier choices completely,
    // and an empty set disables every channel.
    for (int row = 0; row < 8; ++row) {
        dialog.selectRow(row);
        dialog.setEnabled(channels.contains(row) ? 1 : 0);
    }
    page.takeChannelSettings(dialog);
}

// The record every mode starts from: the waveform operation on the DAQE465.
DeviceSetup waveformRecord() {
    // The record starts from the wizard's initial setup. Operation 3 matches the third field
    // passed to enter.
    DeviceSetup record = generators::InitialDeviceSetup();
    record.operation = 3;
    record.cardType = generators::e400_card::E465;
    return record;
}

void expectSameRecord(const DeviceSetup& actual, const DeviceSetup& expected) {
    // Checking field by field names the member that differs, which the byte comparison at the end
    // cannot do.
    const auto same = [&](auto member, const char* name) {
        EXPECT_EQ(actual.*member, expected.*member) << name;
    };
    same(&DeviceSetup::cardType, "cardType");
    same(&DeviceSetup::channelPattern, "channelPattern");
    same(&DeviceSetup::cardNumber, "cardNumber");
    same(&DeviceSetup::channelCount, "channelCount");
    same(&DeviceSetup::channel, "channel");
    same(&DeviceSetup::adRange, "adRange");
    same(&DeviceSetup::sampleRate, "sampleRate");
    same(&DeviceSetup::doubleBuffer, "doubleBuffer");
    same(&DeviceSetup::scanCount, "scanCount");
    same(&DeviceSetup::clockSource, "clockSource");
    same(&DeviceSetup::toFile, "toFile");
    same(&DeviceSetup::operation, "operation");
    same(&DeviceSetup::trigMode, "trigMode");
    same(&DeviceSetup::trigSource, "trigSource");
    same(&DeviceSetup::burstCount, "burstCount");
    same(&DeviceSetup::postCount, "postCount");
    same(&DeviceSetup::trigPolarity, "trigPolarity");
    same(&DeviceSetup::outputMode, "outputMode");
    same(&DeviceSetup::modeFlags, "modeFlags");
    same(&DeviceSetup::funcFlags, "funcFlags");
    same(&DeviceSetup::clockSelect, "clockSelect");
    same(&DeviceSetup::level, "level");
    same(&DeviceSetup::configFlags, "configFlags");
    same(&DeviceSetup::trigFlags, "trigFlags");
    same(&DeviceSetup::mCount, "mCount");
    same(&DeviceSetup::reTrigCount, "reTrigCount");
    same(&DeviceSetup::scanInterval, "scanInterval");
    same(&DeviceSetup::sampleInterval, "sampleInterval");
    same(&DeviceSetup::portWidth, "portWidth");
    same(&DeviceSetup::terminator, "terminator");
    same(&DeviceSetup::dataFormat, "dataFormat");
    same(&DeviceSetup::syncMode, "syncMode");
    same(&DeviceSetup::levelLow, "levelLow");
    // Each AO channel entry is compared member by member for the same reason.
    for (std::size_t entry = 0; entry < generators::AoChannelEntries; ++entry) {
        const generators::AoChannelSetting& got = actual.aoChannels[entry];
        const generators::AoChannelSetting& want = expected.aoChannels[entry];
        EXPECT_EQ(got.enabled, want.enabled) << "aoChannels " << entry;
        EXPECT_EQ(got.polarity, want.polarity) << "aoChannels " << entry;
        EXPECT_EQ(got.refSource, want.refSource) << "aoChannels " << entry;
        EXPECT_EQ(got.refVoltage, want.refVoltage) << "aoChannels " << entry;
        EXPECT_EQ(got.voltage, want.voltage) << "aoChannels " << entry;
    }
    // And nothing else: the text areas and the AI table stay as the wizard started them.
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof expected), 0);
}

// Expected message texts, compared exactly. A change in wording of the model's messages breaks
// these tests.
const std::string_view kLargerThanFifo =
    "Since the total sample count is larger the size of FIFO (8K samples), the "
    "data have to be transferred through DMA";
const std::string_view kSelectAb =
    "To operate Group A and Group B individually, DMA operation is not allowed. Select Group AB instead";
const std::string_view kNoChannel = "Choose at least one output channel in Channels Setting.";

std::string e400Text(const generators::DeviceSetup& record) {
    return pagetest::generated(record, generators::CardLine::E400);
}

// Running-group list entries in position order: a position of 2 is Group AB and 3 is Group A +
// Group B when all four are offered.
std::vector<std::string_view> allGroups() {
    return {"Group A", "Group B", "Group AB", "Group A + Group B"};
}

cardpages::E400TriggerValues triggerOf(std::uint16_t conversionWord, std::uint16_t trigFlags,
                                       std::uint16_t stopMode = 0) {
    // Every other member keeps its default-constructed value.
    cardpages::E400TriggerValues values;
    values.conversionWord = conversionWord;
    values.trigFlags = trigFlags;
    values.stopMode = stopMode;
    return values;
}

TEST(WaveformModel, FirstDisplayShowsGroupAWithOneChannel) {
    Model page = enteredWaveformPage();
    EXPECT_EQ(page.text(Model::CardIndex), "0");
    EXPECT_EQ(page.text(Model::UpdateCountA), "1000");
    EXPECT_EQ(page.text(Model::UpdateCountB), "1000");
    EXPECT_EQ(page.text(Model::UpdateIntervalA), "40");
    EXPECT_EQ(page.text(Model::UpdateIntervalB), "40");
    EXPECT_EQ(page.runningGroupEntries(), allGroups());
    EXPECT_EQ(page.runningGroupPosition(), 0);
    EXPECT_EQ(page.dataLoading(), DataLoading::FifoPolling);
    EXPECT_FALSE(page.doubleBuffer());
    EXPECT_TRUE(page.group(Group::A).definite);
    EXPECT_TRUE(page.group(Group::B).definite);
    // Only channel 0 is enabled at first, so Group B runs no channel and every group B control is
    // disabled.
    EXPECT_EQ(page.channelCount(Group::A), 1);
    EXPECT_EQ(page.channelCount(Group::B), 0);
    EXPECT_EQ(page.groupTitle(Group::A), "Group A");
    EXPECT_EQ(page.groupTitle(Group::B), "Group B");
    for (Model::Field field : {Model::ConversionSourceA, Model::DataFormatA, Model::UpdateIntervalA,
                               Model::IterationA, Model::UpdateCountA, Model::DefiniteA, Model::AdvancedA}) {
        EXPECT_TRUE(page.control(field).enabled) << field;
        // groupField maps a group A field to its group B counterpart.
        EXPECT_FALSE(page.control(Model::groupField(Group::B, field)).enabled) << field;
    }
    EXPECT_TRUE(page.control(Model::DataLoadingList).enabled);
    EXPECT_TRUE(page.control(Model::DoubleBuffer).enabled);
    EXPECT_EQ(Model::clockSources()[2], "SSI");
    EXPECT_EQ(Model::dataLoadings()[1], "DMA ");
}

TEST(WaveformModel, ChannelDialogChoosesTheRunningGroup) {
    Model page = enteredWaveformPage();
    // Channels 0 to 3 belong to Group A and 4 to 7 to Group B. Two channels on each side give
    // Group AB, which uses one title and disables group B's own edits.
    chooseChannels(page, {0, 1, 4, 5});
    EXPECT_EQ(page.runningGroup(), RunningGroup::GroupAB);
    EXPECT_EQ(page.runningGroupEntries(), allGroups());
    EXPECT_EQ(page.runningGroupPosition(), 2);
    EXPECT_EQ(page.groupTitle(Group::A), "Group AB");
    EXPECT_FALSE(page.control(Model::UpdateCountB).enabled);

    // Unequal counts, 2 and 1, give Group A + Group B, with both groups' edits open.
    chooseChannels(page, {0, 1, 4});
    EXPECT_EQ(page.runningGroup(), RunningGroup::GroupAPlusB);
    EXPECT_EQ(page.runningGroupPosition(), 3);
    EXPECT_EQ(page.groupTitle(Group::A), "Group A");
    EXPECT_TRUE(page.control(Model::UpdateCountA).enabled);
    EXPECT_TRUE(page.control(Model::UpdateCountB).enabled);

    // When only one group has channels, the list offers just that group, at position 0.
    chooseChannels(page, {0, 1, 2, 3});
    EXPECT_EQ(page.runningGroup(), RunningGroup::GroupA);
    EXPECT_EQ(page.runningGroupEntries(), std::vector<std::string_view>{"Group A"});

    chooseChannels(page, {5});
    EXPECT_EQ(page.runningGroup(), RunningGroup::GroupB);
    EXPECT_EQ(page.runningGroupEntries(), std::vector<std::string_view>{"Group B"});
    EXPECT_EQ(page.runningGroupPosition(), 0);
    EXPECT_FALSE(page.control(Model::UpdateCountA).enabled);
    EXPECT_TRUE(page.control(Model::UpdateCountB).enabled);

    // No channel at all: every entry offered again, the choice kept, and Finish asks for one.
    chooseChannels(page, {});
    EXPECT_EQ(page.runningGroupEntries(), allGroups());
    EXPECT_EQ(page.runningGroup(), RunningGroup::GroupB);
    const FinishStep step = page.finish();
    EXPECT_EQ(step.kind, FinishStep::Kind::Stay);
    EXPECT_EQ(step.message, kNoChannel);
    EXPECT_EQ(step.focus, Model::ChannelsSetting);
    EXPECT_EQ(page.finishProblem(), kNoChannel);
    // Picking a group by hand does not satisfy the check; a channel is still required.
    page.setRunningGroup(2);
    EXPECT_EQ(page.finish().message, kNoChannel);
}

TEST(WaveformModel, OneGroupAboveTheFifoSwitchesToDma) {
    Model page = enteredWaveformPage();
    // 8192 samples of one channel fill the FIFO exactly and stay on FIFO polling.
    EditOutcome outcome = page.setUpdateCount(Group::A, "8192");
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(page.dataLoading(), DataLoading::FifoPolling);
    EXPECT_TRUE(page.control(Model::DataLoadingList).enabled);

    // 8193 exceeds the FIFO. The value is kept, not corrected, while loading is forced to DMA and
    // the list is locked.
    outcome = page.setUpdateCount(Group::A, "8193");
    EXPECT_EQ(outcome.message, kLargerThanFifo);
    EXPECT_FALSE(outcome.corrected);
    EXPECT_EQ(page.dataLoading(), DataLoading::Dma);
    EXPECT_EQ(page.text(Model::UpdateCountA), "8193");
    EXPECT_FALSE(page.control(Model::DataLoadingList).enabled);

    // Activation opens the list again; going back to FIFO is switched back at once.
    page.enter({kE400Line, kDaqE465, 3, false});
    EXPECT_TRUE(page.control(Model::DataLoadingList).enabled);
    EXPECT_EQ(page.setDataLoading(0).message, kLargerThanFifo);
    EXPECT_EQ(page.dataLoading(), DataLoading::Dma);

    // Dropping below the FIFO size reopens the list but does not switch back to FIFO by itself.
    outcome = page.setUpdateCount(Group::A, "100");
    EXPECT_FALSE(outcome.message);
    EXPECT_TRUE(page.control(Model::DataLoadingList).enabled);
    EXPECT_EQ(page.dataLoading(), DataLoading::Dma);
}

TEST(WaveformModel, RefusedEditsGiveWayToThePreviousValues) {
    Model page = enteredWaveformPage();
    chooseChannels(page, {0, 1, 4}); // Group A + Group B, channel counts 2 and 1
    // Group A has 1000 × 2 = 2000 samples, and group B 6192 × 1 brings the total to exactly 8192.
    EXPECT_FALSE(page.setUpdateCount(Group::B, "6192").message);

    // 2000 + 6193 = 8193 would need DMA, which Group A + Group B refuses, so the edit is undone to
    // 6192.
    EditOutcome outcome = page.setUpdateCount(Group::B, "6193");
    EXPECT_EQ(
        outcome.message,
        "Since the total sample count is larger the size of FIFO (8K samples), the data have to be "
        "transferred through DMA. However, to operate Group A and Group B individually, DMA operation is "
        "not allowed.");
    EXPECT_TRUE(outcome.restored);
    EXPECT_EQ(page.group(Group::B).updateCount, 6192u);
    EXPECT_EQ(page.text(Model::UpdateCountB), "6192");

    outcome = page.setDataLoading(1);
    EXPECT_EQ(outcome.message, "To operate Group A and Group B individually, DMA operation is not allowed.");
    EXPECT_EQ(page.dataLoading(), DataLoading::FifoPolling);

    outcome = page.setDoubleBuffer(true);
    EXPECT_EQ(outcome.message, kSelectAb);
    EXPECT_FALSE(page.doubleBuffer());

    // Group AB counts (2 + 1) × 3000 with group A's update count: refused, A + B stays.
    page.setUpdateCount(Group::B, "1");
    page.setUpdateCount(Group::A, "3000");
    // Group AB would use A's count of 3000 for all 3 channels: 9000 > 8192 needs DMA. DMA needs
    // equal channel counts, so the switch is refused and A + B stays at position 3.
    outcome = page.setRunningGroup(2);
    EXPECT_EQ(
        outcome.message,
        "Since the total sample count is larger the size of FIFO (8K samples), the data have to be "
        "transferred through DMA. However, to perform DMA transfer, the total channel count of Group A has "
        "to be the same as that of Group B.");
    EXPECT_EQ(page.runningGroup(), RunningGroup::GroupAPlusB);
    EXPECT_EQ(page.runningGroupPosition(), 3);

    // Group AB by hand with channel counts 2 and 1 and update count A 1000: DMA is refused.
    page.setUpdateCount(Group::A, "1000");
    // With 1000 × 3 = 3000 samples Group AB fits the FIFO and is accepted. Choosing DMA afterwards
    // is still refused for the unequal counts.
    EXPECT_FALSE(page.setRunningGroup(2).message);
    outcome = page.setDataLoading(1);
    EXPECT_EQ(outcome.message,
              "To perform DMA transfer and the total sample count is smaller than the size of FIFO (8192 "
              "samples), the total channel count of Group A has to be the same as that of Group B.");
    EXPECT_EQ(page.dataLoading(), DataLoading::FifoPolling);
}

TEST(WaveformModel, DoubleBufferClosesDefiniteAndTheLoadingList) {
    Model page = enteredWaveformPage();
    chooseChannels(page, {0, 1, 4}); // Group A + Group B: double buffer refused
    EditOutcome outcome = page.setDoubleBuffer(true);
    EXPECT_EQ(outcome.message, kSelectAb);
    EXPECT_TRUE(outcome.restored);
    EXPECT_FALSE(page.doubleBuffer());
    EXPECT_TRUE(page.control(Model::DefiniteA).enabled);

    chooseChannels(page, {0});
    // For a lone group, double buffer is accepted with an informational message. It forces DMA and
    // locks both Definite boxes and the loading list, and a re-entry keeps the list locked.
    outcome = page.setDoubleBuffer(true);
    EXPECT_EQ(outcome.message, "For double buffer mode of AO, the data have to be transferred through DMA");
    EXPECT_TRUE(page.doubleBuffer());
    EXPECT_EQ(page.dataLoading(), DataLoading::Dma);
    EXPECT_FALSE(page.control(Model::DefiniteA).enabled);
    EXPECT_FALSE(page.control(Model::DefiniteB).enabled);
    EXPECT_FALSE(page.control(Model::DataLoadingList).enabled);
    page.enter({kE400Line, kDaqE465, 3, false});
    EXPECT_FALSE(page.control(Model::DataLoadingList).enabled);

    // Turning double buffer off reopens the list and group A's Definite box but keeps DMA.
    EXPECT_FALSE(page.setDoubleBuffer(false).message);
    EXPECT_TRUE(page.control(Model::DataLoadingList).enabled);
    EXPECT_TRUE(page.control(Model::DefiniteA).enabled);
    EXPECT_FALSE(page.control(Model::DefiniteB).enabled); // group B does not run
    EXPECT_EQ(page.dataLoading(), DataLoading::Dma);

    // Channels 0 and 4 give Group AB; with FIFO chosen there, double buffer is refused with the
    // continuous AO wording.
    chooseChannels(page, {0, 4});
    page.setDataLoading(0);
    EXPECT_EQ(page.setDoubleBuffer(true).message,
              "For double buffer mode of continuous AO, the data have to be transferred through DMA");
}

TEST(WaveformModel, ConversionSourceShapesTheGroupControls) {
    Model page = enteredWaveformPage();
    chooseChannels(page, {0, 1, 4});
    // Source 1 disables the update interval but keeps the trigger sheet button. Source 2 disables
    // both, and source 0 restores both.
    page.setConversionSource(Group::A, 1);
    EXPECT_FALSE(page.control(Model::UpdateIntervalA).enabled);
    EXPECT_TRUE(page.control(Model::AdvancedA).enabled);
    page.setConversionSource(Group::B, 2);
    EXPECT_FALSE(page.control(Model::UpdateIntervalB).enabled);
    EXPECT_FALSE(page.control(Model::AdvancedB).enabled);
    page.setConversionSource(Group::A, 0);
    EXPECT_TRUE(page.control(Model::UpdateIntervalA).enabled);
    EXPECT_TRUE(page.control(Model::AdvancedA).enabled);
}

TEST(WaveformModel, EditsAreReadIn64BitsAndClampedToTheirFields) {
    Model page = enteredWaveformPage();
    // Card index 99 is clamped to 31 and reported as corrected.
    EXPECT_TRUE(page.setCardIndex("99").corrected);
    EXPECT_EQ(page.text(Model::CardIndex), "31");

    // Ten digits above the 32-bit limit: the limit, with a beep, and DMA for so many samples.
    EditOutcome outcome = page.setUpdateCount(Group::A, "9999999999");
    EXPECT_TRUE(outcome.corrected);
    EXPECT_EQ(outcome.message, kLargerThanFifo);
    EXPECT_EQ(page.group(Group::A).updateCount, 4294967295u);
    EXPECT_EQ(page.text(Model::UpdateCountA), "4294967295");
    outcome = page.setUpdateCount(Group::A, "12345678901");
    EXPECT_TRUE(outcome.restored);
    EXPECT_FALSE(outcome.corrected);
    EXPECT_EQ(page.text(Model::UpdateCountA), "4294967295");

    // The iteration limit is 65535. Five digits are clamped and six digits are refused the same
    // way.
    EXPECT_TRUE(page.setIteration(Group::A, "99999").corrected);
    EXPECT_EQ(page.text(Model::IterationA), "65535");
    EXPECT_TRUE(page.setIteration(Group::A, "123456").restored);
    EXPECT_EQ(page.text(Model::IterationA), "65535");
    EXPECT_FALSE(page.setIteration(Group::B, "70").corrected);
    EXPECT_TRUE(page.setUpdateInterval(Group::A, "4294967296").corrected);
    EXPECT_EQ(page.text(Model::UpdateIntervalA), "4294967295");

    // The clamped values reach the record: the iteration is written as burstCount and the update
    // interval as scanInterval.
    finishPage(page);
    EXPECT_EQ(page.record().cardNumber, 31);
    EXPECT_EQ(page.record().scanCount, 4294967295u);
    EXPECT_EQ(page.record().burstCount, 65535);
    EXPECT_EQ(page.record().scanInterval, 4294967295u);
}

TEST(WaveformModel, MalformedNumbersKeepThePage) {
    Model page = enteredWaveformPage();
    page.setUpdateCount(Group::A, "");
    FinishStep step = page.finish();
    EXPECT_EQ(step.kind, FinishStep::Kind::Stay);
    // Update count and iteration use different messages, and focus goes to the edit that failed.
    EXPECT_EQ(step.message, "Please enter a positive integer.");
    EXPECT_EQ(step.focus, Model::UpdateCountA);
    page.setUpdateCount(Group::A, "10");
    page.setIteration(Group::A, "");
    step = page.finish();
    EXPECT_EQ(step.message, "Please enter an integer.");
    EXPECT_EQ(step.focus, Model::IterationA);
    // Group B does not run: its edits are not read.
    page.setIteration(Group::A, "1");
    page.setUpdateCount(Group::B, "");
    EXPECT_EQ(page.finish().kind, FinishStep::Kind::Proceed);
}

TEST(WaveformModel, RefusalsComeBeforeTheRecordIsWritten) {
    Model page = enteredWaveformPage();
    // Until a successful Finish, the record holds the initial setup with only the operation set. A
    // refused Finish must leave it that way byte for byte.
    generators::DeviceSetup untouched = generators::InitialDeviceSetup();
    untouched.operation = 3;
    chooseChannels(page, {});
    EXPECT_EQ(page.finish().kind, FinishStep::Kind::Stay);
    EXPECT_EQ(std::memcmp(&page.record(), &untouched, sizeof untouched), 0);

    // DMA chosen for Group AB, then the channel dialog leads to Group A + Group B: Finish
    // judges again.
    chooseChannels(page, {0, 4});
    // DMA is accepted for Group AB. Moving to Group A + Group B afterwards does not undo it, so
    // Finish has to refuse.
    EXPECT_FALSE(page.setDataLoading(1).message);
    chooseChannels(page, {0, 1, 4});
    const FinishStep step = page.finish();
    EXPECT_EQ(step.kind, FinishStep::Kind::Stay);
    EXPECT_EQ(step.message, "To operate Group A and Group B individually, DMA operation is not allowed.");
    EXPECT_EQ(std::memcmp(&page.record(), &untouched, sizeof untouched), 0);
}

TEST(WaveformModel, FinishSwitchesToDmaWhenTheChannelsOutgrewTheFifo) {
    Model page = enteredWaveformPage();
    page.setUpdateCount(Group::A, "3000");
    // 3000 × 4 = 12000 samples exceed the FIFO. The loading stays FIFO until finish reports the
    // message, and complete then switches it to DMA.
    chooseChannels(page, {0, 1, 2, 3}); // 12000 samples, still FIFO
    EXPECT_EQ(page.dataLoading(), DataLoading::FifoPolling);
    const FinishStep step = page.finish();
    EXPECT_EQ(step.kind, FinishStep::Kind::Proceed);
    EXPECT_EQ(step.message, kLargerThanFifo);
    page.complete();
    EXPECT_EQ(page.dataLoading(), DataLoading::Dma);
    EXPECT_EQ(page.record().aoChannels[0].voltage, 1.0);
    EXPECT_EQ(page.record().channelCount, 4);
}

TEST(WaveformModel, TriggerSheetTakesEachGroupAndSharesTheAnalogTrigger) {
    Model page = enteredWaveformPage();
    // Channel counts 1 and 2 give Group A + Group B.
    chooseChannels(page, {0, 4, 5});
    page.setConversionSource(Group::A, 1);
    cardpages::SheetWords words = page.sheetWords(Group::A);
    EXPECT_EQ(words.cardIndex, 11);
    EXPECT_EQ(words.clockCode, 1);
    EXPECT_EQ(words.lineAndOperation, 0x103);
    EXPECT_EQ(page.triggerValues(Group::A).conversionWord, 1);

    // The sheet returns the whole word: the delay sources sit above the conversion source.
    cardpages::E400TriggerValues a = triggerOf(0x51, 0x104, 2);
    a.postCount = 12;
    a.trigPolarity = 0x201;
    a.level = 3.0F;
    a.levelLow = -3.0F;
    page.takeTriggerValues(Group::A, a);
    EXPECT_EQ(page.triggerValues(Group::A), a);
    const cardpages::E400TriggerValues b = page.triggerValues(Group::B);
    EXPECT_EQ(b.trigPolarity, 0x201);
    EXPECT_EQ(b.level, 3.0F);
    EXPECT_EQ(b.levelLow, -3.0F);
    EXPECT_EQ(b.trigFlags, 0);
    EXPECT_EQ(b.conversionWord, 0);

    cardpages::E400TriggerValues fromB = triggerOf(0x80, 0x121, 1);
    fromB.trigPolarity = 0x101;
    fromB.level = 1.5F;
    fromB.levelLow = -3.0F;
    // A sheet taken for group B overwrites the shared analog fields of group A too, but leaves A's
    // trigFlags at 0x104.
    page.takeTriggerValues(Group::B, fromB);
    EXPECT_EQ(page.triggerValues(Group::A).trigPolarity, 0x101);
    EXPECT_EQ(page.triggerValues(Group::A).trigFlags, 0x104);

    // The list replaces only the source bits of the word.
    page.setConversionSource(Group::A, 2);
    EXPECT_EQ(page.triggerValues(Group::A).conversionWord, 0x52);
    page.setConversionSource(Group::B, 1);
    EXPECT_EQ(page.triggerValues(Group::B).conversionWord, 0x81);
    EXPECT_EQ(page.sheetWords(Group::B).clockCode, 1);

    finishPage(page);
    // In Group A + Group B, A's conversion word goes to trigSource and B's to configFlags. B's
    // trigFlags go to trigMode, and the shared fields hold the last sheet taken, here B's.
    EXPECT_EQ(page.record().trigSource, 0x52);
    EXPECT_EQ(page.record().configFlags, 0x81);
    EXPECT_EQ(page.record().trigMode, 0x121);
    EXPECT_EQ(page.record().trigPolarity, 0x101);
    EXPECT_EQ(page.record().level, 1.5F);
    EXPECT_EQ(page.record().levelLow, -3.0F);

    chooseChannels(page, {0});
    page.setDoubleBuffer(true);
    EXPECT_EQ(page.sheetWords(Group::A).clockCode, 0x102);
}

TEST(WaveformModel, GroupAloneRecord) {
    Model page = enteredWaveformPage();
    page.setCardIndex("3");
    page.setClockSource(1);
    page.setUpdateCount(Group::A, "500");
    page.setUpdateInterval(Group::A, "80");
    page.setIteration(Group::A, "7");
    page.setDataFormat(Group::A, 1);
    page.setDefinite(Group::A, false);
    page.setConversionSource(Group::A, 1);
    cardpages::E400TriggerValues trigger = triggerOf(0x51, 0x124, 2);
    trigger.postCount = 5;
    trigger.mCount = 6;
    trigger.reTrigCount = 7;
    trigger.trigPolarity = 0x101;
    trigger.level = 2.5F;
    trigger.levelLow = -1.5F;
    // Group B does not run; nothing of it reaches the record.
    page.setUpdateCount(Group::B, "77");
    page.setDataFormat(Group::B, 1);
    page.takeTriggerValues(Group::B, triggerOf(0x82, 0x20, 1));
    page.takeTriggerValues(Group::A, trigger);
    finishPage(page);

    generators::DeviceSetup expected = waveformRecord();
    expected.cardNumber = 3;
    expected.clockSource = 1;
    // Across these record tests adRange is 0, 4, 8 and 12 for Group A, B, AB and A + B.
    expected.adRange = 0;
    expected.trigPolarity = 0x101;
    expected.level = 2.5F;
    expected.levelLow = -1.5F;
    expected.dataFormat = 1;
    // With Definite cleared, syncMode is 2 here; the other lone-group and side-by-side records,
    // left definite, expect 1.
    expected.syncMode = 2;
    expected.channelCount = 1;
    // The lone group's update count, interval and iteration fill scanCount, scanInterval and
    // burstCount. Its sheet's stopMode fills terminator: 2 here, 1 in the tests that pass 1.
    expected.scanCount = 500;
    expected.trigSource = 0x51;
    expected.trigFlags = 0x124;
    expected.mCount = 6;
    expected.reTrigCount = 7;
    expected.postCount = 5;
    expected.scanInterval = 80;
    expected.terminator = 2;
    expected.burstCount = 7;
    expected.aoChannels[0].enabled = 1;
    expected.aoChannels[0].voltage = 0.0;
    expectSameRecord(page.record(), expected);
}

TEST(WaveformModel, GroupBAloneRecordKeepsItsDataFormatInTheHighByte) {
    Model page = enteredWaveformPage();
    chooseChannels(page, {4, 6});
    page.setUpdateCount(Group::B, "3000");
    page.setDataLoading(1);
    page.setDataFormat(Group::B, 1);
    page.setIteration(Group::B, "9");
    page.setUpdateInterval(Group::B, "55");
    page.setConversionSource(Group::B, 1);
    page.takeTriggerValues(Group::B, triggerOf(0x91, 0x4, 1));
    page.setUpdateCount(Group::A, "10");
    page.setDataFormat(Group::A, 0);
    finishPage(page);

    generators::DeviceSetup expected = waveformRecord();
    expected.adRange = 4;
    // Group B's data format sits in the high byte, so a format of 1 gives 0x100. Group A's
    // settings do not reach the record.
    expected.dataFormat = 0x100;
    expected.syncMode = 1;
    expected.channelCount = 2;
    expected.scanCount = 3000;
    expected.trigSource = 0x91;
    expected.trigFlags = 0x4;
    expected.scanInterval = 55;
    expected.terminator = 1;
    expected.burstCount = 9;
    expected.aoChannels[4].enabled = 1;
    expected.aoChannels[6].enabled = 1;
    expected.aoChannels[0].voltage = 1.0;
    expectSameRecord(page.record(), expected);
    EXPECT_NE(e400Text(page.record()).find("F64 OutVolBuf[12000]; // DA voltages buffer\n"),
              std::string::npos);
}

TEST(WaveformModel, GroupAbRecordTakesGroupA) {
    Model page = enteredWaveformPage();
    chooseChannels(page, {0, 1, 4, 5});
    page.setUpdateCount(Group::A, "2000");
    // Group AB takes all its counts from group A, so 99999 is ignored.
    page.setUpdateCount(Group::B, "99999"); // not used by Group AB
    EXPECT_FALSE(page.setDataLoading(1).message);
    // With DMA chosen first, double buffer is accepted without a message.
    EXPECT_FALSE(page.setDoubleBuffer(true).message);
    page.setDataFormat(Group::A, 1);
    page.setIteration(Group::A, "3");
    page.takeTriggerValues(Group::A, triggerOf(0x20, 0x20, 1));
    finishPage(page);

    generators::DeviceSetup expected = waveformRecord();
    expected.adRange = 8;
    expected.doubleBuffer = 1;
    expected.dataFormat = 1;
    expected.syncMode = 2;
    expected.channelCount = 4;
    expected.scanCount = 2000;
    expected.trigSource = 0x20;
    expected.trigFlags = 0x20;
    expected.scanInterval = 40;
    expected.terminator = 1;
    expected.burstCount = 3;
    for (std::size_t channel : {0u, 1u, 4u, 5u})
        expected.aoChannels[channel].enabled = 1;
    expected.aoChannels[0].voltage = 1.0;
    expectSameRecord(page.record(), expected);
}

TEST(WaveformModel, GroupsSideBySidePackGroupBIntoItsSlots) {
    Model page = enteredWaveformPage();
    chooseChannels(page, {0, 1, 4});
    page.setCardIndex("2");
    page.setClockSource(2);
    page.setUpdateCount(Group::A, "1000");
    page.setUpdateCount(Group::B, "600");
    page.setUpdateInterval(Group::A, "40");
    page.setUpdateInterval(Group::B, "90");
    page.setIteration(Group::A, "2");
    page.setIteration(Group::B, "5");
    page.setDataFormat(Group::A, 1);
    page.setDataFormat(Group::B, 1);
    page.setDefinite(Group::B, false);
    page.setConversionSource(Group::B, 1);
    cardpages::E400TriggerValues a = triggerOf(0x10, 0x4, 1);
    a.postCount = 11;
    page.takeTriggerValues(Group::A, a);
    cardpages::E400TriggerValues b = triggerOf(0xC1, 0x124, 2);
    b.postCount = 21;
    b.mCount = 22;
    b.reTrigCount = 23;
    page.takeTriggerValues(Group::B, b);
    finishPage(page);

    generators::DeviceSetup expected = waveformRecord();
    expected.cardNumber = 2;
    expected.clockSource = 2;
    // Group B's values are packed into otherwise unused fields. Its conversion word and trigFlags
    // go to configFlags and trigMode. Its mCount, reTrigCount and postCount go to clockSelect,
    // modeFlags and funcFlags. Its update interval and iteration go to sampleInterval and toFile,
    // and its update count to sampleRate.
    expected.adRange = 12;
    expected.syncMode = 1;
    expected.burstCount = 2;
    // Both data formats are 1: A's in the low byte and B's in the high byte give 0x101.
    expected.dataFormat = 0x101;
    expected.channelCount = 3;
    expected.scanCount = 1000;
    expected.trigSource = 0x10;
    expected.trigFlags = 0x4;
    expected.postCount = 11;
    expected.terminator = 1;
    expected.scanInterval = 40;
    expected.outputMode = 2;
    expected.configFlags = 0xC1;
    expected.trigMode = 0x124;
    expected.clockSelect = 22;
    expected.modeFlags = 23;
    expected.funcFlags = 21;
    expected.sampleInterval = 90;
    expected.sampleRate = 600.0;
    expected.portWidth = 2;
    expected.toFile = 5;
    for (std::size_t channel : {0u, 1u, 4u})
        expected.aoChannels[channel].enabled = 1;
    expectSameRecord(page.record(), expected);
}

TEST(WaveformModel, ApplyToAllReachesOnlyTheChannelsOfALoneGroup) {
    Model page = enteredWaveformPage();
    DaChannelModel dialog = page.channelSettings();
    EXPECT_EQ(dialog.shownChannels(), 8);
    EXPECT_EQ(dialog.operation(), 3);
    EXPECT_EQ(dialog.listedChannels().size(), 8u);
    // Copying channel 0's enabled setting to every channel gives four channels per group, hence
    // Group AB with eight channels.
    dialog.setApplyToAll(true); // every channel takes channel 0's settings: all enabled
    page.takeChannelSettings(dialog);
    EXPECT_EQ(page.runningGroup(), RunningGroup::GroupAB);
    finishPage(page);
    EXPECT_EQ(page.record().channelPattern, 2);
    EXPECT_EQ(page.record().channelCount, 8);

    // Group B alone on the same channels counts four, starting at channel 4 in the generated text.
    EXPECT_FALSE(page.setRunningGroup(1).message);
    finishPage(page);
    EXPECT_EQ(page.record().channelPattern, 1);
    EXPECT_EQ(page.record().channelCount, 4);
    EXPECT_NE(e400Text(page.record()).find("\tstartChannel = 4;\n"), std::string::npos);
}

// The hand-written generated files that this page can produce.

TEST(WaveformModel, GoldenGroupAOneChannelDmaVoltsDelay) {
    Model page = enteredWaveformPage();
    page.setUpdateCount(Group::A, "100");
    EXPECT_FALSE(page.setDataLoading(1).message);
    page.setIteration(Group::A, "4");
    page.setDefinite(Group::A, false);
    page.setDataFormat(Group::A, 1);
    cardpages::E400TriggerValues trigger = triggerOf(0x50, 0x4);
    trigger.postCount = 15;
    page.takeTriggerValues(Group::A, trigger);
    finishPage(page);
    // Each golden test compares the whole generated E400 text with a stored file of the given
    // name.
    EXPECT_EQ(e400Text(page.record()), golden("e465-group-a-one-channel-dma-volts-delay"));
}

TEST(WaveformModel, GoldenGroupAOneChannelFifo) {
    Model page = enteredWaveformPage();
    chooseChannels(page, {1});
    EXPECT_FALSE(page.setUpdateCount(Group::A, "8192").message);
    page.takeTriggerValues(Group::A, triggerOf(0, 0, 2));
    finishPage(page);
    EXPECT_EQ(page.record().aoChannels[0].voltage, 0.0);
    EXPECT_EQ(e400Text(page.record()), golden("e465-group-a-one-channel-fifo"));
}

TEST(WaveformModel, GoldenGroupAbDefiniteFifo) {
    Model page = enteredWaveformPage();
    chooseChannels(page, {0, 1, 4, 5});
    page.setIteration(Group::A, "2");
    page.takeTriggerValues(Group::A, triggerOf(0, 0, 1));
    finishPage(page);
    EXPECT_EQ(e400Text(page.record()), golden("e465-group-ab-definite-fifo"));
}

TEST(WaveformModel, GoldenGroupBConsecutiveDoubleBufferVolts) {
    Model page = enteredWaveformPage();
    chooseChannels(page, {4, 5, 6, 7});
    page.setUpdateCount(Group::B, "50");
    page.setDataFormat(Group::B, 1);
    // For a lone group, double buffer is accepted with the DMA message, so a non-empty message
    // here is not a refusal.
    EXPECT_TRUE(page.setDoubleBuffer(true).message);
    finishPage(page);
    EXPECT_EQ(page.record().dataFormat, 0x100);
    EXPECT_EQ(e400Text(page.record()), golden("e465-group-b-consecutive-double-buffer-volts"));
}

TEST(WaveformModel, GoldenGroupBOneChannelRawWhateverGroupAFormatSays) {
    Model page = enteredWaveformPage();
    page.setDataFormat(Group::A, 1);
    chooseChannels(page, {5});
    page.setUpdateCount(Group::B, "20");
    page.setDoubleBuffer(true);
    finishPage(page);
    // Group B uses its own format, still 0, whatever group A's says.
    EXPECT_EQ(page.record().dataFormat, 0);
    EXPECT_EQ(e400Text(page.record()), golden("e465-group-b-one-channel-double-buffer-low-volts-flag"));
}

TEST(WaveformModel, GoldenSideBySideVoltsAAnalogTriggerB) {
    Model page = enteredWaveformPage();
    chooseChannels(page, {0, 5});
    // Channels 0 and 5 give Group AB first, and position 3 switches to Group A + Group B without a
    // message on FIFO.
    EXPECT_EQ(page.runningGroup(), RunningGroup::GroupAB);
    EXPECT_FALSE(page.setRunningGroup(3).message);
    page.setUpdateCount(Group::A, "100");
    page.setUpdateCount(Group::B, "100");
    page.setDataFormat(Group::A, 1);
    page.setDefinite(Group::B, false);
    cardpages::E400TriggerValues b = triggerOf(0, 1);
    b.trigPolarity = 1;
    b.level = 0.0F;
    b.levelLow = -10.0F;
    page.takeTriggerValues(Group::B, b);
    finishPage(page);
    EXPECT_EQ(e400Text(page.record()), golden("e465-separate-a-definite-volts-a-analog-b"));
}

TEST(WaveformModel, GoldenSideBySideDefiniteVoltsB) {
    Model page = enteredWaveformPage();
    chooseChannels(page, {2, 3, 6});
    page.setUpdateCount(Group::A, "100");
    page.setUpdateCount(Group::B, "400");
    page.setIteration(Group::B, "2");
    page.setDefinite(Group::A, false);
    page.setDataFormat(Group::B, 1);
    cardpages::E400TriggerValues a = triggerOf(0x30, 0x4);
    a.postCount = 12;
    page.takeTriggerValues(Group::A, a);
    cardpages::E400TriggerValues b = triggerOf(0x80, 0x120);
    b.reTrigCount = 6;
    b.mCount = 9;
    b.postCount = 77;
    page.takeTriggerValues(Group::B, b);
    // Changing the source after the sheet replaces only the source bits: 0x80 becomes 0x82.
    page.setConversionSource(Group::B, 2); // SSI, after the trigger sheet
    finishPage(page);
    EXPECT_EQ(page.record().configFlags, 0x82);
    EXPECT_EQ(e400Text(page.record()), golden("e465-separate-b-definite-volts-b"));
}

TEST(WaveformModel, GoldenSideBySideBothDefiniteVolts) {
    Model page = enteredWaveformPage();
    chooseChannels(page, {0, 1, 4});
    page.setUpdateCount(Group::B, "500");
    page.setUpdateInterval(Group::B, "80");
    page.setIteration(Group::A, "3");
    page.setIteration(Group::B, "4");
    page.setDataFormat(Group::A, 1);
    page.setDataFormat(Group::B, 1);
    page.takeTriggerValues(Group::B, triggerOf(0, 0, 2));
    finishPage(page);
    EXPECT_EQ(page.record().dataFormat, 257);
    // 500 is group B's update count, which this layout writes to sampleRate.
    EXPECT_EQ(page.record().sampleRate, 500.0);
    EXPECT_EQ(e400Text(page.record()), golden("e465-separate-both-definite-volts"));
}

TEST(WaveformModel, GoldenSideBySideExternalSource) {
    Model page = enteredWaveformPage();
    chooseChannels(page, {0, 4});
    page.setRunningGroup(3);
    page.setUpdateCount(Group::A, "10");
    page.setUpdateCount(Group::B, "10");
    page.setConversionSource(Group::A, 1);
    finishPage(page);
    EXPECT_EQ(e400Text(page.record()), golden("e465-separate-external-source"));
}

} // namespace
} // namespace doz::wizard
