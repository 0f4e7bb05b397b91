#include "program.h"

#include "common/platform/single_instance.h"
#include "revorur/composition.h"
#include "revorur/shell/revorur_application.h"

#include <QTimer>

namespace doz::revorur {

namespace {

// REVORUR_QUIT_AFTER_MS=N ends the program N milliseconds after its main window is shown, as if
// it were closed, so scripts can check that an installed Revorur starts without a display.
void QuitAfterStartWhenAsked(QApplication& app) {
    bool isNumber = false;
    const int delay = qEnvironmentVariableIntValue("REVORUR_QUIT_AFTER_MS", &isNumber);
    if (isNumber && delay >= 0)
        QTimer::singleShot(delay, &app, &QCoreApplication::quit);
}

} // namespace

int RunRevorur(int argc, char** argv) {
    platform::SingleInstanceLock lock("Revorur");
    if (lock.state() == platform::SingleInstanceLock::State::Failed)
        return -1;
    if (lock.state() == platform::SingleInstanceLock::State::AlreadyRunning)
        return 0;

    shell::RevorurApplication app(argc, argv);
    try {
        RevorurWindow window;
        window.form.FormCreate(QCoreApplication::applicationFilePath().toStdString());
        window.form.showMaximized();
        QuitAfterStartWhenAsked(app);
        app.exec();
    } catch (...) {
        shell::ShowCurrentException();
    }
    return 0;
}

} // namespace doz::revorur
