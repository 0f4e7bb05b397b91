/*
 * Keeps the E400 analog output page's state: the card index, single- or multi-channel mode, eight
 * output values, and the channel table that the DA channel dialog edits. entered() resets
 * everything only when the page starts over. Each set method stores the typed text first, then
 * parses it, and its EditOutcome tells whether the shown text was replaced. Each output value
 * stays within the range outputRange gives for its table entry, both when typed and after the
 * dialog changes the table. finish() refuses while any text is malformed, and complete() writes
 * the values into the record and its output table.
 */
#include "viruveza/wizard/r4a_ao_model.h"

#include "viruveza/wizard/dialog_numbers.h"
#include "viruveza/wizard/e400_cards.h"
#include "viruveza/wizard/edit_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace doz::wizard {

namespace {

// Used when the shown text was replaced by an accepted value; focus names the edit to return to.
EditOutcome corrected(std::optional<FieldId> focus = std::nullopt) {
    EditOutcome outcome;
    outcome.corrected = true;
    outcome.focus = focus;
    return outcome;
}

// An optional leading "-", then only digits and points.
bool outputValueShape(std::string_view text) {
    // Only one leading minus is removed, so "--1" fails; an empty string and "-" pass.
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
}

} // namespace

std::string_view R4aAoModel::subTypeName() const {
    const std::optional<E400Card> card = e400Card(entry_.cardIndex);
    // An empty name when the entry's card index is not in the E400 list.
    return card ? card->displayName : std::string_view();
}

const std::string& R4aAoModel::text(FieldId field) const {
    // texts_ is indexed by FieldId, so Output0 + n is the text of output edit n.
    return texts_[static_cast<std::size_t>(field)];
}

void R4aAoModel::entered() {
    // When not starting over, the values entered on an earlier visit are kept.
    if (!startingOver())
        return;
    const std::optional<E400Card> card = e400Card(entry_.cardIndex);
    cardIndex_ = 0;
    channel_ = 0;
    // Without a card row the highest channel falls back to 1.
    maxChannel_ = card ? card->maxAoChannel : 1;
    // A new card also returns to single-channel mode: a multi-channel choice would otherwise
    // outlive the table it was made for and Finish would write no channel.
    multiChannel_ = false;
    channelPattern_ = 0;
    outputs_.fill(0.0);
    // Every entry is reset before enableOnly, so no earlier choice survives in the table.
    table_.fill(generators::InitialAoChannel);
    enableOnly(table_, 0);
    texts_[CardIndex] = "0";
    texts_[Channel] = "0";
    for (int edit = 0; edit < kOutputEdits; ++edit)
        texts_[static_cast<std::size_t>(Output0 + edit)] = "0.0";
}

EditOutcome R4aAoModel::setCardIndex(std::string_view text) {
    texts_[CardIndex] = std::string(text);
    // takeCardIndex reads the stored text into cardIndex_; a true result is reported as a
    // corrected value.
    return takeCardIndex(texts_[CardIndex], cardIndex_) ? EditOutcome::correctedValue() : EditOutcome{};
}

EditOutcome R4aAoModel::setMultiChannel(bool multi) {
    // A repeated choice of the same mode changes nothing, so the channel and table are not reset.
    if (multi == multiChannel_)
        return {};
    multiChannel_ = multi;
    channel_ = 0;
    texts_[Channel] = "0";
    enableOnly(table_, 0);
    return {};
}

EditOutcome R4aAoModel::setChannel(std::string_view text) {
    // In multi-channel mode the channel edit is disabled (see control), and its input is ignored.
    if (multiChannel_)
        return {};
    texts_[Channel] = std::string(text);
    // Text that is not yet a whole integer is kept as typed while channel_ stays unchanged;
    // malformed() points at it on Finish.
    if (!wholeInteger(text))
        return {};
    // The channel is bounded by maxChannel_, and the table then enables that channel alone.
    const bool corrected = takeBounded(texts_[Channel], channel_, maxChannel_);
    enableOnly(table_, channel_);
    return corrected ? EditOutcome::correctedValue() : EditOutcome{};
}

