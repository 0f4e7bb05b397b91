/*
 * Drives the wizard's card configuration page end to end. Each test builds a fresh sheet, fills
 * the Code Generator page with a location, a card type entry and an operation row, then steps Next
 * onto CWizCardCfg. Dialogs are scripted through ScopedDialogs: a script queued in modalScripts
 * receives the next modal dialog and returns the result it ends with, informationTexts collects
 * information messages, and confirmAnswers supplies the answers to confirm questions. The tests
 * check accessible names and enabled states, automatic corrections and their messages, what the
 * advanced device sheet changes on the page, and the record built on Finish.
 */
#include "viruveza/wizard/wiz_card_cfg.h"

#include "common/ui/testing/scripted_dialogs.h"
#include "tests/support/temp_folder.h"
#include "viruveza/cardpages/adv_card_set_pages.h"
#include "viruveza/cardpages/adv_card_set_sheep.h"
#include "viruveza/wizard/card_cfg_model.h"
#include "viruveza/wizard/main_wizard.h"
#include "viruveza/wizard/wiz_data_src.h"
#include "viruveza/wizard/wizard_pictures.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <memory>

namespace doz::wizard {
namespace {

using ui::testing::DialogCall;

// Reads the name that assistive tools get for the widget through its accessible interface.
QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

class CardCfgPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        sheet_ = std::make_unique<CMainWizard>(kWizardCaption, nullptr, 0, wizardWatermark(), wizardHeader());
        sheet_->setCardLine(0);
        sheet_->show();
    }

    // The Code Generator page's choice, then Next to the page.
    CWizCardCfg& open(int card, int operationRow) {
        // The location points at the test's temporary folder, which exists for as long as the
        // fixture does.
        CWizDataSrc& first = *sheet_->dataSrcPage();
        first.Edit_Location->setText(QString::fromStdString(dir_.path().string()));
        first.Cmb_CardType->setCurrentIndex(card);
        first.List_Operation->setCurrentRow(operationRow);
        sheet_->next();
        // If Next stayed on the first page or led to another page, the cast gives null and the
        // expectation records the failure.
        auto* page = dynamic_cast<CWizCardCfg*>(sheet_->currentPage());
        EXPECT_NE(page, nullptr);
        return *page;
    }

    test::TempFolder dir_;
    // Declared before sheet_, so it is destroyed after the sheet and the dialogs stay scripted
    // while the sheet is torn down.
    ui::testing::ScopedDialogs dialogs_;
    std::unique_ptr<CMainWizard> sheet_;
};

TEST_F(CardCfgPageTest, ControlsAreNamedByTheirLabels) {
    // Card entry 21 with operation row 1 is expected to open the page for the PCI-M610 card.
    CWizCardCfg& page = open(21, 1);
    EXPECT_EQ(page.Grp_Card->title(), "PCI-M610");
    EXPECT_EQ(accessibleName(page.Edit_CardIndex), "Card index :");
    EXPECT_EQ(accessibleName(page.Edit_Channel), "channel number :");
    EXPECT_EQ(accessibleName(page.Edit_Rate), "Sampling rate :");
    EXPECT_EQ(accessibleName(page.Edit_ReadCount), "Read count :");
    EXPECT_EQ(accessibleName(page.Edit_DataFile), "Data file:");
    EXPECT_EQ(accessibleName(page.Rad_Scan), "Scan channels");
    EXPECT_EQ(accessibleName(page.Chk_Sync), "Sync Mode");
    EXPECT_EQ(accessibleName(page.Btn_Advanced), "Advanced Device Setting...");
    // Scan mode renames the channel edit to a range end and disables the unipolar radio and the
    // data file edit.
    page.Rad_Scan->click();
    EXPECT_EQ(accessibleName(page.Edit_Channel), "Channel 0 to :");
    EXPECT_FALSE(page.Rad_Unipolar->isEnabled());
    EXPECT_FALSE(page.Edit_DataFile->isEnabled());
    // Choosing output to a file enables the data file edit, which holds the default name PM610d.
    page.Rad_ToFile->click();
    EXPECT_TRUE(page.Edit_DataFile->isEnabled());
    EXPECT_EQ(page.Edit_DataFile->text(), "PM610d");
}

