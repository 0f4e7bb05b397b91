// The panel of the port-by-port digital cards driven offscreen against the engine.
#include "panel_fixture.h"

#include "revorur/testpanels/form_test_panel_dxxx.h"

#include "revorur/devices/catalogue/card_types.h"
#include "tests/support/engine_journal.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <map>

using namespace doz::testpanels;
using namespace doz::testpanels::test;
using doz::test::ScopedEngineJournal;
namespace catalogue = doz::catalogue;

namespace {

// The digital input and output port counts that a card's record gives: `di` drives the DI tab and
// its port list, and `dO` drives the DO tab; a zero hides that tab.
struct Ports {
    int di;
    int dO;
};

// The digital records of the cards that open this panel (140 shows the record of 150).
const std::map<int, Ports> kPortsOfPanelCode{
    {80, {1, 1}},   {90, {1, 0}},    {100, {0, 1}}, {110, {3, 3}}, {120, {6, 6}}, {130, {6, 6}},
    {140, {4, 4}},  {150, {4, 4}},   {170, {1, 1}}, {180, {1, 1}}, {190, {1, 1}}, {200, {12, 12}},
    {210, {6, 6}},  {220, {12, 12}}, {250, {1, 1}}, {260, {2, 0}}, {270, {0, 2}}, {280, {6, 6}},
    {290, {10, 2}}, {300, {2, 10}},  {310, {0, 4}},
};

// The port lists come from the record that CapabilityCodeOfType maps `cardCode` to. The panel
// still receives `cardCode` and `cardNumber` itself, which is why the D235 test expects its tasks
// to carry type 140. The panel is shown so that tab visibility and page switches behave as they
// would on screen.
std::unique_ptr<TForm_TestPanelDxxx> openDxxx(int cardCode, std::int16_t cardNumber = 0) {
    const int recordCode = catalogue::CapabilityCodeOfType(cardCode);
    auto panel = std::make_unique<TForm_TestPanelDxxx>(catalogue::BuildDioCardCaps(recordCode), cardCode,
                                                       cardNumber, nullptr);
    panel->show();
    return panel;
}

bool tabShown(const TForm_TestPanelDxxx& panel, QWidget* page) {
    return panel.PageControl_Dio->isTabVisible(panel.PageControl_Dio->indexOf(page));
}

// Builds the expected list entries by filling %1 with 0 to count-1. For example, ("DI Port %1", 3)
// gives "DI Port 0", "DI Port 1" and "DI Port 2", and a count of 0 gives an empty list.
QStringList portItems(const char* format, int count) {
    QStringList items;
    for (int port = 0; port < count; ++port)
        items << QString::fromLatin1(format).arg(port);
    return items;
}

// Collects a list's texts in order, so the comparison with portItems also catches entries that are
// misordered, extra or missing.
QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

} // namespace

TEST(DxxxPanel, EveryCardOfTheCatalogueShowsTheTabsAndPortsOfItsRecord) {
    int checked = 0;
    // Walks every type code up to 2000 and checks only those the catalogue sends to this panel.
    for (int code = 1; code <= 2000; ++code) {
        if (catalogue::PanelOfType(code) != catalogue::PanelKind::Dxxx)
            continue;
        // Stops at the first card missing from the table, since `at` on the next line would throw.
        ASSERT_TRUE(kPortsOfPanelCode.count(code)) << "card " << code << " opens the Dxxx panel";
        const Ports ports = kPortsOfPanelCode.at(code);
        auto panel = openDxxx(code);
        EXPECT_EQ(panel->PageControl_Dio->objectName(), "PageControl_Dio");
        EXPECT_EQ(tabShown(*panel, panel->TabSheet_Di), ports.di > 0) << code;
        EXPECT_EQ(tabShown(*panel, panel->TabSheet_Do), ports.dO > 0) << code;
        // A card with DI ports opens on DI. A card with none, such as 100 with {0, 1}, opens on
        // DO.
        if (ports.di > 0) {
            EXPECT_EQ(panel->PageControl_Dio->currentWidget(), panel->TabSheet_Di) << code;
            EXPECT_EQ(items(panel->GroupBox_Di->Cmb_Port), portItems("DI Port %1", ports.di)) << code;
        } else {
            EXPECT_EQ(panel->PageControl_Dio->currentWidget(), panel->TabSheet_Do) << code << " opens on DO";
        }
        if (ports.dO > 0) {
            panel->PageControl_Dio->setCurrentWidget(panel->TabSheet_Do);
            EXPECT_EQ(items(panel->GroupBox_Do->Cmb_Port), portItems("DO Port %1", ports.dO)) << code;
            EXPECT_EQ(panel->GroupBox_Do->Cmb_Port->currentIndex(), 0);
        }
        ++checked;
    }
    // Checks that the table holds no code that the catalogue no longer routes to this panel: each
    // table entry must match exactly one visited card.
    EXPECT_EQ(checked, static_cast<int>(kPortsOfPanelCode.size()));
}

