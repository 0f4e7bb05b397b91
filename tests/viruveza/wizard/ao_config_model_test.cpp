/*
 * Drives the AO configuration page model for classic-line cards without widgets. enter sets up the
 * page for a card index, and the setters take typed text or list positions. finish then either
 * keeps the page on a field with a message or lets the helper finishPage produce the record. That
 * record is compared field by field and then byte for byte against one built from initial values,
 * and its generated classic-line text is compared against stored golden text. Other tests cover
 * sub-type switching, checks made while typing, and when entering again starts over.
 */
#include "viruveza/wizard/ao_config_model.h"

#include "page_model_checks.h"
#include "viruveza/generators/card_tables.h"
#include "viruveza/wizard/card_choices.h"

#include <gtest/gtest.h>

#include <cstring>

namespace doz::wizard {
namespace {

namespace classic = generators::classic_card;
using pagetest::finishPage;
using pagetest::golden;

// Generates the classic-line text for a record so it can be compared against golden text.
std::string classicText(const generators::DeviceSetup& record) {
    return pagetest::generated(record, generators::CardLine::Classic);
}

constexpr int kPciA120 = 0;
constexpr int kPciA130 = 1;
constexpr int kPciM610 = 21;
constexpr int kPciM660 = 26;
constexpr std::uint16_t kAnalogOutput = 1;

// The record the page must finish with, written from the page's record table.
generators::DeviceSetup expectedRecord(std::uint16_t cardType, std::uint16_t cardNumber,
                                       std::uint16_t channel, std::uint16_t outputMode, double value,
                                       float reference) {
    // Starting from the initial setup makes the fields the page does not set match in the byte
    // comparison.
    generators::DeviceSetup record = generators::InitialDeviceSetup();
    record.operation = kAnalogOutput;
    record.cardType = cardType;
    record.cardNumber = cardNumber;
    record.channel = channel;
    record.channelCount = 1;
    record.outputMode = outputMode;
    // The output value goes into sampleRate and the reference voltage into level.
    record.sampleRate = value;
    record.level = reference;
    return record;
}

void expectSameRecord(const generators::DeviceSetup& actual, const generators::DeviceSetup& expected) {
    EXPECT_EQ(actual.cardType, expected.cardType);
    EXPECT_EQ(actual.cardNumber, expected.cardNumber);
    EXPECT_EQ(actual.channel, expected.channel);
    EXPECT_EQ(actual.channelCount, expected.channelCount);
    EXPECT_EQ(actual.outputMode, expected.outputMode);
    EXPECT_EQ(actual.sampleRate, expected.sampleRate);
    EXPECT_EQ(actual.level, expected.level);
    // The field checks give readable failures, and the byte comparison catches any other field
    // that differs.
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0) << "another field differs";
}

AoConfigModel enteredPage(int cardIndex) {
    AoConfigModel page;
    // Enters the page for a classic-line card with the analog output operation.
    page.enter({kClassicLine, cardIndex, kAnalogOutput, true});
    return page;
}

TEST(AoConfigModel, A120CurrentOutputIsWrittenAsEntered) {
    AoConfigModel page = enteredPage(kPciA120);
    // This card has three sub-types and starts with the polarity list at position 1.
    ASSERT_EQ(page.subTypes().size(), 3u);
    EXPECT_EQ(page.subTypes()[2], "PCI-A125V");
    EXPECT_EQ(page.outputModeLabel(), "Output polarity :");
    EXPECT_EQ(page.outputMode(), 1);

    // A current sub-type swaps in a three-entry current list at position 2 (4 ~ 20mA) and changes
    // the label and unit.
    page.setSubType(1); // PCI-A120A
    ASSERT_EQ(page.outputModes().size(), 3u);
    EXPECT_EQ(page.outputModes()[2], "4 ~ 20mA");
    EXPECT_EQ(page.outputMode(), 2);
    EXPECT_EQ(page.outputModeLabel(), "Current range :");
    EXPECT_EQ(page.outputUnit(), "mA");
    page.setCardIndex("1");
    page.setChannel("7");
    page.setOutputValue("20");
    finishPage(page);

    // The record carries card number 1, channel 7, mode 2, value 20 and the default reference 10.
    expectSameRecord(page.record(), expectedRecord(classic::A120A, 1, 7, 2, 20.0, 10.0F));
    EXPECT_EQ(classicText(page.record()), golden("ao-a120a-current-4-20ma"));
}

TEST(AoConfigModel, SubTypesChooseTheCardTypeAndTheOutputList) {
    AoConfigModel page = enteredPage(kPciA120);
    page.setSubType(1);
    // Choosing another sub-type resets the mode to that sub-type's default, whatever was selected
    // before: 1 for a polarity list, 2 for a current list.
    page.setOutputMode(0);
    page.setSubType(2); // PCI-A125V: a voltage card of type A120V, back to "bipolar"
    EXPECT_EQ(page.outputModes().size(), 2u);
    EXPECT_EQ(page.outputModes()[0], "uni-polar");
    EXPECT_EQ(page.outputMode(), 1);
    EXPECT_EQ(page.outputUnit(), "V");
    finishPage(page);
    EXPECT_EQ(page.record().cardType, classic::A120V);

    AoConfigModel a130 = enteredPage(kPciA130);
    a130.setSubType(1);
    EXPECT_EQ(a130.outputMode(), 2);
    finishPage(a130);
    EXPECT_EQ(a130.record().cardType, classic::A130A);

    AoConfigModel m660 = enteredPage(kPciM660);
    ASSERT_EQ(m660.subTypes().size(), 3u);
    m660.setSubType(2);
    m660.setOutputMode(0);
    m660.setSubType(1);
    EXPECT_EQ(m660.outputMode(), 1);
    EXPECT_EQ(m660.outputModeLabel(), "Output polarity :");
    finishPage(m660);
    EXPECT_EQ(m660.record().cardType, classic::M660HG);
}

TEST(AoConfigModel, M610BipolarNegativeOutput) {
    AoConfigModel page = enteredPage(kPciM610);
    page.setSubType(1);
    page.setChannel("1");
    page.setOutputValue("-10");
    finishPage(page);
    // Card index stays at its default 0 and mode at 1, and the negative value is kept as typed.
    expectSameRecord(page.record(), expectedRecord(classic::M610HR, 0, 1, 1, -10.0, 10.0F));
    EXPECT_EQ(classicText(page.record()), golden("ao-m610hr-bipolar"));
}

TEST(AoConfigModel, EditsCheckWhileTyping) {
    AoConfigModel page = enteredPage(kPciA130);
    EXPECT_EQ(page.text(AoConfigModel::ReferenceVoltage), "10");
    EXPECT_EQ(page.text(AoConfigModel::OutputValue), "0");

    // 40 is above the card index limit, so it is replaced by 31 and reported as corrected.
    EXPECT_TRUE(page.setCardIndex("40").corrected);
    EXPECT_EQ(page.text(AoConfigModel::CardIndex), "31");
    EXPECT_FALSE(page.setCardIndex("12").corrected);

    page.setChannel("4");
    // Three digits are refused: the field returns to its previous text and is reported as restored
    // rather than corrected.
    const EditOutcome tooLong = page.setChannel("123");
    EXPECT_TRUE(tooLong.restored);
    EXPECT_FALSE(tooLong.corrected);
    EXPECT_EQ(page.text(AoConfigModel::Channel), "4");

    page.setReferenceVoltage("5");
    page.setOutputValue("2.5");
    finishPage(page);
    // Card 12, channel 4, reference 5 and value 2.5 all reach the record.
    expectSameRecord(page.record(), expectedRecord(classic::A130V, 12, 4, 1, 2.5, 5.0F));
}

TEST(AoConfigModel, MalformedNumberKeepsThePageOnItsField) {
    AoConfigModel page = enteredPage(kPciA130);
    page.setChannel("");
    // An empty channel fails the integer check, so finish stays and names the field to focus.
    FinishStep step = page.finish();
    EXPECT_EQ(step.kind, FinishStep::Kind::Stay);
    EXPECT_EQ(step.message, "Please enter an integer.");
    EXPECT_EQ(step.focus, AoConfigModel::Channel);

    page.setChannel("3");
    // A lone minus sign is not a number, and the channel, now valid, no longer stops finish.
    page.setOutputValue("-");
    step = page.finish();
    EXPECT_EQ(step.kind, FinishStep::Kind::Stay);
    EXPECT_EQ(step.message, "Please enter a number.");
    EXPECT_EQ(step.focus, AoConfigModel::OutputValue);

    // Typed smaller than before: the typing rule leaves it, Finish takes what the field shows.
    page.setOutputValue("1.5");
    finishPage(page);
    EXPECT_EQ(page.record().sampleRate, 1.5);
    EXPECT_EQ(page.record().channel, 3);
}

TEST(AoConfigModel, StartsOverOnlyForAnotherCard) {
    AoConfigModel page = enteredPage(kPciA120);
    page.setSubType(1);
    page.setOutputMode(0);
    page.setChannel("5");
    // Entering again for the same card keeps the sub-type, the mode and the typed channel.
    page.enter({kClassicLine, kPciA120, kAnalogOutput, false});
    EXPECT_EQ(page.subType(), 1);
    EXPECT_EQ(page.outputMode(), 0);
    EXPECT_EQ(page.text(AoConfigModel::Channel), "5");

    // A different card resets the sub-type, the mode and the field texts to their starting values.
    page.enter({kClassicLine, kPciA130, kAnalogOutput, true});
    EXPECT_EQ(page.subType(), 0);
    EXPECT_EQ(page.outputMode(), 1);
    EXPECT_EQ(page.text(AoConfigModel::Channel), "0");
    EXPECT_EQ(page.text(AoConfigModel::ReferenceVoltage), "10");
}

} // namespace
} // namespace doz::wizard
