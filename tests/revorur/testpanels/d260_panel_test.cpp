// The high-speed digital panels (D210, D260) driven offscreen against the engine, their relay
// and their ramp.
#include "panel_fixture.h"

#include "revorur/testpanels/form_test_panel_d210.h"

#include "maker/controls/adv_digital_graph.h"
#include "tests/support/engine_journal.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cstring>
#include <vector>

using namespace doz::testpanels;
using namespace doz::testpanels::test;
using doz::test::ScopedEngineJournal;

namespace {

const std::string kCards = "card PCI-D210 0\ncard PCI-D260A 0\n";

// QTest::mouseClick sends a real press and release, so a disabled button ignores it, as it would
// for a user.
void click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Where in the task's calls the first call of `function` is; -1 when there is none.
int firstIndexOf(const std::vector<RadezuviTest_Call>& calls, std::int32_t function) {
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].function == function)
            return static_cast<int>(i);
    return -1;
}

// The loop keeps overwriting, so the last value set for the property wins. std::nullopt means it
// was never set.
std::optional<double> channelPropertySet(const std::vector<RadezuviTest_Call>& calls, std::int32_t property) {
    std::optional<double> value;
    for (const auto& call : calls)
        if (call.function == RADEZUVI_CALL_SET_CHANNEL_PROPERTY && call.arguments[1] == property)
            value = call.value;
    return value;
}

} // namespace

TEST(HighSpeedDioPanel, TheD260AcquiresAtTheWholeRateWithTheWidthOfTheChosenText) {
    doz::test::ScopedMachineProfile machine(kCards);
    LiveTasks live;
    ScopedEngineJournal journal;
    auto panel = openPanelOfCode<TForm_TestPanelD260>(240);
    PatternPage& di = *panel->TabSheet1;
    EXPECT_EQ(panel->objectName(), "TForm_TestPanelD260");
    EXPECT_EQ(panel->PageControl1->currentWidget(), &di);
    EXPECT_EQ(items(di.Cmb_PortWith), (QStringList{"8", "16", "32"}));
    EXPECT_EQ(di.Cmb_PortWith->currentIndex(), 0);
    EXPECT_EQ(di.Edit_UpdateRate->text(), "2000");
    EXPECT_FALSE(di.Btn_Stop->isEnabled());

    // A rate of 1500.7 reaches the engine as 1500.0, so only the whole part of the typed rate is
    // used.
    typeInto(di.Edit_UpdateRate, "1500.7");
    choose(di.Cmb_PortWith, "16");
    click(di.Btn_Start);
    const auto tasks = journal.created(RADEZUVI_OP_DI_CONTINUOUS);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(journal.propertySet(tasks[0], RADEZUVI_PROP_DIO_RATE), 1500.0);
    const auto calls = journal.callsOn(tasks[0]);
    // Choosing "16" sends 515, the same code PatternPage::PortWidthCode gives for that text.
    EXPECT_EQ(channelPropertySet(calls, RADEZUVI_CHPROP_PORT_WIDTH), 515.0);
    // The width has to be set on the channel before Start. This test compares the positions of the
    // two calls in the task's call list.
    EXPECT_LT(firstIndexOf(calls, RADEZUVI_CALL_SET_CHANNEL_PROPERTY),
              firstIndexOf(calls, RADEZUVI_CALL_START))
        << "the width is set before Start";
    // While running, the rate, the width and Start are disabled, so neither can change under a
    // live task.
    EXPECT_FALSE(di.Btn_Start->isEnabled());
    EXPECT_FALSE(di.Cmb_PortWith->isEnabled());
    EXPECT_FALSE(di.Edit_UpdateRate->isEnabled());
    EXPECT_TRUE(di.Btn_Stop->isEnabled());
    // The check waits for a painted frame, so the line count is read from real data.
    ASSERT_TRUE(pumpUntil([&] { return di.AdvDigitalGraph1->framesPainted() > 0; }));
    EXPECT_EQ(di.AdvDigitalGraph1->shownLines(), 16) << "16-bit samples trace 16 lines";

    click(di.Btn_Stop);
    EXPECT_TRUE(di.Btn_Start->isEnabled());
    EXPECT_FALSE(di.Btn_Stop->isEnabled());
    EXPECT_EQ(live.count(), 0);
}

