/*
 * Exercises DioConfigModel, the page for digital input and output, interrupts and counters on
 * classic and E400 cards. Each test enters a page for a line, card index and operation, and checks
 * the labels, enabled controls and lists that card and operation get. It then edits fields,
 * finishes through pagetest::finishPage and compares the whole record with one built from
 * InitialDeviceSetup and the Expected fields. Some tests also compare the generated code with
 * golden files. Later tests check what a second entry keeps.
 */
#include "viruveza/wizard/dio_config_model.h"

#include "page_model_checks.h"
#include "viruveza/generators/card_tables.h"
#include "viruveza/wizard/card_choices.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace doz::wizard {
namespace {

namespace classic = generators::classic_card;
namespace e400 = generators::e400_card;
using Model = DioConfigModel;
using pagetest::finishPage;
using pagetest::golden;

// Classic card type indexes and operations.
constexpr int kPciD210 = 2;
constexpr int kPciD230 = 6;
constexpr int kPciD240 = 10;
constexpr int kPciD250 = 13;
constexpr int kPciD270 = 15;
constexpr int kPciD295 = 19;
constexpr int kPciT310 = 20;
constexpr int kCpciM650 = 25;
// Operation codes, written as record.operation; the E400 line uses its own codes below.
constexpr std::uint16_t kDigitalInput = 2;
constexpr std::uint16_t kDigitalOutput = 3;
constexpr std::uint16_t kInterrupt = 8;
constexpr std::uint16_t kCounter = 9;
// E400 card type indexes and operations.
constexpr int kDaqE420 = 2;
constexpr int kDaqE435 = 5;
constexpr int kDaqE440 = 6;
constexpr int kDaqE460 = 10;
constexpr std::uint16_t kE400Input = 4;
constexpr std::uint16_t kE400Output = 5;

// The fields the page writes; every other field keeps the record's initial content.
struct Expected {
    // cardType alone has no default, so every Expected must name it. A brace with one value, such
    // as {classic::D210}, sets only the card type.
    std::uint16_t cardType;
    std::uint16_t cardNumber = 0;
    std::uint16_t channel = 0;
    std::uint16_t channelCount = 0;
    std::uint16_t dataFormat = 0;
    std::uint32_t scanInterval = 0;
    std::uint16_t trigMode = 0;
    std::uint16_t trigSource = 0;
    std::uint16_t configFlags = 0;
    std::uint16_t syncMode = 0;
};

// The base is InitialDeviceSetup, so the byte comparison in expectSameRecord holds every field
// Expected leaves out at its initial value.
generators::DeviceSetup expectedRecord(std::uint16_t operation, const Expected& fields) {
    generators::DeviceSetup record = generators::InitialDeviceSetup();
    record.operation = operation;
    record.cardType = fields.cardType;
    record.cardNumber = fields.cardNumber;
    record.channel = fields.channel;
    record.channelCount = fields.channelCount;
    record.dataFormat = fields.dataFormat;
    record.scanInterval = fields.scanInterval;
    record.trigMode = fields.trigMode;
    record.trigSource = fields.trigSource;
    record.configFlags = fields.configFlags;
    record.syncMode = fields.syncMode;
    return record;
}

// The named fields are checked first so a failure is readable; memcmp then catches any other field
// the page wrote.
void expectSameRecord(const generators::DeviceSetup& actual, const generators::DeviceSetup& expected) {
    EXPECT_EQ(actual.cardType, expected.cardType);
    EXPECT_EQ(actual.cardNumber, expected.cardNumber);
    EXPECT_EQ(actual.channel, expected.channel);
    EXPECT_EQ(actual.channelCount, expected.channelCount);
    EXPECT_EQ(actual.dataFormat, expected.dataFormat);
    EXPECT_EQ(actual.scanInterval, expected.scanInterval);
    EXPECT_EQ(actual.trigMode, expected.trigMode);
    EXPECT_EQ(actual.trigSource, expected.trigSource);
    EXPECT_EQ(actual.configFlags, expected.configFlags);
    EXPECT_EQ(actual.syncMode, expected.syncMode);
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0) << "another field differs";
}

