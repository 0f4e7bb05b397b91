// The count of blocks a relay received but never showed, because a newer one replaced them while
// the user-interface thread was busy: counted by the relays, shown in the page's read-out.
#include "panel_fixture.h"

#include "revorur/testpanels/analog_relay.h"
#include "revorur/testpanels/digital_relay.h"
#include "revorur/testpanels/form_test_panel_d210.h"

#include "maker/controls/graph_feed.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

using namespace doz::testpanels;
using namespace doz::testpanels::test;

namespace {

constexpr TaskTarget kVirtual{1, 0};

struct AnalogProbe {
    std::vector<AnalogBlockSummary> shown;
    AnalogRelay relay{std::make_shared<doz::controls::AnalogFeed>(),
                      [this](const AnalogBlockSummary& s) { shown.push_back(s); }};
};

// Hands the relay `count` blocks of `task` on this thread, as the engine would while the
// user-interface thread is busy elsewhere.
void feedBlocks(AnalogRelay& relay, Radezuvi_Handle task, int count) {
    std::vector<double> samples(50, 0.25);
    Radezuvi_AiRecord record{samples.data(), static_cast<std::uint32_t>(samples.size()), 1};
    for (int i = 0; i < count; ++i)
        CallbackRelay::Callback(static_cast<std::int32_t>(task), RADEZUVI_EVENT_DATA, &relay, &record);
}

} // namespace

TEST(DroppedBlocks, BlocksReplacedBeforeTheUserInterfaceThreadTookThemAreCounted) {
    TaskSlot task;
    const Radezuvi_Handle followed = task.create(RADEZUVI_OP_AI_CONTINUOUS, kVirtual, 1);
    ASSERT_NE(followed, 0u);
    AnalogProbe probe;
    probe.relay.attach(followed);

    // A screen that keeps up: each block is shown before the next one comes.
    for (int i = 0; i < 3; ++i) {
        feedBlocks(probe.relay, followed, 1);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(probe.shown.size(), 3u);
    EXPECT_EQ(probe.shown.back().dropped, 0u);

    // Five blocks while the user-interface thread is busy: one update shows the newest.
    feedBlocks(probe.relay, followed, 5);
    pump(20);
    ASSERT_EQ(probe.shown.size(), 4u);
    EXPECT_EQ(probe.shown.back().blocks, 8u);
    EXPECT_EQ(probe.shown.back().dropped, 4u);

    feedBlocks(probe.relay, followed, 1);
    pump(20);
    EXPECT_EQ(probe.shown.back().dropped, 4u) << "a block shown in time adds none";
    feedBlocks(probe.relay, followed, 3);
    pump(20);
    EXPECT_EQ(probe.shown.back().dropped, 6u) << "the count adds up over the acquisition";
}

TEST(DroppedBlocks, ANewTaskStartsCountingAgain) {
    TaskSlot first;
    TaskSlot second;
    const Radezuvi_Handle one = first.create(RADEZUVI_OP_AI_CONTINUOUS, kVirtual, 1);
    const Radezuvi_Handle two = second.create(RADEZUVI_OP_AI_CONTINUOUS, kVirtual, 1);
    AnalogProbe probe;
    probe.relay.attach(one);
    feedBlocks(probe.relay, one, 4);
    pump(20);
    ASSERT_EQ(probe.shown.back().dropped, 3u);
    probe.relay.forget();
    probe.relay.attach(two);
    feedBlocks(probe.relay, two, 1);
    pump(20);
    EXPECT_EQ(probe.shown.back().task, two);
    EXPECT_EQ(probe.shown.back().dropped, 0u);
}

TEST(DroppedBlocks, TheDigitalRelayCountsAlike) {
    doz::test::ScopedMachineProfile machine("card PCI-D260A 0\n");
    std::vector<DigitalBlockSummary> shown;
    DigitalRelay relay(std::make_shared<doz::controls::DigitalFeed>(),
                       [&](const DigitalBlockSummary& s) { shown.push_back(s); });
    TaskSlot task;
    const Radezuvi_Handle followed = task.create(RADEZUVI_OP_DI_CONTINUOUS, TaskTarget{240, 0}, 1);
    ASSERT_NE(followed, 0u);
    relay.attach(followed);
    std::vector<std::uint8_t> samples(64, 0x5A);
    Radezuvi_DiRecord record{64, 0, 0, samples.data(), 8};
    for (int i = 0; i < 3; ++i)
        CallbackRelay::Callback(static_cast<std::int32_t>(followed), RADEZUVI_EVENT_DATA, &relay, &record);
    pump(20);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].dropped, 2u);
}

namespace {

// Lets the user-interface thread sleep through several blocks (ten a second) and catch up, until
// `dropped` tells that a block was never shown; false when none was after ten tries.
bool fallBehind(const std::function<std::uint64_t()>& dropped) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(450));
        pump(30);
        if (dropped() > 0)
            return true;
    }
    return false;
}

// The read-out's second line, where the blocks lost on the way are told.
QString lossLine(const QLabel* readout) {
    return readout->text().section(QLatin1Char('\n'), 1);
}

} // namespace

TEST(DroppedBlocks, TheAnalogPageShowsTheCountWhenItsScreenFellBehind) {
    auto panel = openPanel<TForm_TestPanel_VirDev>(1);
    AiPage& ai = *panel->TabSheet_Ai;
    typeInto(ai.Edit_AiSampRate, "100000");
    ai.Btn_AiStart->click();
    ASSERT_TRUE(ai.AiTask);
    ASSERT_TRUE(pumpUntil([&] { return ai.shownSummary().blocks > 0; }));
    ASSERT_TRUE(fallBehind([&] { return ai.shownSummary().dropped; }));
    const AnalogBlockSummary summary = ai.shownSummary();
    EXPECT_LT(summary.dropped, summary.blocks);
    EXPECT_TRUE(ai.Label_AiReadout->text().startsWith("AI0  100000 S/s  10000 pts"));
    EXPECT_TRUE(
        lossLine(ai.Label_AiReadout).endsWith(QStringLiteral("blocks dropped %1").arg(summary.dropped)))
        << ai.Label_AiReadout->text().toStdString();
    ai.Btn_AiStop->click();
}

TEST(DroppedBlocks, ThePatternPageShowsTheCountWhenItsScreenFellBehind) {
    doz::test::ScopedMachineProfile machine("card PCI-D260A 0\n");
    auto panel = openPanelOfCode<TForm_TestPanelD260>(240);
    PatternPage& di = *panel->TabSheet1;
    di.Btn_Start->click();
    ASSERT_TRUE(di.running());
    ASSERT_TRUE(pumpUntil([&] { return di.shownSummary().blocks > 0; }));
    ASSERT_TRUE(fallBehind([&] { return di.shownSummary().dropped; }));
    const DigitalBlockSummary summary = di.shownSummary();
    EXPECT_EQ(lossLine(di.Label_Readout),
              QStringLiteral("%1 overruns  blocks dropped %2").arg(summary.overruns).arg(summary.dropped));
    di.Btn_Stop->click();
}
