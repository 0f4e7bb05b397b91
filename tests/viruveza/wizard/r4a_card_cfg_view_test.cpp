/*
 * Drives the DAQ-E400 continuous AI/AO card page through its real widgets, then checks the record
 * it leaves against an R4aCardCfgModel given the same choices. Modal dialogs are answered by
 * script functions queued on dialogs_.modalScripts before the click that opens them. Each script
 * finds its dialog by dynamic_cast, sets controls, clicks a button and returns the dialog's
 * result. Beeps and information texts are read back from dialogs_, so the tests assert on them
 * instead of on visible boxes.
 */
#include "viruveza/wizard/wiz_r4a_card_cfg.h"

#include "wizard_sheet_fixture.h"

#include "viruveza/cardpages/adv_card_set_e400.h"
#include "viruveza/cardpages/adv_card_set_sheep.h"
#include "viruveza/wizard/ad_channel_dlg.h"
#include "viruveza/wizard/card_choices.h"
#include "viruveza/wizard/e400_cards.h"
#include "viruveza/wizard/r4a_card_cfg_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cstring>

namespace doz::wizard {
namespace {

using ui::testing::DialogCall;
using R4aCardCfgView = testing::WizardSheetTest;
using testing::accessibleName;
using testing::buddyText;

// Card and operation positions handed to goTo. With kDaqE430 the page shows DAQ-E430 as the chosen
// sub-type, and both tests land on sheet page 4.
constexpr int kDaqE430 = 4;
constexpr int kContinuousAiRow = 1;
constexpr int kContinuousAoRow = 3;

// Enables channels 1 to 3 besides channel 0 in the "Channel setting" dialog, then Apply.
int enableFirstFourChannels(QDialog* shown) {
    // A dialog of another type returns Rejected, so the test records a failure instead of going
    // through a null pointer.
    auto* dialog = dynamic_cast<CAdChannelDlg*>(shown);
    EXPECT_NE(dialog, nullptr);
    if (!dialog)
        return QDialog::Rejected;
    EXPECT_EQ(dialog->windowTitle(), "Channel setting");
    // Only rows 1 to 3 of the 64 are switched on. Together with channel 0 that gives the four
    // channels behind the test's scan interval of 160 = 4 × 40.
    EXPECT_EQ(dialog->List_Channels->count(), 64);
    for (int row = 1; row <= 3; ++row) {
        dialog->List_Channels->setCurrentRow(row);
        dialog->Cmb_Enable->setCurrentIndex(1);
    }
    // The returned value is passed back as the dialog's outcome, so it must be the dialog's own
    // result after Apply.
    dialog->Btn_Apply->click();
    return dialog->result();
}

// A middle trigger of 100 scans before and 200 after, on the sheet's one page.
int middleTrigger(QDialog* shown) {
    auto* sheet = dynamic_cast<cardpages::CAdvCardSetSheep*>(shown);
    EXPECT_NE(sheet, nullptr);
    if (!sheet)
        return QDialog::Rejected;
    EXPECT_EQ(sheet->windowTitle(), "Advanced Device Setting");
    EXPECT_EQ(sheet->Tab_Pages->count(), 1);
    EXPECT_EQ(sheet->Tab_Pages->tabText(0), "DAQ-E400");
    auto* page = sheet->findChild<cardpages::AdvCardSet_E400*>();
    // Trigger mode index 3 with the second count enabled is the middle trigger: 100 scans before
    // and 200 after. The page later sums these into a scan count of 300.
    page->Cmb_TriggerMode->setCurrentIndex(3);
    page->Chk_SecondEnable->setChecked(true);
    page->Edit_SecondCount->setText("100");
    page->Edit_NScans->setText("200");
    sheet->Box_Buttons->button(QDialogButtonBox::Ok)->click();
    return sheet->result();
}

TEST_F(R4aCardCfgView, ContinuousAiThroughTheChannelDialogAndTheTriggerSheet) {
    goTo(kE400Line, kDaqE430, kContinuousAiRow);
    ASSERT_EQ(sheet_->currentId(), 4);
    auto& page = this->page<CWizR4aCardCfg>();
    EXPECT_EQ(page.title(), "DAQ-E400 Continuous AI/AO configuration");
    EXPECT_EQ(page.Grp_Card->title(), "DAQ-E430");
    EXPECT_EQ(page.Cmb_SubType->currentText(), "DAQ-E430");
    EXPECT_EQ(buddyText(page.Cmb_SubType), "Card sub-type :");
    EXPECT_EQ(buddyText(page.Cmb_Clock), "Clock source :");
    EXPECT_EQ(buddyText(page.Cmb_ConversionSource), "Conversion Source :");
    EXPECT_EQ(buddyText(page.Cmb_DataFormat), "Data Format :");
    EXPECT_EQ(accessibleName(page.Edt_CardIndex), "Card index :");
    EXPECT_EQ(accessibleName(page.Edt_Channel), "Input channel :");
    EXPECT_EQ(accessibleName(page.Edt_ScanCount), "Scan count :");
    EXPECT_EQ(accessibleName(page.Edt_SampleInterval), "Sampling interval :");
    EXPECT_EQ(accessibleName(page.Edt_ScanInterval), "Scan interval :");
    EXPECT_EQ(accessibleName(page.Edt_DataFile), "Data file:");
    EXPECT_EQ(page.Chk_Sync->text(), "Sync Mode");
    EXPECT_TRUE(page.Chk_Sync->isChecked());
    EXPECT_TRUE(page.Chk_AutoReset->isChecked());
    EXPECT_TRUE(page.Edt_Iteration->isHidden());
    EXPECT_EQ(page.Edt_ScanCount->text(), "1000");
    EXPECT_EQ(page.Edt_SampleInterval->text(), "40");
    EXPECT_EQ(page.Edt_ScanInterval->text(), "40");
    EXPECT_EQ(page.Cmb_ConversionSource->count(), 3);

    // In multi-channel mode the single input channel edit is disabled, and channels then come only
    // from the dialog.
    page.Rad_MultiChannels->click();
    EXPECT_FALSE(page.Edt_Channel->isEnabled());
    // The script is queued before the click that opens the dialog, so the modal call finds it
    // waiting.
    dialogs_.modalScripts.push_back(enableFirstFourChannels);
    page.Btn_ChannelsSetting->click();
    EXPECT_EQ(page.Edt_ScanInterval->text(), "160") << "four channels of 40 counts each";
    // Each automatic rewrite of the scan interval beeps. That is one beep after the dialog and a
    // second after the sample interval edit below.
    EXPECT_EQ(dialogs_.count(DialogCall::Kind::Beep), 1u);

    page.Edt_SampleInterval->setText("100");
    EXPECT_EQ(page.Edt_ScanInterval->text(), "400") << "four channels of 100 counts each";
    EXPECT_EQ(dialogs_.count(DialogCall::Kind::Beep), 2u);

    // 300 is below 100 × 4 = 400, so Finish is refused. The information text states the rule and
    // focus returns to the scan interval edit.
    page.Edt_ScanInterval->setText("300");
    EXPECT_FALSE(finish());
    EXPECT_EQ(dialogs_.informationTexts(),
              QStringList{"Scan_interval has to be >= Sampling_interval*channelCount"});
    EXPECT_EQ(page.window()->focusWidget(), page.Edt_ScanInterval);

    dialogs_.modalScripts.push_back(middleTrigger);
    page.Btn_Advanced->click();
    // After the middle trigger the scan count is the sheet's 100 + 200 scans, and both the count
    // and Sync are locked.
    EXPECT_EQ(page.Edt_ScanCount->text(), "300");
    EXPECT_FALSE(page.Edt_ScanCount->isEnabled());
    EXPECT_FALSE(page.Chk_Sync->isEnabled());

    page.Cmb_DataFormat->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices. The signal is
    // therefore emitted by hand to run the page's handler.
    emit page.Cmb_DataFormat->activated(1);
    // 400 now meets 100 × 4, so Finish proceeds.
    page.Edt_ScanInterval->setText("400");
    ASSERT_TRUE(finish());

    // The same choices made on the model alone give the same record.
    R4aCardCfgModel model;
    // The third field is the same operation row as kContinuousAiRow.
    model.enter({kE400Line, kDaqE430, 1, true});
    model.setMultiChannel(true);
    AdChannelModel channels = model.adChannelSettings();
    for (int row = 1; row <= 3; ++row) {
        channels.selectRow(row);
        channels.setEnabled(1);
    }
    model.takeAdChannelSettings(channels);
    model.setSampleInterval("100");
    model.setScanInterval("400");
    cardpages::E400TriggerValues trigger;
    // These are the values the trigger sheet hands back for middleTrigger's choices. The byte
    // comparison below holds only if they match what the view produced.
    trigger.trigFlags = 0x18 | 0x400;
    trigger.mCount = 100;
    trigger.postCount = 200;
    model.takeAdvanced(trigger);
    model.selectDataFormat(1);
    ASSERT_EQ(model.finish().kind, FinishStep::Kind::Proceed);
    model.complete();
    // This compares the whole record byte for byte, so a field written by the view and not by the
    // model, or the reverse, fails here.
    EXPECT_EQ(std::memcmp(&sheet_->resultRecord(), &model.record(), sizeof model.record()), 0);
    EXPECT_EQ(sheet_->resultRecord().scanCount, 300u);
    EXPECT_EQ(sheet_->resultRecord().sampleRate, 100000.0);
}

TEST_F(R4aCardCfgView, ContinuousAoShowsIterationAndDefinite) {
    // kDaqE460 on the continuous AO row turns the Sync box into Definite, shows Iteration and
    // disables auto reset and writing to file.
    goTo(kE400Line, kDaqE460, kContinuousAoRow);
    ASSERT_EQ(sheet_->currentId(), 4);
    auto& page = this->page<CWizR4aCardCfg>();
    EXPECT_EQ(page.Chk_Sync->text(), "Definite");
    EXPECT_FALSE(page.Edt_Iteration->isHidden());
    EXPECT_EQ(accessibleName(page.Edt_Iteration), "Iteration :");
    EXPECT_FALSE(page.Chk_AutoReset->isEnabled());
    EXPECT_FALSE(page.Chk_AutoReset->isChecked());
    EXPECT_FALSE(page.Rad_ToFile->isEnabled());
    EXPECT_EQ(page.Cmb_ConversionSource->itemText(1), "AFI0");

    // On this page an edit of the scan interval is copied into the sample interval.
    page.Edt_ScanInterval->setText("80");
    EXPECT_EQ(page.Edt_SampleInterval->text(), "80");
    // Toggling Definite and then double buffer leaves Iteration at 1 and the Definite box
    // disabled.
    page.Chk_Sync->click();
    page.Chk_DoubleBuffer->click();
    EXPECT_EQ(page.Edt_Iteration->text(), "1");
    EXPECT_FALSE(page.Chk_Sync->isEnabled());
    ASSERT_TRUE(finish());
    EXPECT_EQ(sheet_->resultRecord().syncMode, 2);
    EXPECT_EQ(sheet_->resultRecord().scanInterval, 80u);
    EXPECT_EQ(sheet_->resultRecord().cardType, 7);
}

} // namespace
} // namespace doz::wizard