// kE400Line selects the E400 generator; any other line value falls back to the classic one.
std::string generated(const generators::DeviceSetup& record, int line) {
    return pagetest::generated(record, line == kE400Line ? generators::CardLine::E400
                                                         : generators::CardLine::Classic);
}

// Every first entry in these tests passes true as the last flag; later entries of the same page
// pass false.
Model enteredPage(int line, int cardIndex, std::uint16_t operation) {
    Model page;
    page.enter({line, cardIndex, operation, true});
    return page;
}

// Copies a span of views into a vector so EXPECT_EQ can compare whole lists and print them.
std::vector<std::string_view> entries(std::span<const std::string_view> list) {
    return {list.begin(), list.end()};
}

bool enabled(const Model& page, Model::Field field) {
    return page.control(field).enabled;
}

// With nothing edited, D210 output shows "0" in all four edits and keeps Line disabled until line
// mode. It uses the plain Port edit rather than named ports. The record differs from the initial
// one only in operation and card type, and it gets no file name.
TEST(DioConfigModel, D210OutputWithoutChangesWritesZeros) {
    Model page = enteredPage(kClassicLine, kPciD210, kDigitalOutput);
    EXPECT_EQ(page.mode(), Model::Mode::DigitalOutput);
    EXPECT_EQ(page.subTypes(), std::vector<std::string_view>{"PCI-D210"});
    EXPECT_EQ(page.label(Model::Port), "DO Port :");
    EXPECT_EQ(page.label(Model::Line), "DO Line :");
    EXPECT_EQ(page.label(Model::Value), "Output Value:");
    EXPECT_EQ(page.label(Model::ReadBack), "DO ReadBack");
    EXPECT_EQ(page.label(Model::InterruptGroup), "Interrupt Config");
    EXPECT_TRUE(enabled(page, Model::Port));
    EXPECT_FALSE(enabled(page, Model::NamedPort));
    EXPECT_TRUE(page.namedPorts().empty());
    EXPECT_TRUE(enabled(page, Model::ChannelMode));
    EXPECT_FALSE(enabled(page, Model::Line));
    EXPECT_TRUE(page.control(Model::Value).visible);
    EXPECT_TRUE(enabled(page, Model::ReadBack));
    EXPECT_FALSE(enabled(page, Model::Source));
    EXPECT_FALSE(enabled(page, Model::Method));
    EXPECT_FALSE(enabled(page, Model::ManualReset));
    EXPECT_FALSE(enabled(page, Model::CosConfig));
    EXPECT_EQ(entries(page.methods()),
              (std::vector<std::string_view>{"win32 event waiting", "event message"}));
    for (Model::Field edit : {Model::CardIndex, Model::Port, Model::Line, Model::Value})
        EXPECT_EQ(page.text(edit), "0");
    finishPage(page);
    expectSameRecord(page.record(), expectedRecord(kDigitalOutput, {classic::D210}));
    EXPECT_EQ(page.record().fileName[0], '\0');
}

TEST(DioConfigModel, D250OutputOnANamedPortLine) {
    Model page = enteredPage(kClassicLine, kPciD250, kDigitalOutput);
    ASSERT_EQ(page.namedPorts().size(), 20u);
    EXPECT_EQ(page.namedPorts()[11], "Channel_P3B");
    EXPECT_EQ(page.namedPorts()[19], "Channel_P4CH");
    EXPECT_FALSE(enabled(page, Model::Port));
    EXPECT_TRUE(enabled(page, Model::NamedPort));
    EXPECT_EQ(page.namedPort(), 0);

    page.setCardIndex("2");
    page.setNamedPort(11);
    EXPECT_EQ(page.text(Model::Port), "11");
    page.setChannelMode(1);
    EXPECT_TRUE(enabled(page, Model::Line));
    page.setLine("6");
    page.setValue("1");
    page.setReadBack(true);
    finishPage(page);
    expectSameRecord(page.record(), expectedRecord(kDigitalOutput, {.cardType = classic::D250,
                                                                    .cardNumber = 2,
                                                                    .channel = 11,
                                                                    .channelCount = 6,
                                                                    .dataFormat = 1,
                                                                    .scanInterval = 1,
                                                                    .syncMode = 1}));
    EXPECT_EQ(generated(page.record(), kClassicLine), golden("do-d250-p3b-line-readback"));
}

