/*
 * Counts timer ticks on the engine thread and limits how often they are posted to the
 * user-interface thread. take counts every timer event and returns true only when an update should
 * be posted, and deliver then passes the current count to onCount_.
 */
#include "revorur/testpanels/timer_relay.h"

#include <limits>
#include <utility>

namespace doz::testpanels {

namespace {

std::int64_t nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// This value marks that nothing has been posted yet, so the first tick after construction or
// restart always posts.
constexpr std::int64_t kNeverPosted = std::numeric_limits<std::int64_t>::min();

} // namespace

TimerRelay::TimerRelay(std::function<void(std::uint32_t)> onCount)
    : CallbackRelay(kTimerEvents), onCount_(std::move(onCount)), lastPost_(kNeverPosted) {}

TimerRelay::~TimerRelay() = default;

void TimerRelay::restart() {
    ticks_.store(0, std::memory_order_release);
    lastPost_.store(kNeverPosted, std::memory_order_relaxed);
}

bool TimerRelay::take(Radezuvi_Handle, std::int32_t eventId, const void*) {
    if (eventId != RADEZUVI_EVENT_TIMER)
        return false;
    ticks_.fetch_add(1, std::memory_order_acq_rel);
    // Only the tick that finds the gap passed posts: at 1 ms the screen still sees ~30 updates.
    const std::int64_t now = nowNanoseconds();
    std::int64_t last = lastPost_.load(std::memory_order_relaxed);
    constexpr std::int64_t gap = std::chrono::nanoseconds(kMinGap).count();
    // If the last post was at 0 ns, a tick at 20 ms only counts, since 20 ms is less than 33 ms; a
    // tick at 40 ms posts.
    if (last != kNeverPosted && now - last < gap)
        return false;
    // If two ticks race, only the one whose exchange still finds the old time posts; the other
    // returns false.
    return lastPost_.compare_exchange_strong(last, now, std::memory_order_relaxed);
}

void TimerRelay::deliver(Radezuvi_Handle) {
    if (onCount_)
        onCount_(ticks());
}

} // namespace doz::testpanels
