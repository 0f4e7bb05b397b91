/*
 * Builds and updates the Qt controls of the parameter pages from the Qt-free models. Texts cross
 * as UTF-8, lists fill from spans of views, and updates leave a widget alone when its content
 * already matches.
 */
#include "viruveza/wizard/page_widgets.h"

#include "common/ui/number_filter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace doz::wizard {

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Both builders create the widget without a parent; it gets one only when a page places it.
QLineEdit* numberEdit(const char* name, bool allowPoint, bool allowMinus) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    ui::installNumberFilter(edit, {allowPoint, allowMinus});
    return edit;
}

QComboBox* namedList(const char* name) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    return list;
}

// clear() comes first, so a refill always replaces the entries instead of appending to them.
void fillList(QComboBox* list, std::span<const std::string_view> entries, int position) {
    list->clear();
    for (std::string_view entry : entries)
        list->addItem(qText(entry));
    list->setCurrentIndex(position);
}

// Compares the count, then each text in order, stopping at the first mismatch. With the same
// entries, only the selection moves, so a list whose own change is being handled is not cleared
// under it.
void showList(QComboBox* list, std::span<const std::string_view> entries, int position) {
    bool same = list->count() == static_cast<int>(entries.size());
    for (int row = 0; same && row < list->count(); ++row)
        same = list->itemText(row) == qText(entries[static_cast<std::size_t>(row)]);
    if (same)
        list->setCurrentIndex(position);
    else
        fillList(list, entries, position);
}

QLabel* buddyLabel(const QString& text, QWidget* control) {
    auto* label = new QLabel(text);
    label->setBuddy(control);
    return label;
}

// Skipping an equal text also keeps the edit's selection and undo history, which setText would
// clear.
void showText(QLineEdit* edit, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (edit->text() != shown)
        edit->setText(shown);
}

} // namespace doz::wizard
