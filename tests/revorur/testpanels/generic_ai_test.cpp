// The "AI" page of the E400 panel driven offscreen against the engine.
#include "panel_fixture.h"

#include "maker/controls/adv_graph.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace doz::testpanels;
using namespace doz::testpanels::test;
using doz::ui::testing::ScopedDialogs;

namespace {

// Each test installs this profile text through ScopedMachineProfile, one card per line. Later
// tests append a fault line to the same text so that one operation fails.
const std::string kE400Machine = "card DAQ-E420 0\n"
                                 "card DAQ-E430 0\n"
                                 "card DAQ-E445 0\n"
                                 "card DAQ-E450 0\n"
                                 "card DAQ-E410 0\n";

// Gathers every item text of a combo box in order, so a whole list can be compared with one
// QStringList. An empty box gives an empty list.
QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Asks the tab widget whether the page's tab is visible, so a page that stays in the widget but
// has its tab hidden counts as not shown.
bool tabShown(const GenericPanel& panel, QWidget* page) {
    return panel.PageControl1->isTabVisible(panel.PageControl1->indexOf(page));
}

} // namespace

// Codes 1580 and 1590 must show the AI and DIO tabs and hide AO. Code 1530 must show AO, and its
// tab texts are checked in place as AI, AO and DIO at indices 0 to 2.
TEST(GenericPanelAi, TabsFollowTheCapabilityRecord) {
    doz::test::ScopedMachineProfile machine(kE400Machine);
    // Every expectation streams the code, so a failure names the panel that broke.
    for (const int code : {1580, 1590}) {
        auto panel = openPanel<TForm_TestPanel>(code);
        EXPECT_TRUE(tabShown(*panel, panel->TabSheet_Ai)) << code;
        EXPECT_FALSE(tabShown(*panel, panel->TabSheet_Ao)) << code << " has no analog output";
        EXPECT_TRUE(tabShown(*panel, panel->TabSheet_Dio)) << code;
    }
    auto panel = openPanel<TForm_TestPanel>(1530);
    EXPECT_TRUE(tabShown(*panel, panel->TabSheet_Ao));
    EXPECT_EQ(panel->PageControl1->tabText(0), "AI");
    EXPECT_EQ(panel->PageControl1->tabText(1), "AO");
    EXPECT_EQ(panel->PageControl1->tabText(2), "DIO");
}

// Opening code 1550 must fill the AI lists: 64 channels ending at AI63, three reference modes and
// four ranges, each box at its first item. The rate box must read 10000, and Stop must start
// disabled because no task exists yet.
TEST(GenericPanelAi, ListsComeFromTheRecordWhenThePageShows) {
    doz::test::ScopedMachineProfile machine(kE400Machine);
    auto panel = openPanel<TForm_TestPanel>(1550);
    AiPage& ai = *panel->TabSheet_Ai;
    EXPECT_EQ(items(ai.Cmb_AiMode), (QStringList{"Continue AI", "Single Value"}));
    EXPECT_EQ(ai.Cmb_AiChannel->count(), 64);
    EXPECT_EQ(ai.Cmb_AiChannel->itemText(63), "AI63");
    EXPECT_EQ(items(ai.Cmb_AiRefG),
              (QStringList{"Reference Single Ended", "Differential", "Non Reference Single Ended"}));
    EXPECT_EQ(items(ai.Cmb_AiRange), (QStringList{"+/- 10V", "+/- 5V", "+/- 2.5V", "+/- 1.25V"}));
    for (const QComboBox* list : {ai.Cmb_AiMode, ai.Cmb_AiChannel, ai.Cmb_AiRefG, ai.Cmb_AiRange})
        EXPECT_EQ(list->currentIndex(), 0) << list->objectName().toStdString();
    EXPECT_EQ(ai.Edit_AiSampRate->text(), "10000");
    EXPECT_FALSE(ai.Btn_AiStop->isEnabled());

    // The mode switch drives the notebook. Single Value brings up the page named List and disables
    // the rate box, and Continue AI brings back Graph with the rate box enabled again.
    choose(ai.Cmb_AiMode, "Single Value");
    EXPECT_EQ(ai.Notebook_00->currentWidget()->objectName(), "List");
    EXPECT_FALSE(ai.Edit_AiSampRate->isEnabled());
    choose(ai.Cmb_AiMode, "Continue AI");
    EXPECT_EQ(ai.Notebook_00->currentWidget()->objectName(), "Graph");
    EXPECT_TRUE(ai.Edit_AiSampRate->isEnabled());
}