TEST(HighSpeedDioPanel, TheD210OffersOnly32BitsAndSetsNoWidth) {
    doz::test::ScopedMachineProfile machine(kCards);
    ScopedEngineJournal journal;
    auto panel = openPanelOfCode<TForm_TestPanelD210>(60);
    EXPECT_EQ(panel->objectName(), "TForm_TestPanelD210");
    EXPECT_EQ(items(panel->TabSheet1->Cmb_PortWith), QStringList{"32"});
    EXPECT_EQ(items(panel->TabSheet2->Cmb_PortWith), QStringList{"32"});
    click(panel->TabSheet1->Btn_Start);
    const auto tasks = journal.created(RADEZUVI_OP_DI_CONTINUOUS);
    ASSERT_EQ(tasks.size(), 1u);
    // On the D210 the width call is never made, not even with 32.
    EXPECT_EQ(channelPropertySet(journal.callsOn(tasks[0]), RADEZUVI_CHPROP_PORT_WIDTH), std::nullopt);
    EXPECT_TRUE(panel->TabSheet1->running());
}

TEST(HighSpeedDioPanel, ThePatternOutputWritesNothingWhenTheEngineGivesNoBuffer) {
    doz::test::ScopedMachineProfile machine(kCards);
    LiveTasks live;
    ScopedEngineJournal journal;
    auto panel = openPanelOfCode<TForm_TestPanelD260>(240);
    panel->PageControl1->setCurrentWidget(panel->TabSheet2);
    PatternPage& out = *panel->TabSheet2;
    // 0, nothing and far above the card's 20 MS/s: Config refuses, so no buffer exists.
    for (const char* rate : {"0", "", "99999999999"}) {
        typeInto(out.Edit_UpdateRate, QString::fromLatin1(rate));
        click(out.Btn_Start);
        EXPECT_TRUE(out.Btn_Start->isEnabled()) << rate;
        EXPECT_FALSE(out.Btn_Stop->isEnabled()) << rate;
        EXPECT_EQ(live.count(), 0) << rate << ": the refused task is ended";
        EXPECT_TRUE(out.Label_Readout->text().contains("error")) << out.Label_Readout->text().toStdString();
    }
    EXPECT_EQ(journal.created(RADEZUVI_OP_DO_ONE_SHOT_PATTERN).size(), 3u);
    EXPECT_TRUE(journal.callsOf(RADEZUVI_CALL_START).empty());

    typeInto(out.Edit_UpdateRate, "2000");
    click(out.Btn_Start);
    const auto played = journal.created(RADEZUVI_OP_DO_ONE_SHOT_PATTERN);
    ASSERT_EQ(played.size(), 4u);
    // The fourth task, with rate 2000, is the only one that started, with a block size of 256.
    EXPECT_EQ(journal.propertySet(played[3], RADEZUVI_PROP_BLOCK_SIZE), 256.0);
    EXPECT_EQ(channelPropertySet(journal.callsOn(played[3]), RADEZUVI_CHPROP_PORT_WIDTH), 516.0)
        << "the output list's own \"32\"";
    EXPECT_EQ(journal.callsOf(RADEZUVI_CALL_START).size(), 1u);
    EXPECT_TRUE(out.running());
}

TEST(HighSpeedDioPanel, TheRampHoldsTheSampleNumberInEveryByte) {
    // The 0xDEADBEEF fill shows that every word is overwritten.
    std::vector<std::uint32_t> words(256, 0xDEADBEEF);
    Radezuvi_PatternDescriptor buffer{256, 256, words.data(), 32};
    ASSERT_TRUE(PatternPage::FillRamp(buffer));
    // Each byte of word i holds i modulo 256. So word 1 is 0x01010101, and word 128 repeats 0x80
    // four times.
    EXPECT_EQ(words[0], 0x00000000u);
    EXPECT_EQ(words[1], 0x01010101u);
    EXPECT_EQ(words[255], 0xFFFFFFFFu);
    EXPECT_EQ(words[128], 0x80808080u);

    std::vector<std::uint8_t> bytes(300, 7);
    Radezuvi_PatternDescriptor narrow{300, 300, bytes.data(), 8};
    ASSERT_TRUE(PatternPage::FillRamp(narrow));
    EXPECT_EQ(bytes[255], 255);
    EXPECT_EQ(bytes[256], 0) << "i modulo 256";
    // 299 modulo 256 is 43.
    EXPECT_EQ(bytes[299], 43);

    std::vector<std::uint8_t> untouched(64, 7);
    // Width 24, a zero first count and a null pointer are each refused. The buffer keeps its 7s,
    // so a refusal writes nothing.
    for (const Radezuvi_PatternDescriptor bad : {Radezuvi_PatternDescriptor{16, 16, untouched.data(), 24},
                                                 Radezuvi_PatternDescriptor{0, 16, untouched.data(), 8},
                                                 Radezuvi_PatternDescriptor{16, 16, nullptr, 8}})
        EXPECT_FALSE(PatternPage::FillRamp(bad));
    EXPECT_EQ(untouched, std::vector<std::uint8_t>(64, 7));

    // Only "8", "16" and "32" have codes. Any other text gives std::nullopt.
    EXPECT_EQ(PatternPage::PortWidthCode("8"), 514);
    EXPECT_EQ(PatternPage::PortWidthCode("16"), 515);
    EXPECT_EQ(PatternPage::PortWidthCode("32"), 516);
    EXPECT_EQ(PatternPage::PortWidthCode("24"), std::nullopt);
}

