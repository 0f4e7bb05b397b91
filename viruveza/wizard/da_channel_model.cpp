/*
 * Keeps the working copy of the AO table for the DA channel dialog and applies each edit to it.
 * ChannelListing, built from the same table, says which channels are listed and which one is
 * current. Every setter changes only the current entry and does nothing when there is none. After
 * a change, followReferenceSource forces 10 V onto an internal reference, and changed copies the
 * current entry to every listed channel while apply-to-all is on.
 */
#include "viruveza/wizard/da_channel_model.h"

#include "viruveza/wizard/e400_cards.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace doz::wizard {

namespace {

constexpr double kInternalReference = 10.0;

int shownChannelsOf(int cardIndex) {
    switch (cardIndex) {
    case kDaqE460:
        return 4;
    case kDaqE465:
        return 8;
    default:
        return 2;
    }
}

bool external(const generators::AoChannelSetting& entry) {
    return entry.refSource != 0;
}

bool bipolar(const generators::AoChannelSetting& entry) {
    return entry.polarity != 0;
}

} // namespace

AoTable aoTableOf(const generators::DeviceSetup& record) {
    AoTable table;
    std::copy(std::begin(record.aoChannels), std::end(record.aoChannels), table.begin());
    return table;
}

void storeAoTable(generators::DeviceSetup& record, const AoTable& table) {
    std::copy(table.begin(), table.end(), std::begin(record.aoChannels));
}

// Example: an internal bipolar entry gives -10 to 10 V; an external unipolar one with refVoltage 5
// gives 0 to 5 V.
OutputRange outputRange(const generators::AoChannelSetting& entry) {
    const double top = external(entry) ? entry.refVoltage : kInternalReference;
    return {bipolar(entry) ? -top : 0.0, top};
}

// listing_ is built from table_ and shown_, which are declared before it and so are already set;
// moving listing_ above them in the class would let it read them unset.
DaChannelModel::DaChannelModel(int cardIndex, bool multiChannel, std::uint16_t operation,
                               const AoTable& table)
    : table_(table), shown_(shownChannelsOf(cardIndex)), operation_(operation),
      listing_(table_, shown_, multiChannel) {
    // An internal current entry takes 10 V right away, whatever the caller's table held.
    followReferenceSource();
}

std::string DaChannelModel::heading() {
    char text[128];
    std::snprintf(text, sizeof text, "%5s%15s%2s%10s%15s%15s", "CH#", "En/Disable", " ", "Polrity", "RefSrc",
                  "RefVol");
    return text;
}

std::string DaChannelModel::lineText(int channel) const {
    const generators::AoChannelSetting& entry = table_[static_cast<std::size_t>(channel)];
    char text[160];
    // The fields are 5+15+15+10+15+12 = 72 characters, the line width the dialog sizes itself for;
    // the voltage 10 prints as 10.00 right-aligned in the last 12.
    std::snprintf(text, sizeof text, "%5d%15s%15s%10s%15s%12.2f", channel, entry.enabled ? "En" : "Dis", " ",
                  bipolar(entry) ? "Bipolar" : "Unipolar", external(entry) ? "External" : "Internal",
                  entry.refVoltage);
    return text;
}

int DaChannelModel::currentRow() const {
    return listing_.currentRow();
}

const generators::AoChannelSetting& DaChannelModel::currentEntry() const {
    // Without a current channel the controls show the first entry and change nothing.
    return table_[static_cast<std::size_t>(std::max(listing_.current(), 0))];
}

std::string DaChannelModel::refVoltageText() const {
    char text[64];
    std::snprintf(text, sizeof text, "%4.2f", currentEntry().refVoltage);
    return text;
}

void DaChannelModel::selectRow(int row) {
    listing_.selectRow(row);
}

void DaChannelModel::setEnabled(int position) {
    if (listing_.current() < 0)
        return;
    table_[static_cast<std::size_t>(listing_.current())].enabled = position != 0 ? 1 : 0;
    changed();
}

void DaChannelModel::setPolarity(int position) {
    if (listing_.current() < 0)
        return;
    table_[static_cast<std::size_t>(listing_.current())].polarity = position != 0 ? 1 : 0;
    changed();
}

void DaChannelModel::setRefSource(int position) {
    if (listing_.current() < 0)
        return;
    table_[static_cast<std::size_t>(listing_.current())].refSource = position != 0 ? 1 : 0;
    followReferenceSource();
    changed();
}

void DaChannelModel::setRefVoltage(std::string_view text) {
    if (listing_.current() < 0)
        return;
    const std::string number(text);
    double value = 0.0;
    // sscanf takes the leading number, so "2.5V" stores 2.5, while an empty text or "V" leaves the
    // entry as it was.
    if (std::sscanf(number.c_str(), "%lf", &value) != 1)
        return;
    table_[static_cast<std::size_t>(listing_.current())].refVoltage = value;
    changed();
}

void DaChannelModel::setApplyToAll(bool on) {
    // Single mode never turns it on, so channelPattern stays 0 there.
    applyToAll_ = on && listing_.multiChannel();
    if (!applyToAll_)
        return;
    // Turning it on copies at once, after an internal entry is set to 10 V; turning it off leaves
    // the copies in place.
    followReferenceSource();
    copyCurrentToListed();
}

ControlState DaChannelModel::control(FieldId field) const {
    const bool editable = listing_.current() >= 0;
    switch (field) {
    case Enable:
    case ApplyToAll:
        return {listing_.multiChannel() && editable, true};
    case RefVoltage:
        // The voltage edit is usable only for an external reference, since an internal one is held
        // at 10 V.
        return {editable && external(currentEntry()), true};
    case Polarity:
    case RefSource:
        return {editable, true};
    default:
        return {};
    }
}

void DaChannelModel::followReferenceSource() {
    if (listing_.current() >= 0 && !external(currentEntry()))
        table_[static_cast<std::size_t>(listing_.current())].refVoltage = kInternalReference;
}

void DaChannelModel::copyCurrentToListed() {
    // Copied by value first, as the current entry is also one of the listed entries being written.
    const generators::AoChannelSetting source = currentEntry();
    for (int channel : listing_.listed()) {
        generators::AoChannelSetting& entry = table_[static_cast<std::size_t>(channel)];
        entry.enabled = source.enabled;
        entry.polarity = source.polarity;
        entry.refSource = source.refSource;
        entry.refVoltage = source.refVoltage;
    }
}

void DaChannelModel::changed() {
    if (applyToAll_)
        copyCurrentToListed();
}

} // namespace doz::wizard
