/*
 * readTaskFacts asks the engine once for the task's operation, card and enabled channels, and
 * records a name and a unit for each channel. readingOf combines those facts with the
 * kReadingLooks table to build the starting Reading for a channel. cardText and operationText give
 * a card description and an operation code as text.
 */
#include "maker/engine/tools/task_facts.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace doz::enginetools {

namespace {

// A channel whose range is one of these values is labelled in mA.
constexpr int kCurrentRanges[] = {250, 251, 252};

// How the readings of each kind of task are labelled. An empty unit on an analog kind means the
// channel's own ("V" or "mA").
struct ReadingLook {
    TaskKind kind;
    ValueForm form;
    const char* unit;
    const char* label;
};

constexpr ReadingLook kReadingLooks[] = {
    {TaskKind::AnalogPolling, ValueForm::Measured, "", ""},
    {TaskKind::AnalogBlocks, ValueForm::Measured, "", ""},
    {TaskKind::AnalogWrite, ValueForm::Measured, "", ""},
    {TaskKind::PortRead, ValueForm::Port, "", ""},
    {TaskKind::DigitalBlocks, ValueForm::Port, "", ""},
    {TaskKind::PortWrite, ValueForm::Port, "", ""},
    {TaskKind::Counter, ValueForm::Whole, "events", ""},
    {TaskKind::Timer, ValueForm::Whole, "", "tick"},
};

bool usesChannelUnit(TaskKind kind) {
    return kind == TaskKind::AnalogPolling || kind == TaskKind::AnalogBlocks || kind == TaskKind::AnalogWrite;
}

} // namespace

TaskFacts readTaskFacts(Radezuvi_Handle task) {
    TaskFacts facts;
    facts.operation = Radezuvi_GetPropertyI4(task, RADEZUVI_PROP_OPERATION);
    facts.kind = findTaskKind(facts.operation);
    facts.typeCode = Radezuvi_GetPropertyI4(task, RADEZUVI_PROP_DEVICE_TYPE);
    facts.cardNumber = Radezuvi_GetPropertyI4(task, RADEZUVI_PROP_DEVICE_INDEX);
    // For an unknown operation the facts have no channels or units.
    if (!facts.kind)
        return facts;
    std::uint16_t* list = nullptr;
    const int32_t count = Radezuvi_GetEnabledChannelList(task, &list);
    // A count of zero or below adds no channels.
    for (int32_t i = 0; i < count; ++i) {
        facts.channels.push_back(channelName(*facts.kind, list[i]));
        double range = 0;
        // The call's result is not checked; if it fails, range stays 0 and the unit becomes "V",
        // unless the operation is analog current output.
        Radezuvi_GetChannelPropertyF64(task, list[i], RADEZUVI_CHPROP_RANGE, &range);
        // The range is truncated to an integer before the comparison, so 250.0 matches 250.
        const bool currentRange = std::find(std::begin(kCurrentRanges), std::end(kCurrentRanges),
                                            static_cast<int>(range)) != std::end(kCurrentRanges);
        // Analog current output is always mA, whatever the range.
        facts.units.push_back(facts.operation == RADEZUVI_OP_AO_CURRENT || currentRange ? "mA" : "V");
    }
    // The list is freed only after every name and unit has been built from it.
    Radezuvi_FreeChannelList(list);
    return facts;
}

std::string cardText(const TaskFacts& facts) {
    int32_t cards = 0;
    const int32_t entry = GetDeviceIndexFromAllDeviceTypeIDFN(facts.typeCode);
    // If no entry is found, the text falls back to "type code N".
    const char* name = entry >= 0 ? GetTaskDeviceListFN(-1, entry, &cards) : nullptr;
    const std::string device = name ? std::string(name) : "type code " + std::to_string(facts.typeCode);
    return device + " card " + std::to_string(facts.cardNumber);
}

Reading readingOf(const TaskFacts& facts, std::size_t index, double seconds) {
    Reading reading;
    reading.seconds = seconds;
    // An index past the known channels is labelled "?".
    reading.channel = index < facts.channels.size() ? facts.channels[index] : std::string("?");
    const auto* look = std::find_if(std::begin(kReadingLooks), std::end(kReadingLooks),
                                    [&](const ReadingLook& entry) { return entry.kind == facts.kind->kind; });
    // A kind missing from the table keeps the default Measured form with no unit or label.
    if (look == std::end(kReadingLooks))
        return reading;
    // Lines are single bits: 0 or 1, never a port's hexadecimal.
    reading.form = facts.kind->lines && look->form == ValueForm::Port ? ValueForm::Whole : look->form;
    reading.unit = look->unit;
    reading.label = look->label;
    // Analog kinds use each channel's own unit, V or mA, instead of the table's empty one.
    if (usesChannelUnit(look->kind) && index < facts.units.size())
        reading.unit = facts.units[index];
    return reading;
}

std::string operationText(int operation) {
    std::ostringstream text;
    // The code is written in lowercase hex without padding: 26 gives "0x1a".
    text << "0x" << std::hex << operation;
    return text.str();
}

} // namespace doz::enginetools
