// The analog-output cards' panel driven offscreen against the engine, read back through the
// engine's test view (these cards have no inputs).
#include "panel_fixture.h"

#include "tests/support/engine_journal.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using namespace doz::testpanels;
using namespace doz::testpanels::test;
using doz::test::ScopedEngineJournal;
using doz::ui::testing::DialogCall;
using doz::ui::testing::ScopedDialogs;

namespace {

// Both cards sit at index 0, and outputOf always reads card index 0. Each test that writes to the
// engine installs this profile.
const std::string kCards = "card PCI-A120 0\ncard PCI-A130 0\n";

// The value-initialised struct comes back all zero if the read fails. EXPECT rather than ASSERT
// lets the caller's checks go on and fail on those zeros.
RadezuviTest_AnalogOutput outputOf(int typeCode, int channel) {
    RadezuviTest_AnalogOutput output{};
    EXPECT_EQ(RadezuviTest_ReadAnalogOutput(typeCode, 0, channel, &output), RADEZUVI_OK);
    return output;
}

// Range and channel are chosen before the value is typed, so Btn_Output sends the value with the
// intended range. Without arguments the press goes to range 0, channel 0.
void output(DcOutputGroup& group, const QString& value, int range = 0, int channel = 0) {
    group.Cmb_Range->setCurrentIndex(range);
    group.Cmb_Channel->setCurrentIndex(channel);
    typeInto(group.Edit_DcOut, value);
    group.Btn_Output->click();
}

} // namespace

// The enabled groups separate the sub-types. Codes 10, 30 and 40 leave the current group disabled.
// Codes 20 and 50 disable the voltage group and its edit box, and enable the current group's
// button.
TEST(AxxxPanel, EachSubTypeOffersItsOwnGroups) {
    auto a120v = openPanelOfCode<TForm_TestPanelAxxx>(10);
    EXPECT_EQ(a120v->objectName(), "TForm_TestPanelAxxx");
    // A single-page panel hides the tab bar, so the test checks visibility rather than the number
    // of tabs.
    EXPECT_FALSE(a120v->PageControl1->tabBar()->isVisible()) << "one page, no tab bar";
    DcOutputGroup& vo = *a120v->Page_Output->GroupBox_VO;
    DcOutputGroup& co = *a120v->Page_Output->GroupBox_CO;
    EXPECT_EQ(vo.title(), "Voltage Output");
    EXPECT_EQ(vo.Cmb_Channel->count(), 8);
    EXPECT_EQ(vo.Cmb_Channel->itemText(7), "V7");
    EXPECT_EQ(vo.Cmb_Range->itemText(0), "+/- 10V");
    EXPECT_EQ(vo.Edit_DcOut->text(), "0");
    EXPECT_EQ(co.Cmb_Channel->itemText(7), "A7");
    EXPECT_EQ(co.Cmb_Range->count(), 3);
    EXPECT_EQ(co.Cmb_Range->itemText(1), "4-20mA");
    // Each group starts with its own default text: "0" for voltage and "5" for current.
    EXPECT_EQ(co.Edit_DcOut->text(), "5");
    EXPECT_TRUE(vo.isEnabled());
    EXPECT_FALSE(co.isEnabled());
    EXPECT_FALSE(co.Btn_Output->isEnabled());

    // Code 30 doubles the voltage channel list to 16, ending at "V15". Only the channel count
    // changes, not the group layout.
    auto a125 = openPanelOfCode<TForm_TestPanelAxxx>(30);
    DcOutputGroup& vo30 = *a125->Page_Output->GroupBox_VO;
    ASSERT_EQ(vo30.Cmb_Channel->count(), 16);
    EXPECT_EQ(vo30.Cmb_Channel->itemText(15), "V15");
    EXPECT_FALSE(a125->Page_Output->GroupBox_CO->isEnabled());
    for (const int code : {20, 50}) {
        auto current = openPanelOfCode<TForm_TestPanelAxxx>(code);
        EXPECT_FALSE(current->Page_Output->GroupBox_VO->isEnabled()) << code;
        EXPECT_FALSE(current->Page_Output->GroupBox_VO->Edit_DcOut->isEnabled()) << code;
        EXPECT_TRUE(current->Page_Output->GroupBox_CO->Btn_Output->isEnabled()) << code;
    }
    auto a130v = openPanelOfCode<TForm_TestPanelAxxx>(40);
    EXPECT_FALSE(a130v->Page_Output->GroupBox_CO->isEnabled());
}

