#include "revorur_application.h"

#include "common/ui/dialogs.h"

#include <QIcon>

#include <exception>

// The icon's resources are in a static library: registered by hand, since nothing else would
// keep them in the program.
static void RegisterIconResource() {
    Q_INIT_RESOURCE(revorur);
}

namespace doz::shell {

// Only the application name is set: a display name would be appended to every window title
// by the windowing platform ("Revorur V1.52 - Revorur"), and the captions are the forms' own.
RevorurApplication::RevorurApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Revorur");
    RegisterIconResource();
    setWindowIcon(QIcon(QStringLiteral(":/icons/org.dozazar.Revorur.svg")));
}

bool RevorurApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

void ShowCurrentException() {
    QString message;
    try {
        throw;
    } catch (const std::exception& e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    ui::dialogs().showException(QApplication::activeWindow(), message);
}

} // namespace doz::shell
