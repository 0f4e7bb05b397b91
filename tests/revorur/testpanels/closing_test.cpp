// Closing a panel ends every task it owns, whatever runs, and its poll.
#include "panel_fixture.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace doz::testpanels;
using namespace doz::testpanels::test;

namespace {

// Starts a continuous acquisition, the generator and an output port, and leaves the digital page
// current so its port tasks live.
template <class Panel> void runEverything(Panel& panel) {
    // Each step asserts that its task exists, so a test never reports closing as correct when
    // nothing was running.
    AiPage& ai = *panel.TabSheet_Ai;
    ai.Btn_AiStart->click();
    ASSERT_TRUE(ai.AiTask);
    AoPage& ao = *panel.TabSheet_Ao;
    // Each page is made current before its buttons are pressed. The digital page is left current
    // last so its port tasks and poll stay alive for the close.
    panel.PageControl1->setCurrentWidget(&ao);
    choose(ao.Cmb_AoMode, "Function Generator");
    ao.Btn_AoStart->click();
    ASSERT_TRUE(ao.AoTask);
    DioPage& dio = *panel.TabSheet_Dio;
    panel.PageControl1->setCurrentWidget(&dio);
    dio.Cmb_DioPort->setCurrentIndex(1);
    dio.Btn_DioPortOutput->click();
    // Every port slot must hold a task. One empty slot would let a close pass without ending that
    // port.
    for (const TaskSlot& port : dio.PortTasks)
        ASSERT_TRUE(port);
    ASSERT_TRUE(dio.Timer1->isActive());
}

// After a close, each page must be back in its idle state: no task, Start enabled (and Stop
// disabled on the analog input page), and the digital poll stopped.
template <class Panel> void expectIdle(Panel& panel) {
    EXPECT_FALSE(panel.TabSheet_Ai->AiTask);
    EXPECT_TRUE(panel.TabSheet_Ai->Btn_AiStart->isEnabled());
    EXPECT_FALSE(panel.TabSheet_Ai->Btn_AiStop->isEnabled());
    EXPECT_FALSE(panel.TabSheet_Ao->AoTask);
    EXPECT_TRUE(panel.TabSheet_Ao->Btn_AoStart->isEnabled());
    EXPECT_FALSE(panel.TabSheet_Dio->Timer1->isActive());
}

} // namespace

TEST(PanelClosing, TheE400PanelEndsEveryKindOfTask) {
    doz::test::ScopedMachineProfile machine("card DAQ-E420 0\n");
    LiveTasks live;
    auto panel = openPanel<TForm_TestPanel>(1530);
    runEverything(*panel);
    // Five tasks are live before the close: the acquisition, the generator and the digital page's
    // tasks.
    EXPECT_EQ(live.count(), 5);
    // Pumping for 150 ms lets the running tasks deliver events first, so the close happens while
    // data is flowing.
    pump(150);
    panel->Btn_Close->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(live.count(), 0);
    expectIdle(*panel);
}

TEST(PanelClosing, TheVirtualDevicePanelEndsEveryTaskAndItsPoll) {
    LiveTasks live;
    auto panel = openPanel<TForm_TestPanel_VirDev>(1);
    runEverything(*panel);
    // Its digital tasks outlive the page and the poll runs on.
    panel->PageControl1->setCurrentWidget(panel->TabSheet_Ai);
    EXPECT_TRUE(panel->TabSheet_Dio->Timer1->isActive());
    EXPECT_EQ(live.count(), 5);
    // close() is used rather than the button, so ending tasks must not depend on Btn_Close.
    panel->close();
    EXPECT_EQ(live.count(), 0);
    expectIdle(*panel);
}

TEST(PanelClosing, DestroyingAnOpenPanelEndsItsTasks) {
    LiveTasks live;
    {
        auto panel = openPanel<TForm_TestPanel_VirDev>(1);
        runEverything(*panel);
        // The panel is destroyed at the end of the scope while its tasks run and updates may be
        // queued. No close call is made.
        pump(120);
    }
    EXPECT_EQ(live.count(), 0);
    pump(50); // a queued update of the gone panel is dropped, not run
}

TEST(PanelClosing, TheClassicPanelsEndEveryTaskTheyMade) {
    doz::test::ScopedMachineProfile machine(
        "card PCI-M610 0\ncard PCI-M680 0\ncard PCI-A120 0\ncard PCI-A110 0\n");
    LiveTasks live;

    auto mxxx = openMxxxPanel(330);
    mxxx->TabSheet_Ai->Btn_AiStart->click();
    mxxx->PageControl1->setCurrentWidget(mxxx->TabSheet_Dio);
    mxxx->GroupBox_Di->Btn_Transfer->click();
    mxxx->GroupBox_Do->Btn_Transfer->click();
    // Three tasks: the acquisition plus one each for the input and output transfers.
    EXPECT_EQ(live.count(), 3);
    pump(120);
    mxxx->Btn_Close->click();
    EXPECT_EQ(live.count(), 0) << "the port tasks too, not only the acquisition";
    EXPECT_TRUE(mxxx->TabSheet_Ai->Btn_AiStart->isEnabled());

    auto m680 = openPanelOfCode<TForm_TestPanelM680>(501);
    m680->TabSheet_Ai->Btn_AiStart->click();
    m680->TabSheet_Ai_LC->Btn_AiStart->click();
    m680->PageControl1->setCurrentWidget(m680->TabSheet_Dio);
    // The two acquisitions and the digital page together bring the count to four.
    EXPECT_EQ(live.count(), 4);
    pump(120);
    m680->close();
    EXPECT_EQ(live.count(), 0);

    auto axxx = openPanelOfCode<TForm_TestPanelAxxx>(60);
    axxx->Page_Output->GroupBox_VO->Btn_Output->click();
    axxx->Page_Output->GroupBox_CO->Btn_Output->click();
    // The profile holds no card of code 60, so neither press creates a task.
    EXPECT_EQ(live.count(), 0) << "code 60 is not installed";
    auto a120 = openPanelOfCode<TForm_TestPanelAxxx>(10);
    a120->Page_Output->GroupBox_VO->Btn_Output->click();
    EXPECT_EQ(live.count(), 1);
    a120->close();
    EXPECT_EQ(live.count(), 0);

    {
        auto a110 = openPanelOfCode<TForm_TestPanelA110>(500);
        choose(a110->TabSheet_Ao->Cmb_AoMode, "Function Generator");
        a110->TabSheet_Ao->Btn_AoStart->click();
        a110->PageControl1->setCurrentWidget(a110->DIO);
        // Switching to the digital page does not stop the generator, so five tasks run at once.
        // The panel is only destroyed, never closed.
        EXPECT_EQ(live.count(), 5) << "the generator runs on while the ports are used";
    }
    EXPECT_EQ(live.count(), 0) << "destroying the panel ends them all";
}
