// The multifunction panel driven offscreen against the engine.
#include "panel_fixture.h"

#include "tests/support/engine_journal.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace doz::testpanels;
using namespace doz::testpanels::test;
using doz::test::ScopedEngineJournal;
using doz::ui::testing::ScopedDialogs;

namespace {

// A profile holding one PCI-M610 card.
const std::string kM610 = "card PCI-M610 0\n";

// Same tab-visibility check as the AI panel's, taking the multifunction form's base type.
bool tabShown(const TestPanelForm& panel, QWidget* page) {
    return panel.PageControl1->isTabVisible(panel.PageControl1->indexOf(page));
}

QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

} // namespace

// Code 330 shows AI and the DIO tab, 16 channels, and one port in each port list. The DIO tab text
// doubles the ampersand because Qt reads a single one as a shortcut marker. Code 360 hides DIO,
// and codes 460, 470 and 1000 offer only continuous mode with no DIO.
TEST(MxxxPanel, TabsAndModesFollowTheCardsRecord) {
    doz::test::ScopedMachineProfile machine(
        "card PCI-M610 0\ncard PCI-M630 0\ncard PCI-S720 0\ncard PCI-S730 0\n");
    auto m610 = openMxxxPanel(330);
    EXPECT_EQ(m610->objectName(), "TForm_TestPanelMxxx");
    EXPECT_EQ(m610->PageControl1->tabText(0), "AI");
    EXPECT_EQ(m610->PageControl1->tabText(1), "DI && DO") << "shown as \"DI & DO\"";
    EXPECT_TRUE(tabShown(*m610, m610->TabSheet_Dio));
    EXPECT_EQ(items(m610->TabSheet_Ai->Cmb_AiMode), (QStringList{"Continue AI", "Single Value"}));
    EXPECT_EQ(m610->TabSheet_Ai->Cmb_AiChannel->count(), 16);
    EXPECT_EQ(items(m610->GroupBox_Di->Cmb_Port), QStringList{"DI Port 0"});
    EXPECT_EQ(items(m610->GroupBox_Do->Cmb_Port), QStringList{"DO Port 0"});

    auto m630 = openMxxxPanel(360);
    EXPECT_FALSE(tabShown(*m630, m630->TabSheet_Dio)) << "no digital ports";
    for (const int code : {460, 470, 1000}) {
        auto panel = openMxxxPanel(code);
        EXPECT_EQ(items(panel->TabSheet_Ai->Cmb_AiMode), QStringList{"Continue AI"}) << code;
        EXPECT_FALSE(tabShown(*panel, panel->TabSheet_Dio)) << code;
    }
}

// Unlike the AI panel's boxes, these drop the minus sign: typing -12.5x leaves 12.5. Backspace
// still removes the last character, leaving 12. followed by nothing.
TEST(MxxxPanel, BoxesTakeDigitsPointAndBackspaceButNoMinus) {
    auto panel = openMxxxPanel(330);
    for (QLineEdit* box : {panel->TabSheet_Ai->Edit_AiSampRate, panel->GroupBox_Do->Edit_Port}) {
        box->clear();
        QTest::keyClicks(box, "-12.5x");
        EXPECT_EQ(box->text(), "12.5") << box->objectName().toStdString();
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), "12.");
    }
}

