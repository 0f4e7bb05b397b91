/*
 * Gives the engine's message for an error code as a QString.
 */
#include "maker/taskwizard/src/engine_messages.h"

#include "maker/engine/engine_messages.h"

namespace doz::taskwizard {

QString engineErrorText(int32_t error) {
    return QString::fromStdString(radezuvi::engineMessage(error));
}

} // namespace doz::taskwizard
