/*
 * Holds the constant tables behind the digital I/O, counter and interrupt page and hands them out
 * as spans or pointers into static storage. Each Card row pairs a card's sub-types (name, classic
 * card type, port choice) with its interrupt sources and the extras the interrupt mode shows.
 * classicCard finds a row by the classic card type index. namedPorts cuts a leading slice from one
 * of three port tables, sized by the number of groups in a sub-type's PortChoice. When wholePorts
 * is set, it uses the whole-port input or output table instead of the half-port one.
 */
#include "viruveza/wizard/dio_config_tables.h"

#include "viruveza/generators/card_tables.h"

#include <array>

namespace doz::wizard::dio {

namespace {

namespace classic = generators::classic_card;

// Each group holds five named ports; the lists P1, P1 and P2, or P1 to P4 are its first entries.
constexpr std::array<std::string_view, 20> kHalfPorts = {
    "Channel_P1A", "Channel_P1B", "Channel_P1C", "Channel_P1CL", "Channel_P1CH",
    "Channel_P2A", "Channel_P2B", "Channel_P2C", "Channel_P2CL", "Channel_P2CH",
    "Channel_P3A", "Channel_P3B", "Channel_P3C", "Channel_P3CL", "Channel_P3CH",
    "Channel_P4A", "Channel_P4B", "Channel_P4C", "Channel_P4CL", "Channel_P4CH",
};
// Five entries per group. For example, groups = 2 makes namedPorts return the first 10 entries,
// Channel_P1A through Channel_P2CH.
constexpr std::size_t kHalfPortsPerGroup = 5;

// The whole-port cards: inputs also have the configured port ("Channel_P1E"), outputs do not.
constexpr std::array<std::string_view, 20> kWholePortInputs = {
    "Channel_P1A", "Channel_P1B", "Channel_P1C", "Channel_P1",  "Channel_P1E", "Channel_P2A", "Channel_P2B",
    "Channel_P2C", "Channel_P2",  "Channel_P2E", "Channel_P3A", "Channel_P3B", "Channel_P3C", "Channel_P3",
    "Channel_P3E", "Channel_P4A", "Channel_P4B", "Channel_P4C", "Channel_P4",  "Channel_P4E",
};
constexpr std::array<std::string_view, 16> kWholePortOutputs = {
    "Channel_P1A", "Channel_P1B", "Channel_P1C", "Channel_P1",  "Channel_P2A", "Channel_P2B",
    "Channel_P2C", "Channel_P2",  "Channel_P3A", "Channel_P3B", "Channel_P3C", "Channel_P3",
    "Channel_P4A", "Channel_P4B", "Channel_P4C", "Channel_P4",
};
// Inputs carry the extra E port in each group, so four groups give 20 input entries but 16 output
// entries. These counts must match the table layout, or a slice would end partway through a group.
constexpr std::size_t kWholePortInputsPerGroup = 5;
constexpr std::size_t kWholePortOutputsPerGroup = 4;

constexpr std::array<std::string_view, 2> kPortChannelModes = {"port", "line"};
constexpr std::array<std::string_view, 6> kCounterModes = {
    "TOGGLE_OUTPUT", "PROG_ONE_SHOT", "RATE_GENERATOR", "SQ_WAVE_RATE_GENERATOR", "SOFT_TRIG", "HARD_TRIG",
};
constexpr std::array<std::string_view, 2> kCounterTypes = {"BIN", "BCD"};
// "CK1" sits at position 2, the position kCk1ClockSource in the header names; only that choice
// puts the CK1 source list in force.
constexpr std::array<std::string_view, 4> kClockSources = {"ECLKn", "COUTn-1", "CK1", "COUT10"};
constexpr std::array<std::string_view, 2> kCk1Sources = {"CK1_C8M", "CK1_COUT11"};
constexpr std::array<std::string_view, 2> kInterruptMethods = {"win32 event waiting", "event message"};

// Zero groups means the port is typed as a number; namedPorts would give an empty span for it.
constexpr PortChoice kNumber{};
constexpr PortChoice kListP1{1, false};
constexpr PortChoice kListsP1P2{2, false};
constexpr PortChoice kListsP1ToP4{4, false};
constexpr PortChoice kWholePortsP1P2{2, true};
constexpr PortChoice kWholePortsP1ToP4{4, true};

// PCI-A125V reuses the A120V card type, so only the sub-type name tells it apart from PCI-A120V.
constexpr std::array<SubType, 3> kA120 = {{
    {"PCI-A120V", classic::A120V, kNumber},
    {"PCI-A120A", classic::A120A, kNumber},
    {"PCI-A125V", classic::A120V, kNumber},
}};
constexpr std::array<SubType, 2> kA130 = {
    {{"PCI-A130V", classic::A130V, kNumber}, {"PCI-A130A", classic::A130A, kNumber}}};
constexpr std::array<SubType, 1> kD210 = {{{"PCI-D210", classic::D210, kNumber}}};
constexpr std::array<SubType, 1> kD220 = {{{"PCI-D220", classic::D220, kNumber}}};
constexpr std::array<SubType, 1> kD223 = {{{"PCI-D223", classic::D223, kNumber}}};
constexpr std::array<SubType, 1> kD224 = {{{"PCI-D224", classic::D224, kNumber}}};
// Both sub-types share one card type and differ only in port groups: PCI-D215 lists P1 (5
// entries), and PCI-D230 lists P1 and P2 (10 entries).
constexpr std::array<SubType, 2> kD230 = {
    {{"PCI-D215", classic::D230, kListP1}, {"PCI-D230", classic::D230, kListsP1P2}}};
constexpr std::array<SubType, 1> kD231 = {{{"PCI-D231", classic::D231, kListsP1P2}}};
constexpr std::array<SubType, 1> kD235 = {{{"PCI-D235", classic::D235, kNumber}}};
constexpr std::array<SubType, 1> kD237 = {{{"PCI-D237", classic::D237, kNumber}}};
constexpr std::array<SubType, 1> kD240 = {{{"PCI-D240", classic::D240, kNumber}}};
constexpr std::array<SubType, 1> kD242 = {{{"PCI-D242", classic::D242, kNumber}}};
constexpr std::array<SubType, 1> kD245 = {{{"PCI-D245", classic::D245, kNumber}}};
constexpr std::array<SubType, 1> kD250 = {{{"PCI-D250", classic::D250, kListsP1ToP4}}};
constexpr std::array<SubType, 1> kD260A = {{{"PCI-D260A", classic::D260A_RevB, kNumber}}};
// Whole-port sub-types: PCI-D265 gives 10 input or 8 output entries, and PCI-D270 gives 20 input
// or 16 output entries.
constexpr std::array<SubType, 2> kD270 = {{
    {"PCI-D265", classic::D270, kWholePortsP1P2},
    {"PCI-D270", classic::D270, kWholePortsP1ToP4},
}};
constexpr std::array<SubType, 1> kD280 = {{{"PCI-D280", classic::D280, kNumber}}};
constexpr std::array<SubType, 1> kD281 = {{{"PCI-D281", classic::D281, kNumber}}};
constexpr std::array<SubType, 1> kD282 = {{{"PCI-D282", classic::D282, kNumber}}};
constexpr std::array<SubType, 1> kD295 = {{{"PCI-D295", classic::D295, kNumber}}};
constexpr std::array<SubType, 1> kT310 = {{{"PCI-T310", classic::T310, kNumber}}};
constexpr std::array<SubType, 2> kM610 = {
    {{"PCI-M610DG", classic::M610DG, kNumber}, {"PCI-M610HR", classic::M610HR, kNumber}}};
constexpr std::array<SubType, 1> kM620 = {{{"PCI-M620", classic::M620, kNumber}}};
constexpr std::array<SubType, 1> kM630 = {{{"PCI-M630", classic::M630, kNumber}}};
constexpr std::array<SubType, 2> kM640 = {
    {{"PCI-M640DG", classic::M640DG, kNumber}, {"PCI-M640HG", classic::M640HG, kNumber}}};
constexpr std::array<SubType, 1> kM650 = {{{"cPCI-M650", classic::M650, kNumber}}};
constexpr std::array<SubType, 3> kM660 = {{
    {"PCI-M660DG", classic::M660DG, kNumber},
    {"PCI-M660HG", classic::M660HG, kNumber},
    {"PCI-M660HR", classic::M660HR, kNumber},
}};

constexpr std::array<std::string_view, 2> kExtSignals = {"INT1_EXT_SIGNAL", "INT2_EXT_SIGNAL"};
// Written with a blank after the underscore, as the card's own list shows them.
constexpr std::array<std::string_view, 2> kD242Signals = {"INT1_ EXT_SIGNAL", "INT2_ EXT_SIGNAL"};
// D230, D231 and D250 all use this list.
constexpr std::array<std::string_view, 6> kCounterInterrupts = {
    "INT1_FP1C0", "INT1_RP1C0_FP1C3", "INT1_EVENT_COUNTER",
    "INT2_FP2C0", "INT2_RP2C0_FP2C3", "INT2_TIMER_COUNTER",
};
// D240 and D245 both use this list, each with the change-of-state value on its first source.
constexpr std::array<std::string_view, 3> kD240Sources = {"INT1_COS", "INT1_CH0", "INT2_CH1"};
// The two COS entries sit at positions 0 and 4, which kFirstCosSource and kSecondCosSource name.
// Reordering this list would attach the change-of-state groups to other sources.
constexpr std::array<std::string_view, 8> kD270Sources = {
    "INT1_COS", "INT1_FP1C0", "INT1_RP1C0_FP1C3", "INT1_EVENT_COUNTER",
    "INT2_COS", "INT2_FP2C0", "INT2_RP2C0_FP2C3", "INT2_TIMER_COUNTER",
};
constexpr std::array<std::string_view, 4> kD295Sources = {"INT1_COS0", "INT1_COS1", "INT1_COS2", "INT1_COS3"};
constexpr std::array<std::string_view, 2> kT310Sources = {"INT1_COUT12", "INT2_EXT_SIGNAL"};

using enum InterruptExtra;

// Rows must follow the classic card type index, since classicCard indexes this array directly.
// Fields left out take the struct defaults: no extra, no counter clocks, no counter-type reset. An
// empty {} gives no interrupt sources. D230 and D270 reset the counter type on a sub-type choice,
// and only T310 has the clock lists.
constexpr std::array<Card, 27> kCards = {{
    {kA120, {}},
    {kA130, {}},
    {kD210, {}},
    {kD220, kExtSignals},
    {kD223, kExtSignals},
    {kD224, {}},
    {kD230, kCounterInterrupts, None, false, true},
    {kD231, kCounterInterrupts},
    {kD235, {}},
    {kD237, {}},
    {kD240, kD240Sources, CosValueOnFirstSource},
    {kD242, kD242Signals},
    {kD245, kD240Sources, CosValueOnFirstSource},
    {kD250, kCounterInterrupts},
    {kD260A, {}},
    {kD270, kD270Sources, CosGroups, false, true},
    {kD280, kExtSignals},
    {kD281, kExtSignals},
    {kD282, {}},
    {kD295, kD295Sources, CosValueAndManualReset},
    {kT310, kT310Sources, None, true},
    {kM610, {}},
    {kM620, {}},
    {kM630, {}},
    {kM640, {}},
    {kM650, {}},
    {kM660, {}},
}};

} // namespace

// An index below 0 or at or past 27 gives nullptr instead of reading outside the table. Any
// pointer returned refers to static storage.
const Card* classicCard(int cardIndex) {
    if (cardIndex < 0 || static_cast<std::size_t>(cardIndex) >= kCards.size())
        return nullptr;
    return &kCards[static_cast<std::size_t>(cardIndex)];
}

// Trace for output on PCI-D265 (2 groups, whole ports): the slice is first(2 * 4) = 8 entries,
// Channel_P1A to Channel_P2. The output flag only matters for whole-port choices, because the
// half-port list is the same for both directions.
std::span<const std::string_view> namedPorts(PortChoice ports, bool output) {
    const auto groups = static_cast<std::size_t>(ports.groups);
    if (!ports.wholePorts)
        return std::span(kHalfPorts).first(groups * kHalfPortsPerGroup);
    if (output)
        return std::span(kWholePortOutputs).first(groups * kWholePortOutputsPerGroup);
    return std::span(kWholePortInputs).first(groups * kWholePortInputsPerGroup);
}

// The shared lists below are fixed; a selection's position indexes straight into them.
std::span<const std::string_view> portChannelModes() {
    return kPortChannelModes;
}
std::span<const std::string_view> counterModes() {
    return kCounterModes;
}
std::span<const std::string_view> counterTypes() {
    return kCounterTypes;
}
std::span<const std::string_view> clockSources() {
    return kClockSources;
}
std::span<const std::string_view> ck1Sources() {
    return kCk1Sources;
}
std::span<const std::string_view> interruptMethods() {
    return kInterruptMethods;
}

} // namespace doz::wizard::dio
