/*
 * Backs the classic analog-output page. A fixed table maps the page entry's card list position to
 * that card's sub-type names, the card type code of each sub-type and whether it outputs a
 * current. The chosen sub-type picks the output-mode list, its label and the unit. Each text edit
 * stores the text as typed and, where checksWhileTyping lets it, updates the matching value.
 * entered resets everything only when startingOver says so. finish reparses every text, or keeps
 * the page on the first malformed one, and complete copies the values into the record.
 */
#include "viruveza/wizard/ao_config_model.h"

#include "viruveza/generators/card_tables.h"
#include "viruveza/wizard/dialog_numbers.h"
#include "viruveza/wizard/edit_rules.h"

#include <array>

namespace doz::wizard {

namespace {

namespace classic = generators::classic_card;

constexpr std::array<std::string_view, 2> kPolarities = {"uni-polar", "bipolar"};
constexpr std::array<std::string_view, 3> kCurrentRanges = {"0 ~ 20mA", "5 ~ 25mA", "4 ~ 20mA"};
// The defaults are positions in the lists above: polarity 1 is "bipolar" and current range 2 is "4
// ~ 20mA".
constexpr int kDefaultPolarity = 1;
constexpr int kDefaultCurrentRange = 2;
// An output channel text this long is refused while typing.
constexpr std::size_t kLongChannelText = 3;

// One name list per card; a name's position is also its index into AoCard::cardTypes and
// AoCard::current.
constexpr std::array<std::string_view, 3> kA120SubTypes = {"PCI-A120V", "PCI-A120A", "PCI-A125V"};
constexpr std::array<std::string_view, 2> kA130SubTypes = {"PCI-A130V", "PCI-A130A"};
constexpr std::array<std::string_view, 2> kM610SubTypes = {"PCI-M610DG", "PCI-M610HR"};
constexpr std::array<std::string_view, 1> kM620SubTypes = {"PCI-M620"};
constexpr std::array<std::string_view, 3> kM660SubTypes = {"PCI-M660DG", "PCI-M660HG", "PCI-M660HR"};

} // namespace

// One row per card with analog outputs, keyed by the card's position in the classic card list.
struct AoCard {
    int cardIndex; // in the classic card list
    std::span<const std::string_view> subTypes;
    // Three slots for every card; a card with fewer sub-types leaves its trailing slots at zero,
    // and setSubType only takes positions below the sub-type count.
    std::array<std::uint16_t, 3> cardTypes;
    // The sub-types that output a current, by position.
    std::array<bool, 3> current;
};

namespace {

// The A120 row gives its first and third sub-types the same A120V code. The M cards leave current
// empty-braced, so it is all false and they always use the polarity list.
constexpr std::array<AoCard, 5> kCards = {{
    {0, kA120SubTypes, {classic::A120V, classic::A120A, classic::A120V}, {false, true, false}},
    {1, kA130SubTypes, {classic::A130V, classic::A130A}, {false, true}},
    {21, kM610SubTypes, {classic::M610DG, classic::M610HR}, {}},
    {22, kM620SubTypes, {classic::M620}, {}},
    {26, kM660SubTypes, {classic::M660DG, classic::M660HG, classic::M660HR}, {}},
}};

} // namespace

// Linear search of kCards. nullptr for a card not in the table, which gives an empty sub-type
// list, a polarity list and NoCardChosen in complete.
const AoCard* AoConfigModel::card() const {
    for (const AoCard& row : kCards)
        if (row.cardIndex == entry_.cardIndex)
            return &row;
    return nullptr;
}

std::span<const std::string_view> AoConfigModel::subTypes() const {
    const AoCard* row = card();
    return row ? row->subTypes : std::span<const std::string_view>();
}

bool AoConfigModel::currentOutput() const {
    const AoCard* row = card();
    // subType_ indexes a three-slot array, so it relies on subType_ staying below 3, which
    // setSubType and entered keep.
    return row && row->current[static_cast<std::size_t>(subType_)];
}

std::span<const std::string_view> AoConfigModel::outputModes() const {
    if (currentOutput())
        return kCurrentRanges;
    return kPolarities;
}

std::string_view AoConfigModel::outputModeLabel() const {
    return currentOutput() ? "Current range :" : "Output polarity :";
}

std::string_view AoConfigModel::outputUnit() const {
    return currentOutput() ? "mA" : "V";
}

const std::string& AoConfigModel::text(Field field) const {
    return texts_[field];
}

void AoConfigModel::entered() {
    if (!startingOver())
        return; // Back and Next with the same card: the edits keep what they show
    // These resets match the member initialisers, so a fresh start and a never-used model show the
    // same page.
    cardIndex_ = 0;
    channel_ = 0;
    referenceVoltage_ = 10.0F;
    outputValue_ = 0.0;
    subType_ = 0;
    outputMode_ = kDefaultPolarity;
    texts_[CardIndex] = "0";
    texts_[Channel] = "0";
    texts_[ReferenceVoltage] = "10";
    texts_[OutputValue] = "0";
}

EditOutcome AoConfigModel::setSubType(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= subTypes().size())
        return {};
    subType_ = position;
    // The mode is reset because the old position may mean something else in the new list. For
    // example, current range 2 does not exist in the two-entry polarity list.
    outputMode_ = currentOutput() ? kDefaultCurrentRange : kDefaultPolarity;
    return {};
}