// Rate 2000, channel 3 and range index 1 reach the task as the rate property and a clock-source
// property, with no block size. Exactly one channel-property call is made: channel 3, the range
// property, value 202.
TEST(MxxxPanel, ContinuousInputSetsNoBlockSizeAndDrawsUntilStopped) {
    doz::test::ScopedMachineProfile machine(kM610);
    LiveTasks live;
    ScopedEngineJournal journal;
    auto panel = openMxxxPanel(330);
    AiPage& ai = *panel->TabSheet_Ai;
    typeInto(ai.Edit_AiSampRate, "2000");
    ai.Cmb_AiChannel->setCurrentIndex(3);
    ai.Cmb_AiRange->setCurrentIndex(1);
    ai.Btn_AiStart->click();
    ASSERT_TRUE(ai.AiTask);
    const Radezuvi_Handle task = ai.AiTask.get();
    EXPECT_EQ(journal.propertySet(task, RADEZUVI_PROP_AI_RATE), 2000.0);
    EXPECT_EQ(journal.propertySet(task, RADEZUVI_PROP_CLOCK_SOURCE), 804.0);
    EXPECT_EQ(journal.propertySet(task, RADEZUVI_PROP_BLOCK_SIZE), std::nullopt) << "no property 105 here";
    const auto ranges = journal.callsOf(RADEZUVI_CALL_SET_CHANNEL_PROPERTY);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].arguments[0], 3);
    EXPECT_EQ(ranges[0].arguments[1], RADEZUVI_CHPROP_RANGE);
    EXPECT_EQ(ranges[0].value, 202.0);
    EXPECT_TRUE(pumpUntil([&] { return ai.Label_AiReadout->text().contains("pts"); }));
    ai.Btn_AiStop->click();
    EXPECT_FALSE(ai.AiTask);
    EXPECT_TRUE(ai.Btn_AiStart->isEnabled());
    EXPECT_EQ(live.count(), 0);
}

// On code 350, Single Value disables the rate box. Differential reads 8 rows, AI0 to AI7. Single
// Ended reads all 16, and each read ends its task.
TEST(MxxxPanel, SingleValueHalvesOnDifferentialWhateverTheReferenceCount) {
    doz::test::ScopedMachineProfile machine("card PCI-M620 0\ncard PCI-M610 0\n");
    auto m620 = openMxxxPanel(350);
    AiPage& ai = *m620->TabSheet_Ai;
    choose(ai.Cmb_AiMode, "Single Value");
    EXPECT_FALSE(ai.Edit_AiSampRate->isEnabled());
    choose(ai.Cmb_AiRefG, "Differential");
    ai.Btn_AiStart->click();
    ASSERT_EQ(ai.ListView1->topLevelItemCount(), 8);
    EXPECT_EQ(ai.ListView1->topLevelItem(7)->text(0), "AI7");
    EXPECT_EQ(ai.ListView1->topLevelItem(7)->text(2), "Differential");
    choose(ai.Cmb_AiRefG, "Single Ended");
    ai.Btn_AiStart->click();
    EXPECT_EQ(ai.ListView1->topLevelItemCount(), 16);
    EXPECT_FALSE(ai.AiTask) << "a single-value read ends its task";
}

// Two presses, both refused, must each create a continuous task whose last two journal calls are
// START and then END_TASK, with the end call returning 1. No task stays live, Start stays enabled,
// and the readout reports the refusal.
TEST(MxxxPanel, ARefusedStartEndsItsTaskAtOnce) {
    doz::test::ScopedMachineProfile machine(kM610 + "fault PCI-M610 0 start-fails op 0x10003\n");
    LiveTasks live;
    ScopedEngineJournal journal;
    auto panel = openMxxxPanel(330);
    AiPage& ai = *panel->TabSheet_Ai;
    ai.Btn_AiStart->click();
    ai.Btn_AiStart->click();
    EXPECT_FALSE(ai.AiTask);
    EXPECT_EQ(live.count(), 0) << "neither refused task is left behind";
    const auto created = journal.created(RADEZUVI_OP_AI_CONTINUOUS);
    ASSERT_EQ(created.size(), 2u);
    for (const Radezuvi_Handle task : created) {
        const auto calls = journal.callsOn(task);
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[calls.size() - 2].function, RADEZUVI_CALL_START);
        EXPECT_EQ(calls.back().function, RADEZUVI_CALL_END_TASK) << "ended right after the refusal";
        EXPECT_EQ(calls.back().result, 1);
    }
    EXPECT_TRUE(ai.Btn_AiStart->isEnabled());
    EXPECT_TRUE(ai.Label_AiReadout->text().contains("refused"));
}

