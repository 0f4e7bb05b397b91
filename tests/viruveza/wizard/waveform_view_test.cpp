/*
 * These widget tests drive the DAQ-E465 waveform page through the sheet fixture. goTo opens the
 * page and edits go straight to its controls, while dialogs_ records information texts, beeps and
 * modal runs. Before each click that opens a modal dialog, one script is pushed onto
 * dialogs_.modalScripts; it fills in the shown dialog and returns its result code. The tests cover
 * naming and defaults, edits under the FIFO rules, refused choices, and a byte-for-byte match
 * between the sheet's record and that of a WaveformModel given the same steps.
 */
#include "viruveza/wizard/wiz_waveform_config.h"

#include "wizard_sheet_fixture.h"

#include "viruveza/cardpages/adv_card_set_e400.h"
#include "viruveza/cardpages/adv_card_set_sheep.h"
#include "viruveza/generators/card_tables.h"
#include "viruveza/wizard/card_choices.h"
#include "viruveza/wizard/da_channel_dlg.h"
#include "viruveza/wizard/e400_cards.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cstring>

namespace doz::wizard {
namespace {

using cardpages::AdvCardSet_E400;
using cardpages::CAdvCardSetSheep;
using cardpages::E400TriggerValues;
using ui::testing::DialogCall;
using WaveformView = testing::WizardSheetTest;
using testing::accessibleName;
using testing::buddyText;
using Group = WaveformGroup;

constexpr int kWaveformRow = 3; // "Continuous AO (Waveform)" in the E400 operation list

// Expected as the second information text of the A + B test, after the ban on DMA.
const QString kSelectAb =
    "To operate Group A and Group B individually, DMA operation is not allowed. Select Group AB instead";

// Enables the listed rows of the DA channel dialog (channel 0 starts enabled) and presses OK.
auto enableChannels(std::vector<int> rows) {
    // Each row is made current before the enable choice changes, so that choice lands on that row.
    // The count check makes sure rows 1 and 4 exist, and result() hands back the code that OK set.
    return [rows](QDialog* shown) {
        auto* dialog = dynamic_cast<CDaChannelDlg*>(shown);
        EXPECT_EQ(dialog->List_Channels->count(), 8);
        for (int row : rows) {
            dialog->List_Channels->setCurrentRow(row);
            dialog->Cmb_Enable->setCurrentIndex(1);
        }
        dialog->Btn_OK->click();
        return dialog->result();
    };
}

// Checks the modal by type and window title, then returns the E400 trigger page found among its
// children.
AdvCardSet_E400* triggerPageOf(QDialog* shown) {
    auto* sheet = dynamic_cast<CAdvCardSetSheep*>(shown);
    EXPECT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), "Advanced Device Setting");
    return sheet->findChild<AdvCardSet_E400*>();
}

// Accepts the sheet by clicking its OK button, as a user would, so the script's later result()
// returns what that click set.
void pressOk(QDialog* shown) {
    dynamic_cast<CAdvCardSetSheep*>(shown)->Box_Buttons->button(QDialogButtonBox::Ok)->click();
}