TEST(DioConfigModel, D230SubTypesChooseTheirPortLists) {
    Model page = enteredPage(kClassicLine, kPciD230, kDigitalInput);
    EXPECT_EQ(page.subTypes(), (std::vector<std::string_view>{"PCI-D215", "PCI-D230"}));
    EXPECT_EQ(page.label(Model::NamedPort), "DI Port :");
    EXPECT_EQ(entries(page.namedPorts()),
              (std::vector<std::string_view>{"Channel_P1A", "Channel_P1B", "Channel_P1C", "Channel_P1CL",
                                             "Channel_P1CH"}));
    EXPECT_FALSE(enabled(page, Model::ReadBack));
    EXPECT_FALSE(page.control(Model::Value).visible);

    page.setSubType(1);
    ASSERT_EQ(page.namedPorts().size(), 10u);
    page.setNamedPort(7);
    EXPECT_EQ(page.namedPorts()[7], "Channel_P2C");
    page.setChannelMode(1);
    page.setLine("3");
    finishPage(page);
    expectSameRecord(
        page.record(),
        expectedRecord(kDigitalInput,
                       {.cardType = classic::D230, .channel = 7, .channelCount = 3, .dataFormat = 1}));
    EXPECT_EQ(generated(page.record(), kClassicLine), golden("di-d230-p2c-line"));

    Model d215 = enteredPage(kClassicLine, kPciD230, kDigitalInput);
    finishPage(d215);
    EXPECT_EQ(d215.record().cardType, classic::D230);
}

// The D270 port lists depend on sub-type and direction: 10 or 20 for input, 8 or 16 for output.
// Choosing entry 4 or entry 15 writes that index as the channel.
TEST(DioConfigModel, D270WholePortListsBySubTypeAndDirection) {
    Model input = enteredPage(kClassicLine, kPciD270, kDigitalInput);
    EXPECT_EQ(input.subTypes(), (std::vector<std::string_view>{"PCI-D265", "PCI-D270"}));
    EXPECT_EQ(input.namedPorts().size(), 10u);
    input.setSubType(1);
    ASSERT_EQ(input.namedPorts().size(), 20u);
    EXPECT_EQ(input.namedPorts()[4], "Channel_P1E");
    EXPECT_EQ(input.namedPorts()[13], "Channel_P3");
    input.setCardIndex("1");
    input.setNamedPort(4);
    finishPage(input);
    expectSameRecord(
        input.record(),
        expectedRecord(kDigitalInput, {.cardType = classic::D270, .cardNumber = 1, .channel = 4}));
    EXPECT_EQ(generated(input.record(), kClassicLine), golden("di-d270-index4-configured-through-p1e"));

    Model output = enteredPage(kClassicLine, kPciD270, kDigitalOutput);
    EXPECT_EQ(output.namedPorts().size(), 8u);
    output.setSubType(1);
    ASSERT_EQ(output.namedPorts().size(), 16u);
    EXPECT_EQ(output.namedPorts()[4], "Channel_P2A");
    EXPECT_EQ(output.namedPorts()[15], "Channel_P4");
    output.setNamedPort(15);
    output.setReadBack(true);
    // The value edit reads 64 bits: a value past 32 bits is capped with a beep.
    EXPECT_TRUE(output.setValue("99999999999").corrected);
    EXPECT_EQ(output.text(Model::Value), "4294967295");
    finishPage(output);
    expectSameRecord(output.record(), expectedRecord(kDigitalOutput, {.cardType = classic::D270,
                                                                      .channel = 15,
                                                                      .scanInterval = 4294967295u,
                                                                      .syncMode = 1}));
    EXPECT_EQ(generated(output.record(), kClassicLine), golden("do-d270-index15-whole-port-readback"));
}

