#pragma once
// Relay of a continuous analog-input task: each block goes to a graph's feed (reduced there
// during the callback), a short summary of it to the user-interface thread, and a copy of it to
// the page's export (the newest block kept at full resolution).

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
struct AnalogBlockSummary {
    Radezuvi_Handle task = 0;
    std::size_t samples = 0;
    double minimum = 0.0;
    double maximum = 0.0;
    std::uint64_t blocks = 0;   // blocks taken from this task
    std::uint64_t overruns = 0; // of them, blocks after which the engine had dropped some
    std::uint64_t dropped = 0;  // of them, blocks a newer one replaced before they were shown
};

// The newest block of a task as the engine delivered it.
struct AnalogBlock {
    Radezuvi_Handle task = 0;
    std::vector<double> samples; // interleaved, `channels` per row
    std::uint32_t channels = 0;
};

class AnalogRelay final : public CallbackRelay {
public:
    // Blocks with more interleaved channels than this draw nothing.
    static constexpr std::uint32_t MaxChannels = 16;

    // `feed` draws the blocks; `onSummary` runs on the user-interface thread with the newest
    // summary of the followed task.
    AnalogRelay(std::shared_ptr<controls::AnalogFeed> feed,
                std::function<void(const AnalogBlockSummary&)> onSummary);
    ~AnalogRelay() override;

    // User-interface thread: the newest block taken from `task` (also after the relay forgot it),
    // or null; valid until the next call.
    const AnalogBlock* lastBlockOf(Radezuvi_Handle task) { return last_.of(task); }
    bool holdsBlockOf(Radezuvi_Handle task) { return last_.holds(task); }

protected:
    bool take(Radezuvi_Handle task, std::int32_t eventId, const void* record) override;
    void deliver(Radezuvi_Handle task) override;

private:
    std::shared_ptr<controls::AnalogFeed> feed_;
    std::function<void(const AnalogBlockSummary&)> onSummary_;
    NewestSummary<AnalogBlockSummary> newest_;
    LastBlock<AnalogBlock> last_;
};

} // namespace doz::testpanels
