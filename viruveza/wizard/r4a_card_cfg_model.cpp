/*
 * Keeps the E400 card configuration page: card and channel, scan count, sample and scan intervals,
 * iteration, clock, conversion source, data format, destination, buffering and trigger settings.
 * entered() resets the values when the page starts over, then activate() applies the settings each
 * visit sets and the trigger lock. Each edit stores the typed text, then parses and clamps it, and
 * reports through EditOutcome whether the text was corrected or restored. For continuous analog
 * input, the scan interval is kept at least the sample interval times the number of enabled
 * channels. finish() checks text shape and then refusals, and complete() writes everything into
 * the DeviceSetup record.
 */
#include "viruveza/wizard/r4a_card_cfg_model.h"

#include "common/platform/fixed_text.h"
#include "viruveza/wizard/dialog_numbers.h"
#include "viruveza/wizard/e400_cards.h"
#include "viruveza/wizard/edit_rules.h"

#include <algorithm>
#include <limits>

namespace doz::wizard {

namespace {

using cardpages::E400TriggerValues;

constexpr std::uint16_t kContinuousAi = cardpages::kE400ContinuousAi;
constexpr std::uint16_t kContinuousAo = cardpages::kE400ContinuousAo;

constexpr std::uint32_t kDefaultScanCount = 1000;
constexpr std::uint32_t kAoDefaultInterval = 40;
constexpr std::uint32_t kScanCountLimit = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kIntervalLimit = std::numeric_limits<std::uint32_t>::max();
// 65535, the largest value a uint16 holds.
constexpr std::int64_t kIterationLimit = std::numeric_limits<std::uint16_t>::max();
// An edit longer than this is not parsed; its text returns to the last accepted value.
constexpr std::size_t kMaxNumberText = 10;
// complete() divides this by the scan interval for the sample rate; a scan interval of 40 gives
// 1000000.
constexpr double kTimeBase = 40000000.0;
// The first card of the list whose channels are scanned one after another.
constexpr int kFirstScanningCard = 4;

// trigFlags masked with 0x18 gives the mode; modes 0x10 and 0x18 fix the scan count from the
// advanced values.
constexpr std::uint16_t kTriggerModeBits = 0x18;
constexpr std::uint16_t kPreTrigger = 0x10;
constexpr std::uint16_t kMiddleTrigger = 0x18;

constexpr std::string_view kScanIntervalMessage = "Scan_interval has to be >= Sampling_interval*channelCount";
constexpr std::string_view kNoChannelMessage =
    "No channel is enabled. Enable at least one channel in \"Channels Setting...\".";

constexpr std::array<std::string_view, 3> kClockNames = {"Internal time base", "External time base", "SSI"};
constexpr std::array<std::string_view, 2> kDataFormatNames = {"Raw Data", "Engineering Unit"};

// The "Conversion Source :" entries; the code of an entry is its position times the step.
struct SourceList {
    std::array<std::string_view, 4> names;
    int count;
    std::uint16_t step;
};
// For example, AFI1 in the separate-group input list is position 3, code 3 × 4 = 12; output lists
// step by 1, so their code is the position.
constexpr SourceList kAiSeparateGroupSources{{"Timer Pacer", "AFI0", "SSI", "AFI1"}, 4, 4};
constexpr SourceList kAiSources{{"Timer Pacer", "AFI0", "SSI"}, 3, 4};
constexpr SourceList kAoSeparateGroupSources{{"Timer Pacer", "AFI0", "SSI"}, 3, 1};
constexpr SourceList kAoSources{{"Timer Pacer", "AFI1", "SSI"}, 3, 1};
// SSI is position 2 in all four lists, which ssiChosen relies on.
constexpr int kSsiPosition = 2;

const SourceList& sourceList(bool ao, bool separateGroupCard) {
    if (ao)
        return separateGroupCard ? kAoSeparateGroupSources : kAoSources;
    return separateGroupCard ? kAiSeparateGroupSources : kAiSources;
}

// A number edit's text read in 64 bits and clamped into 32; `clamped` tells whether it had to be.
std::uint32_t intervalOf(std::string_view text, bool& clamped) {
    const std::int64_t value = leadingNumber(text);
    const auto narrowed = clampedTo<std::uint32_t>(value);
    // clamped is true whenever clampedTo changed the value read.
    clamped = narrowed != value;
    return narrowed;
}

E400Card cardRow(int cardIndex) {
    // An index outside the list falls back to the row of card 0.
    return e400Card(cardIndex).value_or(*e400Card(0));
}

} // namespace

std::string_view R4aCardCfgModel::cardName() const {
    return cardRow(entry_.cardIndex).displayName;
}

const std::string& R4aCardCfgModel::text(FieldId field) const {
    return texts_[static_cast<std::size_t>(field)];
}

bool R4aCardCfgModel::aoOperation() const {
    return entry_.operation == kContinuousAo;
}

bool R4aCardCfgModel::continuous() const {
    return entry_.operation == kContinuousAi || entry_.operation == kContinuousAo;
}

bool R4aCardCfgModel::simultaneous() const {
    return entry_.cardIndex < kFirstScanningCard;
}

bool R4aCardCfgModel::separateGroupCard() const {
    return entry_.cardIndex == kDaqE460 || entry_.cardIndex == kDaqE465;
}

std::string_view R4aCardCfgModel::syncCaption() const {
    // For analog output the sync check box is captioned "Definite".
    return aoOperation() ? "Definite" : "Sync Mode";
}

std::span<const std::string_view> R4aCardCfgModel::clockNames() {
    return kClockNames;
}

std::span<const std::string_view> R4aCardCfgModel::dataFormatNames() {
    return kDataFormatNames;
}

std::vector<std::string_view> R4aCardCfgModel::conversionSourceNames() const {
    const SourceList& list = sourceList(aoOperation(), separateGroupCard());
    // Only the first count names are offered: three of the lists fill just three of their four
    // slots.
    return {list.names.begin(), list.names.begin() + list.count};
}

int R4aCardCfgModel::conversionSourceSelection() const {
    // The code divided by the step is the position; code 8 with step 4 gives 2, which is SSI.
    return conversionSource() / sourceList(aoOperation(), separateGroupCard()).step;
}

std::uint16_t R4aCardCfgModel::sourceBits() const {
    return aoOperation() ? cardpages::kAoConversionSourceBits : cardpages::kAiConversionSourceBits;
}

bool R4aCardCfgModel::ssiChosen() const {
    return conversionSourceSelection() == kSsiPosition;
}

// Activation ------------------------------------------------------------------------------

void R4aCardCfgModel::entered() {
    // The reset runs first so that activate() then works on fresh values.
    if (startingOver())
        startOver();
    activate();
}

void R4aCardCfgModel::startOver() {
    const E400Card card = cardRow(entry_.cardIndex);
    // Output starts at a fixed interval, input at the card's own default; both intervals begin
    // equal.
    const std::uint32_t interval = aoOperation() ? kAoDefaultInterval : card.defaultAiInterval;
    cardIndex_ = 0;
    channel_ = 0;
    maxChannel_ = aoOperation() ? card.maxAoChannel : card.maxAiChannel;
    multiChannel_ = false;
    scanCount_ = kDefaultScanCount;
    sampleInterval_ = interval;
    scanInterval_ = interval;
    iteration_ = 1;
    timeBase_ = 0;
    dataFormat_ = 0;
    destination_ = 0;
    // Clearing the advanced values also clears the scan-count lock when activate() applies it.
    advanced_ = E400TriggerValues{};
    channelPattern_ = 0;
    aiTable_.fill(generators::InitialAiChannel);
    aoTable_.fill(generators::InitialAoChannel);
    enableOnly(0);
    texts_[CardIndex] = "0";
    texts_[Channel] = "0";
    texts_[ScanCount] = integerText(scanCount_);
    texts_[SampleInterval] = integerText(sampleInterval_);
    texts_[ScanInterval] = integerText(scanInterval_);
    texts_[Iteration] = "1";
}

// What every activation sets again, whether or not the page started over.
void R4aCardCfgModel::activate() {
    // The data file name returns to the card's default on every visit, so a name typed earlier is
    // dropped.
    dataFile_ = std::string(cardRow(entry_.cardIndex).defaultDataFile);
    texts_[DataFile] = dataFile_;
    sync_ = true;
    syncEnabled_ = true;
    doubleBuffer_ = 0;
    doubleBufferEnabled_ = true;
    // Auto reset starts on except for output on a separate-group card, where control() also
    // disables it.
    autoReset_ = !(aoOperation() && separateGroupCard());
    // Applied last because it may turn off the sync that the lines above just turned on.
    applyTriggerLock();
}

void R4aCardCfgModel::applyTriggerLock() {
    // For example, trigFlags 0x1A gives mode 0x18, so with mCount 100 and postCount 50 the scan
    // count becomes 150.
    const std::uint16_t mode = advanced_.trigFlags & kTriggerModeBits;
    const bool locking = entry_.operation == kContinuousAi && (mode == kPreTrigger || mode == kMiddleTrigger);
    if (!locking) {
        scanCountLocked_ = false;
        // Sync is enabled again only when double buffering is off, since double buffering disables
        // it too.
        if (doubleBuffer_ == 0)
            syncEnabled_ = true;
        return;
    }
    scanCount_ = advanced_.mCount;
    if (mode == kMiddleTrigger)
        scanCount_ += advanced_.postCount;
    texts_[ScanCount] = integerText(scanCount_);
    scanCountLocked_ = true;
    syncEnabled_ = false;
}

void R4aCardCfgModel::enableOnly(int channel) {
    // Only the table of the current operation is changed.
    if (aoOperation())
        wizard::enableOnly(aoTable_, channel);
    else
        wizard::enableOnly(aiTable_, channel);
}

// Edits -----------------------------------------------------------------------------------

EditOutcome R4aCardCfgModel::setCardIndex(std::string_view text) {
    texts_[CardIndex] = std::string(text);
    return takeCardIndex(texts_[CardIndex], cardIndex_) ? EditOutcome::correctedValue() : EditOutcome{};
}

EditOutcome R4aCardCfgModel::setMultiChannel(bool multi) {
    if (multi == multiChannel_)
        return {};
    multiChannel_ = multi;
    channel_ = 0;
    texts_[Channel] = "0";
    // A pattern chosen for another selection would describe channels no longer chosen.
    channelPattern_ = 0;
    enableOnly(0);
    return {};
}

EditOutcome R4aCardCfgModel::setChannel(std::string_view text) {
    if (multiChannel_)
        return {};
    texts_[Channel] = std::string(text);
    if (!wholeInteger(text))
        return {};
    const bool corrected = takeBounded(texts_[Channel], channel_, maxChannel_);
    enableOnly(channel_);
    return corrected ? EditOutcome::correctedValue() : EditOutcome{};
}

EditOutcome R4aCardCfgModel::setScanCount(std::string_view text) {
    // More than ten characters restores the last accepted count instead of parsing.
    if (text.size() > kMaxNumberText) {
        texts_[ScanCount] = integerText(scanCount_);
        return EditOutcome::restoredValue();
    }
    texts_[ScanCount] = std::string(text);
    const std::int64_t count = leadingNumber(text);
    // "-5" becomes 0 and "5000000000" becomes 4294967295, and each text is rewritten.
    if (count > static_cast<std::int64_t>(kScanCountLimit) || count < 0) {
        scanCount_ = count < 0 ? 0 : kScanCountLimit;
        texts_[ScanCount] = integerText(scanCount_);
        return EditOutcome::correctedValue();
    }
    scanCount_ = static_cast<std::uint32_t>(count);
    return {};
}

EditOutcome R4aCardCfgModel::setSampleInterval(std::string_view text) {
    if (text.size() > kMaxNumberText) {
        texts_[SampleInterval] = integerText(sampleInterval_);
        return EditOutcome::restoredValue();
    }
    texts_[SampleInterval] = std::string(text);
    bool clamped = false;
    sampleInterval_ = intervalOf(text, clamped);
    if (clamped)
        texts_[SampleInterval] = integerText(sampleInterval_);
    // Only continuous analog input raises the scan interval to cover the sample interval.
    const bool raised = entry_.operation == kContinuousAi && raiseScanInterval();
    return clamped || raised ? EditOutcome::correctedValue() : EditOutcome{};
}

EditOutcome R4aCardCfgModel::setScanInterval(std::string_view text) {
    if (text.size() > kMaxNumberText) {
        texts_[ScanInterval] = integerText(scanInterval_);
        return EditOutcome::restoredValue();
    }
    texts_[ScanInterval] = std::string(text);
    bool clamped = false;
    scanInterval_ = intervalOf(text, clamped);
    if (clamped)
        texts_[ScanInterval] = integerText(scanInterval_);
    // A simultaneous card converts a whole scan at once, and an output updates every channel
    // at once: there the sample interval is the scan interval.
    if ((entry_.operation == kContinuousAi && simultaneous()) || aoOperation()) {
        // The text is copied as well, so both edits show the same value.
        sampleInterval_ = scanInterval_;
        texts_[SampleInterval] = texts_[ScanInterval];
    }
    return clamped ? EditOutcome::correctedValue() : EditOutcome{};
}

EditOutcome R4aCardCfgModel::setIteration(std::string_view text) {
    texts_[Iteration] = std::string(text);
    // A negative number is kept as 0, with the text left as typed.
    const std::int64_t iteration = leadingNumber(text);
    // The record keeps the iteration in 16 bits.
    if (iteration > kIterationLimit) {
        // For example, 70000 becomes 65535 and the text is rewritten.
        iteration_ = static_cast<std::int32_t>(kIterationLimit);
        texts_[Iteration] = integerText(iteration_);
        return EditOutcome::correctedValue();
    }
    iteration_ = static_cast<std::int32_t>(std::max<std::int64_t>(iteration, 0));
    return {};
}

std::uint64_t R4aCardCfgModel::scanChannels() const {
    // One for single channel, for operations other than continuous input, and for simultaneous
    // cards; otherwise the enabled entries among the card's shown channels.
    if (!multiChannel_ || entry_.operation != kContinuousAi || simultaneous())
        return 1;
    const auto shown = static_cast<std::size_t>(adShownChannels(entry_.cardIndex));
    return static_cast<std::uint64_t>(std::count_if(aiTable_.begin(), aiTable_.begin() + shown,
                                                    [](const auto& entry) { return entry.enabled != 0; }));
}

bool R4aCardCfgModel::raiseScanInterval() {
    // The product is taken in 64 bits; with 3 channels and a sample interval of 100, a scan
    // interval of 200 is raised to 300, capped at the 32-bit limit.
    const std::uint64_t needed = scanChannels() * sampleInterval_;
    if (scanInterval_ >= needed)
        return false;
    scanInterval_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(needed, kIntervalLimit));
    texts_[ScanInterval] = integerText(scanInterval_);
    return true;
}

