// The A110's panel driven offscreen against the engine: its generator read back through the
// engine's test view, its four ports through the journal and the loop-back of each bank.
#include "panel_fixture.h"

#include "tests/support/engine_journal.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace doz::testpanels;
using namespace doz::testpanels::test;
using doz::test::ScopedEngineJournal;
using doz::ui::testing::ScopedDialogs;

namespace {

// Profile text with one PCI-A110 numbered 0; tests add lines to it for inputs or faults.
const std::string kA110 = "card PCI-A110 0\n";

// Opens the panel for code 500 and exposes its two pages; the panel member is declared first
// because the page references are initialised from it in declaration order.
struct A110Panel {
    std::unique_ptr<TForm_TestPanelA110> panel = openPanelOfCode<TForm_TestPanelA110>(500);
    AoPage& ao = *panel->TabSheet_Ao;
    PortPage& dio = *panel->DIO;
    PortGroup& group(const char* name) { return *dio.group(name); }
    // Fills the three boxes in generator mode and presses Start; invalid values are answered with
    // information dialogs instead of a task.
    void generator(const QString& frequency, const QString& offset, const QString& amplitude) {
        choose(ao.Cmb_AoMode, "Function Generator");
        typeInto(ao.Edit_AoFreq, frequency);
        typeInto(ao.Edit_AoOffset, offset);
        typeInto(ao.Edit_AoAmpl, amplitude);
        ao.Btn_AoStart->click();
    }
    // Switching to the DIO page is what creates the port tasks.
    void showPorts() { panel->PageControl1->setCurrentWidget(&dio); }
};

// Reads what the engine's test view holds for card code 500, card 0, on the given channel; a
// failed read fails the test.
RadezuviTest_AnalogOutput outputOf(int channel) {
    RadezuviTest_AnalogOutput output{};
    EXPECT_EQ(RadezuviTest_ReadAnalogOutput(500, 0, channel, &output), RADEZUVI_OK);
    return output;
}

} // namespace

TEST(A110Panel, TheOutputPageHasFixedChannelsAndItsOwnTexts) {
    doz::test::ScopedMachineProfile machine(kA110);
    ScopedDialogs dialogs;
    A110Panel p;
    EXPECT_EQ(p.panel->objectName(), "TForm_TestPanelA110");
    EXPECT_EQ(p.panel->PageControl1->currentWidget(), &p.ao) << "opens on \"AO\"";
    EXPECT_EQ(p.panel->PageControl1->tabText(1), "DIO");
    ASSERT_EQ(p.ao.Cmb_AoChannel->count(), 4);
    EXPECT_EQ(p.ao.Cmb_AoChannel->itemText(3), "Channel 3");

    // Frequency 0 is below the range of 1 to 250000, so the first message is about frequency even
    // though the amplitude is also negative.
    p.generator("0", "0", "-1");
    p.generator("100", "0", "-1");
    // 250001 is one above the upper limit.
    p.generator("250001", "0", "1");
    // An offset of 9.5 plus an amplitude of 1 reaches 10.5, beyond 10, so the out-value message
    // appears.
    p.generator("100", "9.5", "1");
    EXPECT_EQ(dialogs.informationTexts(),
              (QStringList{"The frequency of function generator must betweeen 1 and 250000.",
                           "The value of amplitude can't be a negative.",
                           "The frequency of function generator must betweeen 1 and 250000.",
                           "The out value must betweeen -10 and 10."}));
    // None of the four attempts created a task.
    EXPECT_FALSE(p.ao.AoTask);

    // The amplitude box takes every key; the others keep the generic filter.
    p.ao.Edit_AoAmpl->clear();
    QTest::keyClicks(p.ao.Edit_AoAmpl, "2a");
    EXPECT_EQ(p.ao.Edit_AoAmpl->text(), "2a");
    p.ao.Edit_AoFreq->clear();
    QTest::keyClicks(p.ao.Edit_AoFreq, "-5a");
    // The generic filter drops the letter but keeps the minus sign and the digit.
    EXPECT_EQ(p.ao.Edit_AoFreq->text(), "-5");
}

TEST(A110Panel, TheGeneratorRunsOnTheChosenChannelUntilStopped) {
    doz::test::ScopedMachineProfile machine(kA110);
    LiveTasks live; // before the journal: it makes a probe task of its own
    ScopedEngineJournal journal;
    A110Panel p;
    // Index 2 selects "Channel 2", the channel read back below.
    p.ao.Cmb_AoChannel->setCurrentIndex(2);
    p.generator("1000", "1.5", "2");
    ASSERT_TRUE(p.ao.AoTask);
    EXPECT_TRUE(p.ao.Btn_AoStop->isEnabled());
    const auto output = outputOf(2);
    EXPECT_EQ(output.generating, 1);
    // Right after start, the engine reports the offset, 1.5, as the channel's voltage.
    EXPECT_DOUBLE_EQ(output.volts, 1.5);
    const auto creates = journal.created(RADEZUVI_OP_AO_FUNCTION_GEN);
    ASSERT_EQ(creates.size(), 1u);
    // The fourth create argument is the flag, and it must be 0.
    EXPECT_EQ(journal.callsOf(RADEZUVI_CALL_CREATE_TASK)[0].arguments[3], 0) << "created with flag 0";
    p.ao.Btn_AoStop->click();
    EXPECT_EQ(outputOf(2).generating, 0);
    // Stopping ends the task, so no live task remains.
    EXPECT_EQ(live.count(), 0);

    choose(p.ao.Cmb_AoMode, "DC Output");
    p.ao.Cmb_AoChannel->setCurrentIndex(1);
    typeInto(p.ao.Edit_AoDcOut, "-3.25");
    p.ao.Btn_AoStart->click();
    // DC output writes the typed value straight to channel 1.
    EXPECT_DOUBLE_EQ(outputOf(1).volts, -3.25);
}