// Worked case: with 64 channels and index 40 selected, Differential halves the list to 32 and
// keeps 40 mod 32 = 8, which is AI8. Going back to a non-differential mode restores 64 items, and
// AI8 stays selected because 8 is below 64.
TEST(GenericPanelAi, DifferentialHalvesTheChannelListKeepingTheChannelModuloTheCount) {
    doz::test::ScopedMachineProfile machine(kE400Machine);
    auto panel = openPanel<TForm_TestPanel>(1550);
    AiPage& ai = *panel->TabSheet_Ai;
    ai.Cmb_AiChannel->setCurrentIndex(40);
    choose(ai.Cmb_AiRefG, "Differential");
    EXPECT_EQ(ai.Cmb_AiChannel->count(), 32);
    EXPECT_EQ(ai.Cmb_AiChannel->currentText(), "AI8");
    choose(ai.Cmb_AiRefG, "Non Reference Single Ended");
    EXPECT_EQ(ai.Cmb_AiChannel->count(), 64);
    EXPECT_EQ(ai.Cmb_AiChannel->currentText(), "AI8");

    // A single reference mode: the list is never halved.
    auto single = openPanel<TForm_TestPanel>(1530);
    // On code 1530, Differential is already the selected reference, yet the channel list keeps its
    // 4 entries.
    EXPECT_EQ(single->TabSheet_Ai->Cmb_AiRefG->currentText(), "Differential");
    EXPECT_EQ(single->TabSheet_Ai->Cmb_AiChannel->count(), 4);
}

// Single Value on the halved differential list reads all 32 channels once, one row each. Column 0
// holds the name and column 2 the reference text. Afterwards AiTask is empty, no engine task is
// left open, and Start is enabled again.
TEST(GenericPanelAi, SingleValueListsOneRowPerChannelRead) {
    doz::test::ScopedMachineProfile machine(kE400Machine);
    // LiveTasks is read at the end to prove the one-shot read left no engine task behind.
    LiveTasks live;
    auto panel = openPanel<TForm_TestPanel>(1550);
    AiPage& ai = *panel->TabSheet_Ai;
    choose(ai.Cmb_AiMode, "Single Value");
    choose(ai.Cmb_AiRefG, "Differential");
    ai.Btn_AiStart->click();
    ASSERT_EQ(ai.ListView1->topLevelItemCount(), 32);
    EXPECT_EQ(ai.ListView1->topLevelItem(31)->text(0), "AI31");
    EXPECT_EQ(ai.ListView1->topLevelItem(0)->text(2), "Differential");
    EXPECT_FALSE(ai.AiTask) << "the read task is ended";
    EXPECT_EQ(live.count(), 0);
    EXPECT_TRUE(ai.Btn_AiStart->isEnabled());

    auto four = openPanel<TForm_TestPanel>(1510);
    choose(four->TabSheet_Ai->Cmb_AiMode, "Single Value");
    four->TabSheet_Ai->Btn_AiStart->click();
    ASSERT_EQ(four->TabSheet_Ai->ListView1->topLevelItemCount(), 4) << "one reference mode: no halving";
    bool ok = false;
    // The value cell must parse as a double within plus or minus 10 and have exactly six digits
    // after the first point, for example -0.123456. A text with no point gives an empty section
    // and fails the size check.
    const QString value = four->TabSheet_Ai->ListView1->topLevelItem(2)->text(1);
    const double volts = value.toDouble(&ok);
    EXPECT_TRUE(ok) << value.toStdString();
    EXPECT_LE(std::abs(volts), 10.0);
    EXPECT_EQ(value.section('.', 1).size(), 6) << "printed with %f";
}

