/*
 * Drives the DIO/CTR configuration page through its real widgets and checks the record it
 * produces. Each test uses goTo to move the fixture's sheet to the page for a card line, card
 * index and operation row. It then reads labels and enable states, edits controls and calls
 * finish. The first test repeats the same edits on a DioConfigModel and requires both records to
 * match byte for byte. The fixture's dialogs_ records the beeps and information prompts the page
 * raises when it corrects input.
 */
#include "viruveza/wizard/wiz_dio_config.h"

#include "wizard_sheet_fixture.h"

#include "viruveza/generators/card_tables.h"
#include "viruveza/wizard/card_choices.h"
#include "viruveza/wizard/dio_config_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <cstring>

namespace doz::wizard {
namespace {

using ui::testing::DialogCall;
using DioConfigView = testing::WizardSheetTest;
using testing::accessibleName;
using testing::buddyText;
namespace classic = generators::classic_card;

// Card indices within the classic line's card list, as passed to goTo and to
// DioConfigModel::enter.
constexpr int kPciD250 = 13;
constexpr int kPciD270 = 15;
constexpr int kPciT310 = 20;
constexpr int kDigitalOutputRow = 1; // after "Digital Input"
constexpr int kCounterRow = 2;       // PCID250, PCID270, PCIT310
constexpr int kInterruptRow = 3;     // PCID250, PCID270, PCIT310
// Card index and operation row within the E400 line's own lists, which are numbered separately
// from the classic ones.
constexpr int kDaqE440 = 6;
constexpr int kE400InputRow = 4;

// Compares the whole object representation with memcmp, so padding bytes count too: two records
// match only if they were built to the same bytes, not just the same field values.
bool sameRecord(const generators::DeviceSetup& left, const generators::DeviceSetup& right) {
    return std::memcmp(&left, &right, sizeof left) == 0;
}

TEST_F(DioConfigView, D250OutputThroughTheRealPage) {
    // Output row of the D250 must route to page id 3; the ASSERT stops the test there because the
    // page lookup below expects that page class.
    goTo(kClassicLine, kPciD250, kDigitalOutputRow);
    ASSERT_EQ(sheet_->currentId(), 3);
    auto& page = this->page<CWizDIOConfig>();
    EXPECT_EQ(page.title(), "DIO/CTR Configuration");
    EXPECT_EQ(buddyText(page.Cmb_SubType), "Card sub-type :");
    EXPECT_EQ(accessibleName(page.Edt_CardIndex), "Card index :");
    EXPECT_EQ(accessibleName(page.Edt_Port), "DO Port :");
    EXPECT_EQ(buddyText(page.Cmb_NamedPort), "DO Port :");
    EXPECT_EQ(buddyText(page.Cmb_ChannelMode), "Channel mode :");
    EXPECT_EQ(accessibleName(page.Edt_Line), "DO Line :");
    EXPECT_EQ(accessibleName(page.Edt_Value), "Output Value:");
    EXPECT_EQ(accessibleName(page.Chk_ReadBack), "DO ReadBack");
    EXPECT_EQ(buddyText(page.Cmb_Source), "Interrupt source :");
    EXPECT_EQ(buddyText(page.Cmb_Method), "Interrupt method :");
    EXPECT_EQ(page.Grp_Interrupt->title(), "Interrupt Config");
    EXPECT_EQ(page.Grp_Cos->title(), "COS Config");
    // Port and line edits start disabled; the port number is taken from the named-port combo
    // instead of being typed.
    EXPECT_FALSE(page.Edt_Port->isEnabled());
    EXPECT_FALSE(page.Edt_Line->isEnabled());
    EXPECT_FALSE(page.Grp_Interrupt->isEnabled());
    EXPECT_FALSE(page.Grp_Cos->isEnabled());
    ASSERT_EQ(page.Cmb_NamedPort->count(), 20);

    page.Edt_CardIndex->setText("2");
    // Picking a named port writes its index into the disabled port edit: index 11 shows
    // Channel_P3B and Edt_Port reads 11.
    page.Cmb_NamedPort->setCurrentIndex(11);
    EXPECT_EQ(page.Cmb_NamedPort->currentText(), "Channel_P3B");
    EXPECT_EQ(page.Edt_Port->text(), "11");
    // Switching the channel mode to index 1 enables the line edit that was disabled above.
    page.Cmb_ChannelMode->setCurrentIndex(1);
    EXPECT_TRUE(page.Edt_Line->isEnabled());
    page.Edt_Line->setText("6");
    page.Edt_Value->setText("1");
    page.Chk_ReadBack->click();
    ASSERT_TRUE(finish());

    // Replays the page's edits on the model alone, entered with the same line and card, so the
    // page can be compared with the model it wraps.
    DioConfigModel model;
    model.enter({kClassicLine, kPciD250, 3, true});
    model.setCardIndex("2");
    model.setNamedPort(11);
    model.setChannelMode(1);
    model.setLine("6");
    model.setValue("1");
    model.setReadBack(true);
    // finish must report Proceed before complete fills the model's record.
    ASSERT_EQ(model.finish().kind, FinishStep::Kind::Proceed);
    model.complete();
    // The page's result must equal the model's byte for byte, so the page may add nothing to the
    // record beyond the model.
    EXPECT_TRUE(sameRecord(sheet_->resultRecord(), model.record()));
    EXPECT_EQ(sheet_->resultRecord().cardType, classic::D250);
    EXPECT_EQ(sheet_->resultRecord().channel, 11);
    EXPECT_EQ(sheet_->resultRecord().channelCount, 6);
    EXPECT_EQ(sheet_->resultRecord().syncMode, 1);
}

TEST_F(DioConfigView, T310CounterRelabelsTheControls) {
    // The counter row reuses the same widgets and relabels each of them for counter settings.
    goTo(kClassicLine, kPciT310, kCounterRow);
    auto& page = this->page<CWizDIOConfig>();
    EXPECT_EQ(accessibleName(page.Edt_Port), "Counter Index :");
    EXPECT_EQ(buddyText(page.Cmb_NamedPort), "Counter Type :");
    EXPECT_EQ(buddyText(page.Cmb_ChannelMode), "Counter Mode :");
    EXPECT_EQ(accessibleName(page.Edt_Value), "Counter Value :");
    EXPECT_EQ(buddyText(page.Cmb_Source), "Clock Source :");
    EXPECT_EQ(buddyText(page.Cmb_Method), "CK1 Clock Source :");
    EXPECT_EQ(page.Grp_Interrupt->title(), "PCI-T310 Counter Config :");
    // Counter mode offers six entries and the counter type combo starts on BIN.
    EXPECT_EQ(page.Cmb_ChannelMode->count(), 6);
    EXPECT_EQ(page.Cmb_NamedPort->currentText(), "BIN");
    EXPECT_TRUE(page.Cmb_Source->isEnabled());
    // The CK1 source stays disabled until clock source index 2 is chosen, as the next step shows.
    EXPECT_FALSE(page.Cmb_Method->isEnabled());

    page.Cmb_Source->setCurrentIndex(2);
    EXPECT_TRUE(page.Cmb_Method->isEnabled());
    page.Cmb_Method->setCurrentIndex(1);
    page.Edt_Port->setText("2");
    page.Cmb_ChannelMode->setCurrentIndex(3);
    page.Cmb_NamedPort->setCurrentIndex(1);
    page.Edt_Value->setText("1000");
    ASSERT_TRUE(finish());
    // Traced mapping: counter index 2 to channel, counter mode 3 to dataFormat, counter type 1 to
    // channelCount, value 1000 to scanInterval, clock source 2 to trigMode and CK1 source 1 to
    // trigSource.
    const generators::DeviceSetup& record = sheet_->resultRecord();
    EXPECT_EQ(record.cardType, classic::T310);
    EXPECT_EQ(record.channel, 2);
    EXPECT_EQ(record.dataFormat, 3);
    EXPECT_EQ(record.channelCount, 1);
    EXPECT_EQ(record.scanInterval, 1000u);
    EXPECT_EQ(record.trigMode, 2);
    EXPECT_EQ(record.trigSource, 1);
}

TEST_F(DioConfigView, D270InterruptRetitlesTheChangeOfStateGroups) {
    // On the D270 interrupt row the COS group is enabled while the port edit is disabled and the
    // value edit is hidden.
    goTo(kClassicLine, kPciD270, kInterruptRow);
    auto& page = this->page<CWizDIOConfig>();
    EXPECT_TRUE(page.Grp_Cos->isEnabled());
    EXPECT_FALSE(page.Edt_Port->isEnabled());
    EXPECT_FALSE(page.Edt_Value->isVisible());
    EXPECT_EQ(page.Grp_CosPorts[0]->title(), "Channel_P1");
    EXPECT_EQ(accessibleName(page.Chk_Cos[1]), "CtrlB");

    // Choosing source index 4, INT2_COS, renames the two COS port groups from the Channel_P1 pair
    // to Channel_P3 and Channel_P4.
    page.Cmb_Source->setCurrentIndex(4);
    EXPECT_EQ(page.Cmb_Source->currentText(), "INT2_COS");
    EXPECT_EQ(page.Grp_CosPorts[0]->title(), "Channel_P3");
    EXPECT_EQ(page.Grp_CosPorts[1]->title(), "Channel_P4");
    // With only Chk_Cos[1] checked, configFlags ends as 2, and trigMode holds the source index 4.
    page.Chk_Cos[1]->click();
    ASSERT_TRUE(finish());
    EXPECT_EQ(sheet_->resultRecord().cardType, classic::D270);
    EXPECT_EQ(sheet_->resultRecord().trigMode, 4);
    EXPECT_EQ(sheet_->resultRecord().configFlags, 2);
}

TEST_F(DioConfigView, CorrectionsBeepAndPromptsKeepThePage) {
    goTo(kClassicLine, kPciD250, kDigitalOutputRow);
    auto& page = this->page<CWizDIOConfig>();
    // Out-of-range text is corrected in place and beeps each time: card index 40 becomes 31, and
    // 99999999999 becomes the 32-bit maximum 4294967295.
    page.Edt_CardIndex->setText("40");
    EXPECT_EQ(page.Edt_CardIndex->text(), "31");
    EXPECT_EQ(dialogs_.count(DialogCall::Kind::Beep), 1u);
    page.Edt_Value->setText("99999999999");
    EXPECT_EQ(page.Edt_Value->text(), "4294967295");
    EXPECT_EQ(dialogs_.count(DialogCall::Kind::Beep), 2u);

    // An empty value passes the typing check but fails finish: an information prompt appears,
    // focus returns to the value edit and the sheet stays on page 3.
    page.Edt_Value->setText("");
    EXPECT_FALSE(finish());
    EXPECT_EQ(dialogs_.informationTexts(), QStringList({"Please enter a positive integer."}));
    EXPECT_EQ(sheet_->focusWidget(), page.Edt_Value);
    EXPECT_EQ(sheet_->currentId(), 3);
    page.Edt_Value->setText("5");
    ASSERT_TRUE(finish());
    // The clamped card index 31 is the value that reaches cardNumber.
    EXPECT_EQ(sheet_->resultRecord().cardNumber, 31);
    EXPECT_EQ(sheet_->resultRecord().scanInterval, 5u);
}

TEST_F(DioConfigView, E400InputKeepsNoClassicEntries) {
    // Visiting a classic card first fills the source combo with six entries, so the E400 visit
    // afterwards must show that they were cleared.
    goTo(kClassicLine, 6, kInterruptRow); // PCID230: Digital Input, Digital Output, Counter, Interrupt Event
    auto& classicPage = this->page<CWizDIOConfig>();
    EXPECT_EQ(classicPage.Cmb_Source->count(), 6);
    // back returns to the data-source page, so goTo can choose the E400 route.
    sheet_->back();
    goTo(kE400Line, kDaqE440, kE400InputRow);
    auto& page = this->page<CWizDIOConfig>();
    // The E400 page lists only the chosen card as its sub-type, leaves both interrupt combos empty
    // and disables read-back.
    EXPECT_EQ(page.Cmb_SubType->count(), 1);
    EXPECT_EQ(page.Cmb_SubType->currentText(), "DAQ-E440");
    EXPECT_EQ(page.Cmb_NamedPort->count(), 5);
    EXPECT_EQ(page.Cmb_Source->count(), 0);
    EXPECT_EQ(page.Cmb_Method->count(), 0);
    EXPECT_FALSE(page.Chk_ReadBack->isEnabled());
    page.Cmb_NamedPort->setCurrentIndex(3);
    // Named port index 3 reaches channel as 3, and the card type comes from the E400 table.
    ASSERT_TRUE(finish());
    EXPECT_EQ(sheet_->resultRecord().cardType, generators::e400_card::E440);
    EXPECT_EQ(sheet_->resultRecord().channel, 3);
}

} // namespace
} // namespace doz::wizard
