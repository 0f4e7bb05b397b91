#pragma once
// The engine side of a continuous task. The engine calls back on its own thread and hands the
// relay (never a widget) as the user value; the relay copies or reduces the record during the
// call, since the record is valid only then, and posts at most one queued update to the
// user-interface thread while one is pending. It never waits on that thread: Radezuvi_Stop and
// Radezuvi_EndTask wait for the last callback, so a blocking hand-off would deadlock them.
//
// Every block is tagged with the task that delivered it: only the task the relay follows is
// taken, and an update that arrives after the relay stopped following that task is dropped, so
// a late block of an ended task is never shown.

#include "radezuvi_engine.h"

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace doz::controls {
class QueuedCall;
}

namespace doz::testpanels {

// The engine events a relay answers with 1; it answers 0 to every other event. Each panel's
// callback knows its own set: an event outside it is not the panel's.
class AnsweredEvents {
public:
    constexpr AnsweredEvents(std::initializer_list<std::int32_t> events) {
        for (const std::int32_t event : events)
            if (event >= kFirst && event < kFirst + 32)
                bits_ |= 1u << (event - kFirst);
    }
    constexpr bool contains(std::int32_t eventId) const {
        return eventId >= kFirst && eventId < kFirst + 32 && (bits_ >> (eventId - kFirst) & 1u) != 0;
    }

private:
    static constexpr std::int32_t kFirst = RADEZUVI_EVENT_STARTED;
    std::uint32_t bits_ = 0;
};

// Started and the three data events: the continuous input panels.
inline constexpr AnsweredEvents kDataEvents{RADEZUVI_EVENT_STARTED, RADEZUVI_EVENT_DATA,
                                            RADEZUVI_EVENT_DATA_OVERRUN, RADEZUVI_EVENT_DATA_LAST};
// Started and the timer tick: the timer panel.
inline constexpr AnsweredEvents kTimerEvents{RADEZUVI_EVENT_STARTED, RADEZUVI_EVENT_TIMER};

class CallbackRelay {
public:
    // User-interface thread: the relay's updates run there.
    explicit CallbackRelay(AnsweredEvents answered);
    virtual ~CallbackRelay();
    CallbackRelay(const CallbackRelay&) = delete;
    CallbackRelay& operator=(const CallbackRelay&) = delete;

    // Hands the engine this relay as the callback of `task` and follows that task. The result of
    // Radezuvi_SetCallbackProc.
    std::int32_t attach(Radezuvi_Handle task);
    // Follows no task: blocks still in flight, and updates still queued, are dropped.
    void forget();
    Radezuvi_Handle followed() const { return followed_.load(std::memory_order_acquire); }

    // The callback handed to the engine; `userValue` is the relay (null answers 0).
    static std::int32_t Callback(std::int32_t task, std::int32_t eventId, void* userValue, void* record);
    // What the callback answers for `eventId`: 1 for an event of the relay's set, else 0.
    std::int32_t answerOf(std::int32_t eventId) const { return answered_.contains(eventId) ? 1 : 0; }

    // Updates posted to the user-interface thread so far, and those that ran.
    std::uint64_t updatesPosted() const { return posted_.load(std::memory_order_relaxed); }

protected:
    // Engine thread, during the callback of the followed task: copies or reduces the record of an
    // answered event other than 2024. True when the user-interface thread has something
    // new to show.
    virtual bool take(Radezuvi_Handle task, std::int32_t eventId, const void* record) = 0;
    // User-interface thread: shows what `take` kept, when it was kept from `task`, the task
    // followed now (what a task no longer followed left behind is not shown).
    virtual void deliver(Radezuvi_Handle task) = 0;

private:
    void post();
    void runUpdate();

    const AnsweredEvents answered_;
    std::atomic<Radezuvi_Handle> followed_{0};
    std::atomic<bool> pending_{false};
    std::atomic<std::uint64_t> posted_{0};
    // Receives the queued updates; dies with the relay, which drops any still queued.
    std::unique_ptr<controls::QueuedCall> poster_;
};

} // namespace doz::testpanels
