#pragma once
// The classic Analog Output page without Qt: the card's sub-types, the polarity or current
// range list of the chosen sub-type, card index, output channel, reference voltage and value.

#include "viruveza/wizard/parameter_page_model.h"

#include <span>
#include <string>
#include <string_view>

namespace doz::wizard {

struct AoCard;

class AoConfigModel : public ParameterPageModelBase {
public:
    enum Field : FieldId { SubType, OutputMode, CardIndex, Channel, ReferenceVoltage, OutputValue };

    std::span<const std::string_view> subTypes() const;
    int subType() const { return subType_; }
    // The output list of the chosen sub-type: polarities, or current ranges.
    std::span<const std::string_view> outputModes() const;
    int outputMode() const { return outputMode_; }
    bool currentOutput() const;
    // "Output polarity :" or "Current range :", and the unit of the output value.
    std::string_view outputModeLabel() const;
    std::string_view outputUnit() const;

    // What each edit shows.
    const std::string& text(Field field) const;

    EditOutcome setSubType(int position);
    EditOutcome setOutputMode(int position);
    EditOutcome setCardIndex(std::string_view text);
    EditOutcome setChannel(std::string_view text);
    EditOutcome setReferenceVoltage(std::string_view text);
    EditOutcome setOutputValue(std::string_view text);

    std::optional<std::string> finishProblem() const override;
    FinishStep finish() override;
    void complete() override;

protected:
    void entered() override;

private:
    struct Malformed {
        Field field;
        std::string_view prompt;
    };
    const AoCard* card() const;
    // The first edit whose text is not a number, with the prompt it gives.
    std::optional<Malformed> malformed() const;

    int subType_ = 0;
    int outputMode_ = 1;
    int cardIndex_ = 0;
    int channel_ = 0;
    float referenceVoltage_ = 10.0F;
    double outputValue_ = 0.0;
    std::string texts_[OutputValue + 1];
};

} // namespace doz::wizard