EditOutcome R4aAoModel::setOutputValue(int edit, std::string_view text) {
    if (edit < 0 || edit >= kOutputEdits)
        return {};
    const auto index = static_cast<std::size_t>(edit);
    std::string& shown = texts_[static_cast<std::size_t>(Output0 + edit)];
    shown = std::string(text);
    // An empty text or a lone minus is still being typed: it is stored, but the value stays
    // unchanged.
    if (text.empty() || text == "-")
        return {};
    const FieldId field = Output0 + edit;
    // Text with any other character is replaced by the last accepted value, and focus returns to
    // the edit.
    if (!outputValueShape(text)) {
        shown = outputValueText(outputs_[index]);
        return corrected(field);
    }
    const double value = std::atof(shown.c_str());
    const OutputRange range = outputRange(table_[index]);
    // A value below range.low is stored as range.low, one above range.high as range.high, and the
    // text is rewritten to match.
    if (value < range.low || value > range.high) {
        outputs_[index] = value < range.low ? range.low : range.high;
        shown = outputValueText(outputs_[index]);
        return corrected(field);
    }
    outputs_[index] = value;
    return {};
}

DaChannelModel R4aAoModel::channelSettings() const {
    // The dialog starts from the page's mode, operation and table; takeChannelSettings takes its
    // result back.
    return DaChannelModel(entry_.cardIndex, multiChannel_, entry_.operation, table_);
}

EditOutcome R4aAoModel::takeChannelSettings(const DaChannelModel& dialog) {
    table_ = dialog.table();
    channelPattern_ = dialog.channelPattern();
    bool clamped = false;
    // Only outputs that left their entry's new range get a new value and text; the outcome names
    // no field to focus.
    for (std::size_t edit = 0; edit < outputs_.size(); ++edit) {
        const OutputRange range = outputRange(table_[edit]);
        const double inRange = std::clamp(outputs_[edit], range.low, range.high);
        if (inRange != outputs_[edit]) {
            outputs_[edit] = inRange;
            texts_[Output0 + edit] = outputValueText(inRange);
            clamped = true;
        }
    }
    return clamped ? corrected() : EditOutcome{};
}

std::optional<FinishStep> R4aAoModel::malformed() const {
    // The card index and channel are checked before the outputs, so the first bad field in that
    // order gets focus.
    for (FieldId field : {CardIndex, Channel})
        if (!wholeInteger(text(field)))
            return FinishStep::stay(std::string(kEnterInteger), field);
    for (int edit = 0; edit < kOutputEdits; ++edit)
        if (!wholeNumber(text(Output0 + edit)))
            return FinishStep::stay(std::string(kEnterNumber), Output0 + edit);
    return std::nullopt;
}

std::optional<std::string> R4aAoModel::finishProblem() const {
    if (std::optional<FinishStep> step = malformed())
        return step->message;
    return std::nullopt;
}

FinishStep R4aAoModel::finish() {
    if (std::optional<FinishStep> step = malformed())
        return *step;
    return FinishStep::proceed();
}

void R4aAoModel::complete() {
    const std::optional<E400Card> card = e400Card(entry_.cardIndex);
    record_.cardType = card ? card->cardType : generators::NoCardChosen;
    // A multi-channel record has a count of 0 and takes the pattern from the dialog; a
    // single-channel record has pattern 0.
    record_.cardNumber = clampedTo<std::uint16_t>(cardIndex_);
    if (multiChannel_) {
        record_.channelCount = 0;
        record_.channelPattern = channelPattern_;
    } else {
        record_.channelCount = 1;
        record_.channel = clampedTo<std::uint16_t>(channel_);
        record_.channelPattern = 0;
    }
    // Output values go into the table's voltages before the table is stored, so the record holds
    // the values as entered.
    for (std::size_t edit = 0; edit < outputs_.size(); ++edit)
        table_[edit].voltage = outputs_[edit];
    storeAoTable(record_, table_);
}

ControlState R4aAoModel::control(FieldId field) const {
    if (field == Channel)
        return {!multiChannel_, true};
    // Output edits past maxChannel_ are disabled; with maxChannel_ 3, edits 0 to 3 are enabled and
    // 4 to 7 are not.
    if (field >= Output0 && field < Output0 + kOutputEdits)
        return {field - Output0 <= maxChannel_, true};
    // Any other field gets a default ControlState.
    return {};
}

} // namespace doz::wizard
