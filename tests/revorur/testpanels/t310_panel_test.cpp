// The timer/counter panel driven offscreen against the engine, and its timer relay.
#include "panel_fixture.h"

#include "revorur/testpanels/form_test_panel_t310.h"

#include "tests/support/engine_journal.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace doz::testpanels;
using namespace doz::testpanels::test;
using doz::test::ScopedEngineJournal;
using doz::ui::testing::ScopedDialogs;

namespace {

// A machine profile with one PCI-T310 card, numbered 0.
const std::string kT310 = "card PCI-T310 0\n";

void click(QPushButton* button) {
    // A real mouse event through QTest is used, so a disabled button ignores the click, unlike
    // QAbstractButton::click.
    QTest::mouseClick(button, Qt::LeftButton);
}

// Text that is not a number reads as 0.
std::uint32_t shownCount(const TimerPage& page) {
    return page.Edit_TimerCount->text().toUInt();
}

} // namespace

// Each bad interval shows the message, leaves Start enabled and creates no timer task. The largest
// 32-bit value is accepted and a fraction is cut off.
TEST(T310Panel, IntervalsOutOfRangeShowTheMessageAndStartNothing) {
    doz::test::ScopedMachineProfile machine(kT310);
    ScopedDialogs dialogs;
    ScopedEngineJournal journal;
    auto panel = openPanelOfCode<TForm_TestPanelT310>(320);
    TimerPage& timer = *panel->TabSheet_Timer;
    EXPECT_EQ(panel->PageControl1->currentWidget(), &timer);
    EXPECT_EQ(timer.Edit_Interval->text(), "1000");
    EXPECT_FALSE(timer.Btn_TimerStop->isEnabled());
    // 4294967296 and more would wrap to a small interval in an unsigned conversion.
    for (const char* text : {"0", "", "-5", "abc", "4294967296", "99999999999999999999"}) {
        typeInto(timer.Edit_Interval, QString::fromLatin1(text));
        click(timer.Btn_TimerStart);
        EXPECT_TRUE(timer.Btn_TimerStart->isEnabled()) << text;
    }
    // One message is shown per refused Start: six texts for six inputs.
    EXPECT_EQ(dialogs.informationTexts(), QStringList(6, "Timer interval is out of range!"));
    EXPECT_TRUE(journal.created(RADEZUVI_OP_TC_TIMER).empty());
    EXPECT_EQ(TimerPage::IntervalOf(timer.Edit_Interval), std::nullopt);
    typeInto(timer.Edit_Interval, "4294967295");
    // 4294967295 is the largest uint32_t, one below the first refused value.
    EXPECT_EQ(TimerPage::IntervalOf(timer.Edit_Interval), 4294967295u);
    typeInto(timer.Edit_Interval, "1.9");
    // The fraction is dropped, not rounded: "1.9" gives 1.
    EXPECT_EQ(TimerPage::IntervalOf(timer.Edit_Interval), 1u);
}

