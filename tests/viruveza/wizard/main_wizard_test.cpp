/*
 * Exercises the full wizard sheet: its seven pages, the data-source page's controls and the
 * routing from a chosen line, card and operation to a parameter page. The fixture builds a
 * CMainWizard for each test. start presets the card line and shows the sheet, and choose fills the
 * data-source page's name, location, tree item, card and operation before next is called.
 * ScopedDialogs scripts the answers to folder choosers and confirmations and records every prompt,
 * while TempFolder gives each test its own directory. Going forward checks the name before
 * touching the location, and any failed check keeps the sheet on page 0.
 */
#include "viruveza/wizard/main_wizard.h"

#include "common/ui/testing/scripted_dialogs.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"
#include "viruveza/wizard/card_choices.h"
#include "viruveza/wizard/wiz_data_src.h"
#include "viruveza/wizard/wiz_parameter_page.h"
#include "viruveza/wizard/wizard_pictures.h"
#include "viruveza/wizard/wizard_routes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

namespace doz::wizard {
namespace {

namespace fs = std::filesystem;
using ui::testing::DialogCall;

// Owns one sheet per test; TearDown resets it explicitly before dialogs_ and dir_ are destroyed.
class MainWizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        sheet_ = std::make_unique<CMainWizard>(kWizardCaption, nullptr, 0, wizardWatermark(), wizardHeader());
    }
    void TearDown() override { sheet_.reset(); }

    // Shows the sheet with the card line preset, as the frame runs it.
    CWizDataSrc& start(int line = 0) {
        sheet_->setCardLine(line);
        // The card type index is preset with the line, so the data-source page opens on the first
        // card.
        sheet_->setCardTypeIndex(0);
        sheet_->show();
        return *sheet_->dataSrcPage();
    }

    // Sets the line, then the card, then the operation row, because each later selection picks
    // from a list that the earlier one fills.
    void choose(CWizDataSrc& page, const std::string& name, const fs::path& location, int line, int card,
                int row) {
        page.Edit_CodeFileName->setText(QString::fromStdString(name));
        page.Edit_Location->setText(QString::fromStdString(location.string()));
        page.Tree_CardLine->setCurrentItem(page.Tree_CardLine->topLevelItem(line));
        page.Cmb_CardType->setCurrentIndex(card);
        page.List_Operation->setCurrentRow(row);
    }

    test::TempFolder dir_;
    ui::testing::ScopedDialogs dialogs_;
    std::unique_ptr<CMainWizard> sheet_;
};

TEST_F(MainWizardTest, SevenPagesWithTheirTitles) {
    EXPECT_EQ(sheet_->windowTitle(), "Viruveza Configuration");
    const QStringList titles = {
        "Code Generator",        "AI Polling/ContOP Configuration",         "AO Configuration",
        "DIO/CTR Configuration", "DAQ-E400 Continuous AI/AO configuration", "Property Page",
        "DAQ-E465 Waveform"};
    // Page ids run 0 through 6 in the same order as the titles above.
    ASSERT_EQ(sheet_->pageIds(), QList<int>({0, 1, 2, 3, 4, 5, 6}));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(sheet_->page(i)->title(), titles[i]);
    // Watermark and logo come from the pictures passed to the constructor in SetUp.
    EXPECT_FALSE(sheet_->page(0)->pixmap(QWizard::WatermarkPixmap).isNull());
    EXPECT_FALSE(sheet_->pixmap(QWizard::LogoPixmap).isNull());
}

// For every operation of every card on both lines, next must land on the id parameterPageFor
// gives, and that page's class must be the one its slot names; back then returns to page 0 for the
// next route.
TEST_F(MainWizardTest, EveryRouteReachesThePageItsOperationNeeds) {
    CWizDataSrc& page = start();
    for (int line : {kClassicLine, kE400Line}) {
        for (int card = 0; card < static_cast<int>(cardNames(line).size()); ++card) {
            const auto operations = operationChoices(line, card);
            for (int row = 0; row < static_cast<int>(operations.size()); ++row) {
                choose(page, "Code", dir_.path(), line, card, row);
                sheet_->next();
                const int id = sheet_->currentId();
                // Line, card and operation name joined into a label that identifies a failing
                // route.
                const std::string route = std::to_string(line) + "/" + std::to_string(card) + "/" +
                                          std::string(operations[static_cast<std::size_t>(row)].name);
                EXPECT_EQ(id, parameterPageFor(line, operations[static_cast<std::size_t>(row)].code, card))
                    << route;
                // The page in that position is the page class of its slot, never a stand-in.
                const PageSlot& slot = pageSlots()[static_cast<std::size_t>(id)];
                EXPECT_EQ(sheet_->currentPage()->metaObject()->className(),
                          "doz::wizard::" + std::string(slot.className))
                    << route;
                sheet_->back();
            }
        }
    }
}