TEST(AxxxPanel, VoltagesFromZeroToTenAreWrittenAndOthersRefused) {
    doz::test::ScopedMachineProfile machine(kCards);
    ScopedDialogs dialogs;
    auto panel = openPanelOfCode<TForm_TestPanelAxxx>(10);
    DcOutputGroup& vo = *panel->Page_Output->GroupBox_VO;
    // A value of 10 V is accepted, so the voltage bound includes its upper end.
    output(vo, "10", 0, 2);
    EXPECT_DOUBLE_EQ(outputOf(10, 2).volts, 10.0);
    // 0 V is the other inclusive edge. voltageWritten shows that a write really happened, because
    // volts alone would also read 0 without one.
    output(vo, "0", 0, 3);
    EXPECT_EQ(outputOf(10, 3).voltageWritten, 1);
    EXPECT_DOUBLE_EQ(outputOf(10, 3).volts, 0.0);
    EXPECT_TRUE(dialogs.calls.empty());
    // Both -1 and 10.5 are refused on channel 4. Each refusal raises one information box and
    // leaves the engine's channel 4 unwritten.
    output(vo, "-1", 0, 4);
    output(vo, "10.5", 0, 4);
    EXPECT_EQ(dialogs.informationTexts(), QStringList(2, "Ouput value is out of range!"));
    EXPECT_EQ(outputOf(10, 4).voltageWritten, 0);
    // The readout still shows the last accepted write, channel 3 at 0 V, formatted with three
    // decimals.
    EXPECT_EQ(vo.Label_Readout->text(), "V3 = 0.000 V") << "the refused values changed nothing";
}

TEST(AxxxPanel, CurrentRangesHaveTheirOwnBoundsBoxesAndCodes) {
    doz::test::ScopedMachineProfile machine(kCards);
    ScopedDialogs dialogs;
    ScopedEngineJournal journal;
    auto panel = openPanelOfCode<TForm_TestPanelAxxx>(20);
    DcOutputGroup& co = *panel->Page_Output->GroupBox_CO;

    // On range 1, 3.9 falls below the lowest accepted value (4 is accepted further down). This
    // range answers with a question-icon box rather than an information box, and no task is
    // created for a refused value.
    output(co, "3.9", 1, 0);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::QuestionOk) << "a question-icon box with one OK";
    // The range-1 text differs from the other ranges' text by a character. Both are compared
    // exactly, so the two texts stay distinct.
    EXPECT_EQ(dialogs.calls[0].text, "Oouput value is out of range!");
    EXPECT_TRUE(journal.callsOf(RADEZUVI_CALL_CREATE_TASK).empty());

    // Range 0 refuses 20.5 and range 2 refuses 4.9, but range 2 accepts 25. So each range checks
    // the value against its own bounds.
    output(co, "20.5", 0, 0);
    output(co, "4.9", 2, 0);
    EXPECT_EQ(dialogs.informationTexts(),
              (QStringList{"Oouput value is out of range!", "Ouput value is out of range!"}));

    output(co, "25", 2, 5);
    EXPECT_EQ(outputOf(20, 5).currentWritten, 1);
    EXPECT_DOUBLE_EQ(outputOf(20, 5).milliamperes, 25.0);
    EXPECT_EQ(outputOf(20, 5).voltageWritten, 0) << "a current is no voltage";
    output(co, "4", 1, 6);
    EXPECT_DOUBLE_EQ(outputOf(20, 6).milliamperes, 4.0);
    // Three boxes in total came from the three refusals. The two accepted writes on channels 5 and
    // 6 added none.
    EXPECT_EQ(dialogs.calls.size(), 3u);

    // Only the two accepted presses reached the engine, each creating one task. The first task
    // carries the current operation and type code 20.
    const auto creates = journal.callsOf(RADEZUVI_CALL_CREATE_TASK);
    ASSERT_EQ(creates.size(), 2u);
    EXPECT_EQ(creates[0].arguments[0], RADEZUVI_OP_AO_CURRENT);
    EXPECT_EQ(creates[0].arguments[1], 20);
    // The range goes to the engine as a channel property, one per accepted press. Range index 2
    // produced 252 and range index 1 produced 251. The second call targets channel 6.
    const auto ranges = journal.callsOf(RADEZUVI_CALL_SET_CHANNEL_PROPERTY);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].value, 252.0);
    EXPECT_EQ(ranges[1].value, 251.0);
    EXPECT_EQ(ranges[1].arguments[0], 6);
}

TEST(AxxxPanel, FailedWritesAreToldEvenWithoutABox) {
    // The fault lines make card PCI-A120 0 return 200 from a write on port 1 and -8 on port 2.
    // These are the two failure paths the presses below take.
    doz::test::ScopedMachineProfile machine(kCards + "fault PCI-A120 0 write-returns 200 port 1\n" +
                                            "fault PCI-A120 0 write-returns -8 port 2\n");
    ScopedDialogs dialogs;
    LiveTasks live;
    auto panel = openPanelOfCode<TForm_TestPanelAxxx>(10);
    DcOutputGroup& vo = *panel->Page_Output->GroupBox_VO;
    output(vo, "5", 0, 1);
    // A positive failure result raises "Voltage Output Fail!".
    EXPECT_EQ(dialogs.informationTexts(), QStringList{"Voltage Output Fail!"});
    output(vo, "5", 0, 2);
    // A negative result raises no box and is reported only in the readout text.
    EXPECT_EQ(dialogs.calls.size(), 1u) << "a negative result shows no box";
    EXPECT_TRUE(vo.Label_Readout->text().contains("refused")) << vo.Label_Readout->text().toStdString();
    EXPECT_EQ(outputOf(10, 2).voltageWritten, 0);
    // After two presses only one task is live, because a press ends the group's previous task
    // before making its own. Closing the panel then ends the last one.
    EXPECT_EQ(live.count(), 1) << "each press replaced the group's task";
    panel->Btn_Close->click();
    EXPECT_EQ(live.count(), 0);
}
