/*
 * Drives CardCfgModel, the card settings page, through scripted edits and Finish. It then checks
 * the record the page writes and, in some cases, the text the classic-line code generator builds
 * from that record against hand-written golden files. Each test builds a model with a fixed
 * free-memory figure and enters it with a card index and an operation. It then makes edits whose
 * EditOutcome reports a correction, a restored text, a message or a focus, and asks finish for the
 * next step. Records are read only after finish answered Proceed and complete ran, so each
 * expected record is the wizard's initial record with just the listed fields changed.
 */
#include "viruveza/wizard/card_cfg_model.h"

#include "golden_files.h"
#include "tests/support/files.h"
#include "viruveza/generators/code_generator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace doz::wizard {
namespace {

using cardpages::AdvancedValues;
using Kind = FinishStep::Kind;

// One gibibyte, 2^30 = 1,073,741,824 bytes, the unit of the free-memory figures handed to the
// model.
constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

// The platform hook always reports the same figure, so the memory question at Finish depends only
// on this argument. The default of 8 GiB is enough for the 3.2 GB acquisition of the memory test
// to proceed without asking.
CardCfgModel modelWith(std::uint64_t freeMemory = 8 * kGiB) {
    return CardCfgModel(PagePlatform{[freeMemory] { return freeMemory; }});
}

// The record a page starts from: the wizard's initial record with the operation of the entry.
generators::DeviceSetup initialFor(std::uint16_t operation) {
    // Starting from InitialDeviceSetup matters because expectSameRecord also compares every byte,
    // so each field the page leaves alone must keep the wizard's initial value.
    generators::DeviceSetup record = generators::InitialDeviceSetup();
    record.operation = operation;
    return record;
}

// The per-field checks come first so that a failure names the field. The closing byte comparison
// then catches any field this list does not mention.
void expectSameRecord(const generators::DeviceSetup& actual, const generators::DeviceSetup& expected) {
    EXPECT_EQ(actual.cardType, expected.cardType);
    EXPECT_EQ(actual.cardNumber, expected.cardNumber);
    EXPECT_EQ(actual.channelCount, expected.channelCount);
    EXPECT_EQ(actual.channel, expected.channel);
    EXPECT_EQ(actual.adRange, expected.adRange);
    EXPECT_EQ(actual.sampleRate, expected.sampleRate);
    EXPECT_EQ(actual.scanCount, expected.scanCount);
    EXPECT_EQ(actual.clockSource, expected.clockSource);
    EXPECT_EQ(actual.syncMode, expected.syncMode);
    EXPECT_EQ(actual.toFile, expected.toFile);
    EXPECT_STREQ(actual.fileName, expected.fileName);
    EXPECT_EQ(actual.postCount, expected.postCount);
    EXPECT_EQ(actual.burstCount, expected.burstCount);
    EXPECT_EQ(actual.trigMode, expected.trigMode);
    EXPECT_EQ(actual.trigFlags, expected.trigFlags);
    EXPECT_EQ(actual.scanInterval, expected.scanInterval);
    EXPECT_EQ(actual.sampleInterval, expected.sampleInterval);
    EXPECT_EQ(actual.portWidth, expected.portWidth);
    // Everything else as well, byte for byte.
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0);
}

// The text the writer makes of the page's record, against the hand-written file.
void expectGolden(const generators::DeviceSetup& record, const std::string& golden) {
    // The generator is built from a local copy, so the record the caller passed stays as the test
    // read it.
    generators::DeviceSetup copy = record;
    generators::CodeGenerator generator(copy);
    std::string text;
    const generators::GenerateResult result = generator.build(generators::CardLine::Classic, text);
    // A failed build stops the test here and prints the generator's message; comparing text from a
    // failed build would say nothing.
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(text, test::ReadFile(generators::testing::GoldenTextPath(golden))) << golden;
}

// complete runs only when finish answers Proceed. On Stay or Ask the page keeps its state, so a
// test can look at the step, fix the field and call this again, as the read-count test does.
FinishStep finishAndComplete(CardCfgModel& model) {
    const FinishStep step = model.finish();
    if (step.kind == Kind::Proceed)
        model.complete();
    return step;
}

