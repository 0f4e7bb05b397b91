/*
 * Treats a focus-out event as the user leaving unless its reason is window deactivation or a
 * popup; any other event type gives false.
 */
#include "common/ui/leaving_focus.h"

#include <QFocusEvent>

namespace doz::ui {

bool isUserLeaving(const QEvent* event) {
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace doz::ui
