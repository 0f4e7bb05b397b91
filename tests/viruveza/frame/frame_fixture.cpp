/*
 * Implements the frame fixture. SetUp moves the process into the test's temporary folder. TearDown
 * destroys the app, drains deferred deletes and restores the old folder, then makes every entry
 * writable again so the folder can be removed. startApp builds the app and runs InitInstance.
 * newCodeSource queues a scripted wizard run before calling OnFileNew, because a script must be
 * queued before the modal run it answers.
 */
#include "frame_fixture.h"

#include "viruveza/frame/main_frame.h"
#include "viruveza/frame/message_window.h"
#include "viruveza/wizard/main_wizard.h"
#include "viruveza/wizard/wiz_data_src.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace doz::frame::testing {

void FrameTest::SetUp() {
    previousFolder_ = std::filesystem::current_path();
    // Relative paths used by the app now resolve inside the temporary folder.
    std::filesystem::current_path(folder().path());
}

void FrameTest::TearDown() {
    // The app is destroyed first so the deferred deletions it posts are run by flush before the
    // working folder changes back.
    app_.reset();
    flush();
    std::filesystem::current_path(previousFolder_);
    // Restores write permission on every entry, including the folder from readOnlyFolder, so the
    // temporary folder's cleanup can delete them.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder().path()))
        ::chmod(entry.path().c_str(), 0755);
}

CViruvezaApp& FrameTest::startApp(std::vector<std::string> arguments) {
    app_ = std::make_unique<CViruvezaApp>("/opt/dozazar/bin/Ruzidavidez");
    app_->InitInstance(arguments);
    // Runs events posted during start-up before the test inspects the frame.
    flush();
    return *app_;
}

void FrameTest::scriptWizard(const WizardAnswers& answers, PageChoices onPage) {
    dialogs_.modalScripts.push_back([answers, onPage](QDialog* dialog) {
        auto* sheet = qobject_cast<wizard::CMainWizard*>(dialog);
        // Any other dialog run while this script is queued is rejected.
        if (!sheet)
            return int(QDialog::Rejected);
        sheet->show();
        wizard::CWizDataSrc& page = *sheet->dataSrcPage();
        page.Edit_CodeFileName->setText(QString::fromStdString(answers.name));
        page.Edit_Location->setText(QString::fromStdString(answers.location.string()));
        // The card line picks a top-level tree item by index; card and operation are also chosen
        // by index.
        page.Tree_CardLine->setCurrentItem(page.Tree_CardLine->topLevelItem(answers.line));
        page.Cmb_CardType->setCurrentIndex(answers.card);
        page.List_Operation->setCurrentRow(answers.operationRow);
        sheet->next();
        // If page 0 is still current after next, the data-source page refused the answers, so the
        // wizard is rejected instead of finished.
        if (sheet->currentId() == 0) {
            sheet->reject();
            return sheet->result();
        }
        if (onPage)
            onPage(*sheet);
        sheet->button(QWizard::FinishButton)->click();
        return sheet->result();
    });
}

CViruvezaDoc* FrameTest::newCodeSource(const WizardAnswers& answers, PageChoices onPage) {
    const std::size_t before = app_->codeSources().size();
    scriptWizard(answers, std::move(onPage));
    app_->OnFileNew();
    flush();
    // Compares counts so a run that adds no source returns null; otherwise the newest document is
    // the last one.
    return app_->codeSources().size() > before ? app_->codeSources().back() : nullptr;
}

void FrameTest::flush() {
    QCoreApplication::sendPostedEvents();
    // A plain sendPostedEvents does not deliver DeferredDelete events, so they are sent by a
    // second, explicit call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList FrameTest::messageLines() const {
    return app_->mainFrame().messages->lines();
}

std::filesystem::path FrameTest::readOnlyFolder() {
    // Root ignores directory permissions, so a 0555 folder would not block it.
    if (::geteuid() == 0)
        return "/proc"; // not even the superuser makes files there
    const std::filesystem::path locked = folder().file("read-only");
    std::filesystem::create_directory(locked);
    ::chmod(locked.c_str(), 0555);
    return locked;
}

} // namespace doz::frame::testing
