#pragma once
// The newest block summary of the task a relay follows: written on the engine's thread during the
// callback, read on the user-interface thread when the queued update runs.
#include "radezuvi_engine.h"

#include <cstdint>
#include <functional>
#include <mutex>

namespace doz::testpanels {

// `Summary` has the fields task, blocks and overruns; the rest is the relay's own.
template <typename Summary> class NewestSummary {
public:
    // Folds one block in: `fill` sets what the block held; a block of another task starts over.
    template <typename Fill> void record(Radezuvi_Handle task, std::int32_t eventId, Fill&& fill) {
        std::lock_guard lock(mutex_);
        if (newest_.task != task)
            newest_ = Summary{task};
        fill(newest_);
        ++newest_.blocks;
        if (eventId == RADEZUVI_EVENT_DATA_OVERRUN)
            ++newest_.overruns;
    }

    // Hands the newest summary to `onSummary` when it is of `task`.
    void deliver(Radezuvi_Handle task, const std::function<void(const Summary&)>& onSummary) {
        Summary summary;
        {
            std::lock_guard lock(mutex_);
            summary = newest_;
        }
        if (summary.task == task && onSummary)
            onSummary(summary);
    }

private:
    std::mutex mutex_;
    Summary newest_;
};

} // namespace doz::testpanels