TEST_F(MainWizardTest, FirstDisplayAndThePresetLine) {
    CWizDataSrc& page = start(1);
    EXPECT_EQ(page.Edit_CodeFileName->text(), "DaqCode01");
    // The default location always ends in a separator, so the name can be appended to it directly.
    EXPECT_TRUE(page.Edit_Location->text().endsWith('/'));
    EXPECT_EQ(page.Tree_CardLine->currentItem()->text(0), "R4A-ZIZEV");
    EXPECT_EQ(page.Cmb_CardType->count(), 12);
    EXPECT_EQ(page.List_Operation->count(), 6);
    EXPECT_EQ(page.List_Operation->currentRow(), 0);
    // Assistive tools read the controls by their labels.
    for (QWidget* control :
         {static_cast<QWidget*>(page.Edit_CodeFileName), static_cast<QWidget*>(page.Edit_Location),
          static_cast<QWidget*>(page.Cmb_CardType), static_cast<QWidget*>(page.List_Operation)})
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
            << control->objectName().toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(page.Edit_CodeFileName)->text(QAccessible::Name),
              "Code file name:");

    sheet_->setCardLine(7); // neither line: the classic line
    EXPECT_EQ(sheet_->cardLine(), 0);
}

TEST_F(MainWizardTest, FolderChooserSetsTheLocation) {
    CWizDataSrc& page = start();
    // Only one scripted folder answer exists, so the second click below gets none and acts as a
    // cancel.
    dialogs_.folderAnswers = {QString::fromStdString(dir_.path().string())};
    page.Btn_Browse->click();
    ASSERT_EQ(dialogs_.callsOf(DialogCall::Kind::ChooseFolder).size(), 1u);
    EXPECT_EQ(dialogs_.callsOf(DialogCall::Kind::ChooseFolder)[0].title, "Choose Directory");
    // The chosen folder gains a trailing slash, both in the edit and in the page's model.
    EXPECT_EQ(page.Edit_Location->text(), QString::fromStdString(dir_.path().string() + "/"));
    EXPECT_EQ(page.model().location(), dir_.path().string() + "/");
    page.Btn_Browse->click(); // cancelled: the location stays
    EXPECT_EQ(page.Edit_Location->text(), QString::fromStdString(dir_.path().string() + "/"));
}

TEST_F(MainWizardTest, EmptyNameStaysBeforeAnyLocationCheck) {
    CWizDataSrc& page = start();
    // A blank name stops next with a message before any overwrite prompt appears and before the
    // missing folder is created.
    choose(page, "  ", dir_.file("missing"), 0, 1, 0);
    sheet_->next();
    EXPECT_EQ(sheet_->currentId(), 0);
    EXPECT_EQ(dialogs_.informationTexts(), QStringList({"You must assign the File Name!"}));
    EXPECT_EQ(dialogs_.count(DialogCall::Kind::Confirm), 0u);
    EXPECT_FALSE(fs::exists(dir_.file("missing")));
}

TEST_F(MainWizardTest, ExistingFileIsReplacedOnlyOnYes) {
    test::WriteFile(dir_.file("Test.txt"), "mine");
    CWizDataSrc& page = start();
    choose(page, "Test", dir_.path(), 0, 1, 0); // PCIA130, Analog Output
    // Two scripted answers: the first No refuses the overwrite and keeps page 0, the second Yes
    // accepts it on the retry.
    dialogs_.confirmAnswers = {false, true};
    sheet_->next();
    EXPECT_EQ(sheet_->currentId(), 0);
    ASSERT_EQ(dialogs_.count(DialogCall::Kind::Confirm), 1u);
    EXPECT_TRUE(dialogs_.calls[0].text.contains(QString::fromStdString(dir_.file("Test.txt").string())));
    // After a refusal the name text is selected so it can be retyped at once.
    EXPECT_EQ(page.Edit_CodeFileName->selectedText(), "Test");

    sheet_->next();
    // Accepting routes PCIA130 Analog Output to page 2; the operation and card index are stored on
    // the sheet, and outputPath joins the folder with the name, without the .txt of the existing
    // file.
    EXPECT_EQ(sheet_->currentId(), 2);
    EXPECT_EQ(sheet_->operationCode(), 1);
    EXPECT_EQ(sheet_->cardTypeIndex(), 1);
    EXPECT_EQ(sheet_->outputPath(), QString::fromStdString(dir_.file("Test").string()));
    EXPECT_EQ(sheet_->pageRecord(2).operation, 1);
}