// Port tasks are made on each press, not when the tab is shown. The DI box is read-only. Writing
// 1234 and then reading returns 1234. The DO create has argument 3 equal to 1, and only the read
// sets a channel property, the enabled flag.
TEST(MxxxPanel, TheDigitalPageReadsBackWhatItWrote) {
    doz::test::ScopedMachineProfile machine(kM610);
    LiveTasks live;
    ScopedEngineJournal journal;
    auto panel = openMxxxPanel(330);
    panel->PageControl1->setCurrentWidget(panel->TabSheet_Dio);
    PortGroup& di = *panel->GroupBox_Di;
    PortGroup& dO = *panel->GroupBox_Do;
    EXPECT_FALSE(di.Task) << "tasks are made on each press";
    EXPECT_TRUE(di.Edit_Port->isReadOnly());
    EXPECT_EQ(di.Btn_Transfer->text(), "Read");
    EXPECT_EQ(dO.Btn_Transfer->text(), "Write");

    typeInto(dO.Edit_Port, "1234");
    dO.Btn_Transfer->click();
    di.Btn_Transfer->click();
    EXPECT_EQ(di.Edit_Port->text(), "1234");
    const auto creates = journal.callsOf(RADEZUVI_CALL_CREATE_TASK);
    ASSERT_EQ(creates.size(), 2u);
    EXPECT_EQ(creates[0].arguments[0], RADEZUVI_OP_DO_PORT);
    EXPECT_EQ(creates[0].arguments[3], 1) << "opened at once";
    EXPECT_EQ(creates[1].arguments[0], RADEZUVI_OP_DI_PORT);
    const auto enabled = journal.callsOf(RADEZUVI_CALL_SET_CHANNEL_PROPERTY);
    ASSERT_EQ(enabled.size(), 1u) << "the read enables its port by property 50 first";
    EXPECT_EQ(enabled[0].arguments[1], RADEZUVI_CHPROP_ENABLED);

    // A second press replaces the group's task.
    const Radezuvi_Handle first = dO.Task.get();
    dO.Btn_Transfer->click();
    EXPECT_NE(dO.Task.get(), first);
    // The count stays at 2 rather than 3, so the replaced DO task was ended when its successor was
    // made.
    EXPECT_EQ(live.count(), 2);
    panel->PageControl1->setCurrentWidget(panel->TabSheet_Ai);
    EXPECT_EQ(live.count(), 0) << "leaving the page ends both port tasks";
}

// The written values are held to the unsigned 32-bit range and truncated. 99999999999 becomes
// 4294967295, -5 becomes 0, 4294967295 passes unchanged, and 17.9 becomes 17.
TEST(MxxxPanel, PortValuesAreHeldToThirtyTwoBits) {
    doz::test::ScopedMachineProfile machine(kM610);
    ScopedEngineJournal journal;
    auto panel = openMxxxPanel(330);
    panel->PageControl1->setCurrentWidget(panel->TabSheet_Dio);
    PortGroup& dO = *panel->GroupBox_Do;
    // Text set from code passes no key filter.
    for (const char* text : {"99999999999", "-5", "4294967295", "17.9"}) {
        typeInto(dO.Edit_Port, text);
        dO.Btn_Transfer->click();
    }
    const auto writes = journal.callsOf(RADEZUVI_CALL_DO_WRITE);
    ASSERT_EQ(writes.size(), 4u);
    EXPECT_EQ(writes[0].value, 4294967295.0);
    EXPECT_EQ(writes[1].value, 0.0);
    EXPECT_EQ(writes[2].value, 4294967295.0);
    EXPECT_EQ(writes[3].value, 17.0);
}

// When enabling the port fails, the read leaves 0 in the box, ends the refused task and reports
// the refusal in the readout.
TEST(MxxxPanel, AReadAfterAFailedEnableLeavesTheBoxUnchanged) {
    doz::test::ScopedMachineProfile machine(kM610 + "fault PCI-M610 0 enable-fails op 0x40001\n");
    LiveTasks live;
    auto panel = openMxxxPanel(330);
    panel->PageControl1->setCurrentWidget(panel->TabSheet_Dio);
    PortGroup& di = *panel->GroupBox_Di;
    di.Btn_Transfer->click();
    EXPECT_EQ(di.Edit_Port->text(), "0");
    EXPECT_FALSE(di.Task) << "the refused task is ended";
    EXPECT_EQ(live.count(), 0);
    EXPECT_TRUE(panel->TabSheet_Dio->Label_PortReadout->text().contains("refused"));
}
