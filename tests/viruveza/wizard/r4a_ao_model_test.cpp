/*
 * Tests the analog-output page model for E400 cards without any widgets. Each test enters the
 * model for one card index with the analog-output operation. It then edits channel, output values,
 * card index or the DA channel dialog model, and finishes the page. Finished records are compared
 * byte for byte with one built from InitialDeviceSetup, and the generated E400 text with a
 * hand-written golden file. Edits return an EditOutcome whose corrected flag and focus show when
 * the model changed a value.
 */
#include "viruveza/wizard/r4a_ao_model.h"

#include "page_model_checks.h"
#include "viruveza/generators/card_tables.h"
#include "viruveza/wizard/card_choices.h"
#include "viruveza/wizard/e400_cards.h"

#include <gtest/gtest.h>

#include <cstring>

namespace doz::wizard {
namespace {

namespace card = generators::e400_card;
using pagetest::finishPage;
using pagetest::golden;

// Runs the E400 code generator over the record; the shared helper also expects the build to
// succeed.
std::string e400Text(const generators::DeviceSetup& record) {
    return pagetest::generated(record, generators::CardLine::E400);
}

// Operation code given in every entry; finished records carry it as their operation.
constexpr std::uint16_t kAnalogOutput = 2;
constexpr int kDaqE435 = 5;

// Enters with the sheet's change flag set, as on a first activation, so the page starts from the
// card's defaults.
R4aAoModel enteredPage(int cardIndex) {
    R4aAoModel page;
    page.enter({kE400Line, cardIndex, kAnalogOutput, true});
    return page;
}

TEST(R4aAoModel, E465MultiChannelOutputThroughTheDaDialog) {
    R4aAoModel page = enteredPage(kDaqE465);
    EXPECT_EQ(page.subTypeName(), "DAQ-E465");
    EXPECT_EQ(page.maxChannel(), 7);
    // Output0 + n is the field id of output n; on the E465 outputs 0 to 7 are all editable.
    EXPECT_TRUE(page.control(R4aAoModel::Output0 + 7).enabled);
    page.setMultiChannel(true);
    // Multi-channel mode disables the single Channel field, leaving the choice of channels to the
    // DA dialog.
    EXPECT_FALSE(page.control(R4aAoModel::Channel).enabled);

    DaChannelModel dialog = page.channelSettings();
    ASSERT_EQ(dialog.listedChannels().size(), 8u);
    dialog.setEnabled(0); // channel 0 off
    // Channels 2 and 5 are switched on, each after selecting its row, so the record enables
    // exactly those two.
    dialog.selectRow(2);
    dialog.setEnabled(1);
    dialog.selectRow(5);
    dialog.setEnabled(1);
    EXPECT_FALSE(page.takeChannelSettings(dialog).corrected);
    EXPECT_FALSE(page.setOutputValue(2, "1.5").corrected);
    EXPECT_FALSE(page.setOutputValue(5, "-2.25").corrected);
    finishPage(page);

    generators::DeviceSetup expected = generators::InitialDeviceSetup();
    expected.operation = kAnalogOutput;
    expected.cardType = card::E465;
    // A multi-channel record stores channelCount 0, with each output's enabled flag in aoChannels.
    expected.channelCount = 0;
    expected.aoChannels[2].enabled = 1;
    expected.aoChannels[2].voltage = 1.5;
    expected.aoChannels[5].enabled = 1;
    expected.aoChannels[5].voltage = -2.25;
    // memcmp compares the whole record, so any field the page sets beyond those listed here fails
    // the test.
    EXPECT_EQ(std::memcmp(&page.record(), &expected, sizeof expected), 0);
    EXPECT_EQ(e400Text(page.record()), golden("e400-ao-e465-channels-2-5"));
}

TEST(R4aAoModel, SingleChannelOutputOnTheE435) {
    R4aAoModel page = enteredPage(kDaqE435);
    // An untouched output shows 0.0, while values the model rewrites show four decimals, as the
    // range test sees.
    EXPECT_EQ(page.text(R4aAoModel::Output0), "0.0");
    EXPECT_FALSE(page.control(R4aAoModel::Output0 + 2).enabled);
    // Channel 5 is past the E435's last output 1, so it becomes 1 and the table's enabled flag
    // moves from channel 0 to channel 1.
    EXPECT_TRUE(page.setChannel("5").corrected); // highest AO channel 1
    EXPECT_EQ(page.text(R4aAoModel::Channel), "1");
    EXPECT_EQ(page.table()[1].enabled, 1u);
    EXPECT_EQ(page.table()[0].enabled, 0u);
    page.setOutputValue(1, "7.125");
    finishPage(page);
    EXPECT_EQ(page.record().cardType, card::E435);
    // Single-channel mode records channelCount 1 and the channel number, and leaves channelPattern
    // 0.
    EXPECT_EQ(page.record().channelCount, 1);
    EXPECT_EQ(page.record().channel, 1);
    EXPECT_EQ(page.record().channelPattern, 0);
    EXPECT_EQ(page.record().aoChannels[1].voltage, 7.125);
}

TEST(R4aAoModel, OutputValuesStayWithinTheirChannelRange) {
    // The E460 offers outputs 0 to 3, so Output0 + 4 is disabled.
    R4aAoModel page = enteredPage(kDaqE460);
    EXPECT_TRUE(page.control(R4aAoModel::Output0 + 3).enabled);
    EXPECT_FALSE(page.control(R4aAoModel::Output0 + 4).enabled);
    // 12 is over the channel's ceiling, so it becomes 10.0000 and the focus goes back to that
    // output.
    const EditOutcome high = page.setOutputValue(2, "12");
    EXPECT_TRUE(high.corrected);
    EXPECT_EQ(high.focus, R4aAoModel::Output0 + 2);
    EXPECT_EQ(page.text(R4aAoModel::Output0 + 2), "10.0000");

    // Text that is not a number is reset to 0.0000, while a lone minus sign passes as partial
    // typing and is only refused at Finish.
    const EditOutcome letters = page.setOutputValue(1, "1a");
    EXPECT_TRUE(letters.corrected);
    EXPECT_EQ(page.text(R4aAoModel::Output0 + 1), "0.0000");
    EXPECT_FALSE(page.setOutputValue(1, "-").corrected);
    EXPECT_FALSE(page.setOutputValue(1, "-8").corrected);

    // Unipolar with a 5 V external reference, set in the dialog after the values were typed:
    // OK brings both values into 0 to 5 with one beep.
    page.setMultiChannel(true);
    DaChannelModel dialog = page.channelSettings();
    dialog.setPolarity(0);
    dialog.setRefSource(1);
    dialog.setRefVoltage("5");
    dialog.setApplyToAll(true);
    // Polarity 0 with an external 5 V reference, applied to all channels, narrows each range to 0
    // to 5: output 2 drops from 10 to 5 and output 1 rises from -8 to 0, in one corrected outcome.
    const EditOutcome ok = page.takeChannelSettings(dialog);
    EXPECT_TRUE(ok.corrected);
    EXPECT_EQ(page.text(R4aAoModel::Output0 + 2), "5.0000");
    EXPECT_EQ(page.text(R4aAoModel::Output0 + 1), "0.0000");
    EXPECT_TRUE(page.setOutputValue(3, "6").corrected);
    EXPECT_EQ(page.text(R4aAoModel::Output0 + 3), "5.0000");
    finishPage(page);
    EXPECT_EQ(page.record().channelPattern, 2);
    EXPECT_EQ(page.record().aoChannels[2].voltage, 5.0);
    EXPECT_EQ(page.record().aoChannels[1].voltage, 0.0);
}

TEST(R4aAoModel, AnotherCardStartsOverInSingleChannelMode) {
    // Re-entering with the same card and no sheet flag keeps multi-channel mode and the typed card
    // index.
    R4aAoModel page = enteredPage(kDaqE460);
    page.setMultiChannel(true);
    page.setCardIndex("2");
    page.enter({kE400Line, kDaqE460, kAnalogOutput, false});
    EXPECT_TRUE(page.multiChannel());
    EXPECT_EQ(page.text(R4aAoModel::CardIndex), "2");

    // Another card starts the page over, so single-channel mode, channel 0 and card index 0
    // return.
    page.enter({kE400Line, kDaqE465, kAnalogOutput, true});
    EXPECT_FALSE(page.multiChannel());
    EXPECT_TRUE(page.control(R4aAoModel::Channel).enabled);
    finishPage(page);
    EXPECT_EQ(page.record().channelCount, 1);
    EXPECT_EQ(page.record().channel, 0);
    EXPECT_EQ(page.record().cardNumber, 0);
    EXPECT_FALSE(e400Text(page.record()).empty());
}

TEST(R4aAoModel, PromptsKeepThePageAndCardIndexIsClamped) {
    R4aAoModel page = enteredPage(kDaqE460);
    // Card indices stop at 31, so 99 is corrected to 31.
    EXPECT_TRUE(page.setCardIndex("99").corrected);
    EXPECT_EQ(page.text(R4aAoModel::CardIndex), "31");
    // A lone minus is accepted as an edit, but Finish stays on it; once it holds a number, the
    // empty channel field is the next problem found.
    page.setOutputValue(0, "-");
    FinishStep step = page.finish();
    EXPECT_EQ(step.kind, FinishStep::Kind::Stay);
    EXPECT_EQ(step.message, "Please enter a number.");
    EXPECT_EQ(step.focus, R4aAoModel::Output0);
    page.setOutputValue(0, "-3");
    page.setChannel("");
    step = page.finish();
    EXPECT_EQ(step.message, "Please enter an integer.");
    EXPECT_EQ(step.focus, R4aAoModel::Channel);
}

} // namespace
} // namespace doz::wizard
