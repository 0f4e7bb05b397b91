#include "viruveza/wizard/page_widgets.h"

#include "common/ui/number_filter.h"

#include <QComboBox>
#include <QLineEdit>

namespace doz::wizard {

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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

void fillList(QComboBox* list, std::span<const std::string_view> entries, int position) {
    list->clear();
    for (std::string_view entry : entries)
        list->addItem(qText(entry));
    list->setCurrentIndex(position);
}

void showText(QLineEdit* edit, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (edit->text() != shown)
        edit->setText(shown);
}

} // namespace doz::wizard