// Both helpers look the control up through fieldId, the same id that finish steps and edit
// outcomes report as their focus.
bool enabled(const CardCfgModel& model, CfgField field) {
    return model.control(fieldId(field)).enabled;
}
bool visible(const CardCfgModel& model, CfgField field) {
    return model.control(fieldId(field)).visible;
}

// Card index 21, continuous analog input. In scan mode channel 3 means channels 0 to 3, hence
// channelCount 4. The sheet's mode 1 and count 100 are written as trigMode 1 and burstCount 100.
// Taking them also clears Sync Mode and disables it, and a cleared Sync Mode is written as
// syncMode 2.
TEST(CardCfgModel, M610ScanWithPreTriggerWritesTheRecordAndTheFile) {
    CardCfgModel model = modelWith();
    model.enter({0, 21, kContinuousAi, true});
    EXPECT_EQ(model.groupTitle(), "PCI-M610");
    EXPECT_EQ(model.subTypeNames(), (std::vector<std::string>{"PCI-M610DG", "PCI-M610HR"}));
    EXPECT_EQ(model.rangeNames(), (std::vector<std::string>{"-10V~10V", "-5V~5V", "-2.5V~2.5V",
                                                            "-1.25V~1.25V", "-0.625V~0.625V"}));
    EXPECT_TRUE(model.sync());
    EXPECT_FALSE(enabled(model, CfgField::Unipolar));
    model.setScanMode(true);
    EXPECT_EQ(model.channelLabel(), "Channel 0 to :");
    model.rateChanged("1000");
    model.channelChanged("3");
    model.readCountChanged("4096");
    AdvancedValues values = model.advanced();
    values.mode = 1;
    values.count = 100;
    model.takeAdvanced(values);
    EXPECT_FALSE(model.sync());
    EXPECT_FALSE(enabled(model, CfgField::Sync));
    ASSERT_EQ(finishAndComplete(model).kind, Kind::Proceed);

    generators::DeviceSetup expected = initialFor(kContinuousAi);
    // With sub-type PCI-M610DG left selected, card index 21 is written as card type 20.
    expected.cardType = 20;
    expected.channelCount = 4;
    expected.adRange = 1;
    expected.sampleRate = 1000;
    expected.scanCount = 4096;
    expected.syncMode = 2;
    expected.clockSource = 1;
    expected.trigMode = 1;
    expected.burstCount = 100;
    expectSameRecord(model.record(), expected);
    expectGolden(model.record(), "cai-m610dg-4ch-1000hz-pretrigger");
}

// After a rate of 30000, choosing channels 0 to 3 makes the page lower the rate to 25000. The
// outcome carries the message and puts the focus on Rate, and the Rate text follows the corrected
// value.
TEST(CardCfgModel, ChannelEditCorrectsTheRateWithItsMessage) {
    CardCfgModel model = modelWith();
    model.enter({0, 21, kContinuousAi, true});
    model.setScanMode(true);
    model.rateChanged("30000");
    const EditOutcome outcome = model.channelChanged("3");
    EXPECT_TRUE(outcome.corrected);
    EXPECT_EQ(outcome.message, "Sampling rate had been modified with channel number.");
    EXPECT_EQ(outcome.focus, fieldId(CfgField::Rate));
    EXPECT_EQ(model.rate(), 25000u);
    EXPECT_EQ(model.text(CfgField::Rate), "25000");
    // Three characters are refused without a beep.
    const EditOutcome refused = model.channelChanged("123");
    EXPECT_TRUE(refused.restored);
    EXPECT_FALSE(refused.corrected);
    // The refused text is replaced by the last accepted one, so the edit still shows "3".
    EXPECT_EQ(model.text(CfgField::Channel), "3");
    // Above the maximum: the maximum channel.
    EXPECT_TRUE(model.channelChanged("16").corrected);
    EXPECT_EQ(model.channel(), 15);
}