EditOutcome AoConfigModel::setOutputMode(int position) {
    // An out-of-range position is dropped silently and the previous mode stays.
    if (position >= 0 && static_cast<std::size_t>(position) < outputModes().size())
        outputMode_ = position;
    return {};
}

EditOutcome AoConfigModel::setCardIndex(std::string_view text) {
    texts_[CardIndex] = std::string(text);
    // The text is kept as typed; only takeCardIndex's result decides whether the outcome reports a
    // corrected value.
    return takeCardIndex(texts_[CardIndex], cardIndex_) ? EditOutcome::correctedValue() : EditOutcome{};
}

EditOutcome AoConfigModel::setChannel(std::string_view text) {
    // The baseline is the text of the stored value, not of what the edit showed. With channel_ 7,
    // typing "123" puts "7" back and reports a restore.
    const std::string previous = integerText(channel_);
    if (text.size() >= kLongChannelText) {
        texts_[Channel] = previous;
        return EditOutcome::restoredValue();
    }
    texts_[Channel] = std::string(text);
    // When the rule skips the check, or the text is not a whole integer, the value keeps its old
    // number and finish reparses the text later.
    if (checksWhileTyping(previous, text))
        if (std::optional<std::int64_t> value = wholeInteger(text))
            channel_ = static_cast<int>(*value);
    return {};
}

EditOutcome AoConfigModel::setReferenceVoltage(std::string_view text) {
    texts_[ReferenceVoltage] = std::string(text);
    if (checksWhileTyping(decimalText(referenceVoltage_), text))
        if (std::optional<double> value = wholeNumber(text))
            referenceVoltage_ = static_cast<float>(*value);
    return {};
}

EditOutcome AoConfigModel::setOutputValue(std::string_view text) {
    texts_[OutputValue] = std::string(text);
    if (checksWhileTyping(decimalText(outputValue_), text))
        if (std::optional<double> value = wholeNumber(text))
            outputValue_ = *value;
    return {};
}

std::optional<AoConfigModel::Malformed> AoConfigModel::malformed() const {
    // Integer fields are checked before decimal ones, so the card index prompt wins when several
    // texts are bad.
    for (Field field : {CardIndex, Channel})
        if (!wholeInteger(texts_[field]))
            return Malformed{field, kEnterInteger};
    for (Field field : {ReferenceVoltage, OutputValue})
        if (!wholeNumber(texts_[field]))
            return Malformed{field, kEnterNumber};
    return std::nullopt;
}

std::optional<std::string> AoConfigModel::finishProblem() const {
    if (std::optional<Malformed> problem = malformed())
        return std::string(problem->prompt);
    return std::nullopt;
}

FinishStep AoConfigModel::finish() {
    // A malformed number keeps the page with the field focused, so Finish never goes on with
    // a value the field no longer shows.
    if (std::optional<Malformed> problem = malformed())
        return FinishStep::stay(std::string(problem->prompt), problem->field);
    // Every text is a number: the values are those the edits show.
    cardIndex_ = clampedTo<int>(*wholeInteger(texts_[CardIndex]));
    channel_ = clampedTo<int>(*wholeInteger(texts_[Channel]));
    referenceVoltage_ = static_cast<float>(*wholeNumber(texts_[ReferenceVoltage]));
    outputValue_ = *wholeNumber(texts_[OutputValue]);
    return FinishStep::proceed();
}

// The record's sampleRate holds the output value and level holds the reference voltage. One
// channel is always written, and the file name is emptied.
void AoConfigModel::complete() {
    const AoCard* row = card();
    record_.cardType = row ? row->cardTypes[static_cast<std::size_t>(subType_)] : generators::NoCardChosen;
    record_.cardNumber = clampedTo<std::uint16_t>(cardIndex_);
    record_.channel = clampedTo<std::uint16_t>(channel_);
    record_.channelCount = 1;
    record_.outputMode = static_cast<std::uint16_t>(outputMode_);
    record_.sampleRate = outputValue_;
    record_.level = referenceVoltage_;
    record_.fileName[0] = '\0';
}

} // namespace doz::wizard
