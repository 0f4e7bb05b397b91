/*
 * Builds the panel of the digital I/O cards from a capability record rather than from the type
 * code. Each of the two port pages is made from a rule set with one group, whose port list is
 * sized by the record's port count for that side. The constructor creates both pages, keeps
 * pointers to their groups and adds the tabs. opening() then hides a tab whose side has no ports,
 * so the tabs follow the record while the tasks use `taskTypeCode`.
 */
#include "revorur/testpanels/form_test_panel_dxxx.h"

#include <QTabWidget>

namespace doz::testpanels {

namespace {

// Digits, "." and backspace.
constexpr platform::NumberBoxRule kUnsignedDecimalKeys{true, false};

// The read group is given `ports` and a format for its list, so the list length comes straight
// from the record; with 0 ports the page is still built and only hidden by opening().
PortPageRules diRules(int ports) {
    const PortGroupRules di{.title = "DI",
                            .groupName = "GroupBox_Di",
                            .direction = PortDirection::Read,
                            .listName = "Cmb_DiPort",
                            .listLabel = "DI Port:",
                            .listFormat = "DI Port %1",
                            .listPorts = ports,
                            .boxName = "Edit_DiPort",
                            .buttonName = "Btn_Read",
                            .openNow = 1};
    return {.pageName = "TabSheet_Di", .setup = PortSetup::OnEachPress, .columns = 1, .groups = {di}};
}

// Differs from the read group in its direction and in a key rule that refuses "-", so only digits,
// "." and backspace reach the write box.
PortPageRules doRules(int ports) {
    const PortGroupRules dO{.title = "DO",
                            .groupName = "GroupBox_Do",
                            .direction = PortDirection::Write,
                            .listName = "Cmb_DoPort",
                            .listLabel = "DO Port:",
                            .listFormat = "DO Port %1",
                            .listPorts = ports,
                            .boxName = "Edit_DoPort",
                            .buttonName = "Btn_Write",
                            .keys = kUnsignedDecimalKeys,
                            .openNow = 1};
    return {.pageName = "TabSheet_Do", .setup = PortSetup::OnEachPress, .columns = 1, .groups = {dO}};
}

} // namespace

TForm_TestPanelDxxx::TForm_TestPanelDxxx(const catalogue::DioCardCaps& caps, int taskTypeCode,
                                         std::int16_t cardNumber, QWidget* parent)
    : TestPanelForm(parent, kClientSize), PanelCaps(caps), PanelCardNumber(cardNumber),
      PageControl_Dio(PageControl1) {
    setObjectName("TForm_TestPanelDxxx");
    // PageControl_Dio is the base form's PageControl1 under a second name, so this renames that
    // same tab control.
    PageControl_Dio->setObjectName("PageControl_Dio");
    const TaskTarget card{taskTypeCode, cardNumber};
    TabSheet_Di = new PortPage(diRules(caps.di.portCount), card, this);
    TabSheet_Do = new PortPage(doRules(caps.dO.portCount), card, this);
    // group() is looked up by name, so these strings must equal the groupName values set in
    // diRules() and doRules().
    GroupBox_Di = TabSheet_Di->group("GroupBox_Di");
    GroupBox_Do = TabSheet_Do->group("GroupBox_Do");
    addPage(TabSheet_Di, tr("DI"));
    addPage(TabSheet_Do, tr("DO"));
}

// Each side is judged on its own: a record with di.portCount 0 and dO.portCount 4 leaves only the
// "DO" tab.
void TForm_TestPanelDxxx::opening() {
    setPageVisible(TabSheet_Di, PanelCaps.di.portCount > 0);
    setPageVisible(TabSheet_Do, PanelCaps.dO.portCount > 0);
}

} // namespace doz::testpanels
