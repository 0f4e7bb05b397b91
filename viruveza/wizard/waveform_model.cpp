/*
 * Keeps the E465 waveform page's state: one AO channel table split into two groups of four
 * entries, a set of working values per group, and the shared card index, clock source, running
 * group, data loading, double buffer and analog trigger. Edits that change what the DMA and FIFO
 * rules look at (the running group, the data loading, double buffer on, an update count) go
 * through checkedChange, which may undo the edit or switch the loading to DMA. Finish checks the
 * typed texts, the channels and the rules in turn. complete then writes the page into the record,
 * and how it does so depends on how the groups run.
 */
#include "viruveza/wizard/waveform_model.h"

#include "viruveza/generators/card_tables.h"
#include "viruveza/wizard/dialog_numbers.h"
#include "viruveza/wizard/e400_cards.h"
#include "viruveza/wizard/edit_rules.h"

#include <algorithm>
#include <limits>

namespace doz::wizard {

namespace {

using Group = WaveformGroup;

// Each list's order matches the position its setter takes; conversion source positions equal the
// source values, so kTimerPacer is 0 and kSsiSource is 2.
constexpr std::array<std::string_view, 3> kClockSources = {"Internal time base", "External time base", "SSI"};
constexpr std::array<std::string_view, 2> kDataLoadings = {"FIFO polling load", "DMA "};
constexpr std::array<std::string_view, 3> kConversionSources = {"Timer Pacer", "AFI0", "SSI"};
constexpr std::array<std::string_view, 2> kDataFormats = {"Raw Data", "Engineering Unit"};

// Pairs a "Running Group :" entry's text with its code; setRunningGroup finds the code by matching
// this text.
struct RunningGroupEntry {
    std::string_view name;
    RunningGroup code;
};
// The list order; a list of one entry holds group A's or group B's row alone.
constexpr std::array<RunningGroupEntry, 4> kRunningGroups = {{
    {"Group A", RunningGroup::GroupA},
    {"Group B", RunningGroup::GroupB},
    {"Group AB", RunningGroup::GroupAB},
    {"Group A + Group B", RunningGroup::GroupAPlusB},
}};

// The AO entries of each group.
constexpr std::size_t kGroupChannels = 4;

// Equals the largest std::uint32_t; an update count above it is clamped to it and the shown text
// is corrected.
constexpr std::uint32_t kUpdateCountLimit = 4294967295u;
// 4294967295 has ten digits, so a longer text is refused and the previous count is shown again
// rather than parsed.
constexpr std::size_t kUpdateCountDigits = 10;
// 65535 has five digits, so a longer iteration text is refused in the same way.
constexpr std::size_t kIterationDigits = 5;
// Iterations go into 16-bit slots of the record.
constexpr int kIterationLimit = 65535;

// Serves both as the operation handed to the DA channel dialog and as the low bits of the sheet's
// third word.
constexpr std::uint16_t kContinuousAoWaveform = cardpages::kE400ContinuousAo;
constexpr std::uint16_t kE400SheetLine = 0x100;
constexpr std::uint16_t kDoubleBufferWord = 0x100;

// `syncMode` and `outputMode`: 1 definite, 2 indefinite.
std::uint16_t definiteCode(bool definite) {
    return definite ? 1 : 2;
}

// Group A indexes groups_[0] and table entries 0 to 3; group B indexes groups_[1] and entries 4 to
// 7.
std::size_t index(Group group) {
    return static_cast<std::size_t>(group);
}

// Keeps a list position inside the list, so -1 gives 0 and 5 gives 2 for a list of three entries.
template <typename Integer> Integer positionOf(int position, std::size_t entries) {
    return static_cast<Integer>(std::clamp<int>(position, 0, static_cast<int>(entries) - 1));
}

} // namespace

std::span<const std::string_view> WaveformModel::clockSources() {
    return kClockSources;
}
std::span<const std::string_view> WaveformModel::dataLoadings() {
    return kDataLoadings;
}
std::span<const std::string_view> WaveformModel::conversionSources() {
    return kConversionSources;
}
std::span<const std::string_view> WaveformModel::dataFormats() {
    return kDataFormats;
}

// Only channel 0 starts enabled, so group A counts one channel and group B none.
AoTable WaveformModel::initialTable() {
    AoTable table;
    table.fill(generators::InitialAoChannel);
    table[0].enabled = 1;
    return table;
}

// Starts each group's texts at the values WaveformGroupValues starts with, so the texts and the
// values agree before any edit.
std::array<std::string, WaveformModel::FieldCount> WaveformModel::initialTexts() {
    std::array<std::string, FieldCount> texts;
    texts[CardIndex] = "0";
    for (Group group : {Group::A, Group::B}) {
        texts[static_cast<std::size_t>(groupField(group, UpdateCountA))] = "1000";
        texts[static_cast<std::size_t>(groupField(group, UpdateIntervalA))] = "40";
        texts[static_cast<std::size_t>(groupField(group, IterationA))] = "1";
    }
    return texts;
}

void WaveformModel::entered() {
    // Every activation opens the data loading list again; double buffer keeps it closed.
    loadingListEnabled_ = true;
}

// A channel table that enables only one group shrinks the list to that group's entry, and its
// position is then always 0.
std::vector<std::string_view> WaveformModel::runningGroupEntries() const {
    switch (choices_) {
    case GroupChoices::OnlyA:
        return {kRunningGroups[0].name};
    case GroupChoices::OnlyB:
        return {kRunningGroups[1].name};
    case GroupChoices::All:
        break;
    }
    std::vector<std::string_view> names;
    for (const RunningGroupEntry& entry : kRunningGroups)
        names.push_back(entry.name);
    return names;
}

// Searches by code rather than by position, because the list may be shorter than kRunningGroups.
int WaveformModel::runningGroupPosition() const {
    if (choices_ != GroupChoices::All)
        return 0;
    const auto found =
        std::find_if(kRunningGroups.begin(), kRunningGroups.end(),
                     [this](const RunningGroupEntry& entry) { return entry.code == running_; });
    return static_cast<int>(found - kRunningGroups.begin());
}

const WaveformGroupValues& WaveformModel::group(Group group) const {
    return groups_[index(group)];
}

WaveformGroupValues& WaveformModel::values(Group group) {
    return groups_[index(group)];
}

// Counts only enabled entries, so a group with all four entries disabled counts zero even while it
// is the running group.
std::uint16_t WaveformModel::channelCount(Group group) const {
    const auto first = table_.begin() + static_cast<std::ptrdiff_t>(index(group) * kGroupChannels);
    return static_cast<std::uint16_t>(
        std::count_if(first, first + kGroupChannels, [](const auto& entry) { return entry.enabled != 0; }));
}

std::string_view WaveformModel::groupTitle(Group group) const {
    if (group == Group::B)
        return "Group B";
    // Running as one group, group A's box stands for all the channels, so its title changes while
    // group B's stays the same.
    return running_ == RunningGroup::GroupAB ? "Group AB" : "Group A";
}

const std::string& WaveformModel::text(FieldId field) const {
    return texts_[static_cast<std::size_t>(field)];
}

WaveformLoad WaveformModel::load() const {
    return {doubleBuffer_,
            running_,
            loading_,
            channelCount(Group::A),
            channelCount(Group::B),
            group(Group::A).updateCount,
            group(Group::B).updateCount};
}

// On Refuse the edit is undone and the loading list keeps its previous enabled state; otherwise
// that state follows the rules' outcome.
template <typename Undo> EditOutcome WaveformModel::checkedChange(Undo undo) {
    const RuleOutcome rules = checkDmaAndFifo(load());
    EditOutcome outcome;
    if (!rules.message.empty())
        outcome.message = std::string(rules.message);
    if (rules.verdict == RuleVerdict::Refuse) {
        undo();
        outcome.restored = true;
        return outcome;
    }
    if (rules.verdict == RuleVerdict::SwitchToDma) {
        loading_ = DataLoading::Dma;
        // Not a refusal: the list is shown again so that it reads "DMA ".
        outcome.restored = true;
    }
    loadingListEnabled_ = rules.loadingListEnabled;
    return outcome;
}

EditOutcome WaveformModel::setCardIndex(std::string_view text) {
    texts_[CardIndex] = std::string(text);
    return takeCardIndex(texts_[CardIndex], cardIndex_) ? EditOutcome::correctedValue() : EditOutcome{};
}

EditOutcome WaveformModel::setClockSource(int position) {
    clockSource_ = positionOf<int>(position, kClockSources.size());
    return {};
}

// The position indexes the list that is shown now, so when only group B is offered, position 0
// picks GroupB and not GroupA; out-of-range positions change nothing.
EditOutcome WaveformModel::setRunningGroup(int position) {
    const std::vector<std::string_view> entries = runningGroupEntries();
    if (position < 0 || position >= static_cast<int>(entries.size()))
        return {};
    const auto chosen =
        std::find_if(kRunningGroups.begin(), kRunningGroups.end(), [&](const RunningGroupEntry& entry) {
            return entry.name == entries[static_cast<std::size_t>(position)];
        });
    // Keeps the previous code so that a refusal by the DMA and FIFO rules can put it back.
    const RunningGroup previous = running_;
    running_ = chosen->code;
    return checkedChange([&] { running_ = previous; });
}

EditOutcome WaveformModel::setDataLoading(int position) {
    const DataLoading previous = loading_;
    // Any position other than 1 counts as FIFO polling.
    loading_ = position == 1 ? DataLoading::Dma : DataLoading::FifoPolling;
    return checkedChange([&] { loading_ = previous; });
}

// Turning double buffer off skips the rules and reopens the loading list; only turning it on can
// be refused.
EditOutcome WaveformModel::setDoubleBuffer(bool on) {
    if (!on) {
        doubleBuffer_ = false;
        loadingListEnabled_ = true;
        return {};
    }
    doubleBuffer_ = true;
    return checkedChange([&] { doubleBuffer_ = false; });
}

// Sets only the source bits; the delay sources that the trigger sheet added to the same word are
// kept.
EditOutcome WaveformModel::setConversionSource(Group group, int position) {
    WaveformGroupValues& chosen = values(group);
    const auto source = positionOf<std::uint16_t>(position, kConversionSources.size());
    // The list owns only the source bits; the delay sources set in the trigger sheet stay.
    chosen.conversionWord =
        static_cast<std::uint16_t>((chosen.conversionWord & ~cardpages::kAoConversionSourceBits) | source);
    return {};
}

EditOutcome WaveformModel::setDataFormat(Group group, int position) {
    values(group).dataFormat = positionOf<std::uint16_t>(position, kDataFormats.size());
    return {};
}

// No digit limit applies here: a number above the 32-bit range is stored clamped and the shown
// text replaced by the clamped value, while other texts stay as typed.
EditOutcome WaveformModel::setUpdateInterval(Group group, std::string_view text) {
    std::string& shown = texts_[static_cast<std::size_t>(groupField(group, UpdateIntervalA))];
    shown = std::string(text);
    const std::int64_t typed = leadingNumber(text);
    values(group).updateInterval = clampedTo<std::uint32_t>(typed);
    if (typed > std::numeric_limits<std::uint32_t>::max()) {
        shown = integerText(values(group).updateInterval);
        return EditOutcome::correctedValue();
    }
    return {};
}

// Iterations are limited to 0 to 65535 to fit the record's 16-bit slot; typing "70000" stores
// 65535, shows "65535" and reports a correction.
EditOutcome WaveformModel::setIteration(Group group, std::string_view text) {
    std::string& shown = texts_[static_cast<std::size_t>(groupField(group, IterationA))];
    int& iteration = values(group).iteration;
    if (text.size() > kIterationDigits) {
        shown = integerText(iteration);
        return EditOutcome::restoredValue();
    }
    shown = std::string(text);
    const std::int64_t typed = leadingNumber(text);
    iteration = static_cast<int>(std::clamp<std::int64_t>(typed, 0, kIterationLimit));
    if (typed > kIterationLimit) {
        shown = integerText(iteration);
        return EditOutcome::correctedValue();
    }
    return {};
}

// An eleven-character text is refused outright; a text that parses above 4294967295, such as
// "5000000000", is clamped and shown as "4294967295" before the rules run on the new count.
EditOutcome WaveformModel::setUpdateCount(Group group, std::string_view text) {
    std::string& shown = texts_[static_cast<std::size_t>(groupField(group, UpdateCountA))];
    std::uint32_t& count = values(group).updateCount;
    const std::uint32_t previous = count;
    if (text.size() > kUpdateCountDigits) {
        shown = integerText(previous);
        return EditOutcome::restoredValue();
    }
    shown = std::string(text);
    const std::int64_t typed = leadingNumber(text);
    count = clampedTo<std::uint32_t>(typed);
    const bool clamped = typed > kUpdateCountLimit;
    if (clamped)
        shown = integerText(count);
    // A refused count gives way to the previous one without a beep.
    const bool refused = checkDmaAndFifo(load()).verdict == RuleVerdict::Refuse;
    EditOutcome outcome = checkedChange([&] {
        count = previous;
        shown = integerText(previous);
    });
    outcome.corrected = clamped && !refused;
    return outcome;
}

EditOutcome WaveformModel::setDefinite(Group group, bool checked) {
    values(group).definite = checked;
    return {};
}

DaChannelModel WaveformModel::channelSettings() const {
    return DaChannelModel(kDaqE465, true, kContinuousAoWaveform, table_);
}

// Regroups from the dialog's table: groups 2 and 2 run as one ("Group AB"), 1 and 3 side by side
// ("Group A + Group B"), and a single nonempty group becomes the only entry and the running group.
EditOutcome WaveformModel::takeChannelSettings(const DaChannelModel& dialog) {
    table_ = dialog.table();
    channelPattern_ = dialog.channelPattern();
    const std::uint16_t countA = channelCount(Group::A);
    const std::uint16_t countB = channelCount(Group::B);
    // With no channel at all the choice stays as it was; Finish asks for a channel.
    if (countA == 0 && countB == 0) {
        choices_ = GroupChoices::All;
    } else if (countB == 0) {
        choices_ = GroupChoices::OnlyA;
        running_ = RunningGroup::GroupA;
    } else if (countA == 0) {
        choices_ = GroupChoices::OnlyB;
        running_ = RunningGroup::GroupB;
    } else {
        choices_ = GroupChoices::All;
        running_ = countA == countB ? RunningGroup::GroupAB : RunningGroup::GroupAPlusB;
    }
    return {};
}

// The second word joins the group's conversion source with the double buffer bit, and the third
// word joins the sheet line with the waveform operation.
cardpages::SheetWords WaveformModel::sheetWords(Group group) const {
    const std::uint16_t source = this->group(group).conversionSource();
    return {cardpages::kE400CardE465,
            static_cast<std::uint16_t>(source | (doubleBuffer_ ? kDoubleBufferWord : 0)),
            static_cast<std::uint16_t>(kE400SheetLine | kContinuousAoWaveform)};
}

// Per-group trigger settings come from the group, while polarity and levels come from the page,
// because both groups share one analog trigger.
cardpages::E400TriggerValues WaveformModel::triggerValues(Group group) const {
    const WaveformGroupValues& chosen = this->group(group);
    return {chosen.conversionWord, chosen.trigFlags, chosen.postCount, chosen.mCount,  chosen.reTrigCount,
            trigPolarity_,         level_,           levelLow_,        chosen.stopMode};
}

// Taking one group's values also replaces the shared polarity and levels that the other group's
// sheet shows.
void WaveformModel::takeTriggerValues(Group group, const cardpages::E400TriggerValues& taken) {
    WaveformGroupValues& chosen = values(group);
    chosen.conversionWord = taken.conversionWord;
    chosen.trigFlags = taken.trigFlags;
    chosen.postCount = taken.postCount;
    chosen.mCount = taken.mCount;
    chosen.reTrigCount = taken.reTrigCount;
    chosen.stopMode = taken.stopMode;
    trigPolarity_ = taken.trigPolarity;
    level_ = taken.level;
    levelLow_ = taken.levelLow;
}

// Only groups that run are checked, and update count and interval only while their control is
// enabled, so an interval that is disabled under a non-timer source may hold any text.
std::optional<FinishStep> WaveformModel::malformed() const {
    if (!wholeInteger(text(CardIndex)))
        return FinishStep::stay(std::string(kEnterInteger), CardIndex);
    for (Group group : {Group::A, Group::B}) {
        if (!groupRuns(group))
            continue;
        for (Field field : {UpdateCountA, UpdateIntervalA}) {
            const FieldId shown = groupField(group, field);
            const std::optional<std::int64_t> value = wholeInteger(text(shown));
            if (control(shown).enabled && (!value || *value < 0))
                return FinishStep::stay(std::string(kEnterPositiveInteger), shown);
        }
        const FieldId iteration = groupField(group, IterationA);
        if (!wholeInteger(text(iteration)))
            return FinishStep::stay(std::string(kEnterInteger), iteration);
    }
    return std::nullopt;
}

// The order matters: malformed text, then missing channels, then a rule refusal, then
// finishRefusal judged on a copy with DMA already switched on, because this method is const and
// may not change loading_.
std::optional<FinishStep> WaveformModel::refusal() const {
    if (std::optional<FinishStep> step = malformed())
        return step;
    WaveformLoad checked = load();
    if (std::optional<std::string_view> missing = missingChannels(checked))
        return FinishStep::stay(std::string(*missing), ChannelsSetting);
    const RuleOutcome rules = checkDmaAndFifo(checked);
    if (rules.verdict == RuleVerdict::Refuse)
        return FinishStep::stay(std::string(rules.message));
    if (rules.verdict == RuleVerdict::SwitchToDma)
        checked.loading = DataLoading::Dma;
    if (std::optional<std::string_view> refused = finishRefusal(checked))
        return FinishStep::stay(std::string(*refused));
    return std::nullopt;
}

std::optional<std::string> WaveformModel::finishProblem() const {
    if (std::optional<FinishStep> step = refusal())
        return step->message;
    return std::nullopt;
}

// Repeats the rules on the real state so that an asked-for switch to DMA happens now, with the
// list locked and the rules' message passed along with proceeding.
FinishStep WaveformModel::finish() {
    if (std::optional<FinishStep> refused = refusal())
        return *refused;
    FinishStep step = FinishStep::proceed();
    const RuleOutcome rules = checkDmaAndFifo(load());
    if (rules.verdict == RuleVerdict::SwitchToDma) {
        loading_ = DataLoading::Dma;
        loadingListEnabled_ = false;
        step.message = std::string(rules.message);
    }
    return step;
}

// The group's values go into the record's single-group slots; double buffer forces the indefinite
// code whatever the definite box says.
void WaveformModel::completeGroup(const WaveformGroupValues& chosen) {
    record_.scanCount = chosen.updateCount;
    record_.trigSource = chosen.conversionWord;
    record_.trigFlags = chosen.trigFlags;
    record_.mCount = chosen.mCount;
    record_.reTrigCount = chosen.reTrigCount;
    record_.postCount = chosen.postCount;
    record_.scanInterval = chosen.updateInterval;
    record_.terminator = chosen.stopMode;
    record_.burstCount = clampedTo<std::uint16_t>(chosen.iteration);
    record_.syncMode = doubleBuffer_ ? definiteCode(false) : definiteCode(chosen.definite);
}

// Side by side, group B's values travel in slots the two-group writer reads for it.
void WaveformModel::completeSpareGroupB() {
    const WaveformGroupValues& b = group(Group::B);
    record_.outputMode = definiteCode(b.definite);
    record_.configFlags = b.conversionWord;
    record_.trigMode = b.trigFlags;
    record_.clockSelect = b.mCount;
    record_.modeFlags = b.reTrigCount;
    record_.funcFlags = b.postCount;
    record_.sampleInterval = b.updateInterval;
    record_.sampleRate = b.updateCount;
    record_.portWidth = b.stopMode;
    record_.toFile = clampedTo<std::uint16_t>(b.iteration);
}

// Values shared by both groups come first, then the running mode decides which group's values fill
// the group slots and how the data formats are packed.
void WaveformModel::complete() {
    const WaveformGroupValues& a = group(Group::A);
    const WaveformGroupValues& b = group(Group::B);
    record_.cardType = generators::e400_card::E465;
    record_.cardNumber = clampedTo<std::uint16_t>(cardIndex_);
    record_.clockSource = static_cast<std::uint16_t>(clockSource_);
    record_.adRange = static_cast<std::uint16_t>(running_);
    record_.doubleBuffer = doubleBuffer_ ? 1 : 0;
    record_.trigPolarity = trigPolarity_;
    record_.level = level_;
    record_.levelLow = levelLow_;
    // Works on a copy: the first entry's voltage is overwritten with 1.0 when double buffer or DMA
    // is on and 0.0 otherwise, while table_ keeps what the dialog gave.
    AoTable table = table_;
    table[0].voltage = doubleBuffer_ || loading_ == DataLoading::Dma ? 1.0 : 0.0;
    storeAoTable(record_, table);
    record_.channelPattern = channelPattern_;

    switch (running_) {
    case RunningGroup::GroupA:
    case RunningGroup::GroupB: {
        const Group alone = running_ == RunningGroup::GroupA ? Group::A : Group::B;
        completeGroup(group(alone));
        record_.channelCount = channelCount(alone);
        // The writer reads group A's data format from the low byte, group B's from the high one.
        record_.dataFormat = static_cast<std::uint16_t>(alone == Group::A ? a.dataFormat : b.dataFormat << 8);
        // One group alone: "Apply to All Channels" may only reach that group's channels.
        if (record_.channelPattern == 2)
            record_.channelPattern = 1;
        break;
    }
    case RunningGroup::GroupAB:
        // As one group, group A's values govern every enabled channel of both groups, and only
        // group A's data format is written.
        completeGroup(a);
        record_.channelCount = static_cast<std::uint16_t>(channelCount(Group::A) + channelCount(Group::B));
        record_.dataFormat = a.dataFormat;
        break;
    case RunningGroup::GroupAPlusB:
        completeGroup(a);
        record_.channelCount = static_cast<std::uint16_t>(channelCount(Group::A) + channelCount(Group::B));
        // Side by side, both formats are packed, B high and A low; formats 1 and 1 give 0x0101.
        record_.dataFormat = static_cast<std::uint16_t>(b.dataFormat << 8 | a.dataFormat);
        completeSpareGroupB();
        break;
    }
}

// Under "Group AB" only group A's values are used, so group B's controls are disabled, as they are
// for the group not chosen when a single group runs.
bool WaveformModel::groupRuns(Group group) const {
    switch (running_) {
    case RunningGroup::GroupA:
    case RunningGroup::GroupAB:
        return group == Group::A;
    case RunningGroup::GroupB:
        return group == Group::B;
    case RunningGroup::GroupAPlusB:
        break;
    }
    return true;
}

// Group B's fields map onto group A's by subtracting the distance between the two boxes, so
// IterationB is handled as IterationA; fields before GroupBoxA other than the loading list get the
// default state.
ControlState WaveformModel::control(FieldId field) const {
    if (field == DataLoadingList)
        return {loadingListEnabled_ && !doubleBuffer_, true};
    if (field < GroupBoxA || field >= FieldCount)
        return {};
    const Group group = field < GroupBoxB ? Group::A : Group::B;
    const auto ofA = static_cast<Field>(group == Group::A ? field : field - (GroupBoxB - GroupBoxA));
    const bool runs = groupRuns(group);
    switch (ofA) {
    case GroupBoxA:
        return {};
    case UpdateIntervalA:
        // Only the timer pacer paces by the update interval, so any other source disables the
        // interval, and malformed then skips its text.
        return {runs && this->group(group).conversionSource() == kTimerPacer, true};
    case AdvancedA:
        // SSI takes no trigger settings of the group's own, so its advanced button is disabled.
        return {runs && this->group(group).conversionSource() != kSsiSource, true};
    case DefiniteA:
        // Double buffer forces indefinite output in completeGroup, so the definite box is disabled
        // while it is on.
        return {runs && !doubleBuffer_, true};
    default:
        return {runs, true};
    }
}

} // namespace doz::wizard
