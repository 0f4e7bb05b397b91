/*
 * Provides the real Qt implementation of the Dialogs seam and the process-wide switch between it
 * and a fake. dialogs() returns a function-local QtDialogs unless setDialogs has stored a fake
 * pointer, which the caller keeps owning. The atomic pointer is only loaded and stored, so
 * installing a fake and reading the current one need no lock. Each QtDialogs method makes one
 * static QMessageBox or QFileDialog call, or calls exec, and turns the button pressed into the
 * seam's bool or SaveChoice.
 */
#include "common/ui/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

#include <atomic>

namespace doz::ui {
namespace {

class QtDialogs final : public Dialogs {
public:
    void information(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
    }

    void questionOk(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok, parent);
        box.exec();
    }

    bool confirm(QWidget* parent, const QString& title, const QString& text) override {
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    }

    bool confirmOkCancel(QWidget* parent, const QString& title, const QString& text) override {
        // Cancel is the default button, so pressing Enter answers false.
        return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                     QMessageBox::Cancel) == QMessageBox::Ok;
    }

    SaveChoice askSaveChanges(QWidget* parent, const QString& title, const QString& text) override {
        // Save is the default button; any result other than Save or Discard, such as Escape or
        // closing the box, maps to Cancel.
        switch (QMessageBox::question(parent, title, text,
                                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                      QMessageBox::Save)) {
        case QMessageBox::Save:
            return SaveChoice::Save;
        case QMessageBox::Discard:
            return SaveChoice::Discard;
        default:
            return SaveChoice::Cancel;
        }
    }

    int runModal(QDialog* dialog) override { return dialog->exec(); }

    QString chooseFolder(QWidget* parent, const QString& caption, const QString& start) override {
        return QFileDialog::getExistingDirectory(parent, caption, start);
    }

    QString openFile(QWidget* parent, const QString& caption, const QString& start,
                     const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, caption, start, filter);
    }

    QString saveFile(QWidget* parent, const QString& caption, const QString& start,
                     const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, caption, start, filter);
    }

    void showException(QWidget* parent, const QString& message) override {
        // The box takes the application's display name as its title, because the caller supplies
        // only the message.
        QMessageBox::critical(parent, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
    }

    void beep() override { QApplication::beep(); }
};

std::atomic<Dialogs*> installedFake{nullptr};

} // namespace

Dialogs::~Dialogs() = default;

Dialogs& dialogs() {
    // Constructed on the first call, even when a fake is installed.
    static QtDialogs real;
    Dialogs* fake = installedFake.load();
    return fake != nullptr ? *fake : real;
}

void setDialogs(Dialogs* fake) {
    installedFake.store(fake);
}

} // namespace doz::ui
