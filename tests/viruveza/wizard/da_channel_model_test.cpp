/*
 * Checks DaChannelModel, the analog-output channel dialog, on an AoTable whose every entry starts
 * as InitialAoChannel. The tests cover how many channels a card lists and the fixed-width text of
 * each list line. They cover how the reference source and the voltage edit interact, and how Apply
 * to all copies the current entry into the listed channels and sets channelPattern. Single mode
 * lists only the first enabled channel, and outputRange derives a range from polarity and
 * reference.
 */
#include "viruveza/wizard/da_channel_model.h"

#include "viruveza/wizard/e400_cards.h"

#include <gtest/gtest.h>

namespace doz::wizard {
namespace {

constexpr std::uint16_t kAnalogOutput = 2;

// Each entry starts disabled, bipolar, with the internal reference and 10 V, as the line for
// channel 0 and the first outputRange check show.
AoTable initialTable() {
    AoTable table;
    table.fill(generators::InitialAoChannel);
    return table;
}

TEST(DaChannelModel, LinesAndHeadingAsTheListShowsThem) {
    // Columns of 5, 15, 2, 10, 15 and 15 characters.
    EXPECT_EQ(DaChannelModel::heading(), "  CH#"
                                         "     En/Disable"
                                         "  "
                                         "   Polrity"
                                         "         RefSrc"
                                         "         RefVol");
    AoTable table = initialTable();
    table[1].enabled = 1;
    table[1].polarity = 0;
    table[1].refSource = 1;
    table[1].refVoltage = 5.0;
    // The E460 lists four channels. A table entry past the listed ones is kept but never shown or
    // edited.
    const DaChannelModel dialog(kDaqE460, true, kAnalogOutput, table);
    EXPECT_EQ(dialog.shownChannels(), 4);
    ASSERT_EQ(dialog.listedChannels(), std::vector<int>({0, 1, 2, 3}));
    // Columns of 5, 15, 15, 10, 15 and 12 characters.
    const std::string blank(15, ' ');
    // Traced per column: "Dis" right-aligned in 15, a blank 15, "Bipolar" in 10, "Internal" in 15
    // and "10.00" in 12. Voltages are shown with two decimals.
    EXPECT_EQ(dialog.lineText(0), "    0" + std::string(12, ' ') + "Dis" + blank + "   Bipolar" +
                                      std::string(7, ' ') + "Internal" + std::string(7, ' ') + "10.00");
    EXPECT_EQ(dialog.lineText(1), "    1" + std::string(13, ' ') + "En" + blank + "  Unipolar" +
                                      std::string(7, ' ') + "External" + std::string(8, ' ') + "5.00");
    EXPECT_EQ(DaChannelModel(kDaqE465, true, kAnalogOutput, table).listedChannels().size(), 8u);
    EXPECT_EQ(DaChannelModel(3, true, kAnalogOutput, table).listedChannels().size(), 2u);
}

// An external reference shows its own voltage and leaves the edit enabled. Switching to the
// internal reference forces "10.00" and disables the edit.
TEST(DaChannelModel, InternalReferenceForcesTenVolts) {
    AoTable table = initialTable();
    table[0].refSource = 1;
    table[0].refVoltage = 2.5;
    DaChannelModel dialog(0, true, kAnalogOutput, table);
    EXPECT_EQ(dialog.refVoltageText(), "2.50");
    EXPECT_TRUE(dialog.control(DaChannelModel::RefVoltage).enabled);
    dialog.setRefVoltage("4");
    EXPECT_EQ(dialog.table()[0].refVoltage, 4.0);
    dialog.setRefSource(0);
    EXPECT_EQ(dialog.refVoltageText(), "10.00");
    EXPECT_FALSE(dialog.control(DaChannelModel::RefVoltage).enabled);
}

// After choosing row 2, checking Apply to all copies its enable and polarity into channels 0 to 3
// only. Later edits are copied too, and channelPattern reads 2 while the box is checked.
TEST(DaChannelModel, ApplyToAllCopiesTheCurrentEntryAndGivesPatternTwo) {
    DaChannelModel dialog(kDaqE460, true, kAnalogOutput, initialTable());
    dialog.selectRow(2);
    EXPECT_EQ(dialog.currentChannel(), 2);
    dialog.setEnabled(1);
    dialog.setPolarity(0);
    dialog.setApplyToAll(true);
    for (int channel = 0; channel < 4; ++channel) {
        EXPECT_EQ(dialog.table()[static_cast<std::size_t>(channel)].enabled, 1u) << channel;
        EXPECT_EQ(dialog.table()[static_cast<std::size_t>(channel)].polarity, 0) << channel;
    }
    EXPECT_EQ(dialog.table()[4].enabled, 0u); // not listed on this card
    dialog.setRefSource(1);
    dialog.setRefVoltage("3.3");
    EXPECT_EQ(dialog.table()[0].refVoltage, 3.3);
    EXPECT_EQ(dialog.channelPattern(), 2);
    dialog.setApplyToAll(false);
    EXPECT_EQ(dialog.channelPattern(), 0);
    EXPECT_EQ(dialog.table()[3].refVoltage, 3.3); // unchecking keeps the copied settings
}

// With false in place of true, only channel 1, the first enabled one, is listed, at row 0. Apply
// to all and Enable are disabled, and checking the box leaves the pattern at 0. With no channel
// enabled, the row is -1 and edits change nothing.
TEST(DaChannelModel, SingleModeListsTheFirstEnabledChannelOnly) {
    AoTable table = initialTable();
    table[1].enabled = 1;
    DaChannelModel dialog(kDaqE465, false, kAnalogOutput, table);
    EXPECT_EQ(dialog.listedChannels(), std::vector<int>({1}));
    EXPECT_EQ(dialog.currentChannel(), 1);
    EXPECT_EQ(dialog.currentRow(), 0);
    EXPECT_FALSE(dialog.control(DaChannelModel::ApplyToAll).enabled);
    EXPECT_FALSE(dialog.control(DaChannelModel::Enable).enabled);
    dialog.setApplyToAll(true);
    EXPECT_EQ(dialog.channelPattern(), 0);

    DaChannelModel none(kDaqE465, false, kAnalogOutput, initialTable());
    EXPECT_TRUE(none.listedChannels().empty());
    EXPECT_EQ(none.currentRow(), -1);
    none.setPolarity(0);
    EXPECT_EQ(none.table()[0].polarity, 1); // nothing to edit
}

// Bipolar gives minus to plus the reference and unipolar gives 0 to the reference. The internal
// reference counts as 10 V; the external one counts as refVoltage.
TEST(DaChannelModel, OutputRangesByPolarityAndReference) {
    generators::AoChannelSetting entry = generators::InitialAoChannel;
    EXPECT_EQ(outputRange(entry).low, -10.0);
    EXPECT_EQ(outputRange(entry).high, 10.0);
    entry.polarity = 0;
    EXPECT_EQ(outputRange(entry).low, 0.0);
    EXPECT_EQ(outputRange(entry).high, 10.0);
    entry.refSource = 1;
    entry.refVoltage = 5.0;
    EXPECT_EQ(outputRange(entry).low, 0.0);
    EXPECT_EQ(outputRange(entry).high, 5.0);
    entry.polarity = 1;
    EXPECT_EQ(outputRange(entry).low, -5.0);
}

} // namespace
} // namespace doz::wizard