// Code 1510's ceiling is 500000. 500001 is refused with the rate message and no task. 0 and -5
// each add the same message, making three. 500000.9 adds none and starts a task whose engine rate
// reads 500000.0, so the text was cut to a whole number. The block size of 50000 is a tenth of
// that rate.
TEST(GenericPanelAi, RateLimitAcceptsTheMaximumAndRefusesMoreOrLessThanOne) {
    doz::test::ScopedMachineProfile machine(kE400Machine);
    // Collects the texts of information dialogs raised during the test so they can be compared and
    // counted.
    ScopedDialogs dialogs;
    auto panel = openPanel<TForm_TestPanel>(1510);
    AiPage& ai = *panel->TabSheet_Ai;

    typeInto(ai.Edit_AiSampRate, "500001");
    ai.Btn_AiStart->click();
    EXPECT_EQ(dialogs.informationTexts(), QStringList{"The value of sampling rate is out of range."});
    EXPECT_FALSE(ai.AiTask);

    typeInto(ai.Edit_AiSampRate, "0");
    ai.Btn_AiStart->click();
    typeInto(ai.Edit_AiSampRate, "-5");
    ai.Btn_AiStart->click();
    EXPECT_EQ(dialogs.informationTexts().size(), 3) << "a rate below 1 gets the rate message too";
    EXPECT_FALSE(ai.AiTask);

    typeInto(ai.Edit_AiSampRate, "500000.9");
    ai.Btn_AiStart->click();
    EXPECT_EQ(dialogs.informationTexts().size(), 3) << "the maximum (read as a whole number) is accepted";
    ASSERT_TRUE(ai.AiTask);
    EXPECT_FALSE(ai.Btn_AiStart->isEnabled());
    EXPECT_TRUE(ai.Btn_AiStop->isEnabled());
    // While a task runs, every input that shapes it must be disabled, so the settings on screen
    // keep matching the live acquisition.
    for (const QWidget* locked :
         {static_cast<QWidget*>(ai.Cmb_AiMode), static_cast<QWidget*>(ai.Cmb_AiChannel),
          static_cast<QWidget*>(ai.Cmb_AiRefG), static_cast<QWidget*>(ai.Cmb_AiRange),
          static_cast<QWidget*>(ai.Edit_AiSampRate)})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    double rate = 0;
    // The rate is read back from the engine task rather than from the box, so the truncation is
    // checked on what the task was actually given.
    Radezuvi_GetPropertyF64(ai.AiTask.get(), RADEZUVI_PROP_AI_RATE, &rate);
    EXPECT_EQ(rate, 500000.0);
    EXPECT_EQ(Radezuvi_GetPropertyI4(ai.AiTask.get(), RADEZUVI_PROP_BLOCK_SIZE), 50000);
    ai.Btn_AiStop->click();
    EXPECT_FALSE(ai.AiTask);
    EXPECT_TRUE(ai.Btn_AiStart->isEnabled());
    EXPECT_FALSE(ai.Btn_AiStop->isEnabled());
}

// On code 1530 with channel 2 and the 5 V range, the task must enable exactly one channel, index
// 2. The engine-allocated list is handed back with Radezuvi_FreeChannelList.
TEST(GenericPanelAi, ContinuousAcquisitionDrawsTheSelectedChannel) {
    doz::test::ScopedMachineProfile machine(kE400Machine);
    auto panel = openPanel<TForm_TestPanel>(1530);
    AiPage& ai = *panel->TabSheet_Ai;
    ai.Cmb_AiChannel->setCurrentIndex(2);
    choose(ai.Cmb_AiRange, "+/- 5V");
    ai.Btn_AiStart->click();
    ASSERT_TRUE(ai.AiTask);
    uint16_t* channels = nullptr;
    ASSERT_EQ(Radezuvi_GetEnabledChannelList(ai.AiTask.get(), &channels), 1);
    EXPECT_EQ(channels[0], 2);
    Radezuvi_FreeChannelList(channels);
    // The graph's frame and the readout's queued update arrive independently: wait for both.
    ASSERT_TRUE(pumpUntil([&] { return ai.AdvGraph1->shownSamples() == 1000u; }));
    // 1000 points at the default 10000 S/s is a tenth of the rate, the same ratio as 50000 at
    // 500000.
    EXPECT_TRUE(pumpUntil([&] { return ai.Label_AiReadout->text().startsWith("AI2  10000 S/s  1000 pts"); }))
        << ai.Label_AiReadout->text().toStdString();
    // The drawn peak must stay within the chosen range.
    EXPECT_LE(ai.AdvGraph1->voltHigh(), 5.0) << "a signal within the ±5 V range";
    // Stops the acquisition before the panel and profile leave scope.
    ai.Btn_AiStop->click();
}

// The appended fault line makes starting fail on the first card for the given operation. The page
// must end the task it created, return to idle with Start enabled and Stop disabled, and raise no
// dialog.
TEST(GenericPanelAi, ARefusedStartLeavesNoTaskAndTheControlsIdle) {
    doz::test::ScopedMachineProfile machine(kE400Machine + "fault DAQ-E420 0 start-fails op 0x10003\n");
    ScopedDialogs dialogs;
    LiveTasks live;
    auto panel = openPanel<TForm_TestPanel>(1530);
    AiPage& ai = *panel->TabSheet_Ai;
    ai.Btn_AiStart->click();
    EXPECT_FALSE(ai.AiTask) << "the task of a refused start is ended";
    EXPECT_EQ(live.count(), 0);
    EXPECT_TRUE(ai.Btn_AiStart->isEnabled());
    EXPECT_FALSE(ai.Btn_AiStop->isEnabled());
    EXPECT_TRUE(dialogs.informationTexts().isEmpty()) << "the refusal is silent";
}

// A read refused in Single Value leaves no task and no rows. The list stays empty rather than
// filling partially.
TEST(GenericPanelAi, ARefusedReadEndsItsTask) {
    doz::test::ScopedMachineProfile machine(kE400Machine + "fault DAQ-E420 0 read-fails op 0x10000\n");
    LiveTasks live;
    auto panel = openPanel<TForm_TestPanel>(1530);
    AiPage& ai = *panel->TabSheet_Ai;
    choose(ai.Cmb_AiMode, "Single Value");
    ai.Btn_AiStart->click();
    EXPECT_FALSE(ai.AiTask);
    EXPECT_EQ(live.count(), 0);
    EXPECT_EQ(ai.ListView1->topLevelItemCount(), 0);
}

