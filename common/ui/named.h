#pragma once
// Every named control carries its member name as its Qt object name, so tests and tools find it.

#include <QObject>

namespace doz::ui {

// `widget` with the object name `name`, for building a form in one expression.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace doz::ui