// A T310 counter relabels the fields and enables the CK1 list only while source 2, CK1, is chosen.
// Source index 2 is written as trigMode 2 and CK1 entry 1 as trigSource 1. Counter 2 becomes
// channel 2, mode 3 becomes dataFormat 3 and value 1000 becomes scanInterval 1000.
TEST(DioConfigModel, T310CounterWithTheCk1Source) {
    Model page = enteredPage(kClassicLine, kPciT310, kCounter);
    EXPECT_EQ(page.mode(), Model::Mode::Counter);
    EXPECT_EQ(page.label(Model::Port), "Counter Index :");
    EXPECT_EQ(page.label(Model::NamedPort), "Counter Type :");
    EXPECT_EQ(page.label(Model::ChannelMode), "Counter Mode :");
    EXPECT_EQ(page.label(Model::Value), "Counter Value :");
    EXPECT_EQ(page.label(Model::ReadBack), "Read counter value");
    EXPECT_EQ(page.label(Model::InterruptGroup), "PCI-T310 Counter Config :");
    EXPECT_EQ(page.label(Model::Source), "Clock Source :");
    EXPECT_EQ(page.label(Model::Method), "CK1 Clock Source :");
    EXPECT_EQ(entries(page.namedPorts()), (std::vector<std::string_view>{"BIN", "BCD"}));
    ASSERT_EQ(page.channelModes().size(), 6u);
    EXPECT_EQ(page.channelModes()[2], "RATE_GENERATOR");
    EXPECT_EQ(entries(page.sources()), (std::vector<std::string_view>{"ECLKn", "COUTn-1", "CK1", "COUT10"}));
    EXPECT_EQ(entries(page.methods()), (std::vector<std::string_view>{"CK1_C8M", "CK1_COUT11"}));
    EXPECT_TRUE(enabled(page, Model::Port));
    EXPECT_TRUE(enabled(page, Model::NamedPort));
    EXPECT_TRUE(enabled(page, Model::ReadBack));
    EXPECT_TRUE(enabled(page, Model::Source));
    EXPECT_FALSE(enabled(page, Model::Method));
    EXPECT_FALSE(enabled(page, Model::Line));

    page.setSource(2);
    EXPECT_TRUE(enabled(page, Model::Method));
    page.setMethod(1);
    page.setPort("2");
    page.setChannelMode(3);
    EXPECT_FALSE(enabled(page, Model::Line)); // a counter mode is no line mode
    page.setValue("1000");
    finishPage(page);
    expectSameRecord(page.record(), expectedRecord(kCounter, {.cardType = classic::T310,
                                                              .channel = 2,
                                                              .dataFormat = 3,
                                                              .scanInterval = 1000,
                                                              .trigMode = 2,
                                                              .trigSource = 1}));
    EXPECT_EQ(generated(page.record(), kClassicLine), golden("ctr-t310-ck1-cout11"));
}

