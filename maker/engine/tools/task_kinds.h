// What radezuvi-run does with a task of each operation: how it reads or drives it, and what its
// channels are called.
#pragma once

#include <string>

namespace doz::enginetools {

enum class TaskKind {
    AnalogPolling, // reads every enabled channel at each interval
    AnalogBlocks,  // the engine delivers blocks of samples
    AnalogWrite,   // writes --value once
    Generator,     // drives a waveform while it runs
    PortRead,      // reads the port (or line) at each interval
    DigitalBlocks, // the engine delivers blocks of port samples
    PortWrite,     // writes --value once
    PatternOutput, // plays a counting pattern while it runs
    Counter,       // reads the count at each interval
    Timer,         // the engine delivers ticks
};

struct TaskKindEntry {
    int operation;
    TaskKind kind;
    const char* channelFormat; // printf form of a channel's name: "AI%d"
    bool finite = false;       // ends on its own: one-shot acquisitions and patterns
    bool lines = false;        // channels are single lines (values 0 or 1), not ports
};

// The entry of an operation code, or nullptr for a code the tool does not know.
const TaskKindEntry* findTaskKind(int operation);

// "AI3", "DI PORT1", "TC0".
std::string channelName(const TaskKindEntry& entry, int channel);

// Tasks whose readings come from the engine's callback, and tasks read at each interval.
bool deliversEvents(TaskKind kind);
bool isPolled(TaskKind kind);
// Tasks that write one value given on the command line.
bool writesValue(TaskKind kind);

} // namespace doz::enginetools