// The read count starts longer than anything typed here, so each shorter text passes unchecked and
// only Finish looks at it.
TEST(CardCfgModel, M610ReadCountIsCorrectedAtFinishThenPasses) {
    CardCfgModel model = modelWith();
    model.enter({0, 21, kContinuousAi, true});
    // Typing 1000 over 65536: every text is shorter, so nothing is checked while typing.
    for (const char* text : {"1", "10", "100", "1000"})
        EXPECT_FALSE(model.readCountChanged(text).corrected);
    // The first Finish corrects 1000 to 1024, beeps, focuses ReadCount and stays on the page. The
    // second Finish then proceeds and writes 1024 as scanCount.
    FinishStep step = model.finish();
    EXPECT_EQ(step.kind, Kind::Stay);
    EXPECT_TRUE(step.beep);
    EXPECT_EQ(step.focus, fieldId(CfgField::ReadCount));
    EXPECT_EQ(model.text(CfgField::ReadCount), "1024");
    EXPECT_EQ(finishAndComplete(model).kind, Kind::Proceed);
    EXPECT_EQ(model.record().scanCount, 1024u);
}

TEST(CardCfgModel, ReadCountCorrectionsNeverPassTheLimit) {
    CardCfgModel model = modelWith();
    model.enter({0, 21, kContinuousAi, true});
    // 2147483647 is 2^31 - 1. Rounded down to a multiple of 512 it becomes 2147483136, which is
    // 2^31 - 512.
    model.readCountChanged("2147483647");
    EXPECT_EQ(model.readCount(), 2147483136u); // the limit rounded down to 512
    // Ten digits beyond the limit are corrected to the same rounded value.
    model.readCountChanged("9999999999");
    EXPECT_EQ(model.readCount(), 2147483136u);
    // Eleven digits are refused outright and the previous text comes back.
    EXPECT_TRUE(model.readCountChanged("99999999999").restored);
    // On card index 22 the same ten-digit text is corrected to 0x7FFFFFFF itself, 2147483647, with
    // no rounding to 512.
    model.enter({0, 22, kContinuousAi, true});
    EXPECT_TRUE(model.readCountChanged("9999999999").corrected);
    EXPECT_EQ(model.readCount(), 0x7FFFFFFFu);
}

// Card index 25 asks for a sample interval instead of a rate, so the rate label changes and no
// unit is shown.
TEST(CardCfgModel, M650RoundsTheReadCountUpToEvenOnLeaving) {
    CardCfgModel model = modelWith();
    model.enter({0, 25, kContinuousAi, true});
    EXPECT_EQ(model.rateLabel(), "Sample interval :");
    EXPECT_FALSE(model.rateUnitShown());
    model.readCountChanged("101");
    // Leaving the edit with the odd count 101 rounds it up to 102 in both the value and the text.
    // The outcome does not report this as a correction.
    const EditOutcome outcome = model.readCountLeft("101");
    EXPECT_EQ(model.readCount(), 102u);
    EXPECT_EQ(model.text(CfgField::ReadCount), "102");
    EXPECT_FALSE(outcome.corrected);
}

// On card index 25 a pre-trigger from the advanced sheet takes over the read count and Sync Mode.
// The test checks that both survive a second entry with the same choice and reach the record and
// the golden file.
TEST(CardCfgModel, M650PreTriggerLocksTheReadCountOnEveryActivation) {
    CardCfgModel model = modelWith();
    model.enter({0, 25, kContinuousAi, true});
    model.setBipolar();
    // setBipolar leaves the selection on "-5V~5V", which is written as adRange 2.
    EXPECT_EQ(model.rangeNames()[static_cast<std::size_t>(model.rangeSelection())], "-5V~5V");
    EXPECT_EQ(model.adRange(), 2);
    model.channelChanged("7");
    model.rateChanged("96");
    model.setDestination(1);
    AdvancedValues values = model.advanced();
    values.trigger = 0x1000 | 0x800 | 0x30; // transfer mode 1, M enable, pre-trigger
    values.secondCount = 500;
    values.interval = 96;
    model.takeAdvanced(values);
    // The sheet's second count, 500, becomes the read count, and the ReadCount field is disabled.
    EXPECT_EQ(model.readCount(), 500u);
    EXPECT_FALSE(enabled(model, CfgField::ReadCount));
    EXPECT_FALSE(model.sync());
    // Back and Next with the same choice: the lock and Sync Mode stay as the sheet left them.
    model.enter({0, 25, kContinuousAi, false});
    EXPECT_FALSE(enabled(model, CfgField::ReadCount));
    EXPECT_FALSE(model.sync());
    EXPECT_FALSE(enabled(model, CfgField::Sync));
    // The file destination is chosen again before Finish, matching the golden file that writes to
    // a file.
    model.setDestination(1);
    ASSERT_EQ(finishAndComplete(model).kind, Kind::Proceed);
    const generators::DeviceSetup& record = model.record();
    EXPECT_EQ(record.syncMode, 2);
    EXPECT_EQ(record.mCount, 500);
    EXPECT_EQ(record.scanInterval, 96u);
    EXPECT_EQ(record.sampleInterval, 96u);
    // 6192 is 0x1830, which is 0x1000 | 0x800 | 0x30, the trigger value taken from the sheet.
    EXPECT_EQ(record.trigFlags, 6192);
    // With a scan interval of 96, the rate is 24,000,000 / 96 = 250,000.
    EXPECT_EQ(record.sampleRate, 24000000.0 / 96);
    expectGolden(record, "cai-m650-1ch-pre-trigger-file");
}