// Returning to source 0 writes trigMode 0. The disabled CK1 list keeps entry 1 and still writes
// trigSource 1. BCD, entry 1, gives channelCount 1 and leaves the counter number 9 as the channel.
TEST(DioConfigModel, T310BcdCounterReadBack) {
    Model page = enteredPage(kClassicLine, kPciT310, kCounter);
    page.setSource(2);
    page.setMethod(1);
    page.setSource(0); // the CK1 list is disabled again and keeps its choice
    EXPECT_FALSE(enabled(page, Model::Method));
    page.setCardIndex("5");
    page.setPort("9");
    page.setNamedPort(1); // BCD: the counter number stays
    EXPECT_EQ(page.text(Model::Port), "9");
    page.setChannelMode(1);
    page.setValue("20");
    page.setReadBack(true);
    finishPage(page);
    expectSameRecord(page.record(), expectedRecord(kCounter, {.cardType = classic::T310,
                                                              .cardNumber = 5,
                                                              .channel = 9,
                                                              .channelCount = 1,
                                                              .dataFormat = 1,
                                                              .scanInterval = 20,
                                                              .trigMode = 0,
                                                              .trigSource = 1,
                                                              .syncMode = 1}));
    EXPECT_EQ(generated(page.record(), kClassicLine), golden("ctr-t310-eckn-bcd-read"));
}

// A counter on D230 gets no clock lists and a disabled config group that still carries the T310
// label. Changing the sub-type sets the named port back to 0, and choosing BCD again writes
// channelCount 1.
TEST(DioConfigModel, CounterOnOtherCardsHasNoClockLists) {
    Model page = enteredPage(kClassicLine, kPciD230, kCounter);
    EXPECT_TRUE(page.sources().empty());
    EXPECT_FALSE(enabled(page, Model::Source));
    EXPECT_FALSE(enabled(page, Model::InterruptGroup));
    EXPECT_EQ(page.label(Model::InterruptGroup), "PCI-T310 Counter Config :");
    page.setNamedPort(1);
    page.setSubType(1); // the PCID230 returns to "BIN"
    EXPECT_EQ(page.namedPort(), 0);
    page.setNamedPort(1);
    finishPage(page);
    EXPECT_EQ(page.record().channelCount, 1);
    EXPECT_EQ(page.record().cardType, classic::D230);
}

// D270 interrupts list eight sources, and the titles of the two change-of-state groups follow the
// source. With source 4, box 1 gives configFlags 2. Source 1 disables the boxes and writes 0. On
// source 0, boxes 0, 2, 3 and 4 give configFlags 53.
TEST(DioConfigModel, D270InterruptChangeOfStateGroups) {
    Model page = enteredPage(kClassicLine, kPciD270, kInterrupt);
    EXPECT_EQ(page.mode(), Model::Mode::Interrupt);
    ASSERT_EQ(page.sources().size(), 8u);
    EXPECT_EQ(page.sources()[4], "INT2_COS");
    EXPECT_FALSE(enabled(page, Model::Port));
    EXPECT_FALSE(enabled(page, Model::NamedPort));
    EXPECT_FALSE(enabled(page, Model::ChannelMode));
    EXPECT_FALSE(page.control(Model::Value).visible);
    EXPECT_FALSE(enabled(page, Model::ReadBack));
    EXPECT_TRUE(enabled(page, Model::InterruptGroup));
    EXPECT_TRUE(enabled(page, Model::Method));
    EXPECT_TRUE(enabled(page, Model::CosConfig));
    EXPECT_EQ(page.cosGroupTitle(0), "Channel_P1");
    EXPECT_EQ(page.cosGroupTitle(1), "Channel_P2");

    page.setSource(4);
    EXPECT_TRUE(enabled(page, Model::CosConfig));
    EXPECT_EQ(page.cosGroupTitle(0), "Channel_P3");
    EXPECT_EQ(page.cosGroupTitle(1), "Channel_P4");
    page.setCosBox(1, true); // CtrlB of the first group
    finishPage(page);
    expectSameRecord(
        page.record(),
        expectedRecord(kInterrupt, {.cardType = classic::D270, .trigMode = 4, .configFlags = 2}));
    EXPECT_EQ(generated(page.record(), kClassicLine), golden("int-d270-source4-event"));

    page.setSource(1); // INT1_FP1C0: the boxes no longer count
    EXPECT_FALSE(enabled(page, Model::CosConfig));
    finishPage(page);
    EXPECT_EQ(page.record().configFlags, 0);

    Model first = enteredPage(kClassicLine, kPciD270, kInterrupt);
    first.setCardIndex("2");
    for (int box : {0, 2, 3, 4})
        first.setCosBox(box, true);
    finishPage(first);
    expectSameRecord(
        first.record(),
        expectedRecord(kInterrupt, {.cardType = classic::D270, .cardNumber = 2, .configFlags = 53}));
    EXPECT_EQ(generated(first.record(), kClassicLine), golden("int-d270-source0-event"));
}

