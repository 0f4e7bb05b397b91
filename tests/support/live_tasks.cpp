#include "tests/support/live_tasks.h"

namespace doz::test {

namespace {

// A task made and ended at once: its handle is the newest the engine has handed out.
Radezuvi_Handle probeHandle() {
    const Radezuvi_Handle probe = Radezuvi_CreateTask(RADEZUVI_OP_AI_POLLING, 1, 0, 0);
    Radezuvi_EndTask(probe);
    return probe;
}

} // namespace

LiveTasks::LiveTasks() : mark_(probeHandle()) {}

int LiveTasks::count() const {
    const Radezuvi_Handle end = probeHandle();
    int alive = 0;
    for (Radezuvi_Handle handle = mark_ + 1; handle < end; ++handle)
        if (Radezuvi_GetPropertyI4(handle, RADEZUVI_PROP_OPERATION) != RADEZUVI_ERR_HANDLE)
            ++alive;
    return alive;
}

} // namespace doz::test