// A typed interval of 50 and a sheet interval of 0 give sampleInterval 50 and scanInterval 96. The
// rate is 24,000,000 / 96 = 250,000, so it comes from 96 rather than from the 0 on the sheet.
TEST(CardCfgModel, M650RateNeverDividesByZero) {
    CardCfgModel model = modelWith();
    model.enter({0, 25, kContinuousAi, true});
    model.rateChanged("50"); // below 96: left alone while typing, written as it stands
    // Before the sheet is edited, its interval reads 8000, not the typed 50.
    EXPECT_EQ(model.advanced().interval, 8000u);
    AdvancedValues values = model.advanced();
    values.interval = 0;
    model.takeAdvanced(values);
    ASSERT_EQ(finishAndComplete(model).kind, Kind::Proceed);
    EXPECT_EQ(model.record().sampleInterval, 50u);
    EXPECT_EQ(model.record().scanInterval, 96u);
    EXPECT_EQ(model.record().sampleRate, 250000.0);
}

// With scan mode on and channel "40" left in the edit, switching the sheet to mode 2 drops the
// maximum channel to 31. The page then reports the card by name and moves the focus to Channel.
// Card index 26 gives the same message with its own name.
TEST(CardCfgModel, ChannelModeChangeOfTheSheetIsReported) {
    CardCfgModel model = modelWith();
    model.enter({0, 25, kContinuousAi, true});
    model.setScanMode(true);
    model.channelLeft("40");
    AdvancedValues values = model.advanced();
    values.mode = 2;
    const EditOutcome outcome = model.takeAdvanced(values);
    EXPECT_EQ(model.maxChannel(), 31);
    EXPECT_EQ(outcome.message, "PCI-M650: Channel Mode changed!! Channel number is invalid.");
    EXPECT_EQ(outcome.focus, fieldId(CfgField::Channel));
    model.enter({0, 26, kContinuousAi, true});
    model.setScanMode(true);
    model.channelLeft("12");
    values = model.advanced();
    values.mode = 2;
    EXPECT_EQ(model.takeAdvanced(values).message,
              "PCI-M660: Channel Mode changed!! Channel number is invalid.");
}

// For continuous digital input on card index 14, the channel field holds the data width and starts
// at "16". The widths typed here are written as portWidth.
TEST(CardCfgModel, DigitalWidthsAndScanChannels) {
    CardCfgModel model = modelWith();
    model.enter({0, 14, kContinuousDi, true});
    EXPECT_EQ(model.channelLabel(), "DI data width :");
    EXPECT_EQ(model.text(CfgField::Channel), "16");
    model.channelChanged("12"); // smaller than 16 at equal length: not checked while typing
    ASSERT_EQ(finishAndComplete(model).kind, Kind::Proceed);
    EXPECT_EQ(model.record().portWidth, 16);
    // A two-digit 24 is accepted as it stands and reaches the record at the next Finish.
    model.channelChanged("24");
    EXPECT_EQ(model.channel(), 24);
    EXPECT_EQ(finishAndComplete(model).kind, Kind::Proceed);
    EXPECT_EQ(model.record().portWidth, 24);

    // On card index 27 the channel field is enabled only in scan mode. There, 2 is corrected up to
    // 3.
    model.enter({0, 27, kContinuousAi, true});
    EXPECT_FALSE(enabled(model, CfgField::Channel));
    model.setScanMode(true);
    EXPECT_TRUE(enabled(model, CfgField::Channel));
    EXPECT_TRUE(model.channelChanged("2").corrected);
    EXPECT_EQ(model.channel(), 3);
}

