/*
 * Holds an editable copy of the card's AI channel table and turns it into the texts and list
 * positions the channel dialog shows. listing_, built over the table, the shown channel count and
 * the multi-channel flag, tracks the current channel. Editing needs a current channel, and the
 * enable and apply-to-all controls also need multi-channel mode. Setters write through
 * editedEntry(), which yields null while their control is disabled, and changed() then copies the
 * current entry over every shown channel while apply-to-all is on. aiTableOf and storeAiTable move
 * whole tables between the record and the copy.
 */
#include "viruveza/wizard/ad_channel_model.h"

#include "viruveza/wizard/e400_cards.h"
#include "viruveza/wizard/edit_rules.h"

#include <algorithm>
#include <cstdio>

namespace doz::wizard {

namespace {

// Index = E400 card list position.
constexpr std::array<int, kE400CardCount> kShownChannels = {4, 4, 4, 4, 64, 64, 64, 96, 16, 16, 8, 4};
// Channel count used for a card position outside kShownChannels.
constexpr int kFewestChannels = 4;
// Reference ground shows only from 64 channels, so of kShownChannels only positions 4 to 7 (64,
// 64, 64 and 96) get it.
constexpr int kFewestRefGroundChannels = 64;

constexpr std::array<std::string_view, 2> kEnableEntries = {"Disable", "Enable"};
// Index = range list position.
constexpr std::array<std::uint16_t, 8> kRangeCodes = {1, 2, 3, 4, 15, 16, 17, 18};
// Index = reference ground; the list and the lines use the same names.
constexpr std::array<std::string_view, 3> kRefGroundNames = {"AI_RSE", "AI_DIFF", "AI_NRSE"};

// Rejects negative and past-the-end positions, such as -1 from a list with nothing selected.
template <typename Entries> bool inList(const Entries& entries, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < entries.size();
}

// An unknown code gives an empty name, so the line's Ref_GND column stays blank.
std::string_view refGroundName(std::uint16_t refGround) {
    return refGround < kRefGroundNames.size() ? kRefGroundNames[refGround] : std::string_view();
}

} // namespace

AiTable aiTableOf(const generators::DeviceSetup& record) {
    AiTable table;
    // The copy fills the table from the record's array, so AiTable must hold at least that many
    // entries.
    std::copy(std::begin(record.aiChannels), std::end(record.aiChannels), table.begin());
    return table;
}

void storeAiTable(generators::DeviceSetup& record, const AiTable& table) {
    std::copy(table.begin(), table.end(), std::begin(record.aiChannels));
}

// Position 7 shows 96 channels; position 12 or -1 falls back to 4.
int adShownChannels(int cardIndex) {
    return inList(kShownChannels, cardIndex) ? kShownChannels[static_cast<std::size_t>(cardIndex)]
                                             : kFewestChannels;
}

AdChannelModel::AdChannelModel(int cardIndex, bool multiChannel, const AiTable& table)
    : table_(table), shown_(adShownChannels(cardIndex)), listing_(table_, shown_, multiChannel) {}

std::span<const std::string_view> AdChannelModel::enableEntries() {
    return kEnableEntries;
}

std::span<const std::string_view> AdChannelModel::rangeEntries() {
    // The texts are built on the first call and kept in a static, so the returned span stays
    // valid.
    static const std::array<std::string_view, kRangeCodes.size()> entries = [] {
        std::array<std::string_view, kRangeCodes.size()> texts;
        std::transform(kRangeCodes.begin(), kRangeCodes.end(), texts.begin(), rangeDisplayText);
        return texts;
    }();
    return entries;
}

std::span<const std::string_view> AdChannelModel::refGroundEntries() {
    return kRefGroundNames;
}

std::string AdChannelModel::heading() const {
    // Right-aligned columns of fixed width; cards with reference ground get a fifth, 15-wide
    // column, and snprintf cuts anything longer than the buffer.
    char text[96];
    if (hasRefGround())
        std::snprintf(text, sizeof text, "%5s%15s%2s%10s%15s", "CH#", "En/Disable", " ", "A/D Range",
                      "Ref_GND");
    else
        std::snprintf(text, sizeof text, "%5s%15s%2s%10s", "CH#", "En/Disable", " ", "A/D Range");
    return text;
}

std::string AdChannelModel::lineText(int channel) const {
    // `channel` must be a valid table index; nothing checks it.
    const generators::AiChannelSetting& entry = table_[static_cast<std::size_t>(channel)];
    const std::string range(rangeDisplayText(entry.range));
    const char* enabled = entry.enabled ? "En" : "Dis";
    char text[128];
    if (hasRefGround())
        std::snprintf(text, sizeof text, "%5d%15s%15s%10s%15s", channel, enabled, " ", range.c_str(),
                      std::string(refGroundName(entry.refGround)).c_str());
    else
        std::snprintf(text, sizeof text, "%5d%15s%15s%10s", channel, enabled, " ", range.c_str());
    return text;
}

int AdChannelModel::currentRow() const {
    return listing_.currentRow();
}

const generators::AiChannelSetting& AdChannelModel::currentEntry() const {
    // Without a current channel the disabled lists show the first entry.
    return table_[static_cast<std::size_t>(std::max(listing_.current(), 0))];
}

int AdChannelModel::enablePosition() const {
    return currentEntry().enabled ? 1 : 0;
}

int AdChannelModel::rangePosition() const {
    const auto found = std::find(kRangeCodes.begin(), kRangeCodes.end(), currentEntry().range);
    // A code that is not in the list gives -1 and so no list position.
    return found == kRangeCodes.end() ? -1 : static_cast<int>(found - kRangeCodes.begin());
}

int AdChannelModel::refGroundPosition() const {
    const std::uint16_t refGround = currentEntry().refGround;
    return refGround < kRefGroundNames.size() ? refGround : -1;
}

void AdChannelModel::selectRow(int row) {
    listing_.selectRow(row);
}

void AdChannelModel::setEnabled(int position) {
    generators::AiChannelSetting* entry = editedEntry(Enable);
    // A disabled control or an out-of-range position leaves the table unchanged.
    if (entry == nullptr || !inList(kEnableEntries, position))
        return;
    // Position 0 stores disabled and position 1 enabled, matching kEnableEntries.
    entry->enabled = static_cast<std::uint32_t>(position);
    changed();
}

void AdChannelModel::setRange(int position) {
    generators::AiChannelSetting* entry = editedEntry(Range);
    if (entry == nullptr || !inList(kRangeCodes, position))
        return;
    entry->range = kRangeCodes[static_cast<std::size_t>(position)];
    changed();
}

void AdChannelModel::setRefGround(int position) {
    generators::AiChannelSetting* entry = editedEntry(RefGround);
    if (entry == nullptr || !inList(kRefGroundNames, position))
        return;
    entry->refGround = static_cast<std::uint16_t>(position);
    changed();
}

void AdChannelModel::setApplyToAll(bool on) {
    // The flag can only be set while its control is enabled; turning it on copies the current
    // entry at once.
    applyToAll_ = on && control(ApplyToAll).enabled;
    // Unchecking only clears the flag: the channels keep the copied settings.
    if (applyToAll_)
        copyCurrentToShown();
}

ControlState AdChannelModel::control(FieldId field) const {
    // A control can be edited only while listing_ has a current channel (index 0 or above).
    const bool editable = listing_.current() >= 0;
    switch (field) {
    case Enable:
    case ApplyToAll:
        return {listing_.multiChannel() && editable, true};
    case Range:
        return {editable, true};
    case RefGround:
        return {editable && hasRefGround(), true};
    // Any other field gets a default ControlState.
    default:
        return {};
    }
}

bool AdChannelModel::hasRefGround() const {
    return shown_ >= kFewestRefGroundChannels;
}

// current() is used as an index only when the control is enabled, which needs it to be 0 or above.
generators::AiChannelSetting* AdChannelModel::editedEntry(FieldId field) {
    return control(field).enabled ? &table_[static_cast<std::size_t>(listing_.current())] : nullptr;
}

void AdChannelModel::copyCurrentToShown() {
    const generators::AiChannelSetting source = currentEntry();
    // Only the first shown_ entries are overwritten: a card showing 16 channels changes entries 0
    // to 15 and keeps the rest.
    std::fill(table_.begin(), table_.begin() + shown_, source);
}

void AdChannelModel::changed() {
    // Each setter calls this after it writes, so with apply-to-all on every shown channel follows
    // the edit.
    if (applyToAll_)
        copyCurrentToShown();
}

} // namespace doz::wizard