TEST(A110Panel, ThePortsAreSetUpInOrderWhenThePageShows) {
    // The added line pins port 0 of bank 171 at 0x0F0F, which is 3855 in decimal.
    doz::test::ScopedMachineProfile machine(kA110 + "input PCI-A110 0 port 0 0x0F0F bank 171\n");
    LiveTasks live; // before the journal: it makes a probe task of its own
    ScopedEngineJournal journal;
    A110Panel p;
    // Opening the panel alone creates no port tasks.
    EXPECT_TRUE(journal.callsOf(RADEZUVI_CALL_CREATE_TASK).empty());
    p.showPorts();
    const auto creates = journal.callsOf(RADEZUVI_CALL_CREATE_TASK);
    ASSERT_EQ(creates.size(), 4u);
    const int operations[] = {RADEZUVI_OP_DI_PORT, RADEZUVI_OP_DO_PORT, RADEZUVI_OP_DI_PORT,
                              RADEZUVI_OP_DO_PORT};
    // The isolated pair uses input source 170 and the TTL pair uses 171, in the order the tasks
    // are created.
    const double banks[] = {170, 170, 171, 171};
    for (std::size_t i = 0; i < creates.size(); ++i) {
        EXPECT_EQ(creates[i].arguments[0], operations[i]) << i;
        EXPECT_EQ(creates[i].arguments[3], 0) << i;
        EXPECT_EQ(journal.propertySet(creates[i].task, RADEZUVI_PROP_INPUT_SOURCE), banks[i]) << i;
    }
    // Each group holds the task created for it, in creation order.
    EXPECT_EQ(p.group("GroupBox_IsoDi").Task.get(), creates[0].task);
    EXPECT_EQ(p.group("GroupBox_IsoDo").Task.get(), creates[1].task);
    EXPECT_EQ(p.group("GroupBox_TtlDi").Task.get(), creates[2].task);
    EXPECT_EQ(p.group("GroupBox_TtlDo").Task.get(), creates[3].task);
    EXPECT_EQ(live.count(), 4);

    // Each bank reads its own: the isolated input follows the isolated output, the TTL input is
    // pinned by the profile.
    PortGroup& isoDo = p.group("GroupBox_IsoDo");
    // 85 is written to the isolated output, and the isolated input reads it back through the
    // loop-back.
    typeInto(isoDo.Edit_Port, "85");
    isoDo.Btn_Transfer->click();
    p.group("GroupBox_IsoDi").Btn_Transfer->click();
    p.group("GroupBox_TtlDi").Btn_Transfer->click();
    EXPECT_EQ(p.group("GroupBox_IsoDi").Edit_Port->text(), "85");
    // The TTL input shows the pinned value in decimal, 3855.
    EXPECT_EQ(p.group("GroupBox_TtlDi").Edit_Port->text(), "3855");

    p.panel->PageControl1->setCurrentWidget(&p.ao);
    // Going back to the AO page ends all four port tasks.
    EXPECT_EQ(live.count(), 0) << "leaving the page ends the four port tasks";
}

TEST(A110Panel, ARefusedBankLeavesTheLaterPortsWithoutTasks) {
    // The fault makes the engine refuse a property on this card, so setting up the first port
    // fails.
    doz::test::ScopedMachineProfile machine(kA110 + "fault PCI-A110 0 property-refused 53\n");
    LiveTasks live; // before the journal: it makes a probe task of its own
    ScopedEngineJournal journal;
    A110Panel p;
    p.showPorts();
    // Only the first create happens; the other three ports are never set up.
    EXPECT_EQ(journal.callsOf(RADEZUVI_CALL_CREATE_TASK).size(), 1u) << "the other three are not created";
    EXPECT_EQ(live.count(), 0) << "the refused task is ended too";
    for (PortGroup* group : p.dio.groups())
        EXPECT_FALSE(group->Task) << group->title().toStdString();
    journal.clear();
    typeInto(p.group("GroupBox_TtlDo").Edit_Port, "5");
    for (PortGroup* group : p.dio.groups())
        group->Btn_Transfer->click();
    // A group without a task makes no engine call when its button is pressed.
    EXPECT_TRUE(journal.calls().empty()) << "their buttons do nothing";
    EXPECT_EQ(p.group("GroupBox_IsoDi").Edit_Port->text(), "0");
    // The readout still names the isolated input with the value 0.
    EXPECT_TRUE(p.dio.Label_PortReadout->text().contains("Isolation DI 0"));
}