// D240 shows the value edit, labelled "COS Control:", only for source 0. Value 170 becomes
// scanInterval 170, and source 2 becomes trigMode 2.
TEST(DioConfigModel, D240ShowsTheChangeOfStateValueOnlyForItsCosSource) {
    Model page = enteredPage(kClassicLine, kPciD240, kInterrupt);
    EXPECT_EQ(entries(page.sources()), (std::vector<std::string_view>{"INT1_COS", "INT1_CH0", "INT2_CH1"}));
    EXPECT_TRUE(page.control(Model::Value).visible);
    EXPECT_EQ(page.label(Model::Value), "COS Control:");
    EXPECT_FALSE(enabled(page, Model::CosConfig));
    page.setValue("170");
    finishPage(page);
    expectSameRecord(page.record(),
                     expectedRecord(kInterrupt, {.cardType = classic::D240, .scanInterval = 170}));
    EXPECT_EQ(generated(page.record(), kClassicLine), golden("int-d240-cos-event"));

    page.setSource(1);
    EXPECT_FALSE(page.control(Model::Value).visible);
    page.setSource(2);
    finishPage(page);
    EXPECT_EQ(page.record().trigMode, 2);
    EXPECT_EQ(generated(page.record(), kClassicLine), golden("int-d240-ch1-event"));
}

// On D295 source 2 shows the value edit, and Manual Reset writes syncMode 1. Entering again
// unchecks the box and sets the record's syncMode back to 0. The value text "15" stays.
TEST(DioConfigModel, D295ManualResetWritesTheSyncMode) {
    Model page = enteredPage(kClassicLine, kPciD295, kInterrupt);
    EXPECT_EQ(page.sources().size(), 4u);
    EXPECT_TRUE(enabled(page, Model::ManualReset));
    page.setSource(2);
    EXPECT_TRUE(page.control(Model::Value).visible);
    page.setValue("15");
    page.setManualReset(true);
    finishPage(page);
    expectSameRecord(
        page.record(),
        expectedRecord(kInterrupt,
                       {.cardType = classic::D295, .scanInterval = 15, .trigMode = 2, .syncMode = 1}));
    EXPECT_EQ(generated(page.record(), kClassicLine), golden("int-d295-event"));

    // Every activation unchecks the box and clears the sync mode.
    page.enter({kClassicLine, kPciD295, kInterrupt, false});
    EXPECT_FALSE(page.manualReset());
    EXPECT_EQ(page.record().syncMode, 0);
    EXPECT_EQ(page.text(Model::Value), "15");
}

