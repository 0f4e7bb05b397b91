/*
 * Holds the state of the digital I/O configuration page and writes it into the record. The mode is
 * looked up from the record's operation and the entry's line. Together with the card found for the
 * entry's card index (a classic card from the dio tables, or an E400 card) and the chosen
 * sub-type, the mode decides which lists, labels and controls the page shows. entered resets the
 * lists each time the page is shown, and starts the numbers over only for another card. The set
 * methods take each user change, finish turns the edit texts into values, and complete writes the
 * members into record_.
 */
#include "viruveza/wizard/dio_config_model.h"

#include "viruveza/generators/device_setup.h"
#include "viruveza/wizard/card_choices.h"
#include "viruveza/wizard/dialog_numbers.h"
#include "viruveza/wizard/dio_config_tables.h"
#include "viruveza/wizard/e400_cards.h"
#include "viruveza/wizard/edit_rules.h"

#include <limits>
#include <utility>

namespace doz::wizard {

namespace {

using Mode = DioConfigModel::Mode;

struct ModeOfOperation {
    int line;
    std::uint16_t operation;
    Mode mode;
};

// A line and operation pair missing from this table is treated as digital input; operation 8 on
// the classic line, for example, is Interrupt.
constexpr std::array<ModeOfOperation, 6> kModes = {{
    {kClassicLine, 2, Mode::DigitalInput},
    {kClassicLine, 3, Mode::DigitalOutput},
    {kClassicLine, 8, Mode::Interrupt},
    {kClassicLine, 9, Mode::Counter},
    {kE400Line, 4, Mode::DigitalInput},
    {kE400Line, 5, Mode::DigitalOutput},
}};

// A port, counter number or line text this long is refused while typing.
constexpr std::size_t kLongPortText = 3;
// Output and counter values are unsigned 32-bit, so a typed number above this is capped to it.
constexpr std::uint32_t kHighestValue = std::numeric_limits<std::uint32_t>::max();
// The change-of-state box bits of the record: CtrlA, CtrlB, CtrlC of the first group, then of
// the second.
constexpr std::array<std::uint16_t, DioConfigModel::kCosBoxes> kCosBits = {1, 2, 4, 16, 32, 64};

template <typename Entry> bool within(int position, std::span<const Entry> list) {
    return position >= 0 && static_cast<std::size_t>(position) < list.size();
}
// Template deduction does not convert a vector to span<const Entry>, so this overload builds the
// span itself.
template <typename Entry> bool within(int position, const std::vector<Entry>& list) {
    return within(position, std::span<const Entry>(list));
}

// The port and line edits: a long text gives way to the previous value; a shorter one is taken
// under the typing rule.
EditOutcome typedSmallNumber(std::string_view text, int& value, std::string& shown) {
    // Example: with the value 5, typing "123" shows "5" again and reports restoredValue; typing
    // "12" shows "12" and stores 12 only if checksWhileTyping lets it through.
    const std::string previous = integerText(value);
    if (text.size() >= kLongPortText) {
        shown = previous;
        return EditOutcome::restoredValue();
    }
    shown = std::string(text);
    // The text is shown even when it is not taken, so the value can lag behind the edit until
    // finish reads the edit again.
    if (checksWhileTyping(previous, text))
        if (std::optional<std::int64_t> typed = wholeInteger(text))
            value = clampedTo<int>(*typed);
    return {};
}

} // namespace

const dio::Card* DioConfigModel::classicCard() const {
    // Null on the E400 line, so sources and methods are empty there.
    return e400() ? nullptr : dio::classicCard(entry_.cardIndex);
}

bool DioConfigModel::e400() const {
    return entry_.line == kE400Line;
}

DioConfigModel::Mode DioConfigModel::mode() const {
    for (const ModeOfOperation& row : kModes)
        if (row.line == entry_.line && row.operation == record_.operation)
            return row.mode;
    return Mode::DigitalInput;
}

bool DioConfigModel::digital() const {
    return mode() == Mode::DigitalInput || mode() == Mode::DigitalOutput;
}

bool DioConfigModel::usesNamedPorts() const {
    // Named ports replace the numeric Port edit only in a digital mode whose card and sub-type
    // give a non-empty port list.
    return digital() && !namedPorts().empty();
}

std::vector<std::string_view> DioConfigModel::subTypes() const {
    if (e400()) {
        const std::optional<E400Card> card = e400Card(entry_.cardIndex);
        // An unknown E400 index gives no entry, and cardType then gives NoCardChosen.
        return card ? std::vector{card->displayName} : std::vector<std::string_view>{};
    }
    std::vector<std::string_view> names;
    if (const dio::Card* card = classicCard())
        for (const dio::SubType& subType : card->subTypes)
            names.push_back(subType.name);
    return names;
}

std::uint16_t DioConfigModel::cardType() const {
    if (e400()) {
        const std::optional<E400Card> card = e400Card(entry_.cardIndex);
        return card ? card->cardType : generators::NoCardChosen;
    }
    const dio::Card* card = classicCard();
    if (!card || !within(subType_, card->subTypes))
        return generators::NoCardChosen;
    return card->subTypes[static_cast<std::size_t>(subType_)].cardType;
}

std::span<const std::string_view> DioConfigModel::namedPorts() const {
    // Counter mode is checked first, so the counter types fill the named list even though that
    // mode is not digital.
    if (mode() == Mode::Counter)
        return dio::counterTypes();
    if (!digital())
        return {};
    const bool output = mode() == Mode::DigitalOutput;
    if (e400())
        return dio::namedPorts({1, false}, output);
    const dio::Card* card = classicCard();
    if (!card || !within(subType_, card->subTypes))
        return {};
    return dio::namedPorts(card->subTypes[static_cast<std::size_t>(subType_)].ports, output);
}

int DioConfigModel::namedPort() const {
    if (mode() == Mode::Counter)
        return counterType_;
    // -1 when the numeric edit is in use or port_ lies outside the named list.
    return usesNamedPorts() && within(port_, namedPorts()) ? port_ : -1;
}

std::span<const std::string_view> DioConfigModel::channelModes() const {
    return mode() == Mode::Counter ? dio::counterModes() : dio::portChannelModes();
}

std::span<const std::string_view> DioConfigModel::sources() const {
    const dio::Card* card = classicCard();
    if (!card)
        return {};
    if (mode() == Mode::Interrupt)
        return card->interruptSources;
    if (mode() == Mode::Counter && card->counterClocks)
        return dio::clockSources();
    return {};
}

std::span<const std::string_view> DioConfigModel::methods() const {
    const dio::Card* card = classicCard();
    if (!card)
        return {};
    if (mode() == Mode::Counter && card->counterClocks)
        return dio::ck1Sources();
    // With a classic card and no counter clocks, this is the interrupt method list in any mode;
    // control decides how the page treats it.
    return dio::interruptMethods();
}

const std::string& DioConfigModel::text(Field field) const {
    return texts_[field];
}

std::string_view DioConfigModel::label(Field field) const {
    const Mode current = mode();
    const bool counter = current == Mode::Counter;
    const bool input = current == Mode::DigitalInput;
    switch (field) {
    case Port:
    case NamedPort:
        if (digital())
            return input ? "DI Port :" : "DO Port :";
        // Interrupt mode also gets the counter labels here.
        return field == Port ? "Counter Index :" : "Counter Type :";
    case ChannelMode:
        return counter ? "Counter Mode :" : "Channel mode :";
    case Line:
        // Kept from the last digital mode entered, so interrupt and counter modes show whichever
        // line label that was.
        return outputLineLabel_ ? "DO Line :" : "DI Line :";
    case Value:
        if (current == Mode::Interrupt)
            return "COS Control:";
        return counter ? "Counter Value :" : "Output Value:";
    case ReadBack:
        return current == Mode::DigitalOutput ? "DO ReadBack" : "Read counter value";
    case InterruptGroup:
        return counter ? "PCI-T310 Counter Config :" : "Interrupt Config";
    case Source:
        return counter ? "Clock Source :" : "Interrupt source :";
    case Method:
        return counter ? "CK1 Clock Source :" : "Interrupt method :";
    case SubType:
        return "Card sub-type :";
    case CardIndex:
        return "Card index :";
    case ManualReset:
        return "Event Manual Reset";
    case CosConfig:
        return "COS Config";
    }
    return {};
}

std::string_view DioConfigModel::cosGroupTitle(int group) const {
    static constexpr std::array<std::string_view, 4> kTitles = {"Channel_P1", "Channel_P2", "Channel_P3",
                                                                "Channel_P4"};
    // Group must be 0 or 1 to stay within the four titles; the second COS source shifts it to the
    // last two, so group 1 then reads Channel_P4.
    return kTitles[static_cast<std::size_t>(group + (cosSecondPorts_ ? 2 : 0))];
}

bool DioConfigModel::onCosSource() const {
    const dio::Card* card = classicCard();
    return mode() == Mode::Interrupt && card && card->interruptExtra == dio::InterruptExtra::CosGroups &&
           (source_ == dio::kFirstCosSource || source_ == dio::kSecondCosSource);
}

bool DioConfigModel::cosValueShown() const {
    const dio::Card* card = classicCard();
    if (mode() != Mode::Interrupt || !card)
        return false;
    return card->interruptExtra == dio::InterruptExtra::CosValueAndManualReset ||
           (card->interruptExtra == dio::InterruptExtra::CosValueOnFirstSource && source_ == 0);
}

ControlState DioConfigModel::control(FieldId field) const {
    const Mode current = mode();
    const dio::Card* card = classicCard();
    const bool clocks = current == Mode::Counter && card && card->counterClocks;
    const bool interrupt = current == Mode::Interrupt && card;
    switch (field) {
    case Port:
        // In digital modes exactly one of Port and NamedPort gets a true first state; counter mode
        // gives both, the index edit and the type list.
        return {current != Mode::Interrupt && !usesNamedPorts(), true};
    case NamedPort:
        return {current == Mode::Counter || usesNamedPorts(), true};
    case ChannelMode:
        return {current != Mode::Interrupt, true};
    case Line:
        // Line follows the channel mode list: position 0 turns it off.
        return {digital() && channelMode_ != 0, true};
    case Value:
        return {true, current == Mode::DigitalOutput || current == Mode::Counter || cosValueShown()};
    case ReadBack:
        return {current == Mode::DigitalOutput || current == Mode::Counter, true};
    case InterruptGroup:
    case Source:
        return {interrupt || clocks, true};
    case Method:
        // In counter mode the method list holds the CK1 sources, wanted only when the source at
        // kCk1ClockSource is chosen.
        return {interrupt || (clocks && source_ == dio::kCk1ClockSource), true};
    case ManualReset:
        // card is not null here, since interrupt already requires it.
        return {interrupt && card->interruptExtra == dio::InterruptExtra::CosValueAndManualReset, true};
    case CosConfig:
        return {onCosSource(), true};
    default:
        return {};
    }
}

void DioConfigModel::startOver() {
    cardIndex_ = 0;
    port_ = 0;
    line_ = 0;
    value_ = 0;
    subType_ = 0;
    for (Field field : {CardIndex, Port, Line, Value})
        texts_[field] = "0";
}

void DioConfigModel::entered() {
    // Only another card starts over: Back and Next, another operation or the other line with
    // the same card type index keep what the edits hold.
    if (lastCardIndex_ != entry_.cardIndex)
        startOver();
    lastCardIndex_ = entry_.cardIndex;
    // A sub-type kept from before may not exist for the card now; position 0 is taken then.
    if (!within(subType_, subTypes()))
        subType_ = 0;

    // Every list starts again from its first entry, and the check boxes unchecked.
    channelMode_ = 0;
    source_ = 0;
    method_ = 0;
    counterType_ = 0;
    // A named port list starts at its first entry too, so port 0 replaces a typed port.
    if (usesNamedPorts()) {
        port_ = 0;
        texts_[Port] = "0";
    }
    readBack_ = false;
    manualReset_ = false;
    cosBoxes_ = {};
    cosSecondPorts_ = false;
    // syncMode follows the read-back and manual reset boxes, which are unchecked again here.
    record_.syncMode = 0;
    if (digital())
        outputLineLabel_ = mode() == Mode::DigitalOutput;
}

EditOutcome DioConfigModel::setSubType(int position) {
    if (e400() || !within(position, subTypes()))
        return {}; // an E400 card has one entry, and its port list stays
    subType_ = position;
    if (usesNamedPorts()) {
        port_ = 0;
        texts_[Port] = "0";
    }
    const dio::Card* card = classicCard();
    // card is not null here, because subTypes was non-empty, and that needs a classic card.
    if (mode() == Mode::Counter && card->subTypeResetsCounterType)
        counterType_ = 0;
    return {};
}

EditOutcome DioConfigModel::setNamedPort(int position) {
    if (!within(position, namedPorts()))
        return {};
    if (mode() == Mode::Counter) {
        counterType_ = position; // read from the list at Finish
        return {};
    }
    port_ = position;
    texts_[Port] = integerText(port_);
    return {};
}

EditOutcome DioConfigModel::setChannelMode(int position) {
    if (within(position, channelModes()))
        channelMode_ = position;
    return {};
}

EditOutcome DioConfigModel::setSource(int position) {
    if (!within(position, sources()))
        return {};
    source_ = position;
    // The second-ports flag changes only when a COS source is chosen; any other source leaves the
    // last setting in place.
    if (onCosSource())
        cosSecondPorts_ = source_ == dio::kSecondCosSource;
    return {};
}

EditOutcome DioConfigModel::setMethod(int position) {
    if (within(position, methods()))
        method_ = position;
    return {};
}

EditOutcome DioConfigModel::setReadBack(bool checked) {
    readBack_ = checked;
    // syncMode is shared with setManualReset; the later click sets it.
    record_.syncMode = checked ? 1 : 0;
    return {};
}

EditOutcome DioConfigModel::setManualReset(bool checked) {
    manualReset_ = checked;
    record_.syncMode = checked ? 1 : 0;
    return {};
}

EditOutcome DioConfigModel::setCosBox(int box, bool checked) {
    // An index outside the six boxes is ignored.
    if (box >= 0 && box < kCosBoxes)
        cosBoxes_[static_cast<std::size_t>(box)] = checked;
    return {};
}

EditOutcome DioConfigModel::setCardIndex(std::string_view text) {
    texts_[CardIndex] = std::string(text);
    // The text is stored first, so a corrected card index shows up in it: "45" becomes "31" with
    // correctedValue.
    return takeCardIndex(texts_[CardIndex], cardIndex_) ? EditOutcome::correctedValue() : EditOutcome{};
}

EditOutcome DioConfigModel::setPort(std::string_view text) {
    return typedSmallNumber(text, port_, texts_[Port]);
}

EditOutcome DioConfigModel::setLine(std::string_view text) {
    return typedSmallNumber(text, line_, texts_[Line]);
}

EditOutcome DioConfigModel::setValue(std::string_view text) {
    texts_[Value] = std::string(text);
    // The text always stays as typed; the value changes only when checksWhileTyping accepts it and
    // it is a whole non-negative integer.
    if (!checksWhileTyping(integerText(value_), text))
        return {};
    const std::optional<std::int64_t> typed = wholeInteger(text);
    if (!typed || *typed < 0)
        return {};
    // Read in 64 bits, so a long text is capped instead of wrapping round.
    if (*typed > kHighestValue) {
        // Example: "5000000000" stores 4294967295, and the edit then shows that text.
        value_ = kHighestValue;
        texts_[Value] = integerText(value_);
        return EditOutcome::correctedValue();
    }
    value_ = static_cast<std::uint32_t>(*typed);
    return {};
}

bool DioConfigModel::usable(Field field) const {
    const ControlState state = control(field);
    // A field counts only when both parts of its control state are true.
    return state.enabled && state.visible;
}

std::optional<DioConfigModel::Malformed> DioConfigModel::malformed() const {
    // Fields are checked in this order and the first bad one is reported; a field the mode does
    // not use is not checked.
    for (Field field : {CardIndex, Port, Line})
        if (usable(field) && !wholeInteger(texts_[field]))
            return Malformed{field, kEnterInteger};
    if (usable(Value)) {
        const std::optional<std::int64_t> value = wholeInteger(texts_[Value]);
        // A negative number is malformed here, while setValue simply leaves the value alone for
        // it.
        if (!value || *value < 0)
            return Malformed{Value, kEnterPositiveInteger};
    }
    return std::nullopt;
}

std::optional<std::string> DioConfigModel::finishProblem() const {
    if (std::optional<Malformed> problem = malformed())
        return std::string(problem->prompt);
    return std::nullopt;
}

FinishStep DioConfigModel::finish() {
    // A malformed number keeps the page with the field focused, so Finish never goes on with
    // a value the field no longer shows.
    if (std::optional<Malformed> problem = malformed())
        return FinishStep::stay(std::string(problem->prompt), problem->field);
    // The values become those the edits show; a field the mode does not use keeps its value.
    FinishStep step = FinishStep::proceed();
    // A corrected card index sets beep, but finish still proceeds.
    if (takeCardIndex(texts_[CardIndex], cardIndex_))
        step.beep = true;
    for (auto [field, value] : {std::pair{Port, &port_}, std::pair{Line, &line_}})
        if (std::optional<std::int64_t> shown = wholeInteger(texts_[field]))
            *value = clampedTo<int>(*shown);
    // A negative or non-numeric value text leaves value_ as it was; a number above the cap is
    // stored as the cap, and the text is rewritten.
    if (std::optional<std::int64_t> shown = wholeInteger(texts_[Value]); shown && *shown >= 0) {
        if (*shown > kHighestValue) {
            texts_[Value] = integerText(kHighestValue);
            step.beep = true;
        }
        value_ = static_cast<std::uint32_t>(std::min<std::int64_t>(*shown, kHighestValue));
    }
    return step;
}

void DioConfigModel::complete() {
    record_.cardType = cardType();
    record_.cardNumber = clampedTo<std::uint16_t>(cardIndex_);
    // One record field holds the counter type in counter mode and the line otherwise.
    record_.channelCount = clampedTo<std::uint16_t>(mode() == Mode::Counter ? counterType_ : line_);
    record_.channel = clampedTo<std::uint16_t>(port_);
    record_.dataFormat = static_cast<std::uint16_t>(channelMode_);
    record_.fileName[0] = '\0';
    record_.scanInterval = value_;
    record_.trigMode = static_cast<std::uint16_t>(source_);
    record_.trigSource = static_cast<std::uint16_t>(method_);
    record_.configFlags = 0;
    // Box bits go in only on a COS source; boxes 0 and 3 checked give 1 | 16 = 17.
    if (onCosSource())
        for (std::size_t box = 0; box < cosBoxes_.size(); ++box)
            if (cosBoxes_[box])
                record_.configFlags = static_cast<std::uint16_t>(record_.configFlags | kCosBits[box]);
}

} // namespace doz::wizard