// Each group box must hold exactly one control for each label, found by buddy text; a missing or
// duplicated control reports the group title and label. The page opens as sheet id 6.
TEST_F(WaveformView, ControlsAreNamedByTheirLabelsAndGroupBoxes) {
    goTo(kE400Line, kDaqE465, kWaveformRow);
    ASSERT_EQ(sheet_->currentId(), 6);
    auto& page = this->page<CWizWaveformConfig>();
    EXPECT_EQ(page.title(), "DAQ-E465 Waveform");
    EXPECT_EQ(accessibleName(page.Edt_CardIndex), "Card index :");
    EXPECT_EQ(buddyText(page.Cmb_ClockSource), "Clock source :");
    EXPECT_EQ(buddyText(page.Cmb_RunningGroup), "Running Group :");
    EXPECT_EQ(buddyText(page.Cmb_DataLoading), "Data Loading :");
    EXPECT_EQ(page.Chk_DoubleBuffer->text(), "Double Buffer mode");
    EXPECT_EQ(page.Btn_ChannelsSetting->text(), "Channels Setting...");
    for (auto [box, title] : {std::pair{page.Grp_GroupA, "Group A"}, std::pair{page.Grp_GroupB, "Group B"}}) {
        EXPECT_EQ(box->title(), title);
        for (const char* label :
             {"Conversion Source :", "Data Format :", "Update interval :", "Iteration :", "Update count :"}) {
            const auto named = [&](QWidget* control) { return buddyText(control) == label; };
            const QList<QWidget*> controls = box->findChildren<QWidget*>();
            EXPECT_EQ(std::count_if(controls.begin(), controls.end(), named), 1) << title << " " << label;
        }
    }
    EXPECT_EQ(accessibleName(page.Edt_UpdateCountB), "Update count :");
    EXPECT_TRUE(page.Grp_GroupB->isAncestorOf(page.Edt_UpdateCountB));
    EXPECT_EQ(page.Chk_DefiniteB->text(), "Definite");
    EXPECT_EQ(page.Btn_AdvancedB->text(), "Advanced Device Setting...");
    EXPECT_EQ(page.findChild<QLineEdit*>("Edt_UpdateCountB"), page.Edt_UpdateCountB);
    EXPECT_EQ(page.findChild<QComboBox*>("Cmb_ConversionSourceA"), page.Cmb_ConversionSourceA);
    EXPECT_EQ(page.findChild<QPushButton*>("Btn_AdvancedA"), page.Btn_AdvancedA);
    EXPECT_EQ(page.findChild<QGroupBox*>("Grp_GroupB"), page.Grp_GroupB);

    EXPECT_EQ(page.Edt_CardIndex->text(), "0");
    EXPECT_EQ(page.Edt_UpdateCountA->text(), "1000");
    EXPECT_EQ(page.Edt_UpdateIntervalB->text(), "40");
    EXPECT_EQ(page.Cmb_ClockSource->count(), 3);
    EXPECT_EQ(page.Cmb_RunningGroup->count(), 4);
    EXPECT_EQ(page.Cmb_DataLoading->itemText(1), "DMA ");
    EXPECT_TRUE(page.Chk_DefiniteA->isChecked());
    EXPECT_TRUE(page.Edt_UpdateCountA->isEnabled());
    EXPECT_FALSE(page.Edt_UpdateCountB->isEnabled());
    EXPECT_FALSE(page.Btn_AdvancedB->isEnabled());
    // At its preferred size, the whole sheet must fit within 1280 × 960.
    EXPECT_LE(sheet_->sizeHint().width(), 1280);
    EXPECT_LE(sheet_->sizeHint().height(), 960);
}

// With only channel 0 enabled, 1 × 8193 is over the 8192-sample FIFO. The page shows the rule's
// message, switches loading to DMA and disables the loading combo.
TEST_F(WaveformView, EditsFollowTheFifoRulesAndTheirLimits) {
    goTo(kE400Line, kDaqE465, kWaveformRow);
    auto& page = this->page<CWizWaveformConfig>();
    page.Edt_UpdateCountA->setText("8193");
    EXPECT_EQ(
        dialogs_.informationTexts(),
        QStringList{"Since the total sample count is larger the size of FIFO (8K samples), the data have to "
                    "be transferred through DMA"});
    EXPECT_EQ(page.Cmb_DataLoading->currentText(), "DMA ");
    EXPECT_FALSE(page.Cmb_DataLoading->isEnabled());

    // An update count that is too large leaves the old text in place, while iteration and card
    // index are cut to 65535 and 31. The three edits give two beeps between them.
    page.Edt_UpdateCountA->setText("12345678901");
    EXPECT_EQ(page.Edt_UpdateCountA->text(), "8193");
    page.Edt_IterationA->setText("70000");
    EXPECT_EQ(page.Edt_IterationA->text(), "65535");
    page.Edt_CardIndex->setText("40");
    EXPECT_EQ(page.Edt_CardIndex->text(), "31");
    EXPECT_EQ(dialogs_.count(DialogCall::Kind::Beep), 2u);

    // Ticking double buffer disables group A's Definite box; unticking it enables that box and the
    // loading combo again.
    page.Chk_DoubleBuffer->click();
    EXPECT_TRUE(page.Chk_DoubleBuffer->isChecked());
    EXPECT_FALSE(page.Chk_DefiniteA->isEnabled());
    page.Chk_DoubleBuffer->click();
    EXPECT_TRUE(page.Chk_DefiniteA->isEnabled());
    EXPECT_TRUE(page.Cmb_DataLoading->isEnabled());

    page.Cmb_ConversionSourceA->setCurrentIndex(2); // SSI
    EXPECT_FALSE(page.Edt_UpdateIntervalA->isEnabled());
    EXPECT_FALSE(page.Btn_AdvancedA->isEnabled());
}

