// The device functions on the real main window: which panel opens with what, the sub-type
// dialogs in front of group cards, configuration and calibration.

#include "device_manager_fixture.h"

#include "revorur/devices/panel_openers.h"
#include "revorur/testpanels/panel_opening.h"

#include <QComboBox>
#include <QDialog>
#include <QToolButton>

#include <optional>

namespace doz::devices::testing {
namespace {

using catalogue::PanelKind;
using Call = ui::testing::DialogCall;

// One record per panel or calibration opened: the kind it was opened as and the request it
// received.
struct Opened {
    PanelKind kind;
    PanelRequest request;
};
// File-scope so that plain function openers can append to it; SetUp clears it for each test.
std::vector<Opened> opened;

// Each kind gets its own instantiation, and so a distinct function, which records that kind.
template <PanelKind K> void record(const PanelRequest& request) {
    opened.push_back({K, request});
}
// Calibration has no panel kind, so it is recorded with PanelKind::None to set it apart.
void recordCalibration(const PanelRequest& request) {
    opened.push_back({PanelKind::None, request});
}

class DeviceFunctionsTest : public DeviceManagerTest {
protected:
    // Runs the base setup first, then empties the record before the store is registered.
    void SetUp() override {
        DeviceManagerTest::SetUp();
        opened.clear();
        registerStore();
    }

    // Answers the next modal dialog by choosing `item` in its sub-type list, or by closing it.
    void answerSubType(std::optional<QString> item) {
        // item is copied into the script; nullopt returns Rejected, the same as closing the dialog
        // without OK.
        dialogs.modalScripts.push_back([item](QDialog* dialog) {
            if (!item)
                return int(QDialog::Rejected);
            // The sub-type list is found by object name, so renaming it breaks every sub-type
            // test.
            auto* box = dialog->findChild<QComboBox*>("ComboBox_SubType");
            EXPECT_NE(box, nullptr);
            if (!box)
                return int(QDialog::Rejected);
            // Keeps the listed items so tests can check what the dialog offered.
            subTypeItems = QStringList();
            for (int i = 0; i < box->count(); ++i)
                subTypeItems << box->itemText(i);
            // findText gives -1 for an item not in the list, which leaves no current item.
            box->setCurrentIndex(box->findText(*item));
            return int(QDialog::Accepted);
        });
    }
    // Runs the Test Panel function as if its button were used.
    void testPanel() { form().RunFunction("BitBtn_DevTestPanel"); }

    // Static because the script captures only item yet must store the list somewhere.
    static inline QStringList subTypeItems;
    // Each of these sends openings of one kind to the matching recorder; kinds without one open
    // their real panel.
    ScopedPanelOpener generic{PanelKind::Generic, record<PanelKind::Generic>};
    ScopedPanelOpener virtualDevice{PanelKind::VirtualDevice, record<PanelKind::VirtualDevice>};
    ScopedPanelOpener mxxx{PanelKind::Mxxx, record<PanelKind::Mxxx>};
    ScopedPanelOpener axxx{PanelKind::Axxx, record<PanelKind::Axxx>};
    ScopedPanelOpener dxxx{PanelKind::Dxxx, record<PanelKind::Dxxx>};
    ScopedPanelOpener d210{PanelKind::D210, record<PanelKind::D210>};
    ScopedPanelOpener calibration{recordCalibration};
};

TEST_F(DeviceFunctionsTest, DroppingAnM610OnTestPanelAsksForTheSubTypeFirst) {
    // The node name in the tree is "PCI-M610: 1", which is what select looks for.
    useMachine("card PCI-M610 0 1\n");
    shell::TForm1& f = start();
    select(f.TreeView_InstalledDevice, "PCI-M610: 1");
    ASSERT_TRUE(functionsEnabled());

    answerSubType("M610HR");
    ASSERT_TRUE(dropOn("BitBtn_DevTestPanel", "TreeView_InstalledDevice"));
    const auto runs = dialogs.callsOf(Call::Kind::RunModal);
    ASSERT_EQ(runs.size(), 1u);
    // The sub-type dialog is titled after the model for this card.
    EXPECT_EQ(runs[0].title, "M610");
    EXPECT_EQ(subTypeItems, QStringList({"M610DG", "M610HR"}));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, PanelKind::Mxxx);
    // The chosen M610HR decides the type code, 340.
    EXPECT_EQ(opened[0].request.typeCode, 340);
    EXPECT_EQ(opened[0].request.cardNumber, 1);
    EXPECT_EQ(opened[0].request.caption, "PCI-M610: 1 Test Panel");
    EXPECT_TRUE(opened[0].request.placed);
    // The request is owned by the main window and placed relative to it.
    EXPECT_EQ(opened[0].request.owner, &f);

