/*
 * The engine calls the static callback on its own thread with the relay as user value. receive
 * keeps only the timer ticks or data blocks that match the relay's record kind, reduces each to an
 * EngineEvent stamped with seconds since start_, and push queues it under mutex_ and wakes the
 * waiter. The printing thread calls takeUntil to wait for the queue and drain all of it at once.
 * dropped reports how many events were refused while the queue was full.
 */
#include "maker/engine/tools/event_relay.h"

#include <algorithm>
#include <iterator>

namespace doz::enginetools {

namespace {

// Min, mean and max of `count` values read one apart by `at`.
template <class Value> BlockStats statsOf(std::uint64_t count, Value at) {
    BlockStats stats;
    stats.samples = count;
    if (count == 0)
        return stats;
    // Min and max are seeded from the first value so that every later comparison is against real
    // data; count is non-zero here, so at(0) exists.
    stats.min = stats.max = at(0);
    double sum = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        const double value = at(i);
        stats.min = std::min(stats.min, value);
        stats.max = std::max(stats.max, value);
        sum += value;
    }
    // For example, the values 1, 2 and 6 give a sum of 9 and a mean of 3.
    stats.mean = sum / static_cast<double>(count);
    return stats;
}

std::vector<BlockStats> analogStats(const Radezuvi_AiRecord& record) {
    std::vector<BlockStats> channels;
    const std::uint32_t stride = record.channelCount;
    if (stride == 0 || !record.data)
        return channels;
    // Samples are interleaved, so sample i of channel c sits at i * stride + c. With 2 channels
    // and 7 samples this gives 3 scans; the leftover sample is ignored by the integer division.
    const std::uint64_t scans = record.sampleCount / stride;
    for (std::uint32_t c = 0; c < stride; ++c)
        channels.push_back(statsOf(scans, [&](std::uint64_t i) { return record.data[i * stride + c]; }));
    return channels;
}

std::vector<BlockStats> digitalStats(const Radezuvi_DiRecord& record) {
    if (!record.data)
        return {};
    // The sample width decides how the buffer is read, and the whole port gets a single summary. A
    // width other than 8, 16 or 32 yields no channels.
    const auto* bytes = static_cast<const unsigned char*>(record.data);
    switch (record.sampleWidth) {
    case 8:
        return {statsOf(record.sampleCount, [&](std::uint64_t i) { return double(bytes[i]); })};
    case 16:
        return {statsOf(record.sampleCount, [&](std::uint64_t i) {
            return double(static_cast<const std::uint16_t*>(record.data)[i]);
        })};
    case 32:
        return {statsOf(record.sampleCount, [&](std::uint64_t i) {
            return double(static_cast<const std::uint32_t*>(record.data)[i]);
        })};
    default:
        return {};
    }
}

bool isDataEvent(std::int32_t eventId) {
    return eventId == RADEZUVI_EVENT_DATA || eventId == RADEZUVI_EVENT_DATA_OVERRUN ||
           eventId == RADEZUVI_EVENT_DATA_LAST;
}

} // namespace

std::int32_t EventRelay::callback(std::int32_t, std::int32_t eventId, void* userValue, void* record) {
    return static_cast<EventRelay*>(userValue)->receive(eventId, record);
}

std::int32_t EventRelay::receive(std::int32_t eventId, const void* record) {
    // The start event is acknowledged but never queued.
    if (eventId == RADEZUVI_EVENT_STARTED)
        return 1;
    EngineEvent event;
    event.seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    if (eventId == RADEZUVI_EVENT_TIMER && kind_ == RecordKind::Timer && record) {
        event.tick = static_cast<const Radezuvi_TimerRecord*>(record)->tickCount;
    } else if (isDataEvent(eventId) && kind_ == RecordKind::Analog && record) {
        event.channels = analogStats(*static_cast<const Radezuvi_AiRecord*>(record));
    } else if (isDataEvent(eventId) && kind_ == RecordKind::Digital && record) {
        event.channels = digitalStats(*static_cast<const Radezuvi_DiRecord*>(record));
    } else {
        // An event that does not fit the relay's kind, or has no record, is answered with 0 and
        // queues nothing.
        return 0;
    }
    event.last = eventId == RADEZUVI_EVENT_DATA_LAST;
    event.afterGap = eventId == RADEZUVI_EVENT_DATA_OVERRUN;
    push(std::move(event));
    return 1;
}

void EventRelay::push(EngineEvent event) {
    {
        const std::lock_guard lock(mutex_);
        // The last block is kept whatever the queue holds: it ends the run.
        if (events_.size() >= kMaxQueued && !event.last) {
            // This is counted under the same lock as the queue, so dropped() reads a consistent
            // value.
            ++dropped_;
            return;
        }
        events_.push_back(std::move(event));
    }
    // Waking happens after the lock is released, so the woken thread does not block at once on the
    // mutex.
    queued_.notify_one();
}

std::vector<EngineEvent> EventRelay::takeUntil(Clock::time_point until) {
    std::unique_lock lock(mutex_);
    // The predicate guards against spurious wakeups. On timeout the call still returns whatever is
    // queued, which may be nothing.
    queued_.wait_until(lock, until, [&] { return !events_.empty(); });
    // Moving everything out and clearing the queue means each event is handed out exactly once.
    std::vector<EngineEvent> taken(std::make_move_iterator(events_.begin()),
                                   std::make_move_iterator(events_.end()));
    events_.clear();
    return taken;
}

std::uint64_t EventRelay::dropped() const {
    const std::lock_guard lock(mutex_);
    return dropped_;
}

} // namespace doz::enginetools