// Enabling rows 1 and 4 on top of channel 0 makes the page run Group A + Group B and enables group
// B's controls. The test then edits both groups, sets triggers in two accepted sheets and one
// cancelled sheet, and checks refused choices before finishing.
TEST_F(WaveformView, BothGroupsThroughTheDialogsGiveTheModelsRecord) {
    goTo(kE400Line, kDaqE465, kWaveformRow);
    auto& page = this->page<CWizWaveformConfig>();

    dialogs_.modalScripts.push_back(enableChannels({1, 4}));
    page.Btn_ChannelsSetting->click();
    EXPECT_EQ(page.Cmb_RunningGroup->count(), 4);
    EXPECT_EQ(page.Cmb_RunningGroup->currentText(), "Group A + Group B");
    EXPECT_TRUE(page.Edt_UpdateCountB->isEnabled());
    EXPECT_TRUE(page.Btn_AdvancedB->isEnabled());

    page.Edt_UpdateCountB->setText("600");
    page.Edt_UpdateIntervalB->setText("90");
    page.Edt_IterationA->setText("2");
    page.Cmb_DataFormatB->setCurrentIndex(1);
    page.Chk_DefiniteB->click();

    // Trigger values are copied after OK so the model can be given the same ones later. The flag
    // bit and counts checked after the click show the edits were taken.
    E400TriggerValues fromA;
    dialogs_.modalScripts.push_back([&](QDialog* shown) {
        AdvCardSet_E400* trigger = triggerPageOf(shown);
        trigger->Cmb_TriggerMode->setCurrentIndex(1); // delay trigger
        trigger->Edit_NScans->setText("11");
        trigger->Cmb_CounterSource->setCurrentIndex(1); // AFI0
        trigger->Cmb_StopMode->setCurrentIndex(1);
        pressOk(shown);
        fromA = dynamic_cast<CAdvCardSetSheep*>(shown)->e400Values();
        return shown->result();
    });
    page.Btn_AdvancedA->click();
    EXPECT_EQ(fromA.trigFlags & 0x4, 0x4);
    EXPECT_EQ(fromA.postCount, 11);
    EXPECT_EQ(fromA.stopMode, 1);

    E400TriggerValues fromB;
    dialogs_.modalScripts.push_back([&](QDialog* shown) {
        AdvCardSet_E400* trigger = triggerPageOf(shown);
        trigger->Chk_SecondEnable->click();
        trigger->Edit_SecondCount->setText("9");
        trigger->Cmb_StopMode->setCurrentIndex(2);
        pressOk(shown);
        fromB = dynamic_cast<CAdvCardSetSheep*>(shown)->e400Values();
        return shown->result();
    });
    page.Btn_AdvancedB->click();
    EXPECT_EQ(fromB.mCount, 9);

    // Cancel takes nothing back.
    dialogs_.modalScripts.push_back([](QDialog* shown) {
        triggerPageOf(shown)->Cmb_StopMode->setCurrentIndex(0);
        return int(QDialog::Rejected);
    });
    page.Btn_AdvancedA->click();
    // Four modal runs: the channel dialog, the two accepted sheets and the cancelled one.
    ASSERT_EQ(dialogs_.count(DialogCall::Kind::RunModal), 4u);

    page.Cmb_ConversionSourceB->setCurrentIndex(2); // SSI: no interval, no trigger settings
    EXPECT_FALSE(page.Edt_UpdateIntervalB->isEnabled());
    EXPECT_FALSE(page.Btn_AdvancedB->isEnabled());

    // Refused choices go back.
    page.Cmb_DataLoading->setCurrentIndex(1);
    // DMA goes back to FIFO and double buffering is unticked again. Their two messages arrive in
    // that order, matching the A + B rules.
    EXPECT_EQ(page.Cmb_DataLoading->currentIndex(), 0);
    page.Chk_DoubleBuffer->click();
    EXPECT_FALSE(page.Chk_DoubleBuffer->isChecked());
    EXPECT_EQ(dialogs_.informationTexts(),
              (QStringList{"To operate Group A and Group B individually, DMA operation is not allowed.",
                           kSelectAb}));
    // ASSERT stops the test here, because the record comparison below needs a finished sheet.
    ASSERT_TRUE(finish());

    // Row 3 is the waveform row. memcmp covers sizeof the record, so every byte must match, not
    // only the fields checked after it.
    WaveformModel model;
    model.enter({kE400Line, kDaqE465, 3, true});
    DaChannelModel dialog = model.channelSettings();
    for (int row : {1, 4}) {
        dialog.selectRow(row);
        dialog.setEnabled(1);
    }
    model.takeChannelSettings(dialog);
    model.setUpdateCount(Group::B, "600");
    model.setUpdateInterval(Group::B, "90");
    model.setIteration(Group::A, "2");
    model.setDataFormat(Group::B, 1);
    model.setDefinite(Group::B, false);
    model.takeTriggerValues(Group::A, fromA);
    model.takeTriggerValues(Group::B, fromB);
    model.setConversionSource(Group::B, 2);
    // The model must report Proceed, as the sheet's finish did, before complete is called.
    ASSERT_EQ(model.finish().kind, FinishStep::Kind::Proceed);
    model.complete();
    EXPECT_EQ(std::memcmp(&sheet_->resultRecord(), &model.record(), sizeof model.record()), 0);
    // These single-field checks give a readable failure where the byte compare would only say the
    // records differ.
    EXPECT_EQ(sheet_->resultRecord().adRange, 12);
    EXPECT_EQ(sheet_->resultRecord().dataFormat, 0x100);
    EXPECT_EQ(sheet_->resultRecord().sampleRate, 600.0);
    EXPECT_EQ(sheet_->resultRecord().trigSource & 0x30, 0x10);
    EXPECT_EQ(sheet_->resultRecord().configFlags & 0x3, 2);
    EXPECT_EQ(sheet_->resultRecord().portWidth, 2);
    EXPECT_EQ(sheet_->resultRecord().cardType, generators::e400_card::E465);
}

// Turning channel 0 off leaves no channel enabled. The running group shows Group A, and finishing
// fails with the missing-channels message while the sheet stays on page 6.
TEST_F(WaveformView, FinishWithoutChannelsStaysOnThePage) {
    goTo(kE400Line, kDaqE465, kWaveformRow);
    auto& page = this->page<CWizWaveformConfig>();
    dialogs_.modalScripts.push_back([](QDialog* shown) {
        auto* dialog = dynamic_cast<CDaChannelDlg*>(shown);
        dialog->Cmb_Enable->setCurrentIndex(0); // channel 0 off
        dialog->Btn_OK->click();
        return dialog->result();
    });
    page.Btn_ChannelsSetting->click();
    EXPECT_EQ(page.Cmb_RunningGroup->count(), 4);
    EXPECT_EQ(page.Cmb_RunningGroup->currentText(), "Group A");
    EXPECT_FALSE(finish());
    EXPECT_EQ(dialogs_.informationTexts(),
              QStringList{"Choose at least one output channel in Channels Setting."});
    EXPECT_EQ(sheet_->currentId(), 6);
}

} // namespace
} // namespace doz::wizard
