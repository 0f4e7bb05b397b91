#pragma once
// Relay of a continuous pattern-input task: each block goes, during the callback and without a
// copy, to the digital graph's feed (which reduces it there), a short summary of it to the
// user-interface thread, and one copy of its bytes to the page's export (the newest block kept
// at full resolution).

#include "revorur/testpanels/callback_relay.h"
#include "revorur/testpanels/last_block.h"
#include "revorur/testpanels/newest_summary.h"

#include "maker/controls/graph_feed.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace doz::testpanels {

// What the newest block of a task held, tagged with the task.
struct DigitalBlockSummary {
    Radezuvi_Handle task = 0;
    std::size_t samples = 0;
    std::uint32_t width = 0;
    std::uint64_t blocks = 0;   // blocks drawn from this task
    std::uint64_t overruns = 0; // of them, blocks after which the engine had dropped some
    std::uint64_t dropped = 0;  // of them, blocks a newer one replaced before they were shown
};

// The newest block of a task as the engine delivered it.
struct DigitalBlock {
    Radezuvi_Handle task = 0;
    std::vector<unsigned char> words; // `samples` samples of `width` bits, native byte order
    std::size_t samples = 0;
    std::uint32_t width = 0;
    std::uint32_t port = 0;
};

class DigitalRelay final : public CallbackRelay {
public:
    // `feed` draws the blocks; `onSummary` runs on the user-interface thread with the newest
    // summary of the followed task.
    DigitalRelay(std::shared_ptr<controls::DigitalFeed> feed,
                 std::function<void(const DigitalBlockSummary&)> onSummary);
    ~DigitalRelay() override;

    // A block draws when it has samples, a data pointer and one of these widths.
    static bool Drawable(const Radezuvi_DiRecord& block);

    // User-interface thread: the newest block taken from `task` (also after the relay forgot it),
    // or null; valid until the next call.
    const DigitalBlock* lastBlockOf(Radezuvi_Handle task) { return last_.of(task); }
    bool holdsBlockOf(Radezuvi_Handle task) { return last_.holds(task); }

protected:
    bool take(Radezuvi_Handle task, std::int32_t eventId, const void* record) override;
    void deliver(Radezuvi_Handle task) override;

private:
    std::shared_ptr<controls::DigitalFeed> feed_;
    std::function<void(const DigitalBlockSummary&)> onSummary_;
    NewestSummary<DigitalBlockSummary> newest_;
    LastBlock<DigitalBlock> last_;
};

} // namespace doz::testpanels
