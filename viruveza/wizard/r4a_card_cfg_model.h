#pragma once
// The E400 card configuration page ("DAQ-E400 Continuous AI/AO configuration") without Qt:
// Single-Point AI, Continuous AI and Continuous AO (except the E465 waveform) with the channel
// tables edited through the AD or DA channel dialog, the intervals in counts of the 40 MHz time
// base, the conversion word and the trigger values of the advanced device settings sheet.

#include "viruveza/cardpages/advanced_values.h"
#include "viruveza/cardpages/e400_trigger_values.h"
#include "viruveza/wizard/ad_channel_model.h"
#include "viruveza/wizard/da_channel_model.h"
#include "viruveza/wizard/parameter_page_model.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace doz::wizard {

class R4aCardCfgModel : public ParameterPageModelBase {
public:
    enum Field : FieldId {
        SubType,
        CardIndex,
        SingleChannel,
        MultiChannels,
        Channel,
        ChannelsSetting,
        ScanCount,
        SampleInterval,
        ScanInterval,
        Iteration,
        Clock,
        ConversionSource,
        DataFormat,
        ToBuffer,
        ToFile,
        DataFile,
        DoubleBuffer,
        Sync,
        AutoReset,
        Advanced,
        FieldCount
    };

    // The card's display name: the group box title and the one sub-type entry.
    std::string_view cardName() const;
    const std::string& text(FieldId field) const;
    bool aoOperation() const;
    bool continuous() const;
    // "Sync Mode" for Continuous AI, "Definite" for Continuous AO.
    std::string_view syncCaption() const;

    static std::span<const std::string_view> clockNames();
    static std::span<const std::string_view> dataFormatNames();
    std::vector<std::string_view> conversionSourceNames() const;
    int clockSelection() const { return timeBase_; }
    int dataFormatSelection() const { return dataFormat_; }
    int conversionSourceSelection() const;

    bool multiChannel() const { return multiChannel_; }
    int destination() const { return destination_; }
    bool doubleBuffer() const { return doubleBuffer_ != 0; }
    bool sync() const { return sync_; }
    bool autoReset() const { return autoReset_; }
    int maxChannel() const { return maxChannel_; }
    std::uint32_t sampleInterval() const { return sampleInterval_; }
    std::uint32_t scanInterval() const { return scanInterval_; }
    std::uint32_t scanCount() const { return scanCount_; }

    EditOutcome setCardIndex(std::string_view text);
    EditOutcome setMultiChannel(bool multi);
    EditOutcome setChannel(std::string_view text);
    EditOutcome setScanCount(std::string_view text);
    EditOutcome setSampleInterval(std::string_view text);
    EditOutcome setScanInterval(std::string_view text);
    EditOutcome setIteration(std::string_view text);
    void selectClock(int position);
    void selectConversionSource(int position);
    void selectDataFormat(int position);
    void setDestination(int destination);
    void setDataFile(std::string_view text);
    EditOutcome setDoubleBuffer(bool on);
    void setSync(bool on);
    void setAutoReset(bool on);

    // The channel dialogs: the AD dialog for the analog input operations, the DA dialog for
    // Continuous AO, each on a copy of the page's table; OK hands the dialog back.
    AdChannelModel adChannelSettings() const;
    EditOutcome takeAdChannelSettings(const AdChannelModel& dialog);
    DaChannelModel daChannelSettings() const;
    void takeDaChannelSettings(const DaChannelModel& dialog);

    // The advanced device settings sheet at its E400 page.
    cardpages::SheetWords sheetWords() const;
    const cardpages::E400TriggerValues& advanced() const { return advanced_; }
    void takeAdvanced(const cardpages::E400TriggerValues& values);

    std::optional<std::string> finishProblem() const override;
    FinishStep finish() override;
    void complete() override;
    ControlState control(FieldId field) const override;

protected:
    void entered() override;

private:
    void startOver();
    void activate();
    std::uint16_t sourceBits() const;
    std::uint16_t conversionSource() const { return advanced_.conversionWord & sourceBits(); }
    bool ssiChosen() const;
    bool simultaneous() const;
    bool separateGroupCard() const;
    // The channels of one scan the scan interval must leave room for.
    std::uint64_t scanChannels() const;
    // Raises the scan interval to the channels of one scan times the sample interval; true
    // when it was raised.
    bool raiseScanInterval();
    // The scan count follows a pre- or middle trigger and is locked then.
    void applyTriggerLock();
    void enableOnly(int channel);
    std::optional<FinishStep> malformed() const;
    std::optional<FinishStep> refusal() const;

    std::array<std::string, FieldCount> texts_;
    std::int32_t cardIndex_ = 0;
    std::int32_t channel_ = 0;
    std::int32_t maxChannel_ = 3;
    bool multiChannel_ = false;
    std::uint32_t scanCount_ = 1000;
    std::uint32_t sampleInterval_ = 80;
    std::uint32_t scanInterval_ = 80;
    std::int32_t iteration_ = 1;
    std::uint16_t timeBase_ = 0;
    std::uint16_t dataFormat_ = 0;
    int destination_ = 0;
    std::string dataFile_;
    std::uint16_t doubleBuffer_ = 0;
    bool sync_ = true;
    bool autoReset_ = true;
    bool syncEnabled_ = true;
    bool doubleBufferEnabled_ = true;
    bool scanCountLocked_ = false;
    std::int16_t channelPattern_ = 0;
    AiTable aiTable_{};
    AoTable aoTable_{};
    cardpages::E400TriggerValues advanced_;
};

} // namespace doz::wizard
