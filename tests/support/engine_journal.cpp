/*
 * Wraps the engine's test journal for one scope: the constructor starts recording with an empty
 * journal and the destructor stops it. Each query reads the whole journal again entry by entry and
 * filters it in memory. Results are therefore snapshots, and each query costs a full read.
 */
#include "tests/support/engine_journal.h"

namespace doz::test {

ScopedEngineJournal::ScopedEngineJournal() {
    RadezuviTest_StartJournal();
}

ScopedEngineJournal::~ScopedEngineJournal() {
    RadezuviTest_StopJournal();
}

void ScopedEngineJournal::clear() {
    // Starting the journal again empties it, so clear reuses the start call.
    RadezuviTest_StartJournal();
}

std::vector<RadezuviTest_Call> ScopedEngineJournal::calls() const {
    std::vector<RadezuviTest_Call> calls;
    const std::int32_t length = RadezuviTest_JournalLength();
    for (std::int32_t i = 0; i < length; ++i) {
        RadezuviTest_Call call{};
        // An entry that fails to read is skipped rather than added as a blank call.
        if (RadezuviTest_JournalEntry(i, &call) == RADEZUVI_OK)
            calls.push_back(call);
    }
    return calls;
}

std::vector<RadezuviTest_Call> ScopedEngineJournal::callsOf(std::int32_t function) const {
    std::vector<RadezuviTest_Call> matching;
    for (const RadezuviTest_Call& call : calls())
        if (call.function == function)
            matching.push_back(call);
    return matching;
}

std::vector<RadezuviTest_Call> ScopedEngineJournal::callsOn(Radezuvi_Handle task) const {
    std::vector<RadezuviTest_Call> matching;
    for (const RadezuviTest_Call& call : calls())
        if (call.task == task)
            matching.push_back(call);
    return matching;
}

std::optional<double> ScopedEngineJournal::propertySet(Radezuvi_Handle task, std::int32_t property) const {
    std::optional<double> value;
    for (const RadezuviTest_Call& call : callsOn(task))
        if (call.function == RADEZUVI_CALL_SET_PROPERTY && call.arguments[0] == property)
            value = call.value;
    return value;
}

std::vector<Radezuvi_Handle> ScopedEngineJournal::created(std::int32_t operation) const {
    std::vector<Radezuvi_Handle> handles;
    for (const RadezuviTest_Call& call : callsOf(RADEZUVI_CALL_CREATE_TASK))
        if (call.arguments[0] == operation)
            handles.push_back(call.task);
    return handles;
}

} // namespace doz::test
