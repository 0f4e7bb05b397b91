/*
 * Tests File New in the application frame. Each test starts the app through the fixture, which
 * cancels the start-up wizard, then queues a scripted wizard run and checks the results: the
 * written .txt file, the code-source document and its view, the data-source browser tree, the MDI
 * sub-windows, the recent-files list and the message window. The expected analog-output text comes
 * from calling the code generator directly with the record the wizard should build, so frame
 * output is compared against the generator itself. Failure cases check that no document or window
 * appears and that the first message line names the code source.
 */
#include "frame_fixture.h"
#include "tests/support/files.h"

#include "viruveza/frame/data_source_browser.h"
#include "viruveza/frame/main_frame.h"
#include "viruveza/frame/test_view.h"
#include "viruveza/frame/viruveza_doc.h"
#include "viruveza/generators/code_generator.h"
#include "viruveza/wizard/da_channel_dlg.h"
#include "viruveza/wizard/wiz_r4a_ao.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace doz::frame::testing {
namespace {

using ui::testing::DialogCall;

// Returns the column-0 text of each direct child in order; a null node gives an empty list because
// the pointer is tested before childCount is read.
QStringList childTexts(QTreeWidgetItem* node) {
    QStringList texts;
    for (int i = 0; node && i < node->childCount(); ++i)
        texts << node->child(i)->text(0);
    return texts;
}

// The file the analog-output writer makes for PCI-A130V, card 0, channel 0.
std::string expectedAnalogOutputText() {
    // Starts from the initial setup so every field the wizard leaves alone matches, and overrides
    // only what the chosen card, operation and channel set.
    generators::DeviceSetup record = generators::InitialDeviceSetup();
    record.cardType = 3;
    record.operation = 1;
    record.channelCount = 1;
    // The AO Configuration page's defaults: "bipolar" and a 10 V reference.
    record.outputMode = 1;
    record.level = 10.0F;
    generators::CodeGenerator generator(record);
    std::string text;
    // EXPECT rather than ASSERT because ASSERT cannot be used in a function returning a value; on
    // failure the empty text also makes the caller's comparisons fail.
    EXPECT_TRUE(generator.build(generators::CardLine::Classic, text).ok());
    return text;
}

// With the start-up wizard cancelled, the frame is still shown and the browser holds only its
// placeholder node.
TEST_F(FrameTest, StartUpRunsTheWizardOnceAndStaysEmptyAfterCancel) {
    CViruvezaApp& app = startApp();
    ASSERT_EQ(dialogs_.count(DialogCall::Kind::RunModal), 1u);
    EXPECT_EQ(dialogs_.calls[0].title, "Viruveza Configuration");
    EXPECT_TRUE(app.codeSources().empty());
    EXPECT_TRUE(app.mainFrame().isVisible());
    QTreeWidget* tree = app.mainFrame().browser->Tree_DataSource;
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "No Source...");
    // The start folder is the temporary folder, because SetUp made it the working directory before
    // the app started.
    EXPECT_EQ(app.startFolder, folder().path());
}

TEST_F(FrameTest, ClassicAnalogOutputIsGeneratedShownAndListed) {
    CViruvezaApp& app = startApp();
    CViruvezaDoc* document = newCodeSource({"Test", folder().path(), 0, 1, 0}); // PCIA130, Analog Output
    ASSERT_NE(document, nullptr);
    const std::string expected = expectedAnalogOutputText();
    // Checks the expectation itself: the header proves the generator was given PCI_A130V analog
    // output, so a wrong record in expectedAnalogOutputText fails here instead of matching a wrong
    // frame output.
    EXPECT_EQ(expected.rfind("// PCI_A130V : Analog Output\n\n", 0), 0u);
    EXPECT_EQ(test::ReadFile(folder().file("Test.txt")), expected);
    ASSERT_NE(document->view, nullptr);
    EXPECT_EQ(document->view->toPlainText().toStdString(), expected);
    // The generated file has just been written and loaded, so the document starts unmodified.
    EXPECT_FALSE(document->isModified());
    EXPECT_TRUE(document->generated);
    EXPECT_EQ(document->title(), "Test.txt");
    EXPECT_EQ(app.activeCodeSource(), document);
    EXPECT_EQ(document->record.cardType, 3);

    QTreeWidgetItem* node = app.mainFrame().browser->nodeOf(*document);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(app.mainFrame().browser->Tree_DataSource->topLevelItemCount(), 1);
    EXPECT_EQ(node->text(0), "Test.txt");
    // The node's children list, in order, the card name, the operation and the channel.
    EXPECT_EQ(childTexts(node), QStringList({"PCI-A130V", "AO", "Ch#0"}));
    EXPECT_EQ(app.mainFrame().browser->highlighted(), node);
    EXPECT_TRUE(node->font(0).underline());
    EXPECT_EQ(app.mainFrame().mdiArea->subWindowList().size(), 1);
    EXPECT_EQ(app.recentFiles.entries().front(), folder().file("Test.txt").string());
}

