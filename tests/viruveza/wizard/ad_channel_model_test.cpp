/*
 * Checks the widget-free channel model behind the channel dialog. It covers how many channels each
 * card index lists, the fixed-width heading and line texts, and the mapping between list positions
 * and stored codes. It also covers Apply to all and single-channel mode. The model takes an
 * AiTable by value and all edits go to its own table(), which callers copy back with storeAiTable.
 * Edits act on the channel chosen with selectRow. Out-of-range positions, a missing channel or a
 * disabled control leave the table unchanged.
 */
#include "viruveza/wizard/ad_channel_model.h"

#include "viruveza/wizard/e400_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace doz::wizard {
namespace {

constexpr int kDaqE430 = 4;
constexpr int kDaqE445 = 7;
constexpr int kDaqE450 = 8;

// Every entry is the initial channel, which these tests read back as disabled, range code 1 and
// AI_RSE.
AiTable initialTable() {
    AiTable table;
    table.fill(generators::InitialAiChannel);
    return table;
}

// Compares only the three settings, so the check does not depend on any other bytes of the
// entries.
bool sameTable(const AiTable& left, const AiTable& right) {
    return std::equal(left.begin(), left.end(), right.begin(), [](const auto& a, const auto& b) {
        return a.enabled == b.enabled && a.range == b.range && a.refGround == b.refGround;
    });
}

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

TEST(AdChannelModel, ChannelsShownByCard) {
    // Expected listed-channel counts per card index, from 0 to the last card.
    const std::vector<int> expected = {4, 4, 4, 4, 64, 64, 64, 96, 16, 16, 8, 4};
    for (int card = 0; card < kE400CardCount; ++card) {
        const AdChannelModel dialog(card, true, initialTable());
        EXPECT_EQ(adShownChannels(card), expected[static_cast<std::size_t>(card)]) << card;
        EXPECT_EQ(dialog.listedChannels().size(),
                  static_cast<std::size_t>(expected[static_cast<std::size_t>(card)]))
            << card;
        // Only the 64- and 96-channel cards choose a reference ground.
        EXPECT_EQ(dialog.control(AdChannelModel::RefGround).enabled, card >= kDaqE430 && card <= kDaqE445)
            << card;
    }
    // Indices outside the card list fall back to four channels.
    EXPECT_EQ(adShownChannels(-1), 4);
    EXPECT_EQ(adShownChannels(kE400CardCount), 4);
}

TEST(AdChannelModel, HeadingAndLinesWithTheReferenceGroundColumn) {
    AiTable table = initialTable();
    // Channel 3 becomes enabled with range code 16 (0V~5V) and AI_DIFF.
    table[3] = {1, 16, generators::AiDiff};
    const AdChannelModel dialog(kDaqE430, true, table);
    // Columns of 5, 15, 2, 10 and 15 characters.
    EXPECT_EQ(dialog.heading(),
              "  CH#" + blanks(5) + "En/Disable" + blanks(2) + " A/D Range" + blanks(8) + "Ref_GND");
    // Columns of 5, 15, 15, 10 and 15 characters.
    EXPECT_EQ(dialog.lineText(0),
              "    0" + blanks(12) + "Dis" + blanks(15) + "  -10V~10V" + blanks(9) + "AI_RSE");
    EXPECT_EQ(dialog.lineText(3),
              "    3" + blanks(13) + "En" + blanks(15) + "     0V~5V" + blanks(8) + "AI_DIFF");
    table[63] = {0, 4, generators::AiNrse};
    // '-1.25V~1.25V' has 12 characters, two more than the 10-character range column. It is written
    // whole, which shifts the reference column two characters right, while its 15-character width
    // (8 blanks plus AI_NRSE) stays.
    EXPECT_EQ(AdChannelModel(kDaqE445, true, table).lineText(63),
              "   63" + blanks(12) + "Dis" + blanks(15) + "-1.25V~1.25V" + blanks(8) + "AI_NRSE");
}

TEST(AdChannelModel, E465ShowsFourChannelsWithoutReferenceGround) {
    AiTable table = initialTable();
    // Range code 18 is shown as 0V~1.25V.
    table[2] = {1, 18, generators::AiDiff};
    AdChannelModel dialog(kDaqE465, true, table);
    EXPECT_EQ(dialog.listedChannels(), std::vector<int>({0, 1, 2, 3}));
    EXPECT_EQ(dialog.heading(), "  CH#" + blanks(5) + "En/Disable" + blanks(2) + " A/D Range");
    EXPECT_EQ(dialog.lineText(2), "    2" + blanks(13) + "En" + blanks(15) + "  0V~1.25V");
    EXPECT_FALSE(dialog.control(AdChannelModel::RefGround).enabled);
    EXPECT_TRUE(dialog.control(AdChannelModel::Range).enabled);
    EXPECT_TRUE(dialog.control(AdChannelModel::Enable).enabled);
    EXPECT_TRUE(dialog.control(AdChannelModel::ApplyToAll).enabled);
    // With no reference column, setRefGround(0) is ignored and channel 2 keeps AI_DIFF.
    dialog.selectRow(2);
    dialog.setRefGround(0);
    EXPECT_EQ(dialog.table()[2].refGround, generators::AiDiff);
}

TEST(AdChannelModel, ListsStandForTheirCodes) {
    const std::vector<std::string_view> ranges = {"-10V~10V", "-5V~5V", "-2.5V~2.5V", "-1.25V~1.25V",
                                                  "0V~10V",   "0V~5V",  "0V~2.5V",    "0V~1.25V"};
    EXPECT_EQ(std::vector<std::string_view>(AdChannelModel::rangeEntries().begin(),
                                            AdChannelModel::rangeEntries().end()),
              ranges);
    EXPECT_EQ(std::vector<std::string_view>(AdChannelModel::enableEntries().begin(),
                                            AdChannelModel::enableEntries().end()),
              std::vector<std::string_view>({"Disable", "Enable"}));
    EXPECT_EQ(std::vector<std::string_view>(AdChannelModel::refGroundEntries().begin(),
                                            AdChannelModel::refGroundEntries().end()),
              std::vector<std::string_view>({"AI_RSE", "AI_DIFF", "AI_NRSE"}));

    AdChannelModel dialog(kDaqE430, true, initialTable());
    dialog.selectRow(5);
    // Code stored for each range position: positions 0–3 store codes 1–4, and positions 4–7 store
    // codes 15–18. For example, position 5 stores 16 and reads back as 5.
    const std::vector<std::uint16_t> codes = {1, 2, 3, 4, 15, 16, 17, 18};
    for (int position = 0; position < 8; ++position) {
        dialog.setRange(position);
        EXPECT_EQ(dialog.table()[5].range, codes[static_cast<std::size_t>(position)]) << position;
        EXPECT_EQ(dialog.rangePosition(), position);
    }
    // Positions past either end are ignored, so the last valid call (position 7, code 18) stands.
    dialog.setRange(8);
    dialog.setRange(-1);
    EXPECT_EQ(dialog.table()[5].range, 18);
    dialog.setRefGround(2);
    dialog.setEnabled(1);
    EXPECT_EQ(dialog.table()[5].refGround, generators::AiNrse);
    EXPECT_EQ(dialog.table()[5].enabled, 1u);
    EXPECT_EQ(dialog.refGroundPosition(), 2);
    EXPECT_EQ(dialog.enablePosition(), 1);

    // A range code no entry stands for selects nothing.
    AiTable table = initialTable();
    table[0].range = 6;
    EXPECT_EQ(AdChannelModel(kDaqE430, true, table).rangePosition(), -1);
}

TEST(AdChannelModel, ApplyToAllGivesEveryShownChannelTheCurrentSettings) {
    AiTable table = initialTable();
    // Entry 20 lies beyond this card's 16 listed channels and must survive Apply to all.
    table[20] = {1, 3, generators::AiRse};
    AdChannelModel dialog(kDaqE450, true, table);
    dialog.selectRow(6);
    EXPECT_EQ(dialog.currentChannel(), 6);
    EXPECT_EQ(dialog.currentRow(), 6);
    dialog.setEnabled(1);
    // Row 6 becomes enabled with range position 5 (code 16). Checking Apply to all copies that to
    // channels 0–15 and sets the pattern to 2.
    dialog.setRange(5);
    dialog.setApplyToAll(true);
    EXPECT_EQ(dialog.channelPattern(), 2);
    for (std::size_t channel = 0; channel < 16; ++channel) {
        EXPECT_EQ(dialog.table()[channel].enabled, 1u) << channel;
        EXPECT_EQ(dialog.table()[channel].range, 16) << channel;
    }
    // Entries beyond the card's channels stay as they were.
    EXPECT_EQ(dialog.table()[16].enabled, 0u);
    EXPECT_EQ(dialog.table()[20].range, 3);

    // While checked, every change reaches all shown channels.
    dialog.selectRow(9);
    // Position 0 (code 1) reaches every shown channel, not just row 9.
    dialog.setRange(0);
    EXPECT_EQ(dialog.table()[0].range, 1);
    EXPECT_EQ(dialog.table()[15].range, 1);
    EXPECT_EQ(dialog.lineText(15), "   15" + blanks(13) + "En" + blanks(15) + "  -10V~10V");

    // Unchecking keeps the copied settings; later changes stay with the current channel.
    dialog.setApplyToAll(false);
    EXPECT_EQ(dialog.channelPattern(), 0);
    // Only channel 9 is disabled, and channel 8 keeps the enabled flag copied earlier.
    dialog.setEnabled(0);
    EXPECT_EQ(dialog.table()[9].enabled, 0u);
    EXPECT_EQ(dialog.table()[8].enabled, 1u);
}

TEST(AdChannelModel, TheCallersTableChangesOnlyWhenItTakesTheResult) {
    generators::DeviceSetup record = generators::InitialDeviceSetup();
    record.aiChannels[1] = {1, 2, generators::AiNrse};
    // aiTableOf returns the record's channels as a separate table, so later edits reach neither
    // the record nor before.
    const AiTable before = aiTableOf(record);
    EXPECT_EQ(before[1].range, 2);
    AdChannelModel dialog(kDaqE430, true, before);
    dialog.selectRow(1);
    dialog.setRange(7);
    dialog.setApplyToAll(true);
    EXPECT_EQ(record.aiChannels[1].range, 2);
    EXPECT_EQ(record.aiChannels[2].enabled, 0u);
    EXPECT_EQ(before[2].enabled, 0u);

    // Storing copies the model's table into the record. Channel 63 gets code 18 (position 7) and
    // channel 1's AI_NRSE. Channel 64, outside this card's 64 listed channels, keeps range 1.
    storeAiTable(record, dialog.table());
    EXPECT_EQ(record.aiChannels[63].range, 18);
    EXPECT_EQ(record.aiChannels[63].refGround, generators::AiNrse);
    EXPECT_EQ(record.aiChannels[64].range, 1);
}

TEST(AdChannelModel, SingleModeListsTheFirstEnabledChannelOnly) {
    AiTable table = initialTable();
    table[2].enabled = 1;
    table[3].enabled = 1;
    // Channels 2 and 3 are enabled, and single mode lists only the first, channel 2.
    AdChannelModel dialog(kDaqE430, false, table);
    EXPECT_EQ(dialog.listedChannels(), std::vector<int>({2}));
    EXPECT_EQ(dialog.currentChannel(), 2);
    EXPECT_EQ(dialog.currentRow(), 0);
    EXPECT_FALSE(dialog.control(AdChannelModel::Enable).enabled);
    EXPECT_FALSE(dialog.control(AdChannelModel::ApplyToAll).enabled);
    EXPECT_TRUE(dialog.control(AdChannelModel::Range).enabled);
    // Position 1 stores code 2 and reference 1 stores AI_DIFF. setEnabled and setApplyToAll are
    // ignored because their controls are disabled: channel 2 stays enabled, channel 3 keeps code
    // 1, and the pattern stays 0.
    dialog.setRange(1);
    dialog.setRefGround(1);
    dialog.setEnabled(0);
    dialog.setApplyToAll(true);
    EXPECT_EQ(dialog.table()[2].range, 2);
    EXPECT_EQ(dialog.table()[2].refGround, generators::AiDiff);
    EXPECT_EQ(dialog.table()[2].enabled, 1u);
    EXPECT_EQ(dialog.table()[3].range, 1);
    EXPECT_EQ(dialog.channelPattern(), 0);
    // Row 1 does not exist in a one-row list, so the selection stays on channel 2.
    dialog.selectRow(1);
    EXPECT_EQ(dialog.currentChannel(), 2);

    // No enabled channel: nothing is listed and nothing is edited.
    AdChannelModel none(kDaqE460, false, initialTable());
    EXPECT_TRUE(none.listedChannels().empty());
    // -1 marks that no channel and no row is current.
    EXPECT_EQ(none.currentChannel(), -1);
    EXPECT_EQ(none.currentRow(), -1);
    EXPECT_FALSE(none.control(AdChannelModel::Range).enabled);
    none.selectRow(0);
    none.setRange(4);
    none.setEnabled(1);
    EXPECT_TRUE(sameTable(none.table(), initialTable()));
}

} // namespace
} // namespace doz::wizard
