#pragma once
// The classic analog input and continuous transfer page ("AI Polling/ContOP Configuration")
// without Qt: the working values of Single-Point AI, Continuous AI, DI and DO, the checks run
// while typing, on leaving an edit and on Finish, the state of every control, the advanced
// values of the card's settings page, and the filling of the record.

#include "viruveza/cardpages/advanced_values.h"
#include "viruveza/wizard/card_cfg_tables.h"
#include "viruveza/wizard/parameter_page_model.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace doz::wizard {

// The controls of the page.
enum class CfgField : FieldId {
    CardIndex,
    SubType,
    Channel,
    Rate,
    ReadCount,
    Iteration,
    SingleMode,
    ScanMode,
    Bipolar,
    Unipolar,
    AdRange,
    Clock,
    DataFormat,
    ToBuffer,
    ToFile,
    DataFile,
    DoubleBuffer,
    Sync,
    BufferCount,
    Advanced,
};
inline constexpr std::size_t kCfgFieldCount = static_cast<std::size_t>(CfgField::Advanced) + 1;

inline constexpr FieldId fieldId(CfgField field) {
    return static_cast<FieldId>(field);
}

class CardCfgModel : public ParameterPageModelBase {
public:
    explicit CardCfgModel(PagePlatform platform = systemPagePlatform());

    // The edits: their texts as the page shows them.
    const std::string& text(CfgField edit) const;
    EditOutcome cardIndexChanged(std::string_view text);
    EditOutcome channelChanged(std::string_view text);
    EditOutcome channelLeft(std::string_view text);
    EditOutcome rateChanged(std::string_view text);
    EditOutcome readCountChanged(std::string_view text);
    EditOutcome readCountLeft(std::string_view text);
    EditOutcome iterationChanged(std::string_view text);
    EditOutcome iterationLeft(std::string_view text);
    void dataFileChanged(std::string_view text);

    // The lists and radios.
    std::vector<std::string> subTypeNames() const;
    std::vector<std::string> clockNames() const;
    std::vector<std::string> rangeNames() const;
    static std::vector<std::string> dataFormatNames();
    static std::vector<std::string> bufferCountNames();
    int subTypeSelection() const { return subType_; }
    int clockSelection() const;
    int rangeSelection() const;
    int dataFormatSelection() const { return dataFormat_; }
    int bufferCountSelection() const { return bufferCount_; }
    EditOutcome selectSubType(int index);
    EditOutcome selectClock(int index);
    void selectRange(int index);
    void selectDataFormat(int index) { dataFormat_ = static_cast<std::uint16_t>(index); }
    void selectBufferCount(int index) { bufferCount_ = index; }
    void setBipolar();
    void setUnipolar();
    bool bipolarChecked() const { return polarityChecked_ && polarity_ == 0; }
    bool unipolarChecked() const { return polarityChecked_ && polarity_ != 0; }
    void setScanMode(bool scan);
    bool scanMode() const { return scanMode_; }
    void setDestination(int destination);
    int destination() const { return destination_; }
    void setDoubleBuffer(bool on);
    bool doubleBuffer() const { return doubleBuffer_ != 0; }
    void setSync(bool on);
    bool sync() const { return sync_; }

    // The labels that change with the card, operation and mode.
    std::string groupTitle() const;
    std::string channelLabel() const;
    std::string rateLabel() const;
    bool rateUnitShown() const;
    std::string countLabel() const;
    std::string doubleBufferLabel() const;

    // The advanced device settings sheet: the card's page (none: the button does nothing),
    // the words the sheet's pages read, and the values handed in and taken back after OK.
    std::optional<cardpages::ClassicPage> advancedPage() const;
    cardpages::SheetWords sheetWords() const;
    const cardpages::AdvancedValues& advanced() const { return adv_; }
    std::uint16_t adRange() const { return adRange_; }
    EditOutcome takeAdvanced(const cardpages::AdvancedValues& values);

    // Working values, as Finish will write them.
    std::int32_t cardIndex() const { return cardIndex_; }
    std::int32_t channel() const { return channel_; }
    std::int32_t maxChannel() const { return maxChannel_; }
    std::uint32_t rate() const { return rate_; }
    std::uint32_t maxRate() const { return maxRate_; }
    std::uint32_t readCount() const { return readCount_; }
    std::int32_t iteration() const { return iteration_; }
    std::uint16_t cardType() const { return cardType_; }
    std::uint16_t clockCode() const { return clock_; }

    std::optional<std::string> finishProblem() const override { return std::nullopt; }
    FinishStep finish() override;
    void complete() override;
    ControlState control(FieldId field) const override;

protected:
    void entered() override;

private:
    ControlState& state(CfgField field) { return states_[static_cast<std::size_t>(field)]; }
    void enable(CfgField field, bool on) { state(field).enabled = on; }
    void show(CfgField field, bool on) { state(field).visible = on; }
    std::string& edit(CfgField field) { return texts_[static_cast<std::size_t>(field)]; }

    bool continuous() const { return entry_.operation != kSinglePointAi; }
    bool is(CfgCard card) const { return row_->card == card; }

    void startOver();
    void setUpCard();
    void setUpOperation();
    void applyAdvancedEffects();
    void refillRanges();
    void refreshRateEdit();
    void setSyncAllowed(bool allowed);
    void recomputeMaxChannel();
    void updateM650Interval();

    bool channelValid(std::int64_t channel) const;
    std::int32_t correctedChannel(std::int64_t channel) const;
    bool rateValid(std::int64_t rate) const;
    std::uint32_t correctedRate() const;
    bool readCountValid(std::int64_t count) const;
    std::uint32_t correctedReadCount(std::int64_t count) const;
    std::uint64_t bytesNeeded() const;
    EditOutcome checkChannel(std::string_view text, bool always);
    EditOutcome checkRateAfterMaximumChange();
    void setChannel(std::int32_t channel);
    void setRate(std::uint32_t rate);
    void setReadCount(std::uint32_t count);

    PagePlatform platform_;
    const CfgCardRow* row_ = nullptr;
    std::array<ControlState, kCfgFieldCount> states_{};
    std::array<std::string, kCfgFieldCount> texts_{};
    bool measured_ = false;
    std::uint64_t availableMemory_ = 0;

    std::int32_t cardIndex_ = 0;
    std::int32_t channel_ = 0;
    std::uint32_t rate_ = 8000;
    std::uint32_t readCount_ = 65536;
    std::int32_t iteration_ = 1;
    // The texts of the last checked channel and read count: the typing rule compares with
    // them, while a text it leaves unchecked is kept in the value for Finish to check.
    std::string checkedChannelText_ = "0";
    std::string checkedReadCountText_ = "65536";
    std::uint32_t readCountLimit_ = 0x7FFFFFFF;
    std::uint32_t maxRate_ = 0;
    std::int32_t maxChannel_ = 0;
    bool scanMode_ = false;
    int subType_ = 0;
    std::uint16_t cardType_ = 0;
    std::uint16_t adRange_ = 0;
    bool rangeSelected_ = false;
    std::uint16_t polarity_ = 0;
    bool polarityChecked_ = false;
    std::uint16_t clock_ = 1;
    std::uint16_t dataFormat_ = 0;
    int destination_ = 0;
    bool destinationChecked_ = false;
    std::string dataFile_;
    std::uint16_t doubleBuffer_ = 0;
    bool sync_ = false;
    int bufferCount_ = 0;
    cardpages::AdvancedValues adv_;
};

} // namespace doz::wizard
