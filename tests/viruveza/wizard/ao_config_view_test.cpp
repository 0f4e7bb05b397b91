/*
 * Runs the real AO configuration page inside the wizard sheet fixture, typing into its widgets and
 * pressing Finish. It checks labels, corrections, beeps, prompts and focus as the scripted dialogs
 * record them. The first test also drives an AoConfigModel alone with the same inputs. It requires
 * the sheet's result record to match that model's record byte for byte.
 */
#include "viruveza/wizard/wiz_ao_config.h"

#include "wizard_sheet_fixture.h"

#include "viruveza/generators/card_tables.h"
#include "viruveza/wizard/ao_config_model.h"
#include "viruveza/wizard/card_choices.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cstring>

namespace doz::wizard {
namespace {

using ui::testing::DialogCall;
using AoConfigView = testing::WizardSheetTest;
using testing::accessibleName;
using testing::buddyText;

constexpr int kAnalogOutputRow = 0; // PCIA120 and PCIA130 list it first

TEST_F(AoConfigView, A120CurrentOutputThroughTheRealPage) {
    // Card index 0 with the first operation row lands on page id 2.
    goTo(kClassicLine, 0, kAnalogOutputRow);
    ASSERT_EQ(sheet_->currentId(), 2);
    auto& page = this->page<CWizAOConfig>();
    EXPECT_EQ(page.title(), "AO Configuration");
    EXPECT_EQ(buddyText(page.Cmb_SubType), "Card sub-type :");
    EXPECT_EQ(buddyText(page.Cmb_OutputMode), "Output polarity :");
    EXPECT_EQ(accessibleName(page.Edt_CardIndex), "Card index :");
    EXPECT_EQ(accessibleName(page.Edt_Channel), "Output channel :");
    EXPECT_EQ(accessibleName(page.Edt_RefVoltage), "Reference voltage :");
    EXPECT_EQ(accessibleName(page.Edt_OutputValue), "Output Voltage :");
    EXPECT_EQ(page.Cmb_SubType->count(), 3);
    EXPECT_EQ(page.Cmb_OutputMode->currentText(), "bipolar");
    EXPECT_EQ(page.Edt_RefVoltage->text(), "10");

    // Sub-type 1 refills the mode combo with the three-entry current list at 4 ~ 20mA and relabels
    // it.
    page.Cmb_SubType->setCurrentIndex(1);
    EXPECT_EQ(page.Cmb_OutputMode->count(), 3);
    EXPECT_EQ(page.Cmb_OutputMode->currentText(), "4 ~ 20mA");
    EXPECT_EQ(buddyText(page.Cmb_OutputMode), "Current range :");
    EXPECT_EQ(page.Lbl_OutputUnit->text(), "mA");
    page.Edt_CardIndex->setText("1");
    page.Edt_Channel->setText("7");
    page.Edt_OutputValue->setText("20");
    ASSERT_TRUE(finish());

    // The same record as the model driven alone.
    AoConfigModel model;
    // The model gets the same card and operation code 1, and must reach Proceed before complete is
    // called.
    model.enter({kClassicLine, 0, 1, true});
    model.setSubType(1);
    model.setCardIndex("1");
    model.setChannel("7");
    model.setOutputValue("20");
    ASSERT_EQ(model.finish().kind, FinishStep::Kind::Proceed);
    model.complete();
    EXPECT_EQ(std::memcmp(&sheet_->resultRecord(), &model.record(), sizeof model.record()), 0);
    EXPECT_EQ(sheet_->resultRecord().cardType, generators::classic_card::A120A);
    EXPECT_EQ(sheet_->resultRecord().outputMode, 2);
}

TEST_F(AoConfigView, CorrectionsBeepAndPromptsKeepThePage) {
    goTo(kClassicLine, 1, kAnalogOutputRow);
    auto& page = this->page<CWizAOConfig>();
    // 40 is corrected to 31 with one beep.
    page.Edt_CardIndex->setText("40");
    EXPECT_EQ(page.Edt_CardIndex->text(), "31");
    EXPECT_EQ(dialogs_.count(DialogCall::Kind::Beep), 1u);

    page.Edt_Channel->setText("4");
    page.Edt_Channel->setText("456");
    EXPECT_EQ(page.Edt_Channel->text(), "4");
    EXPECT_EQ(dialogs_.count(DialogCall::Kind::Beep), 1u); // restored without a beep

    // An empty output value makes Finish show one information box, focus that field and stay on
    // page 2.
    page.Edt_OutputValue->setText("");
    EXPECT_FALSE(finish());
    EXPECT_EQ(dialogs_.informationTexts(), QStringList({"Please enter a number."}));
    EXPECT_EQ(sheet_->focusWidget(), page.Edt_OutputValue);
    EXPECT_EQ(sheet_->currentId(), 2);
    page.Edt_OutputValue->setText("1.25");
    ASSERT_TRUE(finish());
    // The corrected card index 31 and the restored channel 4 are what reach the record.
    EXPECT_EQ(sheet_->resultRecord().cardNumber, 31);
    EXPECT_EQ(sheet_->resultRecord().channel, 4);
    EXPECT_EQ(sheet_->resultRecord().sampleRate, 1.25);
}

} // namespace
} // namespace doz::wizard
