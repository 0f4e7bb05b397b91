/*
 * Turns a negative engine result code into a sentence for the user by searching a fixed table of
 * code and text pairs. Codes the table lacks get a generic sentence that carries the number.
 */
#include "maker/engine/engine_messages.h"

#include "maker/engine/radezuvi_engine.h"

#include <algorithm>
#include <iterator>

namespace radezuvi {

namespace {

// The text points to a string literal, so the table needs no ownership or cleanup.
struct EngineMessage {
    std::int32_t result;
    const char* text;
};

// The search returns the first match, so order does not matter as long as each code appears once;
// a code listed twice would only ever show its first text.
constexpr EngineMessage kEngineMessages[] = {
    {RADEZUVI_ERR_HANDLE, "The task is no longer open."},
    {RADEZUVI_ERR_PROPERTY, "The card does not offer one of the task's settings."},
    {RADEZUVI_ERR_VALUE,
     "The card does not accept one of the values. Check the range, the buffer size, the value "
     "written and the waveform (frequency 1 Hz to 250 kHz, amplitude 0 V or more, offset and "
     "amplitude within +/-10 V, duty cycle 0 to 100 %)."},
    {RADEZUVI_ERR_CHANNEL, "One of the channels does not exist on this card."},
    {RADEZUVI_ERR_STATE,
     "The task is not in a state that allows this: a running task must be stopped first."},
    {RADEZUVI_ERR_OPERATION, "This card cannot perform the operation."},
    {RADEZUVI_ERR_NO_DEVICE, "The card of this task is not installed in this computer."},
    {RADEZUVI_ERR_FAULT, "The card reported a failure."},
    {RADEZUVI_ERR_RATE, "The rate is not accepted: it must be above 0 and within the card's maximum rate for "
                        "the enabled channels."},
    {RADEZUVI_ERR_ARGUMENT, "The engine refused an argument."},
    {RADEZUVI_ERR_NO_CHANNEL, "The task has no enabled channel: select at least one."},
    {RADEZUVI_ERR_FILE, "The task file could not be read or written."},
    {RADEZUVI_ERR_BUFFER, "The task cannot take this pattern buffer."},
    {RADEZUVI_ERR_RESOURCE, "The engine ran out of memory or threads."},
    {RADEZUVI_ERR_INTERNAL, "The engine failed inside the call."},
};

} // namespace

std::string engineMessage(std::int32_t result) {
    // A linear search over about fifteen entries, done only when an error is shown.
    const auto* found = std::find_if(std::begin(kEngineMessages), std::end(kEngineMessages),
                                     [&](const EngineMessage& entry) { return entry.result == result; });
    // The literal is copied into the returned std::string, so the caller owns its result.
    if (found != std::end(kEngineMessages))
        return found->text;
    // Example: a result of -99 reads "The engine reported error -99."; zero and positive results
    // also land here.
    return "The engine reported error " + std::to_string(result) + ".";
}

} // namespace radezuvi