// A 1 ms timer writes its interval to the engine task and locks the controls while it runs. Stop
// ends the task and freezes the shown count.
TEST(T310Panel, AOneMillisecondTimerCountsOnScreenAndStopShowsTheFinalCount) {
    doz::test::ScopedMachineProfile machine(kT310);
    LiveTasks live;
    ScopedEngineJournal journal;
    auto panel = openPanelOfCode<TForm_TestPanelT310>(320);
    TimerPage& timer = *panel->TabSheet_Timer;
    typeInto(timer.Edit_Interval, "1");
    click(timer.Btn_TimerStart);
    const auto timers = journal.created(RADEZUVI_OP_TC_TIMER);
    ASSERT_EQ(timers.size(), 1u);
    // The journal shows the interval property the panel wrote to the timer task it created.
    EXPECT_EQ(journal.propertySet(timers[0], RADEZUVI_PROP_TIMER_INTERVAL), 1.0);
    EXPECT_FALSE(timer.Btn_TimerStart->isEnabled());
    EXPECT_FALSE(timer.Edit_TimerCount->isEnabled());
    EXPECT_FALSE(timer.Cmb_TimerChannel->isEnabled());
    // Only the interval stays editable while the timer runs.
    EXPECT_TRUE(timer.Edit_Interval->isEnabled());
    EXPECT_TRUE(timer.Btn_TimerStop->isEnabled());

    // pumpUntil waits up to its default of 5000 ms.
    ASSERT_TRUE(pumpUntil([&] { return shownCount(timer) >= 20; })) << "the count grows on screen";
    click(timer.Btn_TimerStop);
    const std::uint32_t final = shownCount(timer);
    EXPECT_GE(final, 20u);
    EXPECT_TRUE(timer.Btn_TimerStart->isEnabled());
    EXPECT_FALSE(timer.Btn_TimerStop->isEnabled());
    EXPECT_EQ(live.count(), 0);
    // After Stop, a 30 ms pump shows that no queued update overwrites the final count.
    pump(30);
    EXPECT_EQ(shownCount(timer), final) << "the final count stays; no late update changes it";

    // The next Start counts from 0 again.
    typeInto(timer.Edit_Interval, "1000");
    click(timer.Btn_TimerStart);
    // Start resets the shown count to "0" at once, before any tick arrives.
    EXPECT_EQ(timer.Edit_TimerCount->text(), "0");
}

// Switching away from a running page ends that page's task. Each page keeps its last display, and
// closing the panel ends each remaining task exactly once.
TEST(T310Panel, LeavingARunningPageEndsItsTaskAndClosingEndsEachTaskOnce) {
    doz::test::ScopedMachineProfile machine(kT310);
    LiveTasks live;
    ScopedEngineJournal journal;
    auto panel = openPanelOfCode<TForm_TestPanelT310>(320);
    TimerPage& timer = *panel->TabSheet_Timer;
    CounterPage& counter = *panel->TabSheet_Counter;
    typeInto(timer.Edit_Interval, "2");
    click(timer.Btn_TimerStart);
    ASSERT_TRUE(pumpUntil([&] { return shownCount(timer) >= 3; }));

    panel->PageControl1->setCurrentWidget(&counter);
    EXPECT_EQ(live.count(), 0) << "the timer ended with its page";
    const std::uint32_t last = shownCount(timer);
    EXPECT_GE(last, 3u);
    // Update is enabled only while the counter runs.
    EXPECT_FALSE(counter.Btn_CounterUpdate->isEnabled());
    choose(counter.Cmb_CounterChannel, "TC3");
    click(counter.Btn_CounterStart);
    const auto counters = journal.created(RADEZUVI_OP_TC_EVENT_COUNTER);
    ASSERT_EQ(counters.size(), 1u);
    const auto enables = journal.callsOn(counters[0]);
    bool enabledTc3 = false;
    for (const auto& call : enables)
        enabledTc3 |= call.function == RADEZUVI_CALL_ENABLE_CHANNEL && call.arguments[0] == 3;
    EXPECT_TRUE(enabledTc3) << "the chosen counter is the channel";
    EXPECT_FALSE(counter.Btn_CounterStart->isEnabled());
    EXPECT_FALSE(counter.Cmb_CounterChannel->isEnabled());
    EXPECT_TRUE(counter.Btn_CounterUpdate->isEnabled());
    pump(20);
    click(counter.Btn_CounterUpdate);
    // Update reads the count only on demand, so the pump alone does not change the edit.
    EXPECT_GT(counter.Edit_CounterCount->text().toUInt(), 0u) << "TC3 counts 4000 events a second";

    panel->PageControl1->setCurrentWidget(&timer);
    EXPECT_EQ(live.count(), 0) << "the counter ended with its page";
    EXPECT_TRUE(timer.Btn_TimerStart->isEnabled());
    EXPECT_FALSE(timer.Btn_TimerStop->isEnabled());
    EXPECT_EQ(shownCount(timer), last) << "the last count is still shown";

    // The timer is started, then ended by the page switch. The counter is started, then ended by
    // the close.
    click(timer.Btn_TimerStart);
    panel->PageControl1->setCurrentWidget(&counter);
    click(counter.Btn_CounterStart);
    panel->close();
    EXPECT_EQ(live.count(), 0);
    // Two timers and two counters were created over the test, and each must show exactly one end.
    EXPECT_EQ(endsOf(journal, journal.created(RADEZUVI_OP_TC_TIMER)), (std::vector<int>{1, 1}));
    EXPECT_EQ(endsOf(journal, journal.created(RADEZUVI_OP_TC_EVENT_COUNTER)), (std::vector<int>{1, 1}));
}