// Lists and check boxes --------------------------------------------------------------------

void R4aCardCfgModel::selectClock(int position) {
    // A position outside the list is clamped to its nearest end.
    timeBase_ = static_cast<std::uint16_t>(std::clamp(position, 0, static_cast<int>(kClockNames.size()) - 1));
}

void R4aCardCfgModel::selectConversionSource(int position) {
    const SourceList& list = sourceList(aoOperation(), separateGroupCard());
    // For example, position 5 in a three-entry output list is clamped to 2, giving code 2.
    const auto code = static_cast<std::uint16_t>(std::clamp(position, 0, list.count - 1) * list.step);
    // Only the source bits: the sheet keeps the delay counter sources in the same word.
    advanced_.conversionWord = static_cast<std::uint16_t>((advanced_.conversionWord & ~sourceBits()) | code);
}

void R4aCardCfgModel::selectDataFormat(int position) {
    dataFormat_ =
        static_cast<std::uint16_t>(std::clamp(position, 0, static_cast<int>(kDataFormatNames.size()) - 1));
}

void R4aCardCfgModel::setDestination(int destination) {
    // Writing to a file is possible only for continuous analog input; any other request chooses
    // the buffer.
    destination_ = destination == 1 && entry_.operation == kContinuousAi ? 1 : 0;
    if (destination_ == 1) {
        // Choosing the file reloads the card's default name over any typed one.
        dataFile_ = std::string(cardRow(entry_.cardIndex).defaultDataFile);
        texts_[DataFile] = dataFile_;
    }
}

