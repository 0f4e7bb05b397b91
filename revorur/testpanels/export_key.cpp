/*
 * Makes the export key and runs an export. It offers a file name in the remembered folder, builds
 * the text only after a path is chosen, writes it atomically under a busy cursor, and reports any
 * failure in a box.
 */
#include "revorur/testpanels/export_key.h"

#include "revorur/testpanels/panel_look.h"

#include "common/platform/file_io.h"
#include "common/ui/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <optional>

namespace doz::testpanels {

namespace {

// The folder of the last export of this run: the next one is offered there.
QString& lastFolder() {
    // Function-local static: shared by every page's export for the life of the process, and empty
    // until the first successful export.
    static QString folder;
    return folder;
}

// A busy cursor while a large block is written.
class BusyCursor {
public:
    // The cursor is restored on destruction, even when content() throws.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

QPushButton* NewExportKey(QWidget* parent, const char* name) {
    auto* key = NewKey(parent, name, QObject::tr("Export CSV..."), KeyRole::Plain);
    key->setToolTip(QObject::tr("Save what the page shows, at full resolution, as a CSV file"));
    return key;
}

bool ExportCsv(QWidget* page, const QString& fileName, const std::function<std::string()>& content) {
    const QString folder = lastFolder().isEmpty() ? QDir::homePath() : lastFolder();
    const QString chosen =
        ui::dialogs().saveFile(page, QObject::tr("Export CSV"), QDir(folder).filePath(fileName),
                               QObject::tr("CSV files (*.csv);;All files (*)"));
    // An empty name means the dialog was cancelled; content() is then never called.
    if (chosen.isEmpty())
        return false;
    std::optional<std::string> failure;
    {
        const BusyCursor busy;
        // encodeName gives the path in the file system's encoding; a returned message means the
        // write failed.
        failure = platform::replaceFileAtomically(QFile::encodeName(chosen).toStdString(), content());
    }
    if (failure) {
        ui::dialogs().information(
            page, page->window()->windowTitle(),
            QObject::tr("The data could not be exported: %1.").arg(QString::fromStdString(*failure)));
        return false;
    }
    // Only a successfully written file moves the remembered folder.
    lastFolder() = QFileInfo(chosen).absolutePath();
    return true;
}

} // namespace doz::testpanels
