// Counts the engine tasks created after a mark that are still alive, so a test sees whether a
// program ended every task it made (handles are handed out in increasing order and never
// reused, and an ended handle answers RADEZUVI_ERR_HANDLE).
#pragma once

#include "radezuvi_engine.h"

namespace doz::test {

class LiveTasks {
public:
    // Marks the handles handed out so far; only tasks created later are counted.
    LiveTasks();
    int count() const;

private:
    Radezuvi_Handle mark_;
};

} // namespace doz::test
