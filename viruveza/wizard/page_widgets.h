#pragma once
// Small builders the parameter pages share for their controls.

#include <QString>

#include <span>
#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace doz::wizard {

QString qText(std::string_view text);
// A named edit of a number, with its typing filter.
QLineEdit* numberEdit(const char* name, bool allowPoint, bool allowMinus);
QComboBox* namedList(const char* name);
// Fills a list with `entries` and selects `position`.
void fillList(QComboBox* list, std::span<const std::string_view> entries, int position);
// Refills a list only when its entries differ (a list may be the one whose change is being
// handled), and selects `position`.
void showList(QComboBox* list, std::span<const std::string_view> entries, int position);
// A label that names `control` for assistive tools.
QLabel* buddyLabel(const QString& text, QWidget* control);
// Writes `text` into the edit only when it differs, so the caret stays where the user typed.
void showText(QLineEdit* edit, const std::string& text);

} // namespace doz::wizard
