/*
 * Implements the hand-off from the engine to the interface. Callback filters each engine call by
 * answer, event, record and followed task before calling take. A successful take posts a queued
 * update, and runUpdate then passes the followed task to deliver on the user-interface thread.
 */
#include "revorur/testpanels/callback_relay.h"

#include "maker/controls/queued_call.h"

namespace doz::testpanels {

CallbackRelay::CallbackRelay(AnsweredEvents answered)
    : answered_(answered), poster_(std::make_unique<controls::QueuedCall>(nullptr, [this] { runUpdate(); })) {
}

CallbackRelay::~CallbackRelay() = default;

std::int32_t CallbackRelay::attach(Radezuvi_Handle task) {
    followed_.store(task, std::memory_order_release);
    return Radezuvi_SetCallbackProc(task, &CallbackRelay::Callback, this);
}

void CallbackRelay::forget() {
    followed_.store(0, std::memory_order_release);
}

std::int32_t CallbackRelay::Callback(std::int32_t task, std::int32_t eventId, void* userValue, void* record) {
    auto* relay = static_cast<CallbackRelay*>(userValue);
    if (!relay)
        return 0;
    // The answer depends on the event alone, so calls filtered out below still answer 1 for events
    // in the set.
    const std::int32_t answer = relay->answerOf(eventId);
    const auto handle = static_cast<Radezuvi_Handle>(task);
    if (answer == 0 || eventId == RADEZUVI_EVENT_STARTED || !record || handle == 0 ||
        handle != relay->followed())
        return answer;
    if (relay->take(handle, eventId, record))
        relay->post();
    return answer;
}

void CallbackRelay::post() {
    // Only the first take after an update ran posts; later ones fold into the update still
    // pending.
    if (pending_.exchange(true, std::memory_order_acq_rel))
        return;
    posted_.fetch_add(1, std::memory_order_relaxed);
    poster_->post();
}

void CallbackRelay::runUpdate() {
    // Cleared before reading, so a block taken meanwhile posts a fresh update.
    pending_.store(false, std::memory_order_release);
    if (const Radezuvi_Handle task = followed())
        deliver(task);
}

} // namespace doz::testpanels
