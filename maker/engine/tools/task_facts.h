// What radezuvi-run learns of a loaded task before it runs it, and how each of its readings is
// labelled.
#pragma once

#include "maker/engine/radezuvi_engine.h"
#include "maker/engine/tools/readings.h"
#include "maker/engine/tools/task_kinds.h"

#include <cstddef>
#include <string>
#include <vector>

namespace doz::enginetools {

struct TaskFacts {
    int operation = 0;
    const TaskKindEntry* kind = nullptr; // null for an operation the tool does not know
    int typeCode = 0;
    int cardNumber = 0;
    std::vector<std::string> channels; // names, in enabled order
    std::vector<std::string> units;    // of analog channels: "V", or "mA" on a current range
};

TaskFacts readTaskFacts(Radezuvi_Handle task);

// "PCI-D230 card 0", the device named as the engine lists it.
std::string cardText(const TaskFacts& facts);

// A reading of channel `index` at `seconds`, labelled as the task's kind is: its unit, how its
// numbers are printed, and a label for ticks.
Reading readingOf(const TaskFacts& facts, std::size_t index, double seconds);

// "0x10003".
std::string operationText(int operation);

} // namespace doz::enginetools
