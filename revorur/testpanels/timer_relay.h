#pragma once
// Relay of a timer task: the engine thread only counts the ticks, in an atomic; the count is
// shown on the user-interface thread at most about 30 times a second, however fast the timer.
// A count not shown yet when the task stops is shown by the page itself (see `ticks`).

#include "revorur/testpanels/callback_relay.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

namespace doz::testpanels {

class TimerRelay final : public CallbackRelay {
public:
    // Shortest gap between two updates posted to the user-interface thread.
    static constexpr std::chrono::milliseconds kMinGap{33};

    // `onCount` runs on the user-interface thread with the count of the followed task.
    explicit TimerRelay(std::function<void(std::uint32_t)> onCount);
    ~TimerRelay() override;

    // User-interface thread, before the next task is followed: the count starts again from 0.
    void restart();
    // Ticks counted from the followed task so far; final once its Radezuvi_Stop has returned.
    std::uint32_t ticks() const { return ticks_.load(std::memory_order_acquire); }

protected:
    bool take(Radezuvi_Handle task, std::int32_t eventId, const void* record) override;
    void deliver(Radezuvi_Handle task) override;

private:
    std::function<void(std::uint32_t)> onCount_;
    std::atomic<std::uint32_t> ticks_{0};
    // Steady-clock time of the last update posted, in nanoseconds; min() before the first.
    std::atomic<std::int64_t> lastPost_;
};

} // namespace doz::testpanels
