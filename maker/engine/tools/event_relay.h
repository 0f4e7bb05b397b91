// Hands what the engine delivers on its own thread to the thread that prints it. The callback
// only reduces the block it is lent (min, mean and max per channel) and queues that small
// summary under a lock; it never prints, allocates per sample or touches anything else.
#pragma once

#include "maker/engine/radezuvi_engine.h"
#include "maker/engine/tools/readings.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace doz::enginetools {

using Clock = std::chrono::steady_clock;

// One data block or timer tick as the callback saw it.
struct EngineEvent {
    double seconds = 0;               // since the relay's start time
    std::vector<BlockStats> channels; // per enabled channel, in enabled order (blocks)
    std::uint32_t tick = 0;           // timer ticks: the tick count
    bool last = false;                // the last block of a one-shot acquisition
    bool afterGap = false;            // blocks before this one were dropped
};

enum class RecordKind { Analog, Digital, Timer };

class EventRelay {
public:
    EventRelay(RecordKind kind, Clock::time_point start) : kind_(kind), start_(start) {}
    EventRelay(const EventRelay&) = delete;
    EventRelay& operator=(const EventRelay&) = delete;

    // The engine's callback; the user value is the relay.
    static std::int32_t callback(std::int32_t task, std::int32_t eventId, void* userValue, void* record);

    // Waits until an event is queued or `until` passes, and takes what is queued.
    std::vector<EngineEvent> takeUntil(Clock::time_point until);
    // Events the queue had no room for, because the printing fell behind.
    std::uint64_t dropped() const;

private:
    // Beyond this many unprinted events new ones are counted as dropped, so a stalled output
    // cannot make the queue grow without end.
    static constexpr std::size_t kMaxQueued = 4096;

    std::int32_t receive(std::int32_t eventId, const void* record);
    void push(EngineEvent event);

    const RecordKind kind_;
    const Clock::time_point start_;
    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<EngineEvent> events_;
    std::uint64_t dropped_ = 0;
};

} // namespace doz::enginetools
