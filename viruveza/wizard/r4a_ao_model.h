#pragma once
// The E400 Analog Output page ("Property Page") without Qt: one channel or several chosen in
// the DA channel dialog, card index, and the output value of each channel within its range.

#include "viruveza/wizard/da_channel_model.h"
#include "viruveza/wizard/parameter_page_model.h"

#include <array>
#include <string>
#include <string_view>

namespace doz::wizard {

class R4aAoModel : public ParameterPageModelBase {
public:
    static constexpr int kOutputEdits = 8;
    enum Field : FieldId {
        SubType,
        CardIndex,
        SingleChannel,
        MultiChannels,
        Channel,
        ChannelsSetting,
        Output0
    };

    std::string_view subTypeName() const;
    bool multiChannel() const { return multiChannel_; }
    int maxChannel() const { return maxChannel_; }
    const AoTable& table() const { return table_; }
    const std::string& text(FieldId field) const;

    EditOutcome setCardIndex(std::string_view text);
    EditOutcome setMultiChannel(bool multi);
    EditOutcome setChannel(std::string_view text);
    EditOutcome setOutputValue(int edit, std::string_view text);

    // The DA channel dialog for the page's table, and what its OK gives back: output values
    // that left their channel's new range are brought back into it.
    DaChannelModel channelSettings() const;
    EditOutcome takeChannelSettings(const DaChannelModel& dialog);

    std::optional<std::string> finishProblem() const override;
    FinishStep finish() override;
    void complete() override;
    ControlState control(FieldId field) const override;

protected:
    void entered() override;

private:
    std::optional<FinishStep> malformed() const;

    int cardIndex_ = 0;
    int channel_ = 0;
    int maxChannel_ = 1;
    bool multiChannel_ = false;
    std::int16_t channelPattern_ = 0;
    std::array<double, kOutputEdits> outputs_{};
    AoTable table_{};
    std::array<std::string, Output0 + kOutputEdits> texts_;
};

} // namespace doz::wizard