void R4aCardCfgModel::setDataFile(std::string_view text) {
    dataFile_ = std::string(text);
    texts_[DataFile] = dataFile_;
}

EditOutcome R4aCardCfgModel::setDoubleBuffer(bool on) {
    doubleBuffer_ = on ? 1 : 0;
    // Turning it off brings sync back unless the trigger lock holds the scan count.
    if (!on) {
        syncEnabled_ = !scanCountLocked_;
        return {};
    }
    syncEnabled_ = false;
    // Output with double buffering runs a single iteration, so both value and text return to 1.
    if (aoOperation()) {
        iteration_ = 1;
        texts_[Iteration] = "1";
    }
    return {};
}

void R4aCardCfgModel::setSync(bool on) {
    sync_ = on;
    // Sync and double buffering exclude each other: sync on clears and disables double buffering.
    doubleBufferEnabled_ = !on;
    if (on)
        doubleBuffer_ = 0;
}

void R4aCardCfgModel::setAutoReset(bool on) {
    autoReset_ = on;
}

// Dialogs ---------------------------------------------------------------------------------

AdChannelModel R4aCardCfgModel::adChannelSettings() const {
    return AdChannelModel(entry_.cardIndex, multiChannel_, aiTable_);
}

EditOutcome R4aCardCfgModel::takeAdChannelSettings(const AdChannelModel& dialog) {
    aiTable_ = dialog.table();
    channelPattern_ = dialog.channelPattern();
    // New channel choices can raise the scan interval for continuous input; output tables need no
    // such check.
    const bool raised = entry_.operation == kContinuousAi && raiseScanInterval();
    return raised ? EditOutcome::correctedValue() : EditOutcome{};
}