TEST(DxxxPanel, TheD235ReadsAndWritesItsFourPortsAsItsOwnModel) {
    // Card 2 of the profile holds 0x5A on input port 3, which the edit box shows in decimal as 90.
    doz::test::ScopedMachineProfile machine("card PCI-D235 2\ninput PCI-D235 2 port 3 0x5A\n");
    LiveTasks live;
    ScopedEngineJournal journal;
    auto panel = openDxxx(140, 2);

    choose(panel->GroupBox_Di->Cmb_Port, "DI Port 3");
    QTest::mouseClick(panel->GroupBox_Di->Btn_Transfer, Qt::LeftButton);
    EXPECT_EQ(panel->GroupBox_Di->Edit_Port->text(), "90");
    const auto reads = journal.created(RADEZUVI_OP_DI_PORT);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(Radezuvi_GetPropertyI4(reads[0], RADEZUVI_PROP_DEVICE_TYPE), 140)
        << "the task is the D235's, not the D236's whose record the lists show";
    EXPECT_EQ(Radezuvi_GetPropertyI4(reads[0], RADEZUVI_PROP_DEVICE_INDEX), 2);
    EXPECT_EQ(live.count(), 1) << "the read task stays open";

    // The journal shows a second task was created, but only one stays live, so each press ends the
    // previous read task before making its own.
    QTest::mouseClick(panel->GroupBox_Di->Btn_Transfer, Qt::LeftButton);
    EXPECT_EQ(journal.created(RADEZUVI_OP_DI_PORT).size(), 2u);
    EXPECT_EQ(live.count(), 1) << "the next press ends the task of the last one";

    panel->PageControl_Dio->setCurrentWidget(panel->TabSheet_Do);
    EXPECT_EQ(live.count(), 0) << "leaving DI ends its task";
    choose(panel->GroupBox_Do->Cmb_Port, "DO Port 2");
    typeInto(panel->GroupBox_Do->Edit_Port, "200");
    QTest::mouseClick(panel->GroupBox_Do->Btn_Transfer, Qt::LeftButton);
    const auto writes = journal.callsOf(RADEZUVI_CALL_DO_WRITE);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].value, 200.0);
    EXPECT_EQ(writes[0].result, 0) << "the D235 takes the write";
    const auto enables = journal.callsOf(RADEZUVI_CALL_ENABLE_CHANNEL);
    ASSERT_FALSE(enables.empty());
    // The channel enabled for the write is the chosen port, 2.
    EXPECT_EQ(enables.back().arguments[0], 2);

    panel->close();
    EXPECT_EQ(live.count(), 0) << "closing ends the write task";
}

TEST(DxxxPanel, AFailedReadLeavesTheValueAndTheWriteBoxTakesNoMinus) {
    // The profile makes reads of port 2 fail. Port 1 is read first so that the box holds a value
    // the failed read must leave alone.
    doz::test::ScopedMachineProfile machine("card PCI-D230 0\nfault PCI-D230 0 read-fails port 2\n");
    auto panel = openDxxx(120);
    choose(panel->GroupBox_Di->Cmb_Port, "DI Port 1");
    QTest::mouseClick(panel->GroupBox_Di->Btn_Transfer, Qt::LeftButton);
    const QString first = panel->GroupBox_Di->Edit_Port->text();
    choose(panel->GroupBox_Di->Cmb_Port, "DI Port 2");
    QTest::mouseClick(panel->GroupBox_Di->Btn_Transfer, Qt::LeftButton);
    EXPECT_EQ(panel->GroupBox_Di->Edit_Port->text(), first) << "a refused read changes nothing";

    panel->PageControl_Dio->setCurrentWidget(panel->TabSheet_Do);
    QLineEdit* box = panel->GroupBox_Do->Edit_Port;
    box->clear();
    // The write box refuses the '-' and 'a' keys, so "-1a2.5" typed key by key leaves "12.5".
    QTest::keyClicks(box, "-1a2.5");
    EXPECT_EQ(box->text(), "12.5");
}