// E400 cards fill the named-port list with five entries and disable the plain Port edit. Input
// pages hide the value and read back. The line mode on the E460 and the output value with read
// back on the E420 are written the same way as on classic cards.
TEST(DioConfigModel, E400PortsComeFromListP1) {
    Model input = enteredPage(kE400Line, kDaqE435, kE400Input);
    EXPECT_EQ(input.mode(), Model::Mode::DigitalInput);
    EXPECT_EQ(input.subTypes(), std::vector<std::string_view>{"DAQ-E435"});
    EXPECT_EQ(input.namedPorts().size(), 5u);
    EXPECT_FALSE(enabled(input, Model::Port));
    EXPECT_TRUE(enabled(input, Model::NamedPort));
    EXPECT_FALSE(enabled(input, Model::ReadBack));
    EXPECT_FALSE(input.control(Model::Value).visible);
    EXPECT_FALSE(enabled(input, Model::ManualReset));
    input.setNamedPort(1);
    finishPage(input);
    expectSameRecord(input.record(), expectedRecord(kE400Input, {.cardType = e400::E435, .channel = 1}));
    EXPECT_EQ(generated(input.record(), kE400Line), golden("e400-di-port"));

    Model line = enteredPage(kE400Line, kDaqE460, kE400Input);
    line.setCardIndex("1");
    line.setNamedPort(3);
    line.setChannelMode(1);
    EXPECT_TRUE(enabled(line, Model::Line));
    line.setLine("2");
    finishPage(line);
    expectSameRecord(
        line.record(),
        expectedRecord(
            kE400Input,
            {.cardType = e400::E460, .cardNumber = 1, .channel = 3, .channelCount = 2, .dataFormat = 1}));
    EXPECT_EQ(generated(line.record(), kE400Line), golden("e400-di-line"));

    Model output = enteredPage(kE400Line, kDaqE420, kE400Output);
    EXPECT_EQ(output.label(Model::NamedPort), "DO Port :");
    EXPECT_TRUE(enabled(output, Model::ReadBack));
    EXPECT_TRUE(output.control(Model::Value).visible);
    output.setNamedPort(2);
    output.setValue("165");
    output.setReadBack(true);
    finishPage(output);
    expectSameRecord(
        output.record(),
        expectedRecord(kE400Output,
                       {.cardType = e400::E420, .channel = 2, .scanInterval = 165, .syncMode = 1}));
    EXPECT_EQ(generated(output.record(), kE400Line), golden("e400-do-port-readback"));
}

// Entering an E400 card at the same card index empties the interrupt source and method lists and
// resets the source to 0. Choosing its single sub-type again keeps the port list and the chosen
// port. Returning to classic D230 output refills its two sub-types, five ports and two methods.
TEST(DioConfigModel, ListsAreRefilledFromEmptyOnBothLines) {
    Model page = enteredPage(kClassicLine, kPciD230, kInterrupt);
    EXPECT_EQ(page.sources().size(), 6u);
    page.setSource(3);

    // The same card type index on the E400 line: none of the classic entries stay.
    page.enter({kE400Line, kDaqE440, kE400Input, false});
    EXPECT_EQ(page.subTypes(), std::vector<std::string_view>{"DAQ-E440"});
    EXPECT_EQ(page.namedPorts().size(), 5u);
    EXPECT_TRUE(page.sources().empty());
    EXPECT_TRUE(page.methods().empty());
    EXPECT_EQ(page.source(), 0);
    // Its only sub-type keeps the port list.
    page.setNamedPort(2);
    page.setSubType(0);
    EXPECT_EQ(page.namedPorts().size(), 5u);
    EXPECT_EQ(page.namedPort(), 2);
    EXPECT_TRUE(enabled(page, Model::NamedPort));
    finishPage(page);
    EXPECT_EQ(page.record().cardType, e400::E440);
    EXPECT_EQ(page.record().channel, 2);

    page.enter({kClassicLine, kPciD230, kDigitalOutput, false});
    EXPECT_EQ(page.subTypes().size(), 2u);
    EXPECT_EQ(page.namedPorts().size(), 5u);
    EXPECT_EQ(page.methods().size(), 2u);
    EXPECT_TRUE(page.sources().empty());
}

// Going back from sub-type 1 to sub-type 0 rebuilds the 10-entry list. It resets the chosen port
// 17 to 0 and the Port text to "0", so channel 0 is written.
TEST(DioConfigModel, SubTypeChangeRebuildsThePortList) {
    Model page = enteredPage(kClassicLine, kPciD270, kDigitalInput);
    page.setSubType(1);
    page.setNamedPort(17);
    page.setSubType(0);
    EXPECT_EQ(page.namedPorts().size(), 10u);
    EXPECT_EQ(page.namedPort(), 0);
    EXPECT_EQ(page.text(Model::Port), "0");
    finishPage(page);
    EXPECT_EQ(page.record().channel, 0);
}

