#pragma once
// The E465 waveform page ("DAQ-E465 Waveform") without Qt: the eight outputs in two groups,
// channels 0 to 3 and 4 to 7, each with its own update count, interval, iteration, conversion
// source, data format, definite flag and trigger settings; the groups run alone, as one group
// or side by side, their data loaded by FIFO polling or by DMA. Its values last for the whole
// wizard run: the page only serves the DAQE465, so it never starts over.

#include "viruveza/cardpages/advanced_values.h"
#include "viruveza/cardpages/e400_trigger_values.h"
#include "viruveza/wizard/da_channel_model.h"
#include "viruveza/wizard/parameter_page_model.h"
#include "viruveza/wizard/waveform_rules.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace doz::wizard {

enum class WaveformGroup : std::uint8_t { A = 0, B = 1 };

// The working values of one group.
struct WaveformGroupValues {
    std::uint32_t updateCount = 1000;
    std::uint32_t updateInterval = 40;
    int iteration = 1;
    // The conversion source in bits 0 and 1; the trigger sheet adds the delay sources above.
    std::uint16_t conversionWord = 0;
    std::uint16_t dataFormat = 0;
    bool definite = true;
    std::uint16_t trigFlags = 0;
    std::uint16_t postCount = 0;
    std::uint16_t mCount = 0;
    std::uint16_t reTrigCount = 0;
    std::uint16_t stopMode = 0;

    std::uint16_t conversionSource() const { return conversionWord & cardpages::kAoConversionSourceBits; }
};

class WaveformModel : public ParameterPageModelBase {
public:
    // Conversion sources: only the timer pacer paces by the update interval, and SSI takes no
    // trigger settings of the group's own.
    static constexpr std::uint16_t kTimerPacer = 0;
    static constexpr std::uint16_t kSsiSource = 2;

    enum Field : FieldId {
        CardIndex,
        ClockSource,
        RunningGroupList,
        DataLoadingList,
        DoubleBuffer,
        ChannelsSetting,
        // Group A's box and its controls; group B's follow in the same order.
        GroupBoxA,
        ConversionSourceA,
        DataFormatA,
        UpdateIntervalA,
        IterationA,
        UpdateCountA,
        DefiniteA,
        AdvancedA,
        GroupBoxB,
        ConversionSourceB,
        DataFormatB,
        UpdateIntervalB,
        IterationB,
        UpdateCountB,
        DefiniteB,
        AdvancedB,
        FieldCount
    };
    // The field of a group for the corresponding field of group A.
    static constexpr FieldId groupField(WaveformGroup group, Field fieldOfA) {
        return group == WaveformGroup::A ? fieldOfA : fieldOfA + (GroupBoxB - GroupBoxA);
    }

    static std::span<const std::string_view> clockSources();
    static std::span<const std::string_view> dataLoadings();
    static std::span<const std::string_view> conversionSources();
    static std::span<const std::string_view> dataFormats();

    // The entries of "Running Group :": all four, or only the group the chosen channels allow.
    std::vector<std::string_view> runningGroupEntries() const;
    int runningGroupPosition() const;
    RunningGroup runningGroup() const { return running_; }
    DataLoading dataLoading() const { return loading_; }
    bool doubleBuffer() const { return doubleBuffer_; }
    int clockSource() const { return clockSource_; }
    const WaveformGroupValues& group(WaveformGroup group) const;
    // Enabled AO entries among channels 0 to 3 (group A) or 4 to 7 (group B).
    std::uint16_t channelCount(WaveformGroup group) const;
    const AoTable& table() const { return table_; }
    // "Group A" or, while both groups run as one, "Group AB"; "Group B".
    std::string_view groupTitle(WaveformGroup group) const;
    const std::string& text(FieldId field) const;
    // What the DMA and FIFO rules look at now.
    WaveformLoad load() const;

    EditOutcome setCardIndex(std::string_view text);
    EditOutcome setClockSource(int position);
    EditOutcome setRunningGroup(int position);
    EditOutcome setDataLoading(int position);
    EditOutcome setDoubleBuffer(bool on);
    EditOutcome setConversionSource(WaveformGroup group, int position);
    EditOutcome setDataFormat(WaveformGroup group, int position);
    EditOutcome setUpdateInterval(WaveformGroup group, std::string_view text);
    EditOutcome setIteration(WaveformGroup group, std::string_view text);
    EditOutcome setUpdateCount(WaveformGroup group, std::string_view text);
    EditOutcome setDefinite(WaveformGroup group, bool checked);

    // The DA channel dialog for the page's table (DAQE465, multi-channel, waveform operation),
    // and its OK: the groups are recounted and the running group chosen from them.
    DaChannelModel channelSettings() const;
    EditOutcome takeChannelSettings(const DaChannelModel& dialog);

    // The advanced device settings sheet for one group: its words, the values handed in, and
    // what its OK gives back. The analog trigger is shared by both groups.
    cardpages::SheetWords sheetWords(WaveformGroup group) const;
    cardpages::E400TriggerValues triggerValues(WaveformGroup group) const;
    void takeTriggerValues(WaveformGroup group, const cardpages::E400TriggerValues& values);

    std::optional<std::string> finishProblem() const override;
    FinishStep finish() override;
    void complete() override;
    ControlState control(FieldId field) const override;

protected:
    void entered() override;

private:
    WaveformGroupValues& values(WaveformGroup group);
    bool groupRuns(WaveformGroup group) const;
    // Runs the DMA and FIFO rules after a change; a refusal calls `undo` and the previous
    // values are shown again.
    template <typename Undo> EditOutcome checkedChange(Undo undo);
    // The first refusal of Finish, judged as if a switch to DMA the rules ask for were made.
    std::optional<FinishStep> refusal() const;
    std::optional<FinishStep> malformed() const;
    void completeGroup(const WaveformGroupValues& group);
    void completeSpareGroupB();

    enum class GroupChoices : std::uint8_t { All, OnlyA, OnlyB };

    int cardIndex_ = 0;
    int clockSource_ = 0;
    RunningGroup running_ = RunningGroup::GroupA;
    GroupChoices choices_ = GroupChoices::All;
    DataLoading loading_ = DataLoading::FifoPolling;
    bool loadingListEnabled_ = true;
    bool doubleBuffer_ = false;
    std::array<WaveformGroupValues, 2> groups_{};
    std::uint16_t trigPolarity_ = 0;
    float level_ = 0.0F;
    float levelLow_ = 0.0F;
    AoTable table_ = initialTable();
    std::int16_t channelPattern_ = 0;
    std::array<std::string, FieldCount> texts_ = initialTexts();

    static AoTable initialTable();
    static std::array<std::string, FieldCount> initialTexts();
};

} // namespace doz::wizard