// Continuous digital output on card index 2. The channel field is a fixed, disabled data width,
// written as portWidth 32. Choosing Handshaking and clearing Sync give clockSource 3 and syncMode
// 2. Iteration 3 becomes postCount 3 and the sheet's wait 16 becomes waitMode 16. A sampleRate of
// 3000000 is written even though the rate was never edited.
TEST(CardCfgModel, D210ContinuousDoShowsWriteCountAndIteration) {
    CardCfgModel model = modelWith();
    model.enter({0, 2, kContinuousDo, true});
    EXPECT_EQ(model.countLabel(), "Write count :");
    EXPECT_EQ(model.channelLabel(), "DO data width :");
    EXPECT_TRUE(visible(model, CfgField::Iteration));
    EXPECT_FALSE(visible(model, CfgField::DataFormat));
    EXPECT_FALSE(enabled(model, CfgField::ToBuffer));
    EXPECT_FALSE(enabled(model, CfgField::ToFile));
    EXPECT_FALSE(enabled(model, CfgField::DoubleBuffer));
    EXPECT_FALSE(enabled(model, CfgField::Channel));
    EXPECT_EQ(model.clockNames(), (std::vector<std::string>{"Programmable pacer trigger", "Handshaking"}));
    model.selectClock(1);
    model.setSync(false);
    EXPECT_FALSE(enabled(model, CfgField::DoubleBuffer));
    model.readCountChanged("2048");
    model.iterationChanged("3");
    AdvancedValues values = model.advanced();
    values.wait = 16;
    model.takeAdvanced(values);
    ASSERT_EQ(finishAndComplete(model).kind, Kind::Proceed);

    generators::DeviceSetup expected = initialFor(kContinuousDo);
    expected.cardType = 5;
    expected.channelCount = 1;
    expected.channel = 0;
    expected.portWidth = 32;
    expected.scanCount = 2048;
    expected.sampleRate = 3000000;
    expected.postCount = 3;
    expected.syncMode = 2;
    expected.clockSource = 3;
    expected.waitMode = 16;
    expectSameRecord(model.record(), expected);

    // An iteration of 99999 is corrected to 65535 and six digits are refused, which keeps 65535.
    // An empty text on leaving counts as a correction.
    EXPECT_TRUE(model.iterationChanged("99999").corrected);
    EXPECT_EQ(model.iteration(), 65535);
    EXPECT_TRUE(model.iterationChanged("123456").restored);
    EXPECT_EQ(model.iteration(), 65535);
    EXPECT_TRUE(model.iterationLeft("").corrected);
}

// On card index 14 a typed rate of 1000 is written as sampleRate 1000 with sampleInterval
// 0x40004000. Clock entry 4 fixes the rate at 20000000 and disables the edit. Going back to clock
// 0 corrects the rate to 5000000, with the focus on Rate.
TEST(CardCfgModel, D260ClocksSetTheRateAndALowerMaximumCorrectsIt) {
    CardCfgModel model = modelWith();
    model.enter({0, 14, kContinuousDi, true});
    model.rateChanged("1000");
    ASSERT_EQ(finishAndComplete(model).kind, Kind::Proceed);
    EXPECT_EQ(model.record().sampleRate, 1000.0);
    EXPECT_EQ(model.record().sampleInterval, 0x40004000u);
    model.selectClock(4); // "20MHz clock"
    EXPECT_EQ(model.text(CfgField::Rate), "20000000");
    EXPECT_FALSE(enabled(model, CfgField::Rate));
    ASSERT_EQ(finishAndComplete(model).kind, Kind::Proceed);
    EXPECT_EQ(model.record().sampleRate, 20000000.0);
    const EditOutcome back = model.selectClock(0); // on-board pacer: 5 MHz at most
    EXPECT_TRUE(back.corrected);
    EXPECT_EQ(back.focus, fieldId(CfgField::Rate));
    EXPECT_EQ(model.rate(), 5000000u);
}