// While typing, card index 40 is corrected to 31, a three-character line is refused and Port "100"
// is refused. Finish reports one empty field at a time with its own message and focus: first the
// card index, then the value, then the line.
TEST(DioConfigModel, EditsCheckWhileTypingAndFinishPrompts) {
    Model page = enteredPage(kClassicLine, kPciD210, kDigitalOutput);
    EXPECT_TRUE(page.setCardIndex("40").corrected);
    EXPECT_EQ(page.text(Model::CardIndex), "31");
    EXPECT_FALSE(page.setCardIndex("12").corrected);

    page.setChannelMode(1);
    page.setLine("4");
    const EditOutcome tooLong = page.setLine("123");
    EXPECT_TRUE(tooLong.restored);
    EXPECT_FALSE(tooLong.corrected);
    EXPECT_EQ(page.text(Model::Line), "4");
    EXPECT_TRUE(page.setPort("100").restored);
    EXPECT_EQ(page.text(Model::Port), "0");

    page.setCardIndex("");
    FinishStep step = page.finish();
    EXPECT_EQ(step.kind, FinishStep::Kind::Stay);
    EXPECT_EQ(step.message, "Please enter an integer.");
    EXPECT_EQ(step.focus, Model::CardIndex);
    page.setCardIndex("3");

    page.setValue("");
    step = page.finish();
    EXPECT_EQ(step.kind, FinishStep::Kind::Stay);
    EXPECT_EQ(step.message, "Please enter a positive integer.");
    EXPECT_EQ(step.focus, Model::Value);

    // A shorter text is not checked while typing; Finish takes what the edit shows.
    page.setValue("7");
    page.setLine("");
    step = page.finish();
    EXPECT_EQ(step.focus, Model::Line);
    page.setLine("9");
    finishPage(page);
    expectSameRecord(page.record(), expectedRecord(kDigitalOutput, {.cardType = classic::D210,
                                                                    .cardNumber = 3,
                                                                    .channelCount = 9,
                                                                    .dataFormat = 1,
                                                                    .scanInterval = 7}));
}

// A second entry with the same card keeps the edit texts but resets the channel mode and read
// back. Only line "5" survives as channelCount 5, with dataFormat 0. Entering card index 25 starts
// over with its single sub-type, card index "0" and the DI labels.
TEST(DioConfigModel, OnlyAnotherCardStartsOver) {
    Model page = enteredPage(kClassicLine, kPciD210, kDigitalOutput);
    page.setCardIndex("3");
    page.setPort("2");
    page.setChannelMode(1);
    page.setLine("5");
    page.setReadBack(true);

    // Back and Next with the same card: the edits keep their values, the lists start again.
    page.enter({kClassicLine, kPciD210, kDigitalOutput, false});
    EXPECT_EQ(page.channelMode(), 0);
    EXPECT_FALSE(page.readBack());
    EXPECT_EQ(page.text(Model::Line), "5");
    finishPage(page);
    expectSameRecord(
        page.record(),
        expectedRecord(kDigitalOutput,
                       {.cardType = classic::D210, .cardNumber = 3, .channel = 2, .channelCount = 5}));

    page.enter({kClassicLine, kCpciM650, kDigitalInput, true});
    EXPECT_EQ(page.subTypes(), std::vector<std::string_view>{"cPCI-M650"});
    EXPECT_EQ(page.text(Model::CardIndex), "0");
    EXPECT_EQ(page.label(Model::Line), "DI Line :");
    finishPage(page);
    expectSameRecord(page.record(), expectedRecord(kDigitalInput, {classic::M650}));
}

} // namespace
} // namespace doz::wizard