    answerSubType(std::nullopt);
    testPanel();
    EXPECT_EQ(dialogs.count(Call::Kind::RunModal), 2u);
    // The second modal run was the sub-type dialog, and since it was closed, nothing was recorded.
    EXPECT_EQ(opened.size(), 1u) << "a sub-type dialog closed without OK opens nothing";
}

TEST_F(DeviceFunctionsTest, TheChosenSubTypeDecidesWhateverTheEngineReported) {
    useMachine("card PCI-M640 2\ncard PCI-S720 0\n");
    shell::TForm1& f = start();
    select(f.TreeView_InstalledDevice, "PCI-M640: 2");
    // The engine reports code 370 for this node, but choosing M640A-DG opens with 390.
    ASSERT_EQ(RecordOf(f.TreeView_InstalledDevice->currentItem()).typeCode, 370);

    answerSubType("M640A-DG");
    testPanel();
    // This card's sub-type dialog uses the generic title rather than a model name.
    EXPECT_EQ(dialogs.callsOf(Call::Kind::RunModal).at(0).title, "Select the sub type");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, PanelKind::Mxxx);
    EXPECT_EQ(opened[0].request.typeCode, 390);
    EXPECT_EQ(opened[0].request.cardNumber, 2);

    select(f.TreeView_InstalledDevice, "PCI-S720: 0");
    answerSubType("S710");
    testPanel();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].request.typeCode, 460);
    // The S710 sub-type gives code 460, and this group's panel is not placed.
    EXPECT_FALSE(opened[1].request.placed) << "the S720-group panel opens at its own position";
}

TEST_F(DeviceFunctionsTest, PanelsWithoutSubTypeGetTheirCardsCode) {
    useMachine("card DAQ-E420 0\ncard PCI-D235 4\ncard PCI-D210 0\ncard cPCI-D237 0\n");
    shell::TForm1& f = start();

    select(f.TreeView_InstalledDevice, "DAQ-E420: 0");
    testPanel();
    select(f.TreeView_InstalledDevice, "PCI-D235: 4");
    testPanel();
    select(f.TreeView_InstalledDevice, "PCI-D210: 0");
    testPanel();
    select(f.TreeView_InstalledDevice, "Virtual Device");
    testPanel();
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0].kind, PanelKind::Generic);
    EXPECT_EQ(opened[0].request.typeCode, 1530);
    EXPECT_EQ(opened[0].request.caption, "DAQ-E420: 0 Test Panel");
    EXPECT_EQ(opened[1].kind, PanelKind::Dxxx);
    // The D235's panel request carries code 150 while taskTypeCode still gives 140, so panel and
    // tasks can come from different records.
    EXPECT_EQ(opened[1].request.typeCode, 150) << "the D235 opens with the record of code 150";
    EXPECT_EQ(opened[1].request.taskTypeCode(), 140) << "but its tasks are the D235's own";
    EXPECT_EQ(opened[1].request.cardNumber, 4);
    EXPECT_EQ(opened[2].kind, PanelKind::D210);
    EXPECT_EQ(opened[2].request.typeCode, 60);
    EXPECT_EQ(opened[3].kind, PanelKind::VirtualDevice);
    EXPECT_EQ(opened[3].request.typeCode, 1);
    EXPECT_EQ(opened[3].request.cardNumber, 0);
    // The virtual device opens as card 0 with code 1 and is placed like the card panels.
    EXPECT_TRUE(opened[3].request.placed);
    EXPECT_EQ(dialogs.count(Call::Kind::RunModal), 0u) << "no sub-type dialog for these cards";

    select(f.TreeView_InstalledDevice, "cPCI-D237: 0");
    testPanel();
    select(f.TreeView_InstalledDevice, "Digital I/O Modules");
    testPanel();
    f.RunFunction("BitBtn_DevCalibration");
    // Code 160 has no panel, a category node opens nothing, and calibration on a category node
    // records nothing, so the count stays at 4.
    EXPECT_EQ(opened.size(), 4u) << "no panel for code 160, nothing for a category";
}