TEST_F(MainWizardTest, MissingFolderIsCreatedOrTheFailureKeepsThePage) {
    // Because plain is a file, creating plain/sub fails even after the user confirms, and the page
    // stays with a message saying it cannot be created.
    test::WriteFile(dir_.file("plain"), "a file, not a folder");
    CWizDataSrc& page = start();
    choose(page, "Code", dir_.file("plain/sub"), 0, 0, 0);
    dialogs_.confirmAnswers = {true};
    sheet_->next();
    EXPECT_EQ(sheet_->currentId(), 0);
    ASSERT_EQ(dialogs_.informationTexts().size(), 1);
    EXPECT_TRUE(dialogs_.informationTexts()[0].contains("cannot be created"));

    // A folder that does not exist yet is created after the Yes, and the output path joins it with
    // the name.
    page.Edit_Location->setText(QString::fromStdString(dir_.file("made").string()));
    dialogs_.confirmAnswers = {true};
    sheet_->next();
    EXPECT_EQ(sheet_->currentId(), 2);
    EXPECT_TRUE(fs::is_directory(dir_.file("made")));
    EXPECT_EQ(sheet_->outputPath(), QString::fromStdString(dir_.file("made/Code").string()));
}

TEST_F(MainWizardTest, WaveformRouteBackAndFinish) {
    CWizDataSrc& page = start();
    choose(page, "Wave", dir_.path(), 1, 11, 3); // DAQE465, Continuous AO (Waveform)
    sheet_->next();
    ASSERT_EQ(sheet_->currentId(), 6);
    EXPECT_EQ(sheet_->currentPage()->title(), "DAQ-E465 Waveform");
    EXPECT_TRUE(sheet_->button(QWizard::FinishButton)->isVisible());
    EXPECT_TRUE(sheet_->button(QWizard::BackButton)->isEnabled());

    // Going back keeps the name, the line and the card chosen before.
    sheet_->back();
    EXPECT_EQ(sheet_->currentId(), 0);
    EXPECT_EQ(page.Edit_CodeFileName->text(), "Wave");
    EXPECT_EQ(page.Tree_CardLine->currentItem()->text(0), "R4A-ZIZEV");
    EXPECT_EQ(page.Cmb_CardType->currentIndex(), 11);

    page.Cmb_CardType->setCurrentIndex(10); // DAQE460, same operation: the E400 continuous page
    page.List_Operation->setCurrentRow(3);
    sheet_->next();
    EXPECT_EQ(sheet_->currentId(), 4);
    sheet_->button(QWizard::FinishButton)->click();
    EXPECT_EQ(sheet_->result(), QDialog::Accepted);
    EXPECT_EQ(sheet_->resultRecord().operation, 3);
    EXPECT_EQ(sheet_->resultRecord().cardType, 7); // DAQ_E460
    EXPECT_EQ(sheet_->cardLine(), 1);
}

TEST_F(MainWizardTest, LastClassicCardLeadsToTheAnalogInputPage) {
    CWizDataSrc& page = start();
    page.Edit_Location->setText(QString::fromStdString(dir_.path().string()));
    // Card 27 starts its operation list with Continuous AI while card 20 starts with Counter;
    // returning to 27 restores that list, so next reaches page 1 with operation code 4.
    page.Cmb_CardType->setCurrentIndex(27);
    EXPECT_EQ(page.List_Operation->currentItem()->text(), "Continuous AI");
    page.Cmb_CardType->setCurrentIndex(20);
    EXPECT_EQ(page.List_Operation->currentItem()->text(), "Counter");
    page.Cmb_CardType->setCurrentIndex(27);
    sheet_->next();
    EXPECT_EQ(sheet_->currentId(), 1);
    EXPECT_EQ(sheet_->operationCode(), 4);
    EXPECT_EQ(sheet_->pageRecord(1).operation, 4);
}

} // namespace
} // namespace doz::wizard
