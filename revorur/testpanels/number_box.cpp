/*
 * Makes right-aligned line edits and reads numbers from their text; a number box is a plain box
 * plus the key filter of its rule.
 */
#include "revorur/testpanels/number_box.h"

#include "common/ui/number_filter.h"

#include <QLineEdit>

namespace doz::testpanels {

QLineEdit* NewNumberBox(QWidget* parent, const char* name, const QString& text,
                        platform::NumberBoxRule rule) {
    auto* box = NewPlainBox(parent, name, text);
    ui::installNumberFilter(box, rule);
    return box;
}

QLineEdit* NewPlainBox(QWidget* parent, const char* name, const QString& text) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

long WholeValue(const QLineEdit* box) {
    // Reads only the integer at the start of the text, so "42 Hz" reads 42.
    return platform::leadingInteger(box->text().toStdString());
}

double DecimalValue(const QLineEdit* box) {
    return platform::leadingDecimal(box->text().toStdString());
}

} // namespace doz::testpanels
