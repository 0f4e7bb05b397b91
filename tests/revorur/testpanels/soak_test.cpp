// A few seconds of continuous acquisition at the card's maximum while the user switches pages,
// starts and stops: run under the address and thread sanitizers too.
#include "panel_fixture.h"

#include "revorur/testpanels/form_test_panel_d210.h"
#include "revorur/testpanels/form_test_panel_t310.h"

#include "maker/controls/adv_digital_graph.h"
#include "maker/controls/adv_graph.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>

using namespace doz::testpanels;
using namespace doz::testpanels::test;

TEST(PanelSoak, AcquisitionAtTheCardMaximumWhileSwitchingPagesStartingAndStopping) {
    doz::test::ScopedMachineProfile machine("card DAQ-E420 0\n");
    LiveTasks live;
    auto panel = openPanel<TForm_TestPanel>(1530);
    AiPage& ai = *panel->TabSheet_Ai;
    typeInto(ai.Edit_AiSampRate, "2000000");
    QWidget* const pages[] = {panel->TabSheet_Ao, panel->TabSheet_Dio, panel->TabSheet_Ai};
    QElapsedTimer clock;
    clock.start();
    int cycles = 0;
    std::uint64_t painted = 0;
    while (clock.elapsed() < 3000) {
        panel->PageControl1->setCurrentWidget(&ai);
        ai.Btn_AiStart->click();
        ASSERT_TRUE(ai.AiTask) << "cycle " << cycles;
        for (QWidget* page : pages) {
            panel->PageControl1->setCurrentWidget(page);
            pump(60);
        }
        ai.Btn_AiStop->click();
        ASSERT_FALSE(ai.AiTask);
        painted = ai.AdvGraph1->framesPainted();
        ++cycles;
    }
    EXPECT_GE(cycles, 3);
    EXPECT_GT(painted, 0u);
    panel->close();
    EXPECT_EQ(live.count(), 0);
}

TEST(PanelSoak, BothLoadCellPagesAcquiringTogetherWhileStartingAndStopping) {
    doz::test::ScopedMachineProfile machine("card PCI-M680 0\n");
    LiveTasks live;
    auto panel = openPanelOfCode<TForm_TestPanelM680>(501);
    AiPage* const pages[] = {panel->TabSheet_Ai, panel->TabSheet_Ai_LC};
    QElapsedTimer clock;
    clock.start();
    int cycles = 0;
    while (clock.elapsed() < 1000) {
        for (AiPage* page : pages) {
            typeInto(page->Edit_AiSampRate, "30000");
            page->Btn_AiStart->click();
            ASSERT_TRUE(page->AiTask) << "cycle " << cycles;
        }
        panel->PageControl1->setCurrentWidget(pages[cycles % 2]);
        pump(120);
        for (AiPage* page : pages)
            page->Btn_AiStop->click();
        ++cycles;
    }
    EXPECT_GE(cycles, 3);
    EXPECT_GT(panel->TabSheet_Ai_LC->AdvGraph1->framesPainted(), 0u);
    EXPECT_EQ(live.count(), 0);
}

TEST(PanelSoak, PatternInputAt20MSPerSecondAndAMillisecondTimerWhileSwitchingPages) {
    doz::test::ScopedMachineProfile machine("card PCI-D260A 0\ncard PCI-T310 0\n");
    LiveTasks live;
    auto d260 = openPanelOfCode<TForm_TestPanelD260>(240);
    auto t310 = openPanelOfCode<TForm_TestPanelT310>(320);
    PatternPage& di = *d260->TabSheet1;
    TimerPage& timer = *t310->TabSheet_Timer;
    typeInto(di.Edit_UpdateRate, "20000000");
    typeInto(timer.Edit_Interval, "1");
    QElapsedTimer clock;
    clock.start();
    int cycles = 0;
    while (clock.elapsed() < 1500) {
        d260->PageControl1->setCurrentWidget(&di);
        t310->PageControl1->setCurrentWidget(&timer);
        di.Cmb_PortWith->setCurrentIndex(cycles % 3);
        di.Btn_Start->click();
        timer.Btn_TimerStart->click();
        ASSERT_TRUE(di.running()) << "cycle " << cycles;
        ASSERT_TRUE(timer.TimerTask) << "cycle " << cycles;
        // Blocks come ten times a second.
        pump(150);
        // Leaving the pages ends both tasks while blocks and ticks arrive.
        d260->PageControl1->setCurrentWidget(d260->TabSheet2);
        t310->PageControl1->setCurrentWidget(t310->TabSheet_Counter);
        ASSERT_FALSE(di.running());
        EXPECT_GT(timer.Edit_TimerCount->text().toUInt(), 0u) << "cycle " << cycles;
        ++cycles;
    }
    EXPECT_GE(cycles, 3);
    // A short cycle may end before a block is drawn (a sanitizer build is slow to make a block at
    // this rate), so the last start runs until the graph has shown one; closing then ends it.
    d260->PageControl1->setCurrentWidget(&di);
    di.Btn_Start->click();
    ASSERT_TRUE(di.running());
    EXPECT_TRUE(pumpUntil([&] { return di.AdvDigitalGraph1->framesPainted() > 0; }));
    d260->close();
    t310->close();
    EXPECT_EQ(live.count(), 0);
}