DaChannelModel R4aCardCfgModel::daChannelSettings() const {
    return DaChannelModel(entry_.cardIndex, multiChannel_, entry_.operation, aoTable_);
}

void R4aCardCfgModel::takeDaChannelSettings(const DaChannelModel& dialog) {
    aoTable_ = dialog.table();
    channelPattern_ = dialog.channelPattern();
}

cardpages::SheetWords R4aCardCfgModel::sheetWords() const {
    constexpr std::uint16_t kE400Line = 0x100;
    constexpr std::uint16_t kDoubleBufferFlag = 0x100;
    // The second word adds 0x100 to the conversion source when double buffering is on; the third
    // adds 0x100 to the operation code.
    return {static_cast<std::uint16_t>(entry_.cardIndex),
            static_cast<std::uint16_t>(conversionSource() | (doubleBuffer_ != 0 ? kDoubleBufferFlag : 0)),
            static_cast<std::uint16_t>(kE400Line | entry_.operation)};
}

void R4aCardCfgModel::takeAdvanced(const E400TriggerValues& values) {
    advanced_ = values;
    // New trigger values may lock or unlock the scan count at once.
    applyTriggerLock();
}

// Finish ------------------------------------------------------------------------------------

std::optional<FinishStep> R4aCardCfgModel::malformed() const {
    // Only fields that are enabled and visible are checked, so a disabled edit's text cannot block
    // Finish.
    for (FieldId field : {CardIndex, Channel, ScanCount, SampleInterval, ScanInterval, Iteration}) {
        const ControlState state = control(field);
        if (state.enabled && state.visible && !wholeInteger(text(field)))
            return FinishStep::stay(std::string(kEnterInteger), field);
    }
    return std::nullopt;
}

