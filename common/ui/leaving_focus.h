#pragma once

class QEvent;

namespace doz::ui {

// True when `event` is the user leaving a control (Tab or a click elsewhere), not the window
// losing activation or a list popping up.
bool isUserLeaving(const QEvent* event);

} // namespace doz::ui
