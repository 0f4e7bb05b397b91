/*
 * Maps each engine operation code the tool knows to a fixed entry that gives its task kind, the
 * printf form of its channel names, and whether it ends on its own or its channels are single
 * lines. findTaskKind looks an operation up in that table, and channelName formats one channel
 * with the entry's form. The three predicates sort kinds into event-delivered, polled and written
 * ones; Generator and PatternOutput fall in none of them.
 */
#include "maker/engine/tools/task_kinds.h"

#include "maker/engine/radezuvi_engine.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace doz::enginetools {

namespace {

using enum TaskKind;

// Omitted trailing fields default to false; if an operation were listed twice, only its first
// entry would ever be found.
constexpr TaskKindEntry kTaskKinds[] = {
    {RADEZUVI_OP_AI_POLLING, AnalogPolling, "AI%d"},
    {RADEZUVI_OP_AI_ONE_SHOT, AnalogBlocks, "AI%d", true},
    {RADEZUVI_OP_AI_CONTINUOUS, AnalogBlocks, "AI%d"},
    {RADEZUVI_OP_AO_VOLTAGE, AnalogWrite, "AO%d"},
    {RADEZUVI_OP_AO_CURRENT, AnalogWrite, "AO%d"},
    {RADEZUVI_OP_AO_ONE_SHOT_WAVE, Generator, "AO%d"},
    {RADEZUVI_OP_AO_CONTINUOUS_WAVE, Generator, "AO%d"},
    {RADEZUVI_OP_AO_FUNCTION_GEN, Generator, "AO%d"},
    {RADEZUVI_OP_DI_LINE, PortRead, "DI%d", false, true},
    {RADEZUVI_OP_DI_PORT, PortRead, "DI PORT%d"},
    {RADEZUVI_OP_DI_ONE_SHOT, DigitalBlocks, "DI PORT%d", true},
    {RADEZUVI_OP_DI_CONTINUOUS, DigitalBlocks, "DI PORT%d"},
    {RADEZUVI_OP_DO_LINE, PortWrite, "DO%d", false, true},
    {RADEZUVI_OP_DO_PORT, PortWrite, "DO PORT%d"},
    {RADEZUVI_OP_DO_ONE_SHOT_PATTERN, PatternOutput, "DO PORT%d", true},
    {RADEZUVI_OP_DO_CONTINUOUS_PATTERN, PatternOutput, "DO PORT%d"},
    {RADEZUVI_OP_TC_EVENT_COUNTER, Counter, "TC%d"},
    {RADEZUVI_OP_TC_TIMER, Timer, "TC%d"},
    {RADEZUVI_OP_TC_MODE_OPERATION, Counter, "TC%d"},
    {RADEZUVI_OP_TC_INTERRUPT, Timer, "TC%d"},
};

} // namespace

const TaskKindEntry* findTaskKind(int operation) {
    const auto* found =
        std::find_if(std::begin(kTaskKinds), std::end(kTaskKinds),
                     [&](const TaskKindEntry& entry) { return entry.operation == operation; });
    return found == std::end(kTaskKinds) ? nullptr : found;
}

std::string channelName(const TaskKindEntry& entry, int channel) {
    char name[32];
    // snprintf truncates at 31 characters; channel 12 with "DI PORT%d" gives "DI PORT12".
    std::snprintf(name, sizeof name, entry.channelFormat, channel);
    return name;
}

bool deliversEvents(TaskKind kind) {
    return kind == AnalogBlocks || kind == DigitalBlocks || kind == Timer;
}

bool isPolled(TaskKind kind) {
    return kind == AnalogPolling || kind == PortRead || kind == Counter;
}

bool writesValue(TaskKind kind) {
    return kind == AnalogWrite || kind == PortWrite;
}

} // namespace doz::enginetools
