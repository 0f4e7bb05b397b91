/*
 * Drives the analog-output page through the whole wizard sheet. goTo picks the E400 line, a card
 * and the analog-output row. The test then works the page's widgets and the DA channel dialog,
 * whose modal run is replaced by a script queued on the dialog recorder. After Finish the sheet's
 * result record is compared with one made by driving the bare model with the same choices, so the
 * view and the model must write identical bytes. The second test checks that a cancelled dialog
 * leaves typed values alone and an accepted one clamps them with a single beep.
 */
#include "viruveza/wizard/wiz_r4a_ao.h"

#include "wizard_sheet_fixture.h"

#include "viruveza/generators/card_tables.h"
#include "viruveza/wizard/card_choices.h"
#include "viruveza/wizard/da_channel_dlg.h"
#include "viruveza/wizard/e400_cards.h"
#include "viruveza/wizard/r4a_ao_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>

namespace doz::wizard {
namespace {

using ui::testing::DialogCall;
using R4aAoView = testing::WizardSheetTest;
using testing::accessibleName;
using testing::buddyText;

// Row of the analog-output operation on the choice page; the model side below enters the same
// value 2 as its operation.
constexpr int kAnalogOutputRow = 2;

TEST_F(R4aAoView, E465MultiChannelOutputThroughTheDaDialog) {
    goTo(kE400Line, kDaqE465, kAnalogOutputRow);
    // With these choices the sheet lands on page id 5.
    ASSERT_EQ(sheet_->currentId(), 5);
    auto& page = this->page<CWizR4aAO>();
    EXPECT_EQ(page.title(), "Property Page");
    EXPECT_EQ(page.Cmb_SubType->currentText(), "DAQ-E465");
    EXPECT_EQ(buddyText(page.Cmb_SubType), "Card sub-type :");
    EXPECT_EQ(accessibleName(page.Edt_CardIndex), "Card index :");
    EXPECT_EQ(accessibleName(page.Edt_Channel), "Input channel :");
    EXPECT_EQ(accessibleName(page.Edt_Output[7]), "DA7");
    EXPECT_TRUE(page.Edt_Output[7]->isEnabled());
    EXPECT_EQ(page.Edt_Output[0]->text(), "0.0");
    EXPECT_TRUE(page.Rad_SingleChannel->isChecked());

    page.Rad_MultiChannels->click();
    EXPECT_FALSE(page.Edt_Channel->isEnabled());
    // Each queued script stands in for one modal run: it receives the shown dialog, works its
    // widgets like a user and returns the result the run reports.
    dialogs_.modalScripts.push_back([](QDialog* shown) {
        auto* dialog = dynamic_cast<CDaChannelDlg*>(shown);
        EXPECT_EQ(dialog->windowTitle(), "DA Channel setting");
        EXPECT_EQ(dialog->List_Channels->count(), 8);
        EXPECT_TRUE(dialog->List_Channels->item(5)->text().trimmed().startsWith("5"));
        EXPECT_EQ(buddyText(dialog->Cmb_Enable), "En/Disable :");
        EXPECT_EQ(buddyText(dialog->Cmb_RefSource), "Reference Source :");
        // The internal reference leaves the voltage field disabled; choosing the external source
        // enables it, as the second test sees.
        EXPECT_FALSE(dialog->Edt_RefVoltage->isEnabled()); // internal reference
        // Index 0 turns the current row off; row 0 is current when the dialog opens, so channel 0
        // is disabled before rows 2 and 5 are enabled.
        dialog->Cmb_Enable->setCurrentIndex(0);
        dialog->List_Channels->setCurrentRow(2);
        dialog->Cmb_Enable->setCurrentIndex(1);
        dialog->List_Channels->setCurrentRow(5);
        dialog->Cmb_Enable->setCurrentIndex(1);
        EXPECT_TRUE(dialog->List_Channels->item(5)->text().contains("En"));
        dialog->Btn_OK->click();
        // Clicking OK sets the dialog's result, which the script passes back as the modal return
        // value.
        return dialog->result();
    });
    // Exactly one modal run is recorded, so the queued script was used.
    page.Btn_ChannelsSetting->click();
    ASSERT_EQ(dialogs_.count(DialogCall::Kind::RunModal), 1u);
    page.Edt_Output[2]->setText("1.5");
    page.Edt_Output[5]->setText("-2.25");
    ASSERT_TRUE(finish());

    // Repeats every view step on a bare model in the same order to get the bytes the sheet's
    // record must match.
    R4aAoModel model;
    model.enter({kE400Line, kDaqE465, 2, true});
    model.setMultiChannel(true);
    DaChannelModel dialog = model.channelSettings();
    dialog.setEnabled(0);
    dialog.selectRow(2);
    dialog.setEnabled(1);
    dialog.selectRow(5);
    dialog.setEnabled(1);
    model.takeChannelSettings(dialog);
    model.setOutputValue(2, "1.5");
    model.setOutputValue(5, "-2.25");
    model.complete();
    EXPECT_EQ(std::memcmp(&sheet_->resultRecord(), &model.record(), sizeof model.record()), 0);
    EXPECT_EQ(sheet_->resultRecord().channelCount, 0);
    EXPECT_EQ(sheet_->resultRecord().aoChannels[5].voltage, -2.25);
}

TEST_F(R4aAoView, CancelLeavesTheTableAndOkClampsValuesWithOneBeep) {
    goTo(kE400Line, kDaqE460, kAnalogOutputRow);
    auto& page = this->page<CWizR4aAO>();
    EXPECT_FALSE(page.Edt_Output[4]->isEnabled());
    page.Edt_Output[0]->setText("8");
    const auto unipolarExternal = [](QDialog* shown) {
        auto* dialog = dynamic_cast<CDaChannelDlg*>(shown);
        // In single-channel mode the dialog lists only the enabled channel and disables
        // apply-to-all.
        EXPECT_EQ(dialog->List_Channels->count(), 1); // single mode: the enabled channel only
        EXPECT_FALSE(dialog->Chk_ApplyAll->isEnabled());
        dialog->Cmb_Polarity->setCurrentIndex(0);
        dialog->Cmb_RefSource->setCurrentIndex(1);
        EXPECT_TRUE(dialog->Edt_RefVoltage->isEnabled());
        dialog->Edt_RefVoltage->setText("5");
        return QDialog::Accepted;
    };
    // The same setup but rejected: Cancel must leave the typed 8 and raise no beep.
    dialogs_.modalScripts.push_back([&](QDialog* shown) {
        unipolarExternal(shown);
        return int(QDialog::Rejected);
    });
    page.Btn_ChannelsSetting->click();
    EXPECT_EQ(page.Edt_Output[0]->text(), "8");
    EXPECT_EQ(dialogs_.count(DialogCall::Kind::Beep), 0u);

    // Accepted this time, so the unipolar 5 V external range clamps 8 to 5.0000 with one beep, and
    // the record keeps voltage, reference and polarity.
    dialogs_.modalScripts.push_back(unipolarExternal);
    page.Btn_ChannelsSetting->click();
    EXPECT_EQ(page.Edt_Output[0]->text(), "5.0000");
    EXPECT_EQ(dialogs_.count(DialogCall::Kind::Beep), 1u);
    ASSERT_TRUE(finish());
    EXPECT_EQ(sheet_->resultRecord().aoChannels[0].voltage, 5.0);
    EXPECT_EQ(sheet_->resultRecord().aoChannels[0].refVoltage, 5.0);
    EXPECT_EQ(sheet_->resultRecord().aoChannels[0].polarity, 0);
    EXPECT_EQ(sheet_->resultRecord().cardType, generators::e400_card::E460);
}

} // namespace
} // namespace doz::wizard