// The second program argument "1" preselects the R4A-ZIZEV item and is kept as the remembered card
// line; the script rejects the wizard after reading the item, so no source is made.
TEST_F(FrameTest, ArgumentOnePresetsTheE400Line) {
    QString shownLine;
    dialogs_.modalScripts.push_back([&shownLine](QDialog* dialog) {
        // Shown before the tree is read, as scriptWizard also shows the sheet before touching its
        // pages.
        dialog->show();
        shownLine = dialog->findChild<QTreeWidget*>("Tree_CardLine")->currentItem()->text(0);
        return int(QDialog::Rejected);
    });
    CViruvezaApp& app = startApp({"Ruzidavidez", "1"});
    EXPECT_EQ(shownLine, "R4A-ZIZEV");
    EXPECT_EQ(app.rememberedCardLine, 1);
}

TEST_F(FrameTest, FinishedLineIsRememberedForTheNextWizard) {
    CViruvezaApp& app = startApp();
    ASSERT_NE(newCodeSource({"Ai", folder().path(), 1, 2, 0}), nullptr); // DAQE420, Single-Point AI
    EXPECT_EQ(app.rememberedCardLine, 1);
    EXPECT_EQ(app.codeSources().back()->cardLine, 1);
    EXPECT_EQ(test::ReadFile(folder().file("Ai.txt")).rfind("// DAQ_E420 : Single-Point AI\n", 0), 0u);
}

// The existing Wave.txt must survive a failed generation: the confirm answer lets the wizard pass
// the replace prompt, the writer then declines, and the file keeps its old text.
TEST_F(FrameTest, FailedGenerationIsReportedAndOpensNoWindow) {
    CViruvezaApp& app = startApp();
    test::WriteFile(folder().file("Wave.txt"), "old text of mine\n");
    dialogs_.confirmAnswers = {true}; // replace the existing file
    // DAQE420 analog output with every channel disabled in the DA dialog: the writer declines.
    const auto disableEveryChannel = [this](wizard::CMainWizard& sheet) {
        auto* page = dynamic_cast<wizard::CWizR4aAO*>(sheet.currentPage());
        ASSERT_NE(page, nullptr);
        page->Rad_MultiChannels->click();
        dialogs_.modalScripts.push_back([](QDialog* shown) {
            auto* dialog = dynamic_cast<wizard::CDaChannelDlg*>(shown);
            dialog->Cmb_Enable->setCurrentIndex(0);
            dialog->Btn_OK->click();
            return dialog->result();
        });
        page->Btn_ChannelsSetting->click();
    };
    EXPECT_EQ(newCodeSource({"Wave", folder().path(), 1, 2, 2}, disableEveryChannel), nullptr);
    EXPECT_TRUE(app.codeSources().empty());
    EXPECT_TRUE(app.mainFrame().mdiArea->subWindowList().isEmpty());
    EXPECT_EQ(test::ReadFile(folder().file("Wave.txt")), "old text of mine\n");
    const QStringList lines = messageLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].startsWith("Ruzidavidez Error : Code source <Wave> - ")) << lines[0].toStdString();
    // The browser still shows only the placeholder, so the failed source was never listed.
    EXPECT_EQ(app.mainFrame().browser->Tree_DataSource->topLevelItem(0)->text(0), "No Source...");
}

TEST_F(FrameTest, FileThatCannotBeWrittenIsReportedWithItsReason) {
    CViruvezaApp& app = startApp();
    const std::filesystem::path folder = readOnlyFolder();
    // The folder forbids file creation, so the write fails and no document is returned.
    EXPECT_EQ(newCodeSource({"Locked", folder, 0, 1, 0}), nullptr);
    EXPECT_TRUE(app.codeSources().empty());
    ASSERT_FALSE(messageLines().isEmpty());
    EXPECT_TRUE(messageLines()[0].startsWith("Ruzidavidez Error : Code source <Locked> - "));
    // The reason names the file the app tried to create, Locked.txt.
    EXPECT_TRUE(messageLines()[0].contains("Locked.txt"));
}

// A name containing TXT in any case is written unchanged: "demo.TXT.bak" is created, no ".txt" is
// appended, and the code-source name drops the TXT part to give "demo.bak".
TEST_F(FrameTest, NameHoldingTxtIsWrittenAsItIs) {
    startApp();
    CViruvezaDoc* document = newCodeSource({"demo.TXT.bak", folder().path(), 0, 1, 0});
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder().file("demo.TXT.bak")));
    EXPECT_FALSE(std::filesystem::exists(folder().file("demo.TXT.bak.txt")));
    EXPECT_EQ(document->codeSourceName(), "demo.bak");
}

} // namespace
} // namespace doz::frame::testing