TEST_F(CardCfgPageTest, ContinuousAiWithAPreTriggerFromTheSheet) {
    CWizCardCfg& page = open(21, 1);
    // The rate is typed before the channel, so the channel change is what triggers the rate
    // correction and its message.
    page.Rad_Scan->click();
    page.Edit_Rate->setText("30000");
    page.Edit_Channel->setText("3");
    // With the scan covering channels 0 to 3, the test expects the rate to drop from 30000 to
    // 25000.
    EXPECT_EQ(page.Edit_Rate->text(), "25000");
    EXPECT_EQ(dialogs_.informationTexts(),
              QStringList{"Sampling rate had been modified with channel number."});
    // The corrected rate is left selected so the user can retype it.
    EXPECT_EQ(page.Edit_Rate->selectedText(), "25000");
    page.Edit_ReadCount->setText("4096");

    // Queued before the click that opens the advanced sheet, so the script handles that dialog.
    dialogs_.modalScripts.push_back([](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Advanced Device Setting");
        auto* tabs = dialog->findChild<QTabWidget*>("Tab_Pages");
        EXPECT_EQ(tabs->count(), 6);
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "PCI-M610");
        EXPECT_EQ(tabs->tabText(5), "PCI-D260A");
        // The cast relies on the current tab being the PCI-M610 page, which the tab text check
        // above confirms.
        auto* m610 = static_cast<cardpages::CAdvCardSet_M610*>(tabs->currentWidget());
        // The data count stays disabled until pre-trigger is checked.
        EXPECT_FALSE(m610->Edit_DataCount->isEnabled());
        m610->Chk_PreTrigger->click();
        EXPECT_TRUE(m610->Edit_DataCount->isEnabled());
        m610->Edit_DataCount->setText("100");
        dialog->findChild<QDialogButtonBox*>("Box_Buttons")->button(QDialogButtonBox::Ok)->click();
        // Returning the dialog's own result reports how the OK click ended it.
        return dialog->result();
    });
    // Once a pre-trigger is set in the sheet, Sync Mode is expected to be unchecked and disabled.
    page.Btn_Advanced->click();
    EXPECT_FALSE(page.Chk_Sync->isChecked());
    EXPECT_FALSE(page.Chk_Sync->isEnabled());

    // Back and Next: the sheet's pre-trigger still rules Sync Mode out.
    sheet_->back();
    sheet_->next();
    EXPECT_FALSE(page.Chk_Sync->isChecked());
    EXPECT_EQ(page.Edit_Channel->text(), "3");

    sheet_->button(QWizard::FinishButton)->click();
    const generators::DeviceSetup& record = sheet_->resultRecord();
    EXPECT_EQ(record.cardType, 20);
    // The scan range "Channel 0 to 3" gives 4 channels in the record.
    EXPECT_EQ(record.channelCount, 4);
    EXPECT_EQ(record.sampleRate, 25000.0);
    EXPECT_EQ(record.scanCount, 4096u);
    EXPECT_EQ(record.syncMode, 2);
    EXPECT_EQ(record.trigMode, 1);
    // The data count of 100 typed in the sheet comes back as the burst count.
    EXPECT_EQ(record.burstCount, 100);
}

TEST_F(CardCfgPageTest, CancelledSheetChangesNothingAndOddMCountKeepsTheSheet) {
    // For this card the rate edit is named as a sample interval rather than a sampling rate.
    CWizCardCfg& page = open(25, 1);
    EXPECT_EQ(accessibleName(page.Edit_Rate), "Sample interval :");
    dialogs_.modalScripts.push_back([](QDialog* dialog) {
        auto* m650 = dialog->findChild<cardpages::CAdvCardSet_M650*>();
        m650->Cmb_TriggerMode->setCurrentIndex(3); // pre-trigger
        m650->Edit_MScans->setText("3");
        auto* ok = dialog->findChild<QDialogButtonBox*>("Box_Buttons")->button(QDialogButtonBox::Ok);
        ok->click();
        EXPECT_EQ(dialog->result(), QDialog::Rejected); // the odd count kept the sheet open
        // An even count of 500 lets the second OK close the sheet.
        m650->Edit_MScans->setText("500");
        ok->click();
        return dialog->result();
    });
    page.Btn_Advanced->click();
    EXPECT_EQ(dialogs_.informationTexts(),
              QStringList{"For cPCI-M650 Pre-Trigger operation, the MCnt should be even"});
    // After OK the read count shows the sheet's 500 M scans and stays disabled.
    EXPECT_EQ(page.Edit_ReadCount->text(), "500");
    EXPECT_FALSE(page.Edit_ReadCount->isEnabled());

    dialogs_.modalScripts.push_back([](QDialog* dialog) {
        dialog->findChild<cardpages::CAdvCardSet_M650*>()->Cmb_TriggerMode->setCurrentIndex(0);
        return int(QDialog::Rejected);
    });
    // The sheet is cancelled after its trigger mode was changed, so the page keeps what the first
    // sheet set.
    page.Btn_Advanced->click();
    EXPECT_FALSE(page.Edit_ReadCount->isEnabled());
}

TEST_F(CardCfgPageTest, MemoryQuestionNoKeepsThePageOnTheReadCount) {
    CWizCardCfg& page = open(22, 1);
    page.Rad_Scan->click();
    page.Edit_Rate->setText("100");
    page.Edit_Channel->setText("15");
    page.Edit_ReadCount->setText("1000000000");
    // The single memory question is answered No, so validatePage must refuse and keep the page.
    dialogs_.confirmAnswers = {false};
    // 16 channels x 1e9 x 2 bytes is more than any test machine has free.
    EXPECT_FALSE(page.validatePage());
    // ASSERT stops the test if the question never came, so the selection check below only runs
    // after it.
    ASSERT_EQ(dialogs_.count(DialogCall::Kind::Confirm), 1u);
    EXPECT_EQ(page.Edit_ReadCount->selectedText(), "1000000000");
}

} // namespace
} // namespace doz::wizard