// A node chosen in the All view is not what the function acts on; the selection kept in the
// Installed view is used instead.
TEST_F(DeviceFunctionsTest, TheAllViewActsOnTheInstalledSelection) {
    useMachine("card PCI-D230 0\ncard DAQ-E420 0\n");
    shell::TForm1& f = start();
    select(f.TreeView_InstalledDevice, "PCI-D230: 0");
    f.BitBtn_AllDevice->click();
    ASSERT_EQ(shell::CurrentNotebookPage(f.Notebook_DeviceTree), "Page_AllDevice");
    // DAQ-E420 is chosen here, but the D230 still opens, with code 120 and its installed caption.
    f.TreeView_AllDevice->setCurrentItem(node(f.TreeView_AllDevice, "DAQ-E420"));

    testPanel();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, PanelKind::Dxxx);
    EXPECT_EQ(opened[0].request.typeCode, 120);
    EXPECT_EQ(opened[0].request.caption, "PCI-D230: 0 Test Panel");
}

TEST_F(DeviceFunctionsTest, CalibrationOpensForE400CardsWithTheirDriverCardType) {
    useMachine("card DAQ-E445 1\ncard PCI-M610 0\n");
    shell::TForm1& f = start();

    select(f.TreeView_InstalledDevice, "PCI-M610: 0");
    f.RunFunction("BitBtn_DevCalibration");
    // Calibration on an M610 records nothing, because only E400-series cards have it.
    EXPECT_TRUE(opened.empty()) << "no calibration outside the E400 series";

    select(f.TreeView_InstalledDevice, "DAQ-E445: 1");
    // The popup menu entry reaches the same calibration function as the button.
    f.PopupMenu_Device->findChild<QAction*>("PopupDevice_Calibration")->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, PanelKind::None);
    EXPECT_EQ(opened[0].request.typeCode, 1580);
    EXPECT_EQ(opened[0].request.cardNumber, 1);
    // The E445 carries driver card type 8, while the fixture's E420 request uses 3.
    EXPECT_EQ(opened[0].request.driverCardType, 8);
    EXPECT_EQ(opened[0].request.caption, "DAQ-E445: 1 Calibration");
    EXPECT_TRUE(opened[0].request.placed);
}

TEST_F(DeviceFunctionsTest, ConfigurationStartsTheToolByNameAndIsSilentWhenItIsMissing) {
    useMachine("card PCI-M610 0\n");
    shell::TForm1& f = start();
    select(f.TreeView_InstalledDevice, "PCI-M610: 0");
    // Makes the launcher report that the tool could not start.
    launcher.succeeds = false;

    ASSERT_TRUE(dropOn("BitBtn_DevConfiguration", "TreeView_InstalledDevice"));
    ASSERT_EQ(launcher.requests.size(), 1u);
    EXPECT_EQ(launcher.requests[0].program, "Deradiz.exe");
    EXPECT_TRUE(launcher.requests[0].arguments.empty());
    // No dialog call of any kind is made when the start fails.
    EXPECT_TRUE(dialogs.calls.empty()) << "a missing tool is not reported";
}

// No recorder stands in for these panels, so the real dialogs run modally; the script records each
// run's object name as its text and closes it.
TEST_F(DeviceFunctionsTest, TheLoadCellAndA110CardsOpenTheirOwnPanels) {
    useMachine("card PCI-M680 0\ncard PCI-A110 0\n");
    shell::TForm1& f = start();
    for (const QString node : {"PCI-M680: 0", "PCI-A110: 0"}) {
        select(f.TreeView_InstalledDevice, node);
        // The real panel opens; the script closes it at once.
        testPanel();
    }
    const auto runs = dialogs.callsOf(Call::Kind::RunModal);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "TForm_TestPanelM680");
    EXPECT_EQ(runs[0].title, "PCI-M680: 0 Test Panel");
    EXPECT_EQ(runs[1].text, "TForm_TestPanelA110");
    EXPECT_EQ(runs[1].title, "PCI-A110: 0 Test Panel");
    EXPECT_TRUE(opened.empty());
}

// Checks the panel table directly: the Mxxx and Axxx kinds resolve to the real opener functions.
TEST(PanelTable, TheMultifunctionAndAnalogOutputCardsHaveTheirPanels) {
    EXPECT_EQ(OpenerOfPanel(PanelKind::Mxxx), &testpanels::OpenMxxxPanel);
    EXPECT_EQ(OpenerOfPanel(PanelKind::Axxx), &testpanels::OpenAxxxPanel);
}

} // namespace
} // namespace doz::devices::testing
