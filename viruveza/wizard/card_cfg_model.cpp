/*
 * Drives the classic card configuration page for continuous and single operations. On each
 * activation entered picks the card's row (falling back to the PCI-M610 row), measures free memory
 * once, resets values when starting over, and then rebuilds every control state: first from the
 * card row, then from the operation, then from the advanced values. List, radio and check-box
 * handlers change values and states directly. Text handlers store the typed text and either leave
 * it unchecked or correct it, and each returns an EditOutcome telling the view what was corrected,
 * restored or needs focus. finish reparses the texts and vets count, channel, file and memory, and
 * complete writes the record with one branch per card family.
 */
#include "viruveza/wizard/card_cfg_model.h"

#include "common/platform/fixed_text.h"
#include "viruveza/wizard/dialog_numbers.h"
#include "viruveza/wizard/edit_rules.h"

#include <algorithm>

namespace doz::wizard {

namespace {

using cardpages::AdvancedValues;

// Card index texts outside 0..31 become 31 while typing, and finish clamps them into this range.
constexpr std::int32_t kMaxCardIndex = 31;
// Texts longer than these limits are refused while typing: the edit gets back the text of the
// stored value.
constexpr std::size_t kMaxChannelText = 2;
constexpr std::size_t kMaxNumberText = 10;
constexpr std::size_t kMaxIterationText = 5;
// Top of the 16-bit iteration field.
constexpr std::int64_t kMaxIteration = 65535;
// Written as the D260's advanced interval by default and again on every card set-up.
constexpr std::uint32_t kD260Threshold = 0x40004000;
constexpr std::uint16_t kM650Transfer = 8192;
constexpr std::uint16_t kM650External = 256;
// Mask for the M650 trigger field. kM650Pre and kM650Middle are values inside it that lock the
// read count and sync.
constexpr std::uint16_t kM650TriggerBits = 0x70;
constexpr std::uint16_t kM650Pre = 0x30;
constexpr std::uint16_t kM650Middle = 0x40;
// Bit of the M660 advanced trigger that rules out sync.
constexpr std::uint16_t kM660Pre = 0x200;
constexpr std::uint16_t kM660ExternalClock = 8;
constexpr std::uint16_t kS720Pacer = 0;
constexpr std::uint16_t kS720PacerSelect = 0x80;
// complete derives the M650 sample rate as this divided by the scan interval; an interval of 96
// gives 24000000 / 96 = 250000.
constexpr std::uint32_t kM650TimeBase = 24000000;
constexpr std::uint32_t kS720Clock = 20000000;
constexpr std::uint32_t kM610ExternalRate = 100000;
// Bit of adv_.mode that makes M650 and M660 use their differential channel limit.
constexpr std::uint16_t kDifferential = 2;

constexpr const char* kRateChangedMessage = "Sampling rate had been modified with channel number.";
constexpr const char* kChannelModeMessage = "Channel Mode changed!! Channel number is invalid.";
constexpr const char* kMemoryQuestion =
    "The available system memory smaller than required, the data acquisition MIGHT be disturbed "
    "by system swapping.\n\t\t\t\t Do you continue ?";

// Only the M650 and D260 start with non-default advanced values.
AdvancedValues advancedDefaults(CfgCard card) {
    AdvancedValues values;
    if (card == CfgCard::M650)
        values.trigger = kM650Transfer;
    if (card == CfgCard::D260)
        values.interval = kD260Threshold;
    return values;
}

// Optionally names the field to focus, for handlers that run when the user leaves an edit.
EditOutcome corrected(std::optional<FieldId> focus = std::nullopt) {
    EditOutcome outcome;
    outcome.corrected = true;
    outcome.focus = focus;
    return outcome;
}

EditOutcome restored() {
    EditOutcome outcome;
    outcome.restored = true;
    return outcome;
}

} // namespace

CardCfgModel::CardCfgModel(PagePlatform platform) : platform_(std::move(platform)) {
    // complete writes 2 when sync is off, so the record starts in that state.
    record_.syncMode = 2;
}

const std::string& CardCfgModel::text(CfgField edit) const {
    return texts_[static_cast<std::size_t>(edit)];
}

ControlState CardCfgModel::control(FieldId field) const {
    // An unknown field gets a default ControlState instead of an out-of-range read.
    if (field < 0 || static_cast<std::size_t>(field) >= kCfgFieldCount)
        return {};
    return states_[static_cast<std::size_t>(field)];
}

// Activation --------------------------------------------------------------------------------

void CardCfgModel::entered() {
    row_ = cfgCardRow(entry_.cardIndex);
    if (!row_)
        row_ = cfgCardRow(cardpages::kPcim610);
    // Memory is measured once per model, not on each visit. Without a platform function it is 0,
    // so finish asks whenever bytesNeeded is above zero.
    if (!measured_) {
        availableMemory_ = platform_.availableMemory ? platform_.availableMemory() : 0;
        measured_ = true;
    }
    if (startingOver())
        startOver();
    // The order matters. States are cleared, the card sets its controls, the operation then
    // overrides some of them (Advanced in single mode, for example), and the advanced values run
    // last so their locks survive Back and Next.
    states_.fill(ControlState{});
    setUpCard();
    setUpOperation();
    applyAdvancedEffects();
}

void CardCfgModel::startOver() {
    cardIndex_ = 0;
    channel_ = 0;
    rate_ = 8000;
    readCount_ = 65536;
    // The iteration starts over too: a multiple-buffer run left it at 0.
    iteration_ = 1;
    doubleBuffer_ = 0;
    destination_ = 0;
    polarity_ = 0;
    subType_ = 0;
    dataFormat_ = 0;
    // Needs row_, which entered sets before calling startOver.
    adv_ = advancedDefaults(row_->card);
    scanMode_ = row_->scanByDefault;
    clock_ = row_->defaultClock;
    polarityChecked_ = false;
    destinationChecked_ = false;
    rangeSelected_ = false;
    bufferCount_ = 0;
    edit(CfgField::CardIndex) = "0";
    edit(CfgField::Rate) = "8000";
    edit(CfgField::Iteration) = "1";
}

void CardCfgModel::setUpCard() {
    sync_ = continuous();
    show(CfgField::Sync, true);
    enable(CfgField::Sync, continuous());

    // Keeps a sub-type position chosen for a card with more sub-types inside this card's list.
    subType_ = std::clamp(subType_, 0, static_cast<int>(row_->subTypes.size()) - 1);
    cardType_ = row_->subTypes[static_cast<std::size_t>(subType_)].cardType;
    const std::span<const CfgClock> clocks = cfgClocks(*row_, entry_.operation);
    // A clock code the current operation does not offer falls back to the first offered clock.
    if (std::none_of(clocks.begin(), clocks.end(), [this](const CfgClock& c) { return c.code == clock_; }))
        clock_ = clocks.front().code;
    // The D210 and D260 fix their channel value (32 and 16) on every set-up.
    if (is(CfgCard::D210))
        channel_ = 32;
    if (is(CfgCard::D260)) {
        channel_ = 16;
        adv_.interval = kD260Threshold;
    }
    recomputeMaxChannel();
    // The row's maximum is overridden by the chosen clock's non-zero maximum, then by the
    // sub-type's non-zero maximum, so the sub-type wins when both are set.
    maxRate_ = row_->maxRate;
    for (const CfgClock& clock : clocks)
        if (clock.code == clock_ && clock.maxRate != 0)
            maxRate_ = clock.maxRate;
    if (const std::uint32_t subTypeRate = row_->subTypes[static_cast<std::size_t>(subType_)].maxRate)
        maxRate_ = subTypeRate;

    enable(CfgField::Bipolar, row_->bipolar);
    enable(CfgField::Unipolar, row_->unipolar);
    // The checked flags are cleared only by startOver, so polarity and destination are reset once
    // per fresh start and kept across Back and Next.
    if (!polarityChecked_) {
        polarity_ = 0;
        polarityChecked_ = true;
    }
    if (!destinationChecked_) {
        destination_ = 0;
        destinationChecked_ = true;
    }
    doubleBuffer_ = 0;
    enable(CfgField::Advanced, row_->advancedPage.has_value());
    enable(CfgField::Channel, !is(CfgCard::D210) && !(is(CfgCard::S720) && !scanMode_));
    // Writing channel and count through the setters also resets the checked texts that
    // checksWhileTyping compares against.
    setChannel(channel_);
    setReadCount(readCount_);
    refillRanges();
    refreshRateEdit();
}

void CardCfgModel::setUpOperation() {
    // In single mode counts, clocks, buffering, scan mode and destination do not apply, so they
    // are disabled.
    const bool single = !continuous();
    enable(CfgField::ReadCount, !single);
    enable(CfgField::Clock, !single);
    enable(CfgField::DoubleBuffer, !single);
    enable(CfgField::ScanMode, !single);
    enable(CfgField::ToBuffer, !single && entry_.operation != kContinuousDo);
    enable(CfgField::ToFile, !single && entry_.operation != kContinuousDo);
    // Single mode overrides the row's Advanced state: only the M650 and M660 keep the sheet.
    if (single)
        enable(CfgField::Advanced, is(CfgCard::M650) || is(CfgCard::M660));
    if (is(CfgCard::D210) && entry_.operation == kContinuousDo)
        enable(CfgField::DoubleBuffer, false);
    // Digital output shows an iteration edit in place of the data-format list.
    const bool output = row_->digital && entry_.operation == kContinuousDo;
    show(CfgField::DataFormat, !output);
    show(CfgField::Iteration, output);
    enable(CfgField::DataFormat, !row_->digital);
    show(CfgField::BufferCount, false);
    enable(CfgField::BufferCount, false);
    dataFile_ = std::string(row_->dataFile);
    edit(CfgField::DataFile) = dataFile_;
    enable(CfgField::DataFile, destination_ == 1);
}

// What the card's advanced values rule out or lock, applied after every activation and after
// the sheet's OK, so Back and Next never lose it.
void CardCfgModel::applyAdvancedEffects() {
    recomputeMaxChannel();
    if (is(CfgCard::M610) && continuous())
        setSyncAllowed(adv_.mode == 0);
    if (is(CfgCard::M650)) {
        // Pre-trigger fixes the count at secondCount. Middle-trigger fixes it at secondCount +
        // count; for example 1000 and 500 give 1500.
        const std::uint16_t trigger = adv_.trigger & kM650TriggerBits;
        const bool locked = trigger == kM650Pre || trigger == kM650Middle;
        if (trigger == kM650Pre)
            setReadCount(adv_.secondCount);
        else if (trigger == kM650Middle)
            setReadCount(static_cast<std::uint32_t>(adv_.secondCount) + adv_.count);
        enable(CfgField::ReadCount, continuous() && !locked);
        // In single mode only a lock changes sync; an unlocked single page leaves sync as set-up
        // left it.
        if (continuous() || locked)
            setSyncAllowed(!locked);
    }
    if (is(CfgCard::M660) && continuous())
        setSyncAllowed((adv_.trigger & kM660Pre) == 0);
    if (is(CfgCard::S720) && continuous())
        setSyncAllowed(adv_.mode != 2 && adv_.mode != 4);
}

// Ruling sync out also clears it. Allowing it re-enables the check box only without double
// buffering, which keeps sync disabled, and never turns sync_ back on.
void CardCfgModel::setSyncAllowed(bool allowed) {
    if (!allowed) {
        sync_ = false;
        enable(CfgField::Sync, false);
    } else if (doubleBuffer_ == 0) {
        enable(CfgField::Sync, true);
    }
}

void CardCfgModel::recomputeMaxChannel() {
    // Single mode, differential scan (M650 and M660 only) and plain scan each have their own limit
    // from the card row.
    if (!scanMode_)
        maxChannel_ = row_->maxChannelSingle;
    else if ((adv_.mode & kDifferential) != 0 && (is(CfgCard::M650) || is(CfgCard::M660)))
        maxChannel_ = row_->maxChannelDifferential;
    else
        maxChannel_ = row_->maxChannel;
}

// Digital cards have no range list, so the range is 0. Otherwise the range comes from the current
// polarity's list.
void CardCfgModel::refillRanges() {
    const CfgRangeList list = cfgRangeList(cardType_);
    enable(CfgField::AdRange, !row_->digital);
    if (row_->digital) {
        adRange_ = 0;
        return;
    }
    const std::span<const std::uint16_t> codes = polarity_ == 0 ? list.bipolar : list.unipolar;
    // The polarity default is taken only before the first selection; later calls keep the user's
    // range if the list still holds it, and otherwise fall back to the list's first code.
    if (!rangeSelected_)
        adRange_ = polarity_ == 0 ? list.bipolarDefault : list.unipolarDefault;
    if (!codes.empty() && std::find(codes.begin(), codes.end(), adRange_) == codes.end())
        adRange_ = codes.front();
    rangeSelected_ = true;
}

void CardCfgModel::refreshRateEdit() {
    // The M650's rate edit holds its sample interval, so it stays enabled; other cards type a rate
    // only in continuous mode on their internal clock.
    enable(CfgField::Rate, is(CfgCard::M650) || (continuous() && clock_ == row_->internalClock));
}

// Labels and lists ---------------------------------------------------------------------------

std::string CardCfgModel::groupTitle() const {
    return std::string(row_->displayName);
}

std::string CardCfgModel::channelLabel() const {
    if (row_->digital)
        return entry_.operation == kContinuousDo ? "DO data width :" : "DI data width :";
    // In scan mode the value is the last channel scanned from 0, which complete turns into a
    // channel count of value + 1.
    return scanMode_ ? "Channel 0 to :" : "channel number :";
}

std::string CardCfgModel::rateLabel() const {
    return is(CfgCard::M650) ? "Sample interval :" : "Sampling rate :";
}

bool CardCfgModel::rateUnitShown() const {
    return !is(CfgCard::M650);
}

std::string CardCfgModel::countLabel() const {
    return row_->digital && entry_.operation == kContinuousDo ? "Write count :" : "Read count :";
}

std::string CardCfgModel::doubleBufferLabel() const {
    return is(CfgCard::D260) ? "Multiple Buffer mode" : "Double Buffer mode";
}

std::vector<std::string> CardCfgModel::subTypeNames() const {
    std::vector<std::string> names;
    for (const CfgSubType& subType : row_->subTypes)
        names.emplace_back(subType.name);
    return names;
}

std::vector<std::string> CardCfgModel::clockNames() const {
    std::vector<std::string> names;
    for (const CfgClock& clock : cfgClocks(*row_, entry_.operation))
        names.emplace_back(clock.name);
    return names;
}

// Returns 0 when the clock code is not among those offered.
int CardCfgModel::clockSelection() const {
    const std::span<const CfgClock> clocks = cfgClocks(*row_, entry_.operation);
    for (std::size_t i = 0; i < clocks.size(); ++i)
        if (clocks[i].code == clock_)
            return static_cast<int>(i);
    return 0;
}

std::vector<std::string> CardCfgModel::rangeNames() const {
    const CfgRangeList list = cfgRangeList(cardType_);
    std::vector<std::string> names;
    for (const std::uint16_t code : polarity_ == 0 ? list.bipolar : list.unipolar)
        names.emplace_back(rangeDisplayText(code));
    return names;
}

// Returns -1 when the range code is not in the current polarity's list.
int CardCfgModel::rangeSelection() const {
    const CfgRangeList list = cfgRangeList(cardType_);
    const std::span<const std::uint16_t> codes = polarity_ == 0 ? list.bipolar : list.unipolar;
    const auto found = std::find(codes.begin(), codes.end(), adRange_);
    return found == codes.end() ? -1 : static_cast<int>(found - codes.begin());
}

std::vector<std::string> CardCfgModel::dataFormatNames() {
    return {"Raw Data", "Engineering Unit"};
}

// complete writes bufferCount_ + 2, so list position 0 stands for "2" buffers.
std::vector<std::string> CardCfgModel::bufferCountNames() {
    return {"2", "3", "4", "5", "6", "7", "8"};
}

// Lists, radios and check boxes ---------------------------------------------------------------

EditOutcome CardCfgModel::selectSubType(int index) {
    // An out-of-range index is ignored. A sub-type without its own maximum keeps the current
    // maximum rate, and its rate is left unchecked.
    if (index < 0 || static_cast<std::size_t>(index) >= row_->subTypes.size())
        return {};
    subType_ = index;
    const CfgSubType& subType = row_->subTypes[static_cast<std::size_t>(index)];
    cardType_ = subType.cardType;
    refillRanges();
    if (subType.maxRate == 0)
        return {};
    maxRate_ = subType.maxRate;
    return checkRateAfterMaximumChange();
}

EditOutcome CardCfgModel::selectClock(int index) {
    const std::span<const CfgClock> clocks = cfgClocks(*row_, entry_.operation);
    if (index < 0 || static_cast<std::size_t>(index) >= clocks.size())
        return {};
    const CfgClock& clock = clocks[static_cast<std::size_t>(index)];
    clock_ = clock.code;
    // Choosing the S720 pacer also sets the advanced clock selection that complete writes.
    if (is(CfgCard::S720) && clock.code == kS720Pacer)
        adv_.clockSelect = kS720PacerSelect;
    refillRanges();
    refreshRateEdit();
    if (clock.maxRate == 0)
        return {};
    maxRate_ = clock.maxRate;
    // The 10 MHz and 20 MHz clocks run at their frequency.
    if (is(CfgCard::D260) && (clock.code == 4 || clock.code == 5 || clock.code == 7 || clock.code == 8)) {
        setRate(clock.maxRate);
        return {};
    }
    // A lower maximum is checked against the rate at once, as a sub-type change does.
    return checkRateAfterMaximumChange();
}

// When the rate no longer fits the new maximum, it is replaced and the rate edit gets focus.
EditOutcome CardCfgModel::checkRateAfterMaximumChange() {
    if (rateValid(rate_))
        return {};
    setRate(correctedRate());
    return corrected(fieldId(CfgField::Rate));
}

// The index points into the list of the current polarity, the same list rangeNames shows.
void CardCfgModel::selectRange(int index) {
    const CfgRangeList list = cfgRangeList(cardType_);
    const std::span<const std::uint16_t> codes = polarity_ == 0 ? list.bipolar : list.unipolar;
    if (index >= 0 && static_cast<std::size_t>(index) < codes.size())
        adRange_ = codes[static_cast<std::size_t>(index)];
}

void CardCfgModel::setBipolar() {
    polarity_ = 0;
    adRange_ = cfgRangeList(cardType_).bipolarDefault;
    refillRanges();
}

void CardCfgModel::setUnipolar() {
    // polarity_ takes the row's unipolar word rather than 1; complete ORs it into the M650 and
    // M660 flag words.
    polarity_ = row_->unipolarWord;
    adRange_ = cfgRangeList(cardType_).unipolarDefault;
    refillRanges();
}

void CardCfgModel::setScanMode(bool scan) {
    // Unchanged scan mode does nothing. A real change resets the channel to 0, because the channel
    // limit and the meaning of the channel value both change.
    if (scan == scanMode_)
        return;
    scanMode_ = scan;
    recomputeMaxChannel();
    setChannel(0);
    if (is(CfgCard::S720))
        enable(CfgField::Channel, scan);
}

void CardCfgModel::setDestination(int destination) {
    // Output operations cannot write to a file, so that choice is refused.
    if (destination == 1 && entry_.operation == kContinuousDo)
        return;
    destination_ = destination;
    enable(CfgField::DataFile, destination == 1);
    if (destination == 1) {
        dataFile_ = std::string(row_->dataFile);
        edit(CfgField::DataFile) = dataFile_;
    }
}

void CardCfgModel::setDoubleBuffer(bool on) {
    // Double buffering clears the iteration to 0. Turning it off re-enables sync and then lets
    // applyAdvancedEffects lock sync again where the advanced values rule it out.
    doubleBuffer_ = on ? 1 : 0;
    if (on) {
        enable(CfgField::Sync, false);
        iteration_ = 0;
        edit(CfgField::Iteration) = "0";
        if (is(CfgCard::D260)) {
            show(CfgField::BufferCount, true);
            enable(CfgField::BufferCount, true);
            show(CfgField::Sync, false);
            // With "Data to a file" out of reach the data goes to the user buffer, so the
            // record never names a destination the user cannot see.
            setDestination(0);
            enable(CfgField::ToFile, false);
        }
        return;
    }
    show(CfgField::Sync, true);
    enable(CfgField::Sync, true);
    show(CfgField::BufferCount, false);
    enable(CfgField::BufferCount, false);
    if (is(CfgCard::D260)) {
        enable(CfgField::ToFile, entry_.operation != kContinuousDo);
        enable(CfgField::DataFile, destination_ == 1);
    }
    applyAdvancedEffects();
}

void CardCfgModel::setSync(bool on) {
    // Sync and double buffering exclude each other: sync clears double buffering and disables its
    // check box.
    sync_ = on;
    if (on) {
        doubleBuffer_ = 0;
        enable(CfgField::DoubleBuffer, false);
    } else {
        enable(CfgField::DoubleBuffer, !(is(CfgCard::D210) && entry_.operation == kContinuousDo));
    }
}

// Edits ---------------------------------------------------------------------------------------

void CardCfgModel::setChannel(std::int32_t channel) {
    channel_ = channel;
    // checkedChannelText_ is the baseline that later typing is compared against in
    // checksWhileTyping.
    checkedChannelText_ = std::to_string(channel);
    edit(CfgField::Channel) = checkedChannelText_;
}

void CardCfgModel::setRate(std::uint32_t rate) {
    rate_ = rate;
    edit(CfgField::Rate) = std::to_string(rate);
    updateM650Interval();
}

void CardCfgModel::setReadCount(std::uint32_t count) {
    readCount_ = count;
    checkedReadCountText_ = std::to_string(count);
    edit(CfgField::ReadCount) = checkedReadCountText_;
}

void CardCfgModel::updateM650Interval() {
    // Rates below the minimum are still being typed and are left alone. In scan mode the interval
    // covers every channel: rate 100 with channel 3 gives 400, capped at 0xFFFFFFFF.
    if (!is(CfgCard::M650) || rate_ < row_->minimumRate)
        return;
    const std::uint64_t interval =
        scanMode_ ? std::uint64_t{rate_} * static_cast<std::uint64_t>(channel_ + 1) : rate_;
    adv_.interval = static_cast<std::uint32_t>(std::min<std::uint64_t>(interval, 0xFFFFFFFF));
}

EditOutcome CardCfgModel::cardIndexChanged(std::string_view text) {
    edit(CfgField::CardIndex) = std::string(text);
    // An empty text keeps the previous index. A negative or too-large number becomes 31, so "45"
    // shows "31".
    if (text.empty())
        return {};
    const std::int64_t value = leadingNumber(text);
    if (value >= 0 && value <= kMaxCardIndex) {
        cardIndex_ = static_cast<std::int32_t>(value);
        return {};
    }
    cardIndex_ = kMaxCardIndex;
    edit(CfgField::CardIndex) = std::to_string(kMaxCardIndex);
    return corrected();
}

// always is true when the user leaves the edit; then the text is checked whatever
// checksWhileTyping says, and a correction also focuses the edit.
EditOutcome CardCfgModel::checkChannel(std::string_view text, bool always) {
    const std::string previous = checkedChannelText_;
    if (text.size() > kMaxChannelText) {
        setChannel(channel_);
        return restored();
    }
    edit(CfgField::Channel) = std::string(text);
    const std::int64_t value = leadingNumber(text);
    // A text the rule leaves unchecked still holds the value; Finish checks it.
    if (!always && !checksWhileTyping(previous, text)) {
        channel_ = clampedTo<std::int32_t>(value);
        return {};
    }
    EditOutcome outcome;
    if (channelValid(value)) {
        channel_ = static_cast<std::int32_t>(value);
        checkedChannelText_ = std::to_string(channel_);
    } else {
        setChannel(correctedChannel(value));
        outcome = corrected(always ? std::optional<FieldId>(fieldId(CfgField::Channel)) : std::nullopt);
    }
    // The channel limits the rate on cards whose rate covers a whole scan. With maxRate 100000,
    // channel 3 and rate 30000, 30000 × 4 exceeds the maximum and the rate becomes 25000. The M650
    // is skipped because its edit holds an interval.
    if (!is(CfgCard::M650) && !rateValid(rate_)) {
        setRate(correctedRate());
        outcome.corrected = true;
        outcome.message = kRateChangedMessage;
        outcome.focus = fieldId(CfgField::Rate);
    }
    return outcome;
}

EditOutcome CardCfgModel::channelChanged(std::string_view text) {
    return checkChannel(text, false);
}

EditOutcome CardCfgModel::channelLeft(std::string_view text) {
    // Leaving an empty edit keeps it empty and sends focus back; the channel value is unchanged.
    if (text.empty()) {
        EditOutcome outcome = corrected(fieldId(CfgField::Channel));
        edit(CfgField::Channel).clear();
        return outcome;
    }
    EditOutcome outcome = checkChannel(text, true);
    // The M650 interval follows the channel count, so it is updated once the channel is settled.
    updateM650Interval();
    return outcome;
}

EditOutcome CardCfgModel::rateChanged(std::string_view text) {
    if (text.size() > kMaxNumberText) {
        edit(CfgField::Rate) = std::to_string(rate_);
        return restored();
    }
    edit(CfgField::Rate) = std::string(text);
    const std::int64_t value = leadingNumber(text);
    // A rate still being typed (0, or below the M650's shortest interval) is left alone.
    if (value == 0 || value < row_->minimumRate)
        return {};
    if (rateValid(value)) {
        rate_ = static_cast<std::uint32_t>(value);
        updateM650Interval();
        return {};
    }
    setRate(correctedRate());
    return corrected();
}

EditOutcome CardCfgModel::readCountChanged(std::string_view text) {
    const std::string previous = checkedReadCountText_;
    if (text.size() > kMaxNumberText) {
        setReadCount(readCount_);
        return restored();
    }
    edit(CfgField::ReadCount) = std::string(text);
    const std::int64_t value = leadingNumber(text);
    // An unchecked text still updates the value, saturated into range; finish checks it.
    if (!checksWhileTyping(previous, text)) {
        readCount_ = clampedTo<std::uint32_t>(value);
        return {};
    }
    if (readCountValid(value)) {
        setReadCount(static_cast<std::uint32_t>(value));
        return {};
    }
    setReadCount(correctedReadCount(value));
    return corrected();
}

EditOutcome CardCfgModel::readCountLeft(std::string_view text) {
    if (text.empty()) {
        edit(CfgField::ReadCount).clear();
        return corrected(fieldId(CfgField::ReadCount));
    }
    if (text.size() > kMaxNumberText) {
        setReadCount(readCount_);
        return restored();
    }
    std::int64_t value = leadingNumber(text);
    EditOutcome outcome;
    // The M650 takes only even counts: 1001 becomes 1002, reported as a restore so the view shows
    // the new count.
    if (is(CfgCard::M650) && value % 2 != 0) {
        ++value;
        outcome.restored = true; // the even count is shown
    }
    if (readCountValid(value)) {
        setReadCount(static_cast<std::uint32_t>(value));
        return outcome;
    }
    // A count over the limit, or not a multiple of 512 where the row asks for it, is replaced by
    // correctedReadCount and focused.
    setReadCount(correctedReadCount(value));
    return corrected(fieldId(CfgField::ReadCount));
}

EditOutcome CardCfgModel::iterationChanged(std::string_view text) {
    if (text.size() > kMaxIterationText) {
        edit(CfgField::Iteration) = std::to_string(iteration_);
        return restored();
    }
    edit(CfgField::Iteration) = std::string(text);
    // An empty iteration text keeps the old value; iterationLeft sends focus back.
    if (text.empty())
        return {};
    const std::int64_t value = leadingNumber(text);
    // The iteration goes into a 16-bit field: larger values stop at its top.
    if (value > kMaxIteration) {
        iteration_ = static_cast<std::int32_t>(kMaxIteration);
        edit(CfgField::Iteration) = std::to_string(kMaxIteration);
        return corrected();
    }
    iteration_ = static_cast<std::int32_t>(value);
    return {};
}

EditOutcome CardCfgModel::iterationLeft(std::string_view text) {
    if (!text.empty())
        return {};
    edit(CfgField::Iteration).clear();
    return corrected(fieldId(CfgField::Iteration));
}

void CardCfgModel::dataFileChanged(std::string_view text) {
    dataFile_ = std::string(text);
    edit(CfgField::DataFile) = dataFile_;
}

// Validity and corrections ---------------------------------------------------------------------

bool CardCfgModel::channelValid(std::int64_t channel) const {
    // In scan mode the S720 rejects channel 2, and the D260 takes only non-zero multiples of 8 up
    // to the limit (8, 16, 24, 32).
    if (channel < 0 || channel > maxChannel_)
        return false;
    if (scanMode_ && is(CfgCard::S720) && channel == 2)
        return false;
    if (scanMode_ && is(CfgCard::D260))
        return channel != 0 && channel % 8 == 0;
    return true;
}

std::int32_t CardCfgModel::correctedChannel(std::int64_t channel) const {
    // S720 2 becomes 3. D260 5 becomes 8, 12 becomes 16, and anything from 16 up becomes 32. Every
    // other invalid channel, negative ones included, becomes maxChannel_.
    if (scanMode_ && is(CfgCard::S720) && channel == 2)
        return 3;
    if (scanMode_ && is(CfgCard::D260))
        return channel < 8 ? 8 : channel <= 15 ? 16 : 32;
    return maxChannel_;
}

bool CardCfgModel::rateValid(std::int64_t rate) const {
    if (rate < row_->minimumRate || rate > maxRate_)
        return false;
    // For rate-per-scan cards the whole scan must fit: rate × (channel + 1) at most maxRate_.
    if (scanMode_ && row_->ratePerScan)
        return rate * (channel_ + 1) <= maxRate_;
    return true;
}

std::uint32_t CardCfgModel::correctedRate() const {
    // Integer division rounds down so the product stays within the maximum: 100000 / (3 + 1) =
    // 25000.
    if (scanMode_ && row_->ratePerScan)
        return maxRate_ / static_cast<std::uint32_t>(channel_ + 1);
    return maxRate_;
}

bool CardCfgModel::readCountValid(std::int64_t count) const {
    if (count < 0 || count > readCountLimit_)
        return false;
    return !row_->readCountBy512 || count % 512 == 0;
}

std::uint32_t CardCfgModel::correctedReadCount(std::int64_t count) const {
    if (!row_->readCountBy512)
        return readCountLimit_;
    // top is the largest multiple of 512 within the limit. With limit 65536, 70000 gives 65536 and
    // 1000 gives min(1024, 65536) = 1024.
    const std::int64_t top = readCountLimit_ / 512 * 512;
    if (count > readCountLimit_)
        return static_cast<std::uint32_t>(top);
    // Up to the next multiple of 512, but never past the limit.
    return static_cast<std::uint32_t>(std::min((count / 512 + 1) * 512, top));
}

std::uint64_t CardCfgModel::bytesNeeded() const {
    // A negative channel counts as 0. Digital cards treat the value as a width in bits (32 × 65536
    // / 8 = 262144 bytes). Analog samples take 2 bytes per channel: channel 3 with 65536 counts
    // needs 524288 bytes.
    const auto channel = static_cast<std::uint64_t>(std::max(channel_, 0));
    if (row_->digital)
        return channel / 8 * readCount_;
    return (channel + 1) * readCount_ * 2;
}

// Advanced device settings ---------------------------------------------------------------------

std::optional<cardpages::ClassicPage> CardCfgModel::advancedPage() const {
    // No sheet while the Advanced button is disabled, even if the row names one.
    if (!states_[static_cast<std::size_t>(CfgField::Advanced)].enabled)
        return std::nullopt;
    return row_->advancedPage;
}

cardpages::SheetWords CardCfgModel::sheetWords() const {
    return {static_cast<std::uint16_t>(entry_.cardIndex), clock_, entry_.operation};
}

EditOutcome CardCfgModel::takeAdvanced(const AdvancedValues& values) {
    adv_ = values;
    // The old limit is kept so a shrinking limit can be reported. The channel is left as it is;
    // the message and focus only ask the user to fix it, and finish corrects it.
    const std::int32_t previousMax = maxChannel_;
    applyAdvancedEffects();
    EditOutcome outcome;
    const bool m650 = is(CfgCard::M650) && channel_ >= 32;
    const bool m660 = is(CfgCard::M660) && channel_ > 7;
    if (maxChannel_ < previousMax && (m650 || m660)) {
        outcome.corrected = true;
        outcome.message = std::string(m650 ? "PCI-M650: " : "PCI-M660: ") + kChannelModeMessage;
        outcome.focus = fieldId(CfgField::Channel);
    }
    return outcome;
}

// Finish -----------------------------------------------------------------------------------------

FinishStep CardCfgModel::finish() {
    // An empty card index keeps the last value taken while typing.
    if (!text(CfgField::CardIndex).empty())
        cardIndex_ = std::clamp<std::int32_t>(
            clampedTo<std::int32_t>(leadingNumber(text(CfgField::CardIndex))), 0, kMaxCardIndex);
    const std::int64_t count = leadingNumber(text(CfgField::ReadCount));
    rate_ = clampedTo<std::uint32_t>(leadingNumber(text(CfgField::Rate)));
    // A bad read count is corrected and Finish stops on that edit; the channel check runs only
    // once the count is valid.
    if (!readCountValid(count)) {
        setReadCount(correctedReadCount(count));
        FinishStep step = FinishStep::stay(std::nullopt, fieldId(CfgField::ReadCount));
        step.beep = true;
        return step;
    }
    readCount_ = static_cast<std::uint32_t>(count);
    FinishStep step;
    const std::int64_t channel = leadingNumber(text(CfgField::Channel));
    if (channelValid(channel)) {
        channel_ = static_cast<std::int32_t>(channel);
    } else {
        // A bad channel is corrected with a beep and focus, but the step is not changed to stay
        // here.
        setChannel(correctedChannel(channel));
        step.beep = true;
        step.focus = fieldId(CfgField::Channel);
    }
    if (destination_ == 1 && dataFile_.empty()) {
        step.kind = FinishStep::Kind::Stay;
        step.message = std::string(kNoFileNameMessage);
        step.focus = fieldId(CfgField::DataFile);
        return step;
    }
    // The record holds 255 bytes of name: a longer one would name another file.
    if (destination_ == 1 && dataFile_.size() > kFileNameBytes) {
        step.kind = FinishStep::Kind::Stay;
        step.message = std::string(kFileNameTooLongMessage);
        step.focus = fieldId(CfgField::DataFile);
        return step;
    }
    // Insufficient memory only asks; it comes after the file checks, which return earlier.
    if (bytesNeeded() > availableMemory_) {
        step.kind = FinishStep::Kind::Ask;
        step.beep = true;
        step.question = kMemoryQuestion;
        step.focus = fieldId(CfgField::ReadCount);
    }
    return step;
}

void CardCfgModel::complete() {
    generators::DeviceSetup& r = record_;
    r.cardType = cardType_;
    r.cardNumber = static_cast<std::uint16_t>(cardIndex_);
    r.dataFormat = dataFormat_;
    // 1 means sync on and 2 means sync off, matching the constructor's starting value.
    r.syncMode = sync_ ? 1 : 2;
    r.adRange = adRange_;
    r.sampleRate = rate_;
    r.scanCount = readCount_;
    r.terminator = adv_.terminator;
    r.toFile = static_cast<std::uint16_t>(destination_);
    platform::copyTruncated(r.fileName, destination_ == 1 ? std::string_view(dataFile_) : std::string_view());
    const auto channel = static_cast<std::uint16_t>(channel_);
    // Single mode writes one channel at its number. Scan from 0 writes channel + 1 channels
    // starting at 0, so scan value 3 gives 4 channels; scan value 0 gives one channel.
    if (!scanMode_ || channel_ == 0) {
        r.channelCount = 1;
        r.channel = scanMode_ ? 0 : channel;
    } else {
        r.channelCount = static_cast<std::uint16_t>(channel + 1);
        r.channel = 0;
    }
    // Every card-specific word is cleared first, so the switch below sets only what its card uses
    // and earlier values never remain.
    r.trigSource = r.outputMode = r.modeFlags = r.funcFlags = r.clockSelect = 0;
    r.level = 0.0F;
    r.configFlags = r.trigFlags = r.mCount = r.reTrigCount = 0;
    r.scanInterval = r.sampleInterval = 0;
    r.portWidth = r.ctrlPolarity = r.reqPolarity = 0;
    r.trigMode = r.burstCount = r.postCount = r.trigPolarity = r.waitMode = 0;
    r.clockSource = clock_;
    r.doubleBuffer = doubleBuffer_;
    const auto iteration = static_cast<std::uint16_t>(std::clamp<std::int32_t>(iteration_, 0, 65535));

    switch (row_->card) {
    case CfgCard::D210:
        r.channelCount = 1;
        r.portWidth = channel;
        r.trigPolarity = adv_.trigger;
        r.reqPolarity = adv_.reqPolarity;
        r.waitMode = adv_.wait;
        // Double buffering writes no post count; otherwise the iteration, saturated to 16 bits,
        // goes there.
        r.postCount = doubleBuffer_ ? 0 : iteration;
        if (clock_ != 1)
            r.sampleRate = maxRate_;
        break;
    case CfgCard::D260:
        r.channelCount = 1;
        r.portWidth = channel;
        r.trigMode = adv_.clearFifo;
        r.dataFormat = adv_.disableInput;
        r.ctrlPolarity = adv_.reqPolarity;
        r.waitMode = adv_.wait;
        r.sampleInterval = adv_.interval;
        if (clock_ != 1)
            r.sampleRate = maxRate_;
        if (doubleBuffer_) {
            // The buffer count list starts at "2", so position bufferCount_ stands for
            // bufferCount_ + 2 buffers.
            r.burstCount = static_cast<std::uint16_t>(bufferCount_ + 2);
            r.postCount = 0;
        } else {
            r.postCount = iteration;
        }
        break;
    case CfgCard::M610:
        r.trigMode = adv_.mode;
        r.burstCount = adv_.count;
        if (clock_ == 2)
            r.sampleRate = kM610ExternalRate;
        break;
    case CfgCard::M620:
    case CfgCard::M630:
    case CfgCard::M640:
        if (clock_ != 1)
            r.sampleRate = maxRate_;
        break;
    case CfgCard::M650: {
        const bool external = clock_ == kM650External;
        r.clockSource = external ? kM650External : 0;
        // Bit 0x100 of the trigger word is taken from the clock choice and not from the sheet.
        r.trigFlags = static_cast<std::uint16_t>((adv_.trigger & ~0x100) | (external ? 0x100 : 0));
        r.configFlags = static_cast<std::uint16_t>(polarity_ | (adv_.mode & ~4));
        r.mCount = adv_.secondCount;
        r.reTrigCount = adv_.retrigger;
        // The interval only ever comes from a rate or a sheet bound of at least 96.
        r.scanInterval = std::max(adv_.interval, row_->minimumRate);
        r.postCount = adv_.count;
        r.sampleInterval = rate_;
        // Integer division of the time base by the interval, for example 24000000 / 96 = 250000;
        // the max above keeps the divisor at least the row's minimum rate.
        r.sampleRate = static_cast<double>(kM650TimeBase / r.scanInterval);
        break;
    }
    case CfgCard::M660:
        r.clockSource = clock_ == kM660ExternalClock ? kM660ExternalClock : 0;
        if (clock_ == kM660ExternalClock)
            r.sampleRate = maxRate_;
        // The M660 takes its polarity from polarity_ rather than from bit 0 of the sheet's mode.
        r.modeFlags = static_cast<std::uint16_t>(polarity_ | (adv_.mode & ~1));
        r.funcFlags = adv_.trigger;
        r.postCount = adv_.count;
        r.burstCount = adv_.secondCount;
        break;
    case CfgCard::S720:
        r.trigMode = adv_.mode;
        r.trigSource = adv_.source;
        r.trigPolarity = adv_.trigger;
        r.postCount = adv_.count;
        r.level = adv_.level;
        r.clockSelect = adv_.clockSelect;
        if (clock_ != 0)
            r.sampleRate = kS720Clock;
        break;
    }
}

} // namespace doz::wizard
