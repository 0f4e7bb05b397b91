#pragma once
// The newest block summary of the task a relay follows: written on the engine's thread during the
// callback, read on the user-interface thread when the queued update runs. The relay posts one
// update at a time, so blocks that arrive while one is pending are folded into the next: those
// replaced before the user-interface thread took them are counted as dropped.
#include "radezuvi_engine.h"

#include <cstdint>
#include <functional>
#include <mutex>

namespace doz::testpanels {

// `Summary` has the fields task, blocks, overruns and dropped; the rest is the relay's own.
template <typename Summary> class NewestSummary {
public:
    // Folds one block in: `fill` sets what the block held; a block of another task starts over.
    template <typename Fill> void record(Radezuvi_Handle task, std::int32_t eventId, Fill&& fill) {
        std::lock_guard lock(mutex_);
        if (newest_.task != task) {
            newest_ = Summary{task};
            untaken_ = 0;
        }
        fill(newest_);
        ++newest_.blocks;
        ++untaken_;
        if (eventId == RADEZUVI_EVENT_DATA_OVERRUN)
            ++newest_.overruns;
    }

    // Hands the newest summary to `onSummary` when it is of `task`; of the blocks folded in since
    // the last hand-over, all but the newest count as dropped.
    void deliver(Radezuvi_Handle task, const std::function<void(const Summary&)>& onSummary) {
        Summary summary;
        {
            std::lock_guard lock(mutex_);
            if (newest_.task != task)
                return;
            if (untaken_ > 1)
                newest_.dropped += untaken_ - 1;
            untaken_ = 0;
            summary = newest_;
        }
        if (onSummary)
            onSummary(summary);
    }

private:
    std::mutex mutex_;
    Summary newest_;
    std::uint64_t untaken_ = 0; // blocks folded in since the last hand-over
};

} // namespace doz::testpanels
