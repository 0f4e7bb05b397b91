// The load-cell card's panel driven offscreen against the engine.
#include "panel_fixture.h"

#include "tests/support/engine_journal.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <cmath>

using namespace doz::testpanels;
using namespace doz::testpanels::test;
using doz::test::ScopedEngineJournal;
using doz::ui::testing::ScopedDialogs;

namespace {

// A profile holding just the one load-cell card.
const std::string kM680 = "card PCI-M680 0\n";

// Gathers every item text of a combo box in order for whole-list comparison.
QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

std::vector<double> values(const QTreeWidget* list) {
    std::vector<double> read;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        read.push_back(list->topLevelItem(row)->text(1).toDouble());
    return read;
}

} // namespace

// Opens code 501 with no machine profile. The load-cell page must be a separate AiPage named
// TabSheet_Ai_LC whose own widgets are found by object name. Both pages list the same four
// channels. The ordinary page hides its reference list, and the load-cell page hides its range
// list.
TEST(M680Panel, BothInputPagesHoldTheFormsOwnLists) {
    auto panel = openPanelOfCode<TForm_TestPanelM680>(501);
    EXPECT_EQ(panel->objectName(), "TForm_TestPanelM680");
    EXPECT_EQ(panel->PageControl1->tabText(1), "AI(LC)");
    EXPECT_EQ(panel->PageControl1->tabText(2), "DIO");
    AiPage& ai = *panel->TabSheet_Ai;
    AiPage& lc = *panel->TabSheet_Ai_LC;
    EXPECT_EQ(lc.objectName(), "TabSheet_Ai_LC");
    for (const char* name : {"Cmb_AiLcMode", "Cmb_AiLcChannel", "Edit_AiLcSampRate", "Btn_AiLcStart",
                             "Btn_AiLcStop", "Notebook_01", "AdvGraph2", "ListView2"})
        EXPECT_NE(lc.findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(items(ai.Cmb_AiChannel), (QStringList{"AIO", "AI1", "AI2", "AI3"}))
        << "the letter O, as written";
    EXPECT_EQ(items(lc.Cmb_AiChannel), (QStringList{"AIO", "AI1", "AI2", "AI3"}));
    EXPECT_EQ(items(ai.Cmb_AiRange), (QStringList{"+/- 10V", "+/- 5V", "+/- 2.5V", "+/- 1.25V"}));
    EXPECT_EQ(items(ai.Cmb_AiMode), (QStringList{"Continue AI", "Single Value"}));
    EXPECT_EQ(items(lc.Cmb_AiMode), (QStringList{"Continue AI", "Single Value"}));
    EXPECT_TRUE(ai.Cmb_AiRefG->isHidden()) << "no reference list";
    EXPECT_TRUE(lc.Cmb_AiRange->isHidden()) << "no range list on the load-cell inputs";
    EXPECT_EQ(ai.Edit_AiSampRate->text(), "10000");
}

// Each page refuses 30001 with the rate message and accepts 30000, giving two messages in all.
// Both tasks then run together. The load-cell readout shows millivolts and the ordinary one does
// not.
TEST(M680Panel, TheRateLimitIsThirtyThousandOnEitherPage) {
    doz::test::ScopedMachineProfile machine(kM680);
    ScopedDialogs dialogs;
    LiveTasks live;
    auto panel = openPanelOfCode<TForm_TestPanelM680>(501);
    for (AiPage* page : {panel->TabSheet_Ai, panel->TabSheet_Ai_LC}) {
        panel->PageControl1->setCurrentWidget(page);
        typeInto(page->Edit_AiSampRate, "30001");
        page->Btn_AiStart->click();
        EXPECT_FALSE(page->AiTask);
        typeInto(page->Edit_AiSampRate, "30000");
        page->Btn_AiStart->click();
        EXPECT_TRUE(page->AiTask) << page->objectName().toStdString();
    }
    EXPECT_EQ(dialogs.informationTexts(), QStringList(2, "The value of sampling rate is out of range."));
    EXPECT_EQ(live.count(), 2) << "both pages acquire at once";
    // Waits until both readouts report points, meaning each acquisition has delivered data.
    EXPECT_TRUE(pumpUntil([&] {
        return panel->TabSheet_Ai->Label_AiReadout->text().contains("pts") &&
               panel->TabSheet_Ai_LC->Label_AiReadout->text().contains("pts");
    }));
    EXPECT_TRUE(panel->TabSheet_Ai_LC->Label_AiReadout->text().contains(" mV"))
        << "a bridge reads in millivolts";
    EXPECT_FALSE(panel->TabSheet_Ai->Label_AiReadout->text().contains("mV"));
    // Calls the ordinary page's stop handler directly. The load-cell task must survive it, and
    // Btn_Close then ends what remains.
    panel->TabSheet_Ai->Btn_AiStopClick();
    EXPECT_TRUE(panel->TabSheet_Ai_LC->AiTask) << "each page stops its own task";
    panel->Btn_Close->click();
    EXPECT_EQ(live.count(), 0);
}

// The journal records engine calls so the test can see what each task was given. With range index
// 3 on the ordinary page, the two pages set different input sources. The ordinary continuous task
// sets no block size, and the load-cell task makes no channel-property call at all.
TEST(M680Panel, EachPageAsksForItsOwnInputs) {
    doz::test::ScopedMachineProfile machine(kM680);
    ScopedEngineJournal journal;
    auto panel = openPanelOfCode<TForm_TestPanelM680>(501);
    AiPage& ai = *panel->TabSheet_Ai;
    AiPage& lc = *panel->TabSheet_Ai_LC;
    ai.Cmb_AiRange->setCurrentIndex(3);
    ai.Btn_AiStart->click();
    lc.Btn_AiStart->click();
    ASSERT_TRUE(ai.AiTask);
    ASSERT_TRUE(lc.AiTask);
    EXPECT_EQ(journal.propertySet(ai.AiTask.get(), RADEZUVI_PROP_INPUT_SOURCE), 176.0);
    EXPECT_EQ(journal.propertySet(lc.AiTask.get(), RADEZUVI_PROP_INPUT_SOURCE), 175.0);
    EXPECT_EQ(journal.propertySet(ai.AiTask.get(), RADEZUVI_PROP_BLOCK_SIZE), std::nullopt);
    for (const RadezuviTest_Call& call : journal.callsOn(lc.AiTask.get()))
        EXPECT_NE(call.function, RADEZUVI_CALL_SET_CHANNEL_PROPERTY) << "no range on the load-cell inputs";
    const auto aiCalls = journal.callsOn(ai.AiTask.get());
    EXPECT_TRUE(std::any_of(aiCalls.begin(), aiCalls.end(), [](const RadezuviTest_Call& call) {
        return call.function == RADEZUVI_CALL_SET_CHANNEL_PROPERTY && call.value == 205.0;
    })) << "the fourth range item is code 205";
    panel->Btn_Close->click();

    // Single value: four rows, the rate's tenth as block size, and signals that tell the inputs apart.
    journal.clear();
    // A fresh panel after clearing the journal, so created() sees only this pass's two polling
    // tasks, ordinary page first.
    auto second = openPanelOfCode<TForm_TestPanelM680>(501);
    for (AiPage* page : {second->TabSheet_Ai, second->TabSheet_Ai_LC}) {
        choose(page->Cmb_AiMode, "Single Value");
        page->Btn_AiStart->click();
        ASSERT_EQ(page->ListView1->topLevelItemCount(), 4);
        EXPECT_EQ(page->ListView1->topLevelItem(0)->text(0), "AI0");
        EXPECT_FALSE(page->ListView1->topLevelItem(0)->text(1).isEmpty());
        EXPECT_TRUE(page->ListView1->topLevelItem(0)->text(2).isEmpty()) << "two filled columns";
    }
    const auto reads = journal.created(RADEZUVI_OP_AI_POLLING);
    ASSERT_EQ(reads.size(), 2u);
    // 1000 is a tenth of the default rate of 10000.
    EXPECT_EQ(journal.propertySet(reads[0], RADEZUVI_PROP_BLOCK_SIZE), 1000.0);
    // The second polling task carries the same input source as the load-cell continuous task
    // above.
    EXPECT_EQ(journal.propertySet(reads[1], RADEZUVI_PROP_INPUT_SOURCE), 175.0);
    // The load-cell inputs carry a bridge's few millivolts; the ordinary channel 1 a square wave
    // at most of its range.
    const auto bridge = values(second->TabSheet_Ai_LC->ListView1);
    // Worked case: channel 0 must read near 0.001 and channel 3 near 0.004, each within 0.0006,
    // below the 0.001 step between channels.
    for (std::size_t channel = 0; channel < bridge.size(); ++channel)
        EXPECT_NEAR(bridge[channel], 0.001 * static_cast<double>(channel + 1), 0.0006) << channel;
    EXPECT_GT(std::abs(values(second->TabSheet_Ai->ListView1)[1]), 1.0);
}

// machine.use swaps the profile mid-test. After a read fault, row 2 keeps its old value and the
// readout mentions the refused read. After the profile text is cleared, the readout says the task
// did not open, the list is still untouched, and no task remains.
TEST(M680Panel, AFailedSingleValueKeepsTheListAndSaysWhatFailed) {
    doz::test::ScopedMachineProfile machine(kM680);
    auto panel = openPanelOfCode<TForm_TestPanelM680>(501);
    AiPage& ai = *panel->TabSheet_Ai;
    choose(ai.Cmb_AiMode, "Single Value");
    ai.Btn_AiStart->click();
    ASSERT_EQ(ai.ListView1->topLevelItemCount(), 4);
    const QString before = ai.ListView1->topLevelItem(2)->text(1);

    machine.use(kM680 + "fault PCI-M680 0 read-fails\n");
    ai.Btn_AiStart->click();
    EXPECT_EQ(ai.ListView1->topLevelItem(2)->text(1), before);
    EXPECT_TRUE(ai.Label_AiReadout->text().contains("refused the read"));
    machine.use("");
    ai.Btn_AiStart->click();
    EXPECT_TRUE(ai.Label_AiReadout->text().contains("did not open"));
    EXPECT_EQ(ai.ListView1->topLevelItem(2)->text(1), before);
    EXPECT_FALSE(ai.AiTask);
}

// Port tasks must not exist until the DIO tab is shown. Showing it creates exactly two tasks, DI
// first and then DO, with argument 3 of the DI create equal to 0. Writing 165 and then reading
// gives 165, and leaving the tab ends both tasks.
TEST(M680Panel, TheDigitalPageSetsItsPortsUpWhenShown) {
    doz::test::ScopedMachineProfile machine(kM680);
    LiveTasks live;
    ScopedEngineJournal journal;
    auto panel = openPanelOfCode<TForm_TestPanelM680>(501);
    PortGroup& di = *panel->GroupBox_IsoDi;
    PortGroup& dO = *panel->GroupBox_IsoDo;
    EXPECT_EQ(di.title(), "Isolation DI 0");
    EXPECT_EQ(dO.title(), "Isolation DO 0");
    EXPECT_FALSE(di.Task);
    panel->PageControl1->setCurrentWidget(panel->TabSheet_Dio);
    ASSERT_TRUE(di.Task);
    ASSERT_TRUE(dO.Task);
    const auto creates = journal.callsOf(RADEZUVI_CALL_CREATE_TASK);
    ASSERT_EQ(creates.size(), 2u);
    EXPECT_EQ(creates[0].arguments[0], RADEZUVI_OP_DI_PORT);
    EXPECT_EQ(creates[0].arguments[3], 0) << "opened at the first hardware call";
    EXPECT_EQ(creates[1].arguments[0], RADEZUVI_OP_DO_PORT);

    typeInto(dO.Edit_Port, "165");
    dO.Btn_Transfer->click();
    di.Btn_Transfer->click();
    EXPECT_EQ(di.Edit_Port->text(), "165");
    panel->PageControl1->setCurrentWidget(panel->TabSheet_Ai);
    EXPECT_EQ(live.count(), 0);
}

// A failed DI read leaves 0 in the box, drops the DI task and reports the failure in the shared
// readout. Restoring the profile alone does not bring the task back, so the press does nothing.
// Showing the tab again recreates the task, and it reads 0.
TEST(M680Panel, AFailedPortReadDropsItsTaskUntilThePageShowsAgain) {
    doz::test::ScopedMachineProfile machine(kM680 + "fault PCI-M680 0 read-fails op 0x40001\n");
    auto panel = openPanelOfCode<TForm_TestPanelM680>(501);
    panel->PageControl1->setCurrentWidget(panel->TabSheet_Dio);
    PortGroup& di = *panel->GroupBox_IsoDi;
    typeInto(panel->GroupBox_IsoDo->Edit_Port, "7");
    panel->GroupBox_IsoDo->Btn_Transfer->click();
    di.Btn_Transfer->click();
    EXPECT_EQ(di.Edit_Port->text(), "0");
    EXPECT_FALSE(di.Task);
    EXPECT_TRUE(panel->TabSheet_Dio->Label_PortReadout->text().contains("read failed"));
    machine.use(kM680);
    di.Btn_Transfer->click();
    EXPECT_EQ(di.Edit_Port->text(), "0") << "the button does nothing without its task";
    panel->PageControl1->setCurrentWidget(panel->TabSheet_Ai);
    panel->PageControl1->setCurrentWidget(panel->TabSheet_Dio);
    di.Btn_Transfer->click();
    EXPECT_EQ(di.Edit_Port->text(), "0") << "a new machine starts with its outputs at 0";
    EXPECT_TRUE(panel->TabSheet_Dio->Label_PortReadout->text().contains("Isolation DI 0 = 0"));
}
