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

OutputRange outputRange(const generators::AoChannelSetting& entry) {
    const double top = external(entry) ? entry.refVoltage : kInternalReference;
    return {bipolar(entry) ? -top : 0.0, top};
}

DaChannelModel::DaChannelModel(int cardIndex, bool multiChannel, std::uint16_t operation,
                               const AoTable& table)
    : table_(table), shown_(shownChannelsOf(cardIndex)), multiChannel_(multiChannel), operation_(operation) {
    if (multiChannel_) {
        for (int channel = 0; channel < shown_; ++channel)
            listed_.push_back(channel);
    } else {
        current_ = -1;
        for (int channel = 0; channel < shown_ && current_ < 0; ++channel)
            if (table_[static_cast<std::size_t>(channel)].enabled)
                current_ = channel;
        if (current_ >= 0)
            listed_.push_back(current_);
    }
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
    std::snprintf(text, sizeof text, "%5d%15s%15s%10s%15s%12.2f", channel, entry.enabled ? "En" : "Dis", " ",
                  bipolar(entry) ? "Bipolar" : "Unipolar", external(entry) ? "External" : "Internal",
                  entry.refVoltage);
    return text;
}

int DaChannelModel::currentRow() const {
    const auto found = std::find(listed_.begin(), listed_.end(), current_);
    return found == listed_.end() ? -1 : static_cast<int>(found - listed_.begin());
}

const generators::AoChannelSetting& DaChannelModel::currentEntry() const {
    // Without a current channel the controls show the first entry and change nothing.
    return table_[static_cast<std::size_t>(std::max(current_, 0))];
}

std::string DaChannelModel::refVoltageText() const {
    char text[64];
    std::snprintf(text, sizeof text, "%4.2f", currentEntry().refVoltage);
    return text;
}

void DaChannelModel::selectRow(int row) {
    if (multiChannel_ && row >= 0 && static_cast<std::size_t>(row) < listed_.size())
        current_ = listed_[static_cast<std::size_t>(row)];
}

void DaChannelModel::setEnabled(int position) {
    if (current_ < 0)
        return;
    table_[static_cast<std::size_t>(current_)].enabled = position != 0 ? 1 : 0;
    changed();
}

void DaChannelModel::setPolarity(int position) {
    if (current_ < 0)
        return;
    table_[static_cast<std::size_t>(current_)].polarity = position != 0 ? 1 : 0;
    changed();
}

void DaChannelModel::setRefSource(int position) {
    if (current_ < 0)
        return;
    table_[static_cast<std::size_t>(current_)].refSource = position != 0 ? 1 : 0;
    followReferenceSource();
    changed();
}

void DaChannelModel::setRefVoltage(std::string_view text) {
    if (current_ < 0)
        return;
    const std::string number(text);
    double value = 0.0;
    if (std::sscanf(number.c_str(), "%lf", &value) != 1)
        return;
    table_[static_cast<std::size_t>(current_)].refVoltage = value;
    changed();
}

void DaChannelModel::setApplyToAll(bool on) {
    applyToAll_ = on && multiChannel_;
    if (!applyToAll_)
        return;
    followReferenceSource();
    copyCurrentToListed();
}

ControlState DaChannelModel::control(FieldId field) const {
    const bool editable = current_ >= 0;
    switch (field) {
    case Enable:
    case ApplyToAll:
        return {multiChannel_ && editable, true};
    case RefVoltage:
        return {editable && external(currentEntry()), true};
    case Polarity:
    case RefSource:
        return {editable, true};
    default:
        return {};
    }
}

void DaChannelModel::followReferenceSource() {
    if (current_ >= 0 && !external(currentEntry()))
        table_[static_cast<std::size_t>(current_)].refVoltage = kInternalReference;
}

void DaChannelModel::copyCurrentToListed() {
    const generators::AoChannelSetting source = currentEntry();
    for (int channel : listed_) {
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
