#pragma once
// What the channel-setting dialogs and the pages with channel tables share: which channels a
// dialog lists and which one its lists edit, and the table with one channel enabled.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace doz::wizard {

// With several channels every shown channel is listed and the selected line is edited. With
// one channel only the first enabled one of the shown channels is listed and edited; without
// an enabled channel nothing is listed and there is no current channel (-1), so no change can
// reach the table.
class ChannelListing {
public:
    template <typename Table>
    ChannelListing(const Table& table, int shown, bool multiChannel) : multiChannel_(multiChannel) {
        if (multiChannel_) {
            for (int channel = 0; channel < shown; ++channel)
                listed_.push_back(channel);
            return;
        }
        current_ = -1;
        for (int channel = 0; channel < shown && current_ < 0; ++channel)
            if (table[static_cast<std::size_t>(channel)].enabled)
                current_ = channel;
        if (current_ >= 0)
            listed_.push_back(current_);
    }

    const std::vector<int>& listed() const { return listed_; }
    bool multiChannel() const { return multiChannel_; }
    int current() const { return current_; }
    // The list row of the current channel; -1 when no channel is listed.
    int currentRow() const {
        const auto found = std::find(listed_.begin(), listed_.end(), current_);
        return found == listed_.end() ? -1 : static_cast<int>(found - listed_.begin());
    }
    // Selecting a line makes its channel current; one channel has nothing else to select.
    void selectRow(int row) {
        if (multiChannel_ && row >= 0 && static_cast<std::size_t>(row) < listed_.size())
            current_ = listed_[static_cast<std::size_t>(row)];
    }

private:
    std::vector<int> listed_;
    bool multiChannel_;
    int current_ = 0;
};

// Only the entry of `channel` is enabled.
template <typename Table> void enableOnly(Table& table, int channel) {
    for (std::size_t entry = 0; entry < table.size(); ++entry)
        table[entry].enabled = static_cast<int>(entry) == channel ? 1 : 0;
}

} // namespace doz::wizard