TEST(DigitalRelay, BlocksThatCannotBeDrawnAreStillAnsweredAndOthersGoToTheFeed) {
    doz::test::ScopedMachineProfile machine(kCards);
    auto feed = std::make_shared<doz::controls::DigitalFeed>();
    std::vector<DigitalBlockSummary> shown;
    DigitalRelay relay(feed, [&](const DigitalBlockSummary& s) { shown.push_back(s); });
    TaskSlot task;
    // A real task is created so the relay follows a live handle. attach ties it to that handle.
    const Radezuvi_Handle followed = task.create(RADEZUVI_OP_DI_CONTINUOUS, TaskTarget{240, 0}, 1);
    ASSERT_NE(followed, 0u);
    relay.attach(followed);
    std::vector<std::uint16_t> samples(64, 0x00FF);
    const auto deliver = [&](std::int32_t event, Radezuvi_DiRecord record) {
        return CallbackRelay::Callback(static_cast<std::int32_t>(followed), event, &relay, &record);
    };
    // A block with width 24, with a count of zero, or with a count but no data is still answered
    // with 1, but none is drawn.
    EXPECT_EQ(deliver(RADEZUVI_EVENT_DATA, {64, 0, 0, samples.data(), 24}), 1) << "width 24";
    EXPECT_EQ(deliver(RADEZUVI_EVENT_DATA, {0, 0, 0, samples.data(), 16}), 1) << "count 0";
    EXPECT_EQ(deliver(RADEZUVI_EVENT_DATA, {64, 0, 0, nullptr, 16}), 1) << "a count and no data";
    EXPECT_EQ(feed->blocksPlotted(), 0u);
    // A timer event, which has no record, is answered with 0.
    EXPECT_EQ(
        CallbackRelay::Callback(static_cast<std::int32_t>(followed), RADEZUVI_EVENT_TIMER, &relay, nullptr),
        0);

    // An overrun event that carries good data is drawn, and it is counted in the summary's
    // overruns.
    EXPECT_EQ(deliver(RADEZUVI_EVENT_DATA_OVERRUN, {64, 0, 0, samples.data(), 16}), 1);
    EXPECT_EQ(feed->blocksPlotted(), 1u);
    // The summary reaches the callback only after events are pumped, so it is delivered later
    // through the user-interface side rather than from inside Callback.
    pump(20);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].samples, 64u);
    EXPECT_EQ(shown[0].width, 16u);
    EXPECT_EQ(shown[0].overruns, 1u);
}

TEST(HighSpeedDioPanel, LeavingARunningPageReturnsItToIdleAndClosingEndsEachTaskOnce) {
    doz::test::ScopedMachineProfile machine(kCards);
    LiveTasks live;
    ScopedEngineJournal journal;
    auto panel = openPanelOfCode<TForm_TestPanelD210>(60);
    click(panel->TabSheet1->Btn_Start);
    ASSERT_TRUE(panel->TabSheet1->running());
    // Changing the page stops the running input, ends its task and restores the idle buttons.
    panel->PageControl1->setCurrentWidget(panel->TabSheet2);
    EXPECT_FALSE(panel->TabSheet1->running());
    EXPECT_TRUE(panel->TabSheet1->Btn_Start->isEnabled());
    EXPECT_FALSE(panel->TabSheet1->Btn_Stop->isEnabled());
    EXPECT_EQ(live.count(), 0);

    click(panel->TabSheet2->Btn_Start);
    ASSERT_TRUE(panel->TabSheet2->running());
    panel->PageControl1->setCurrentWidget(panel->TabSheet1);
    // The output was stopped by the page switch. A second input is started and then left running
    // into the close.
    click(panel->TabSheet1->Btn_Start);
    panel->close();
    EXPECT_EQ(live.count(), 0);
    // Each of the two input tasks and the one output task was ended exactly once, whether by the
    // page switch or by the close.
    EXPECT_EQ(endsOf(journal, journal.created(RADEZUVI_OP_DI_CONTINUOUS)), (std::vector<int>{1, 1}));
    EXPECT_EQ(endsOf(journal, journal.created(RADEZUVI_OP_DO_ONE_SHOT_PATTERN)), std::vector<int>{1});
}
