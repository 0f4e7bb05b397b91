/*
 * Checks two test seams, the Dialogs object behind dialogs() and the Launcher behind launcher().
 * ScopedDialogs and ScopedLauncher install a recording replacement for their lifetime and put back
 * the previous one, nesting like a stack; setDialogs does the same by hand, and nullptr returns to
 * the real object. The scripted dialogs answer from queues the test fills and give a false, empty
 * or rejected answer once a queue is empty. They record each call with its kind, title, text and
 * filter, and show no window in these tests.
 */
#include "common/ui/testing/recording_launcher.h"
#include "common/ui/testing/scripted_dialogs.h"
#include "common/ui/testing/test_application.h"

#include <QApplication>
#include <QLineEdit>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace doz::ui::testing {
namespace {

using Kind = DialogCall::Kind;

class DialogsSeam : public ::testing::Test {
protected:
    // Widgets need an application object, so each test makes sure one exists before building any.
    void SetUp() override { testApplication(); }

    static bool anyWindowVisible() {
        const auto windows = QApplication::topLevelWidgets();
        // topLevelWidgets also lists hidden windows, so each one's visibility is checked.
        return std::any_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
    }
};

TEST_F(DialogsSeam, ScopesInstallAndRestoreInOrder) {
    Dialogs* real = &dialogs();
    // Outside any scope, dialogs() gives the real implementation rather than a scripted one.
    EXPECT_EQ(dynamic_cast<ScriptedDialogs*>(real), nullptr);
    {
        ScopedDialogs outer;
        EXPECT_EQ(&dialogs(), &outer);
        {
            ScopedDialogs inner;
            EXPECT_EQ(&dialogs(), &inner);
        }
        EXPECT_EQ(&dialogs(), &outer);
    }
    EXPECT_EQ(&dialogs(), real);

    ScriptedDialogs fake;
    setDialogs(&fake);
    EXPECT_EQ(&dialogs(), &fake);
    setDialogs(nullptr);
    EXPECT_EQ(&dialogs(), real);
}

TEST_F(DialogsSeam, BoxesAreRecordedAndAnsweredFromTheQueues) {
    ScopedDialogs script;
    // Only two answers are queued, so the third confirm finds none and gets false.
    script.confirmAnswers = {true, false};

    dialogs().information(nullptr, "Revorur", "Please select a task");
    EXPECT_TRUE(dialogs().confirm(nullptr, "Confirm", "Delete the task?"));
    EXPECT_FALSE(dialogs().confirm(nullptr, "Confirm", "Delete the task?"));
    EXPECT_FALSE(dialogs().confirm(nullptr, "Confirm", "Unscripted"));
    dialogs().showException(nullptr, "Invalid floating point operation");
    dialogs().beep();
    dialogs().questionOk(nullptr, "Card 0", "Oouput value is out of range!");

    // All seven calls are recorded in call order, the beep included; calls[3] is the unscripted
    // confirm.
    ASSERT_EQ(script.calls.size(), 7u);
    EXPECT_EQ(script.calls[0].kind, Kind::Information);
    EXPECT_EQ(script.calls[0].title, "Revorur");
    EXPECT_EQ(script.calls[3].text, "Unscripted");
    EXPECT_EQ(script.calls[4].kind, Kind::ShowException);
    EXPECT_EQ(script.calls[4].text, "Invalid floating point operation");
    EXPECT_EQ(script.calls[5].kind, Kind::Beep);
    EXPECT_EQ(script.count(Kind::Confirm), 3u);
    EXPECT_EQ(script.calls[6].kind, Kind::QuestionOk);
    EXPECT_EQ(script.calls[6].text, "Oouput value is out of range!");
    // informationTexts collects only Information calls, so the QuestionOk text is left out.
    EXPECT_EQ(script.informationTexts(), QStringList{"Please select a task"})
        << "a question box is no information box";
    EXPECT_FALSE(anyWindowVisible());
}

TEST_F(DialogsSeam, FileAndFolderDialogsAnswerThenCancel) {
    ScopedDialogs script;
    script.folderAnswers = {"/home/u/Tasks"};
    script.openFileAnswers = {"/home/u/a.cwk"};
    script.saveFileAnswers = {"/home/u/out.c"};

    EXPECT_EQ(dialogs().chooseFolder(nullptr, "Task Folder", "/start"), "/home/u/Tasks");
    // Each queued answer is used once; after that the dialog returns an empty string, the same as
    // a cancelled one.
    EXPECT_EQ(dialogs().chooseFolder(nullptr, "Task Folder", "/start"), "");
    EXPECT_EQ(dialogs().openFile(nullptr, "Open", "/home/u", "Code files (*.cwk *.daq)"), "/home/u/a.cwk");
    EXPECT_EQ(dialogs().openFile(nullptr, "Open", "/home/u", "*.*"), "");
    EXPECT_EQ(dialogs().saveFile(nullptr, "Save As", "task.c", "C files (*.c)"), "/home/u/out.c");
    EXPECT_EQ(dialogs().saveFile(nullptr, "Save As", "task.c", "C files (*.c)"), "");

    const auto opens = script.callsOf(Kind::OpenFile);
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_EQ(opens[0].title, "Open");
    // The starting folder of openFile is recorded in text, as it is for chooseFolder.
    EXPECT_EQ(opens[0].text, "/home/u");
    EXPECT_EQ(opens[0].filter, "Code files (*.cwk *.daq)");
    EXPECT_EQ(script.callsOf(Kind::ChooseFolder)[0].text, "/start");
}

TEST_F(DialogsSeam, ModalRunsFollowTheirScriptWithoutShowingAnything) {
    ScopedDialogs script;
    QDialog dialog;
    dialog.setObjectName("TForm_TaskFolder");
    dialog.setWindowTitle("Task Folder");
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName("Edit_Folder01");

    // A modal script receives the dialog, can fill its widgets and close it, and its return value
    // becomes runModal's result.
    script.modalScripts.push_back([](QDialog* d) {
        d->findChild<QLineEdit*>("Edit_Folder01")->setText("/new/folder");
        d->accept();
        return static_cast<int>(QDialog::Accepted);
    });
    EXPECT_EQ(dialogs().runModal(&dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(edit->text(), "/new/folder");

    // With no script left, runModal rejects the dialog, and that also sets the dialog's result.
    EXPECT_EQ(dialogs().runModal(&dialog), QDialog::Rejected);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(anyWindowVisible());

    const auto runs = script.callsOf(Kind::RunModal);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].title, "Task Folder");
    // The record keeps the window title as title, the object name as text and the dialog's class
    // name.
    EXPECT_EQ(runs[0].text, "TForm_TaskFolder");
    EXPECT_EQ(runs[0].dialogClass, "QDialog");
}

TEST(LauncherSeam, RecordsStartsAndRestores) {
    doz::platform::Launcher* real = &doz::platform::launcher();
    {
        ScopedLauncher starts;
        // The command line is recorded as a program name with its arguments kept separately.
        EXPECT_TRUE(doz::platform::startProgram("mmc.exe devmgmt.msc"));
        // succeeds sets what later starts return; a failing start is still recorded.
        starts.succeeds = false;
        EXPECT_FALSE(doz::platform::startProgram("Ruzidavidez.exe"));
        EXPECT_THAT(starts.programs(), ElementsAre("mmc.exe", "Ruzidavidez.exe"));
        EXPECT_THAT(starts.requests[0].arguments, ElementsAre("devmgmt.msc"));
    }
    // Leaving the scope put the real launcher back.
    EXPECT_EQ(&doz::platform::launcher(), real);
}

} // namespace
} // namespace doz::ui::testing