// The static callback answers 1 for STARTED and 0 for the other event codes listed. A tick from
// another handle is answered but not counted. Ticks from many threads are counted exactly, and
// updates to the display are coalesced.
TEST(TimerRelay, AnswersStartedAndTicksOnlyAndCountsEveryTickAcrossThreads) {
    std::vector<std::uint32_t> shown;
    // The display callback collects each count the relay shows.
    TimerRelay relay([&](std::uint32_t count) { shown.push_back(count); });
    doz::test::ScopedMachineProfile machine(kT310);
    TaskSlot task;
    const Radezuvi_Handle followed = task.create(RADEZUVI_OP_TC_TIMER, TaskTarget{320, 0}, 1);
    ASSERT_NE(followed, 0u);
    ASSERT_EQ(relay.attach(followed), RADEZUVI_OK);
    Radezuvi_TimerRecord tick{1, 0};
    const auto call = [&](Radezuvi_Handle from, std::int32_t event) {
        // The handle is cast to int32_t, and the relay goes in as the callback context.
        return CallbackRelay::Callback(static_cast<std::int32_t>(from), event, &relay, &tick);
    };
    EXPECT_EQ(call(followed, RADEZUVI_EVENT_STARTED), 1);
    for (const int event : {2028, 2029, 2030, 2027, 2032})
        EXPECT_EQ(call(followed, event), 0) << event;
    EXPECT_EQ(call(followed + 1000, RADEZUVI_EVENT_TIMER), 1);
    EXPECT_EQ(relay.ticks(), 0u) << "another task's tick is answered, not counted";

    // 4 threads times 5000 ticks makes 20000 ticks, all of which must be counted.
    constexpr int kThreads = 4;
    constexpr int kTicksEach = 5000;
    std::vector<std::thread> engine;
    for (int t = 0; t < kThreads; ++t)
        engine.emplace_back([&] {
            Radezuvi_TimerRecord own{1, 0};
            for (int i = 0; i < kTicksEach; ++i)
                CallbackRelay::Callback(static_cast<std::int32_t>(followed), RADEZUVI_EVENT_TIMER, &relay,
                                        &own);
        });
    for (std::thread& thread : engine)
        thread.join();
    EXPECT_EQ(relay.ticks(), static_cast<std::uint32_t>(kThreads * kTicksEach));
    // While an update is pending no further one is posted, so 20000 ticks still post only one.
    EXPECT_EQ(relay.updatesPosted(), 1u) << "one update is posted while one is pending";
    pump(20);
    // The single posted update shows the full total once the event loop runs.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back(), relay.ticks());

    // A tick a millisecond, the updates shown meanwhile: about 30 a second, not 1000.
    QElapsedTimer clock;
    clock.start();
    const std::uint64_t postedBefore = relay.updatesPosted();
    // A tick and a 1 ms pump are repeated for 300 ms to measure how often updates are posted.
    while (clock.elapsed() < 300) {
        call(followed, RADEZUVI_EVENT_TIMER);
        pump(1);
    }
    const auto posted = static_cast<std::int64_t>(relay.updatesPosted() - postedBefore);
    EXPECT_GE(posted, 3);
    // The bound allows one post per kMinGap plus two for the edges of the span. At least 3 posts
    // show that updates keep coming.
    EXPECT_LE(posted, clock.elapsed() / TimerRelay::kMinGap.count() + 2);

    relay.forget();
    // After forget and restart the tick count starts again from 0.
    relay.restart();
    EXPECT_EQ(relay.ticks(), 0u);
}
