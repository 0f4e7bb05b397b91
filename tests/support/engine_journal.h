// The engine's call journal for the span of a test: what a program asked of the engine, in order.
#pragma once

#include "radezuvi_engine_testing.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace doz::test {

class ScopedEngineJournal {
public:
    // Clears the journal and records from now on.
    ScopedEngineJournal();
    ~ScopedEngineJournal();
    ScopedEngineJournal(const ScopedEngineJournal&) = delete;
    ScopedEngineJournal& operator=(const ScopedEngineJournal&) = delete;

    // Every call recorded so far.
    std::vector<RadezuviTest_Call> calls() const;
    // The calls of one function.
    std::vector<RadezuviTest_Call> callsOf(std::int32_t function) const;
    // The calls made on one task.
    std::vector<RadezuviTest_Call> callsOn(Radezuvi_Handle task) const;
    // The value the last write of task property `property` on `task` set, if any.
    std::optional<double> propertySet(Radezuvi_Handle task, std::int32_t property) const;
    // The handles of the tasks created with `operation`, in order.
    std::vector<Radezuvi_Handle> created(std::int32_t operation) const;
    // Clears what was recorded so far.
    void clear();
};

} // namespace doz::test
