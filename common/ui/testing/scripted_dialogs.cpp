/*
 * Implements the test double of the Dialogs seam. Each method appends a DialogCall describing the
 * call to `calls`. When the seam expects an answer, the method also pops the front of its queue.
 * takeFront returns the given fallback for an empty queue, so an unscripted question answers
 * false, Cancel, an empty path or QDialog::Rejected. ScopedDialogs installs itself on construction
 * and reinstalls whatever dialogs() returned before it on destruction, so nested scopes unwind in
 * reverse order.
 */
#include "common/ui/testing/scripted_dialogs.h"

#include <algorithm>

namespace doz::ui::testing {
namespace {

template <typename T> T takeFront(std::deque<T>& queue, T whenEmpty) {
    if (queue.empty())
        return whenEmpty;
    // Moves the front out before popping it, so a queued std::function or QString is not copied.
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

void ScriptedDialogs::information(QWidget*, const QString& title, const QString& text) {
    calls.push_back({DialogCall::Kind::Information, title, text, {}, {}});
}

void ScriptedDialogs::questionOk(QWidget*, const QString& title, const QString& text) {
    calls.push_back({DialogCall::Kind::QuestionOk, title, text, {}, {}});
}

bool ScriptedDialogs::confirm(QWidget*, const QString& title, const QString& text) {
    calls.push_back({DialogCall::Kind::Confirm, title, text, {}, {}});
    return takeFront(confirmAnswers, false);
}

bool ScriptedDialogs::confirmOkCancel(QWidget*, const QString& title, const QString& text) {
    calls.push_back({DialogCall::Kind::ConfirmOkCancel, title, text, {}, {}});
    return takeFront(okCancelAnswers, false);
}

Dialogs::SaveChoice ScriptedDialogs::askSaveChanges(QWidget*, const QString& title, const QString& text) {
    calls.push_back({DialogCall::Kind::AskSaveChanges, title, text, {}, {}});
    return takeFront(saveChangesAnswers, SaveChoice::Cancel);
}

int ScriptedDialogs::runModal(QDialog* dialog) {
    // RunModal records the window title as title, the object name as text, and the class name from
    // the meta-object as dialogClass.
    calls.push_back({DialogCall::Kind::RunModal,
                     dialog->windowTitle(),
                     dialog->objectName(),
                     {},
                     QString::fromLatin1(dialog->metaObject()->className())});
    // An empty queue and a queued empty function both yield an empty ModalScript, and both answer
    // Rejected.
    const ModalScript script = takeFront(modalScripts, ModalScript());
    const int result = script ? script(dialog) : QDialog::Rejected;
    // Stores the result on the dialog, so code that reads dialog->result() afterwards sees what
    // exec would have left.
    dialog->setResult(result);
    return result;
}

QString ScriptedDialogs::chooseFolder(QWidget*, const QString& caption, const QString& start) {
    calls.push_back({DialogCall::Kind::ChooseFolder, caption, start, {}, {}});
    return takeFront(folderAnswers, QString());
}

QString ScriptedDialogs::openFile(QWidget*, const QString& caption, const QString& start,
                                  const QString& filter) {
    calls.push_back({DialogCall::Kind::OpenFile, caption, start, filter, {}});
    return takeFront(openFileAnswers, QString());
}

QString ScriptedDialogs::saveFile(QWidget*, const QString& caption, const QString& start,
                                  const QString& filter) {
    calls.push_back({DialogCall::Kind::SaveFile, caption, start, filter, {}});
    return takeFront(saveFileAnswers, QString());
}

void ScriptedDialogs::showException(QWidget*, const QString& message) {
    // An exception box has no caller-given title, so only the message is recorded, as text.
    calls.push_back({DialogCall::Kind::ShowException, {}, message, {}, {}});
}

void ScriptedDialogs::beep() {
    calls.push_back({DialogCall::Kind::Beep, {}, {}, {}, {}});
}

std::vector<DialogCall> ScriptedDialogs::callsOf(DialogCall::Kind kind) const {
    std::vector<DialogCall> matching;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(matching),
                 [kind](const DialogCall& call) { return call.kind == kind; });
    return matching;
}

std::size_t ScriptedDialogs::count(DialogCall::Kind kind) const {
    // count_if returns a signed difference, which is never negative here.
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [kind](const DialogCall& call) { return call.kind == kind; }));
}

QStringList ScriptedDialogs::informationTexts() const {
    QStringList texts;
    for (const DialogCall& call : callsOf(DialogCall::Kind::Information))
        texts << call.text;
    return texts;
}

// previous_ is set before setDialogs(this) runs, so it holds the dialogs in force before this
// object, never this object itself.
ScopedDialogs::ScopedDialogs() : previous_(&dialogs()) {
    setDialogs(this);
}

ScopedDialogs::~ScopedDialogs() {
    setDialogs(previous_);
}

} // namespace doz::ui::testing
