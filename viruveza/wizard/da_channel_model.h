#pragma once
// The "DA Channel setting" dialog without Qt: it edits a copy of a page's AO channel table
// (enable, polarity, reference source and voltage of each output channel) and gives back the
// table and the channel pattern on OK.

#include "viruveza/generators/device_setup.h"
#include "viruveza/wizard/channel_listing.h"
#include "viruveza/wizard/parameter_page_model.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace doz::wizard {

using AoTable = std::array<generators::AoChannelSetting, generators::AoChannelEntries>;

// The table of a record, and the table written back into one.
AoTable aoTableOf(const generators::DeviceSetup& record);
void storeAoTable(generators::DeviceSetup& record, const AoTable& table);

// The range an output value of a channel entry may take, in volts.
struct OutputRange {
    double low;
    double high;
};
OutputRange outputRange(const generators::AoChannelSetting& entry);

class DaChannelModel {
public:
    enum Field : FieldId { Channels, Enable, Polarity, RefSource, RefVoltage, ApplyToAll };

    DaChannelModel(int cardIndex, bool multiChannel, std::uint16_t operation, const AoTable& table);

    // The heading line above the list and the channel of each listed line, in list order.
    static std::string heading();
    const std::vector<int>& listedChannels() const { return listing_.listed(); }
    std::string lineText(int channel) const;
    // The list row of the current channel; -1 when no channel is listed.
    int currentRow() const;
    // The current channel; -1 in single mode when no entry is enabled.
    int currentChannel() const { return listing_.current(); }
    int shownChannels() const { return shown_; }
    bool applyToAll() const { return applyToAll_; }
    std::uint16_t operation() const { return operation_; }
    // The entry the three lists and the reference voltage edit show.
    const generators::AoChannelSetting& currentEntry() const;
    // "%4.2f": the text of the reference voltage edit.
    std::string refVoltageText() const;

    void selectRow(int row);
    void setEnabled(int position);
    void setPolarity(int position);
    void setRefSource(int position);
    void setRefVoltage(std::string_view text);
    void setApplyToAll(bool on);

    ControlState control(FieldId field) const;

    // What OK gives back: the working table and the pattern (2 when every channel was given
    // the same settings).
    const AoTable& table() const { return table_; }
    std::int16_t channelPattern() const { return applyToAll_ ? 2 : 0; }

private:
    // An internal reference is always 10 V.
    void followReferenceSource();
    // Every listed channel takes the settings of the current one.
    void copyCurrentToListed();
    void changed();

    AoTable table_;
    int shown_;
    std::uint16_t operation_;
    ChannelListing listing_;
    bool applyToAll_ = false;
};

} // namespace doz::wizard