std::optional<FinishStep> R4aCardCfgModel::refusal() const {
    if (continuous()) {
        // A zero interval names no rate: the sample rate would divide by it.
        for (FieldId field : {ScanInterval, SampleInterval}) {
            // A zero in an enabled interval edit only beeps and keeps focus there, with no
            // message.
            if (control(field).enabled && leadingNumber(text(field)) == 0) {
                FinishStep step = FinishStep::stay(std::nullopt, field);
                step.beep = true;
                return step;
            }
        }
    }
    // Checked again here because the channel table may have changed since the last raise.
    if (entry_.operation == kContinuousAi && scanInterval_ < scanChannels() * sampleInterval_)
        return FinishStep::stay(std::string(kScanIntervalMessage), ScanInterval);
    if (multiChannel_) {
        // Output counts channels 0 to maxChannel_; input counts the card's shown channels.
        const bool anyEnabled =
            aoOperation()
                ? std::any_of(aoTable_.begin(), aoTable_.begin() + maxChannel_ + 1,
                              [](const auto& entry) { return entry.enabled != 0; })
                : std::any_of(aiTable_.begin(), aiTable_.begin() + adShownChannels(entry_.cardIndex),
                              [](const auto& entry) { return entry.enabled != 0; });
        if (!anyEnabled)
            return FinishStep::stay(std::string(kNoChannelMessage), ChannelsSetting);
    }
    // A file destination needs a name that fits in kFileNameBytes.
    if (destination_ == 1 && dataFile_.empty())
        return FinishStep::stay(std::string(kNoFileNameMessage), DataFile);
    if (destination_ == 1 && dataFile_.size() > kFileNameBytes)
        return FinishStep::stay(std::string(kFileNameTooLongMessage), DataFile);
    return std::nullopt;
}