// Multiple Buffer mode shows the buffer count and hides Sync, and the iteration text reads 0.
// Buffer list entry 2 is written as burstCount 4, together with postCount 0 and doubleBuffer 1.
TEST(CardCfgModel, D260MultipleBuffersAndTheIterationStartOver) {
    CardCfgModel model = modelWith();
    model.enter({0, 14, kContinuousDo, true});
    EXPECT_EQ(model.doubleBufferLabel(), "Multiple Buffer mode");
    model.setSync(false);
    model.setDoubleBuffer(true);
    EXPECT_TRUE(visible(model, CfgField::BufferCount));
    EXPECT_FALSE(visible(model, CfgField::Sync));
    EXPECT_EQ(model.text(CfgField::Iteration), "0");
    model.selectBufferCount(2);
    ASSERT_EQ(finishAndComplete(model).kind, Kind::Proceed);
    EXPECT_EQ(model.record().burstCount, 4);
    EXPECT_EQ(model.record().postCount, 0);
    EXPECT_EQ(model.record().doubleBuffer, 1);
    // Another card: the iteration starts over at 1, not the multiple-buffer 0.
    model.enter({0, 2, kContinuousDo, true});
    EXPECT_EQ(model.iteration(), 1);
    ASSERT_EQ(finishAndComplete(model).kind, Kind::Proceed);
    EXPECT_EQ(model.record().postCount, 1);
}

// Choosing multiple buffers after the file destination forces the user buffer. ToFile and DataFile
// are disabled and destination goes back to 0. The record then gets toFile 0 and an empty file
// name.
TEST(CardCfgModel, D260MultipleBuffersSendTheDataToTheUserBuffer) {
    CardCfgModel model = modelWith();
    model.enter({0, 14, kContinuousDi, true});
    model.setDestination(1);
    EXPECT_TRUE(enabled(model, CfgField::DataFile));
    model.setSync(false);
    model.setDoubleBuffer(true);
    EXPECT_FALSE(enabled(model, CfgField::ToFile));
    EXPECT_FALSE(enabled(model, CfgField::DataFile));
    EXPECT_EQ(model.destination(), 0);
    ASSERT_EQ(finishAndComplete(model).kind, Kind::Proceed);
    EXPECT_EQ(model.record().toFile, 0);
    EXPECT_STREQ(model.record().fileName, "");
    // Back to one buffer: "Data to a file" can be chosen again, the user buffer stays.
    model.setDoubleBuffer(false);
    EXPECT_TRUE(enabled(model, CfgField::ToFile));
    EXPECT_FALSE(enabled(model, CfgField::DataFile));
    EXPECT_EQ(model.destination(), 0);
}

// Card index 22 enables the data-file edit only for the file destination and offers "PM620d" as
// its default. An empty name stops Finish with a message. The limit counts bytes: 255 ASCII
// letters pass, but 254 letters plus the two-byte UTF-8 "é" make 256 bytes and keep the page
// there.
TEST(CardCfgModel, DataFileNameIsRequiredAndMustFitItsField) {
    CardCfgModel model = modelWith();
    model.enter({0, 22, kContinuousAi, true});
    EXPECT_FALSE(enabled(model, CfgField::DataFile));
    model.setDestination(1);
    EXPECT_TRUE(enabled(model, CfgField::DataFile));
    EXPECT_EQ(model.text(CfgField::DataFile), "PM620d");
    model.dataFileChanged("");
    FinishStep step = model.finish();
    EXPECT_EQ(step.kind, Kind::Stay);
    EXPECT_EQ(step.message, "You must assign the File Name!");
    // 255 bytes fit whole; 256 would be cut into another file's name.
    const std::string longest(255, 'a');
    model.dataFileChanged(longest);
    ASSERT_EQ(finishAndComplete(model).kind, Kind::Proceed);
    EXPECT_EQ(std::string(model.record().fileName), longest);
    model.dataFileChanged(std::string(254, 'a') + "\xC3\xA9");
    step = model.finish();
    EXPECT_EQ(step.kind, Kind::Stay);
    EXPECT_EQ(step.focus, fieldId(CfgField::DataFile));
    ASSERT_TRUE(step.message.has_value());
    EXPECT_NE(step.message->find("255"), std::string::npos);
}

