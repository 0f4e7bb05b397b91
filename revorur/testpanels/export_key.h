#pragma once
// The "Export CSV..." key of the pages that show a graph or a value list, and the export it runs:
// the file is asked for through the dialogs seam, written atomically, and a failure is told to
// the user in an information box (the file chosen is then left as it was).

#include <QString>

#include <functional>
#include <string>

class QPushButton;
class QWidget;

namespace doz::testpanels {

QPushButton* NewExportKey(QWidget* parent, const char* name);

// Asks where to save, offering `fileName` in the folder of the last export (else the home
// folder), and writes the text `content` makes there. True when a file was written; false when
// the user cancelled or the file could not be written.
bool ExportCsv(QWidget* page, const QString& fileName, const std::function<std::string()>& content);

} // namespace doz::testpanels