std::optional<std::string> R4aCardCfgModel::finishProblem() const {
    // Shape problems are reported before refusals, the same order finish() uses.
    std::optional<FinishStep> step = malformed();
    if (!step)
        step = refusal();
    return step ? step->message : std::nullopt;
}

FinishStep R4aCardCfgModel::finish() {
    if (std::optional<FinishStep> step = malformed())
        return *step;
    if (std::optional<FinishStep> step = refusal())
        return *step;
    return FinishStep::proceed();
}

void R4aCardCfgModel::complete() {
    generators::DeviceSetup& r = record_;
    r.cardType = cardRow(entry_.cardIndex).cardType;
    r.cardNumber = clampedTo<std::uint16_t>(cardIndex_);
    r.dataFormat = dataFormat_;
    // 1 means sync on; any other state writes 2.
    r.syncMode = sync_ ? 1 : 2;
    if (multiChannel_) {
        r.channelCount = 0;
        r.channelPattern = channelPattern_;
    } else {
        r.channelCount = 1;
        r.channel = clampedTo<std::uint16_t>(channel_);
        r.channelPattern = 0;
    }
    r.scanCount = scanCount_;
    r.configFlags = 0;
    r.clockSource = timeBase_;
    // The analog input writer names the conversion source alone; the output writers read the
    // delay counter sources of the same word.
    r.trigSource = aoOperation() ? advanced_.conversionWord : conversionSource();
    r.trigFlags = advanced_.trigFlags;
    r.trigPolarity = advanced_.trigPolarity;
    r.level = advanced_.level;
    r.levelLow = advanced_.levelLow;
    r.mCount = advanced_.mCount;
    r.reTrigCount = advanced_.reTrigCount;
    r.postCount = advanced_.postCount;
    r.scanInterval = scanInterval_;
    r.sampleInterval = sampleInterval_;
    r.trigMode = 0;
    r.burstCount = 0;
    r.outputMode = autoReset_ ? 1 : 0;
    r.toFile = static_cast<std::uint16_t>(destination_);
    // A zero interval writes a rate of 0 rather than dividing; the refusal blocks zero only for
    // continuous operations.
    r.sampleRate = scanInterval_ == 0 ? 0.0 : kTimeBase / scanInterval_;
    r.doubleBuffer = doubleBuffer_;
    // The file name is written only for a file destination, otherwise as empty.
    platform::copyTruncated(r.fileName, destination_ == 1 ? std::string_view(dataFile_) : std::string_view());
    // Both tables are stored whatever the operation.
    storeAiTable(r, aiTable_);
    storeAoTable(r, aoTable_);
    if (aoOperation()) {
        r.terminator = advanced_.stopMode;
        // Output with double buffering forces sync mode 2; without it, the burst count carries the
        // iteration.
        if (doubleBuffer_ != 0)
            r.syncMode = 2;
        else
            r.burstCount = clampedTo<std::uint16_t>(iteration_);
    }
}

ControlState R4aCardCfgModel::control(FieldId field) const {
    const bool cont = continuous();
    const bool ai = entry_.operation == kContinuousAi;
    const bool ao = aoOperation();
    // Only conversion code 0, the timer pacer, counts as the internal clock that enables the
    // interval edits.
    const bool internalClock = conversionSource() == 0;
    switch (field) {
    case Channel:
        return {!multiChannel_, true};
    case ScanCount:
        return {cont && !scanCountLocked_, true};
    case SampleInterval:
        return {ai && internalClock, true};
    case ScanInterval:
    case Clock:
        return {cont && internalClock, true};
    case Iteration:
        // The iteration edit is shown and enabled only for output.
        return {ao, ao};
    case ConversionSource:
        return {cont, true};
    case ToBuffer:
    case ToFile:
        return {ai, true};
    case DataFile:
        return {ai && destination_ == 1, true};
    case DoubleBuffer:
        return {cont && doubleBufferEnabled_, true};
    case Sync:
        return {cont && syncEnabled_, true};
    case AutoReset:
        return {cont && !(ao && separateGroupCard()), true};
    case Advanced:
        // Advanced trigger settings are unavailable while SSI is the conversion source.
        return {cont && !ssiChosen(), true};
    default:
        return {};
    }
}

} // namespace doz::wizard
