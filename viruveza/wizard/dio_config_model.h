#pragma once
// The digital I/O, counter and interrupt page without Qt. One page serves four modes taken
// from the operation; every list, label and control state follows from the mode, the card,
// its sub-type and the chosen source, so a refill always starts from an empty list.

#include "viruveza/wizard/parameter_page_model.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace doz::wizard {

namespace dio {
struct Card;
struct PortChoice;
} // namespace dio

class DioConfigModel : public ParameterPageModelBase {
public:
    enum class Mode { DigitalInput, DigitalOutput, Interrupt, Counter };
    enum Field : FieldId {
        SubType,
        CardIndex,
        Port,
        NamedPort,
        ChannelMode,
        Line,
        Value,
        ReadBack,
        InterruptGroup,
        Source,
        Method,
        ManualReset,
        CosConfig,
    };
    static constexpr int kCosBoxes = 6;

    Mode mode() const;

    std::vector<std::string_view> subTypes() const;
    std::span<const std::string_view> namedPorts() const;
    std::span<const std::string_view> channelModes() const;
    std::span<const std::string_view> sources() const;
    std::span<const std::string_view> methods() const;
    int subType() const { return subType_; }
    // The chosen entry of the named-port list (the counter type in counter mode); -1 when empty.
    int namedPort() const;
    int channelMode() const { return channelMode_; }
    int source() const { return source_; }
    int method() const { return method_; }

    // What each edit shows.
    const std::string& text(Field field) const;
    // The label of a field as the mode sets it.
    std::string_view label(Field field) const;
    // The titles of the two change-of-state groups ("Channel_P1" and "Channel_P2", or P3 and P4).
    std::string_view cosGroupTitle(int group) const;

    bool readBack() const { return readBack_; }
    bool manualReset() const { return manualReset_; }
    // The change-of-state boxes: "CtrlA", "CtrlB", "CtrlC" of the first group, then of the second.
    bool cosBox(int box) const { return cosBoxes_[static_cast<std::size_t>(box)]; }

    EditOutcome setSubType(int position);
    EditOutcome setNamedPort(int position);
    EditOutcome setChannelMode(int position);
    EditOutcome setSource(int position);
    EditOutcome setMethod(int position);
    EditOutcome setReadBack(bool checked);
    EditOutcome setManualReset(bool checked);
    EditOutcome setCosBox(int box, bool checked);
    EditOutcome setCardIndex(std::string_view text);
    EditOutcome setPort(std::string_view text);
    EditOutcome setLine(std::string_view text);
    EditOutcome setValue(std::string_view text);

    ControlState control(FieldId field) const override;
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
    const dio::Card* classicCard() const;
    bool e400() const;
    bool digital() const;
    // The digital modes choose the port from the named-port list.
    bool usesNamedPorts() const;
    bool onCosSource() const;
    bool cosValueShown() const;
    std::uint16_t cardType() const;
    void startOver();
    std::optional<Malformed> malformed() const;
    bool usable(Field field) const;

    std::optional<int> lastCardIndex_;
    int subType_ = 0;
    int cardIndex_ = 0;
    int port_ = 0;
    int line_ = 0;
    std::uint32_t value_ = 0;
    int channelMode_ = 0;
    int source_ = 0;
    int method_ = 0;
    int counterType_ = 0;
    bool readBack_ = false;
    bool manualReset_ = false;
    std::array<bool, kCosBoxes> cosBoxes_{};
    // The change-of-state groups stand for ports P3 and P4.
    bool cosSecondPorts_ = false;
    // The line edit keeps its label outside the digital modes.
    bool outputLineLabel_ = false;
    std::string texts_[Value + 1];
};

} // namespace doz::wizard
