/*
 * Builds the multifunction cards' panel from the card's AI capability record. The AI page takes
 * the record's input lists with rules that turn off the block-size property, halve single values
 * in differential mode and filter the rate keys. The port page has one read group and one write
 * group, each list holding a single fixed port item. opening() hides the port tab when the record
 * has no digital ports on either side.
 */
#include "revorur/testpanels/form_test_panel_mxxx.h"

namespace doz::testpanels {

namespace {

AiPageRules aiRules() {
    AiPageRules rules;
    rules.blockSizeProperty = false;
    rules.singleValueHalving = SingleValueHalving::Differential;
    rules.rateKeys = kUnsignedDecimalKeys;
    return rules;
}

PortPageRules portRules() {
    // Only the read group sets enableByProperty; both lists name one item instead of a port count.
    const PortGroupRules di{.title = "DI",
                            .groupName = "GroupBox_Di",
                            .direction = PortDirection::Read,
                            .listName = "Cmb_DiPort",
                            .listItem = "DI Port 0",
                            .boxName = "Edit_DiPort",
                            .buttonName = "Btn_Read",
                            .keys = kUnsignedDecimalKeys,
                            .openNow = 1,
                            .enableByProperty = true};
    const PortGroupRules dO{.title = "DO",
                            .groupName = "GroupBox_Do",
                            .direction = PortDirection::Write,
                            .listName = "Cmb_DoPort",
                            .listItem = "DO Port 0",
                            .boxName = "Edit_DoPort",
                            .buttonName = "Btn_Write",
                            .keys = kUnsignedDecimalKeys,
                            .openNow = 1};
    return {.pageName = "TabSheet_Dio", .setup = PortSetup::OnEachPress, .columns = 1, .groups = {di, dO}};
}

} // namespace

TForm_TestPanelMxxx::TForm_TestPanelMxxx(const catalogue::AiCardCaps& caps, std::int16_t cardNumber,
                                         QWidget* parent)
    : TestPanelForm(parent, kClientSize), PanelCaps(caps), PanelCardNumber(cardNumber) {
    setObjectName("TForm_TestPanelMxxx");
    // The tasks use the type code carried in the record.
    const TaskTarget card{caps.typeCode, cardNumber};
    TabSheet_Ai = new AiPage(caps.ai, card, aiRules(), this);
    TabSheet_Dio = new PortPage(portRules(), card, this);
    GroupBox_Di = TabSheet_Dio->group("GroupBox_Di");
    GroupBox_Do = TabSheet_Dio->group("GroupBox_Do");
    addPage(TabSheet_Ai, tr("AI"));
    // "&&" shows as one "&" on the tab.
    addPage(TabSheet_Dio, tr("DI && DO"));
}

void TForm_TestPanelMxxx::opening() {
    // Kept when either side has ports: di.portCount 1 with dO.portCount 0 still shows the tab.
    setPageVisible(TabSheet_Dio, PanelCaps.di.portCount != 0 || PanelCaps.dO.portCount != 0);
}

} // namespace doz::testpanels