// Scan mode with channel 15 gives channels 0 to 15, so 16 channels. 3.2e9 bytes is beyond 2^31 -
// 1. With 1 GiB free the page asks, beeps and focuses ReadCount; with 8 GiB free it proceeds.
TEST(CardCfgModel, MemoryQuestionIsAskedInSixtyFourBits) {
    // 16 channels x 100,000,000 samples x 2 bytes = 3.2 GB.
    for (const auto& [freeMemory, kind] : {std::pair{kGiB, Kind::Ask}, std::pair{8 * kGiB, Kind::Proceed}}) {
        CardCfgModel model = modelWith(freeMemory);
        model.enter({0, 22, kContinuousAi, true});
        model.setScanMode(true);
        model.rateChanged("100");
        model.channelChanged("15");
        model.readCountChanged("100000000");
        const FinishStep step = model.finish();
        EXPECT_EQ(step.kind, kind);
        if (kind == Kind::Ask) {
            EXPECT_TRUE(step.beep);
            EXPECT_EQ(step.question,
                      "The available system memory smaller than required, the data acquisition "
                      "MIGHT be disturbed by system swapping.\n\t\t\t\t Do you continue ?");
            EXPECT_EQ(step.focus, fieldId(CfgField::ReadCount));
        }
    }
}

// For single-point input on card index 26, rate, read count, clock, scan mode and sync are all
// disabled while Advanced stays enabled. Sub-type 2 sets the maximum rate to 100000 and card type
// 28, unipolar gives adRange 15, and card index 40 is corrected to 31. A second entry with the
// same operation keeps these, and the record gets modeFlags 1. Another operation returns to card
// type 26, channel 0 and sync on. Card index 23 offers no advanced page.
TEST(CardCfgModel, SinglePointAiAndWhatSurvivesBackAndNext) {
    CardCfgModel model = modelWith();
    model.enter({0, 26, kSinglePointAi, true});
    EXPECT_FALSE(enabled(model, CfgField::Rate));
    EXPECT_FALSE(enabled(model, CfgField::ReadCount));
    EXPECT_FALSE(enabled(model, CfgField::Clock));
    EXPECT_FALSE(enabled(model, CfgField::ScanMode));
    EXPECT_FALSE(enabled(model, CfgField::Sync));
    EXPECT_TRUE(enabled(model, CfgField::Advanced));
    model.selectSubType(2); // HR: 100 kHz
    EXPECT_EQ(model.maxRate(), 100000u);
    model.setUnipolar();
    EXPECT_EQ(model.adRange(), 15);
    model.cardIndexChanged("40");
    EXPECT_EQ(model.cardIndex(), 31);
    model.channelChanged("5");
    model.enter({0, 26, kSinglePointAi, false});
    EXPECT_EQ(model.cardType(), 28);
    EXPECT_EQ(model.adRange(), 15);
    EXPECT_EQ(model.channel(), 5);
    ASSERT_EQ(finishAndComplete(model).kind, Kind::Proceed);
    EXPECT_EQ(model.record().cardNumber, 31);
    EXPECT_EQ(model.record().modeFlags, 1);
    EXPECT_EQ(model.record().channel, 5);
    // Another operation of the same card starts over.
    model.enter({0, 26, kContinuousAi, false});
    EXPECT_EQ(model.cardType(), 26);
    EXPECT_EQ(model.channel(), 0);
    EXPECT_TRUE(model.sync());
    model.enter({0, 23, kSinglePointAi, true});
    EXPECT_FALSE(enabled(model, CfgField::Advanced));
    EXPECT_FALSE(model.advancedPage().has_value());
}

// On card index 26, a rate of 300000 is accepted until sub-type 2 lowers the maximum to 100000.
// The page then corrects the rate and focuses it. Later, ten digits are corrected to that maximum
// and eleven are refused.
TEST(CardCfgModel, M660SubTypeChangeCorrectsTheRate) {
    CardCfgModel model = modelWith();
    model.enter({0, 26, kContinuousAi, true});
    model.rateChanged("300000");
    EXPECT_EQ(model.rate(), 300000u);
    const EditOutcome outcome = model.selectSubType(2);
    EXPECT_TRUE(outcome.corrected);
    EXPECT_EQ(outcome.focus, fieldId(CfgField::Rate));
    EXPECT_EQ(model.rate(), 100000u);
    EXPECT_TRUE(model.rateChanged("99999999999").restored);
    EXPECT_TRUE(model.rateChanged("9999999999").corrected);
    EXPECT_EQ(model.rate(), 100000u);
}

} // namespace
} // namespace doz::wizard