// When stopping fails, Stop must keep the same handle in AiTask and leave the controls locked, so
// Stop can be pressed again. Closing the panel ends the task anyway, and the old handle then
// answers RADEZUVI_ERR_HANDLE.
TEST(GenericPanelAi, ARefusedStopKeepsTheTaskAndTheLockedControls) {
    doz::test::ScopedMachineProfile machine(kE400Machine + "fault DAQ-E420 0 stop-fails op 0x10003\n");
    auto panel = openPanel<TForm_TestPanel>(1530);
    AiPage& ai = *panel->TabSheet_Ai;
    ai.Btn_AiStart->click();
    ASSERT_TRUE(ai.AiTask);
    // Keeps the raw handle so it can still be queried after the page has let go of it.
    const Radezuvi_Handle running = ai.AiTask.get();
    ai.Btn_AiStop->click();
    EXPECT_EQ(ai.AiTask.get(), running);
    EXPECT_TRUE(ai.Btn_AiStop->isEnabled());
    EXPECT_FALSE(ai.Btn_AiStart->isEnabled());
    panel->close();
    EXPECT_FALSE(ai.AiTask) << "closing ends the task all the same";
    EXPECT_EQ(Radezuvi_GetPropertyI4(running, RADEZUVI_PROP_OPERATION), RADEZUVI_ERR_HANDLE);
}

// While a task runs, leaving the AI tab and coming back must not refill the lists. The 32-entry
// differential list, AI20, Differential and the 2.5 V range all survive.
TEST(GenericPanelAi, ShowingThePageAgainKeepsTheListsOfARunningAcquisition) {
    doz::test::ScopedMachineProfile machine(kE400Machine);
    auto panel = openPanel<TForm_TestPanel>(1550);
    AiPage& ai = *panel->TabSheet_Ai;
    choose(ai.Cmb_AiRefG, "Differential");
    ai.Cmb_AiChannel->setCurrentIndex(20);
    choose(ai.Cmb_AiRange, "+/- 2.5V");
    ai.Btn_AiStart->click();
    ASSERT_TRUE(ai.AiTask);
    panel->PageControl1->setCurrentWidget(panel->TabSheet_Dio);
    panel->PageControl1->setCurrentWidget(panel->TabSheet_Ai);
    EXPECT_TRUE(ai.AiTask) << "the acquisition runs on while another page is used";
    EXPECT_EQ(ai.Cmb_AiChannel->currentText(), "AI20");
    EXPECT_EQ(ai.Cmb_AiChannel->count(), 32);
    EXPECT_EQ(ai.Cmb_AiRefG->currentText(), "Differential");
    EXPECT_EQ(ai.Cmb_AiRange->currentText(), "+/- 2.5V");
    ai.Btn_AiStop->click();

    // Idle, the page refills as it shows.
    panel->PageControl1->setCurrentWidget(panel->TabSheet_Dio);
    // Once idle, showing the page rebuilds the lists from the record, dropping the earlier
    // choices: 64 channels and the first range.
    panel->PageControl1->setCurrentWidget(panel->TabSheet_Ai);
    EXPECT_EQ(ai.Cmb_AiChannel->count(), 64);
    EXPECT_EQ(ai.Cmb_AiRange->currentIndex(), 0);
}

// Uses the virtual-device panel with no machine profile. Typing -1a2.5 e+x must leave -12.5, which
// drops letters, the space and the plus sign. The same check runs on the AO boxes after Function
// Generator is chosen.
TEST(GenericPanelAi, NumberBoxesLetThroughDigitsPointAndMinusOnly) {
    auto panel = openPanel<TForm_TestPanel_VirDev>(1);
    AoPage& ao = *panel->TabSheet_Ao;
    // Clears the box first, so each call measures one pass of the same keys, and returns what the
    // box kept.
    const auto typed = [](QLineEdit* box) {
        box->clear();
        QTest::keyClicks(box, "-1a2.5 e+x");
        return box->text();
    };
    EXPECT_EQ(typed(panel->TabSheet_Ai->Edit_AiSampRate), "-12.5");
    EXPECT_EQ(typed(ao.Edit_AoDcOut), "-12.5");
    choose(ao.Cmb_AoMode, "Function Generator");
    for (QLineEdit* box :
         {ao.Edit_AoOffset, ao.Edit_AoFreq, ao.Edit_AoAmpl, ao.Edit_AoPhase, ao.Edit_AoDutyCycle})
        EXPECT_EQ(typed(box), "-12.5") << box->objectName().toStdString();
}
