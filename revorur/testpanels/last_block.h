#pragma once
// The newest block of a relay's task at full resolution, kept for an export. The engine's thread
// copies each block, during its callback, into the storage of an older one; the hand-over to the
// user-interface thread swaps buffers under a lock, so neither thread copies while the other
// waits, no block allocates once the sizes settle, and at most three blocks are held.
#include "radezuvi_engine.h"

#include <mutex>
#include <utility>

namespace doz::testpanels {

// `Block` is movable and has a field `task`; the rest is the relay's own.
template <typename Block> class LastBlock {
public:
    // Engine thread: `fill` copies the block into the buffer it is handed (an older block, whose
    // storage it may reuse), which becomes the newest block, of `task`.
    template <typename Fill> void keep(Radezuvi_Handle task, Fill&& fill) {
        Block block;
        {
            std::lock_guard lock(mutex_);
            std::swap(block, spare_);
        }
        fill(block);
        block.task = task;
        std::lock_guard lock(mutex_);
        std::swap(newest_, block);
        fresh_ = true;
        spare_ = std::move(block);
    }

    // User-interface thread: the newest block kept from `task`, or null when none was; valid
    // until the next call.
    const Block* of(Radezuvi_Handle task) {
        {
            std::lock_guard lock(mutex_);
            if (fresh_) {
                std::swap(held_, newest_);
                fresh_ = false;
            }
        }
        return task != 0 && held_.task == task ? &held_ : nullptr;
    }

    // User-interface thread: whether `of(task)` would find a block, without taking it.
    bool holds(Radezuvi_Handle task) {
        std::lock_guard lock(mutex_);
        return task != 0 && ((fresh_ && newest_.task == task) || held_.task == task);
    }

private:
    std::mutex mutex_;
    Block newest_;
    Block spare_;
    bool fresh_ = false; // newest_ is newer than held_
    Block held_;         // the user-interface thread's, swapped in from newest_
};

} // namespace doz::testpanels
