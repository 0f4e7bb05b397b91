#pragma once
// The "Channel setting" dialog without Qt: it edits a copy of a page's AI channel table
// (whether each input channel is scanned, its range and its reference ground) and gives back
// the table and the channel pattern on Apply.

#include "viruveza/generators/device_setup.h"
#include "viruveza/wizard/channel_listing.h"
#include "viruveza/wizard/parameter_page_model.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace doz::wizard {

using AiTable = std::array<generators::AiChannelSetting, generators::AiChannelEntries>;

// The table of a record, and the table written back into one.
AiTable aiTableOf(const generators::DeviceSetup& record);
void storeAiTable(generators::DeviceSetup& record, const AiTable& table);

// The channels the dialog lists for an E400 card list position.
int adShownChannels(int cardIndex);

class AdChannelModel {
public:
    enum Field : FieldId { Channels, Enable, Range, RefGround, ApplyToAll };

    AdChannelModel(int cardIndex, bool multiChannel, const AiTable& table);

    // The entries of the three lists, in list order.
    static std::span<const std::string_view> enableEntries();
    static std::span<const std::string_view> rangeEntries();
    static std::span<const std::string_view> refGroundEntries();

    // The heading line above the list and the channel of each listed line, in list order.
    std::string heading() const;
    const std::vector<int>& listedChannels() const { return listing_.listed(); }
    std::string lineText(int channel) const;
    // The list row of the current channel; -1 when no channel is listed.
    int currentRow() const;
    // The current channel; -1 in single mode when no entry is enabled.
    int currentChannel() const { return listing_.current(); }
    int shownChannels() const { return shown_; }
    bool applyToAll() const { return applyToAll_; }
    // The entry the three lists show.
    const generators::AiChannelSetting& currentEntry() const;
    // The positions of the current entry in the three lists; -1 for a value no entry stands for.
    int enablePosition() const;
    int rangePosition() const;
    int refGroundPosition() const;

    // A change of a list the control state disables, or to a position outside the list, is
    // ignored.
    void selectRow(int row);
    void setEnabled(int position);
    void setRange(int position);
    void setRefGround(int position);
    void setApplyToAll(bool on);

    ControlState control(FieldId field) const;

    // What Apply gives back: the working table and the pattern (2 when every channel was given
    // the same settings).
    const AiTable& table() const { return table_; }
    std::int16_t channelPattern() const { return applyToAll_ ? 2 : 0; }

private:
    // Only the cards with many channels can choose the reference ground.
    bool hasRefGround() const;
    generators::AiChannelSetting* editedEntry(FieldId field);
    // Every shown channel takes the settings of the current one.
    void copyCurrentToShown();
    void changed();

    AiTable table_;
    int shown_;
    ChannelListing listing_;
    bool applyToAll_ = false;
};

} // namespace doz::wizard
