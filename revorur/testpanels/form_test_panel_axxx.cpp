/*
 * Builds the output page of the Axxx panel. The type code selects a sub-type entry that says which
 * of the voltage and current groups are enabled and how many voltage channels are listed; the
 * current group always lists eight. Both groups are always created and laid out, one above the
 * other, and a group the card does not offer stays visible but disabled. The form holds this page
 * alone, and ending its tasks ends both groups' tasks.
 */
#include "revorur/testpanels/form_test_panel_axxx.h"

#include "revorur/testpanels/number_box.h"
#include "revorur/testpanels/panel_texts.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace doz::testpanels {

namespace {

DcOutputGroupRules voltageRules() {
    return {.title = "Voltage Output",
            .groupName = "GroupBox_VO",
            .channelLabel = "Voltage Output Channel:",
            .channelName = "Cmb_VoChannel",
            .channelFormat = "V%d",
            .rangeLabel = "Voltage Output Range:",
            .rangeName = "Cmb_VoRange",
            // The card's outputs go from 0 to 10 V, whatever the list item reads.
            .ranges = {{"+/- 10V", 0, 10, std::nullopt, kOuputOutOfRange, RangeBox::Information}},
            .valueName = "Edit_VoDcOut",
            .defaultValue = "0",
            .unit = "V",
            .keys = std::nullopt,
            .buttonName = "Btn_VoOutput",
            .readoutName = "Label_VoReadout",
            .operation = RADEZUVI_OP_AO_VOLTAGE};
}

DcOutputGroupRules currentRules() {
    return {.title = "Current Output",
            .groupName = "GroupBox_CO",
            .channelLabel = "Current Output Channel:",
            .channelName = "Cmb_CoChannel",
            .channelFormat = "A%d",
            .rangeLabel = "Current Output Range:",
            .rangeName = "Cmb_CoRange",
            .ranges = {{"0-20mA", 0, 20, 250, kOouputOutOfRange, RangeBox::Information},
                       {"4-20mA", 4, 20, 251, kOouputOutOfRange, RangeBox::QuestionOk},
                       {"5-25mA", 5, 25, 252, kOuputOutOfRange, RangeBox::Information}},
            .valueName = "Edit_CoDcOut",
            .defaultValue = "5",
            .unit = "mA",
            .keys = kUnsignedDecimalKeys,
            .buttonName = "Btn_CoOutput",
            .readoutName = "Label_CoReadout",
            .operation = RADEZUVI_OP_AO_CURRENT};
}

// Which groups a sub-type offers, and its voltage channels; a code not listed offers both.
struct SubType {
    int code;
    bool voltage;
    bool current;
    int voltageChannels;
};
// Matched by exact code: 30 gives voltage only, with V0 to V15.
constexpr std::array<SubType, 5> kSubTypes{{
    {10, true, false, 8},
    {20, false, true, 8},
    {30, true, false, 16},
    {40, true, false, 8},
    {50, false, true, 8},
}};
constexpr SubType kBothGroups{0, true, true, 8};
constexpr int kCurrentChannels = 8;

// Linear search; an unlisted code such as 60 gets kBothGroups: both groups, with 8 voltage
// channels.
const SubType& subTypeOf(int code) {
    for (const SubType& subType : kSubTypes)
        if (subType.code == code)
            return subType;
    return kBothGroups;
}

} // namespace

DcOutputPage::DcOutputPage(int typeCode, TaskTarget target, QWidget* parent) : TestPanelPage(parent) {
    setObjectName("Page_Output");
    const SubType& subType = subTypeOf(typeCode);
    GroupBox_VO = new DcOutputGroup(voltageRules(), subType.voltageChannels, target, this);
    // Built even when not offered, so the page has the same layout for every sub-type.
    GroupBox_CO = new DcOutputGroup(currentRules(), kCurrentChannels, target, this);
    GroupBox_VO->setOffered(subType.voltage);
    GroupBox_CO->setOffered(subType.current);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->addWidget(GroupBox_VO);
    page->addWidget(GroupBox_CO);
    // The stretch keeps the groups at the top when the window is taller.
    page->addStretch();
}

void DcOutputPage::endTasks() {
    GroupBox_VO->endTask();
    GroupBox_CO->endTask();
}

TForm_TestPanelAxxx::TForm_TestPanelAxxx(int typeCode, std::int16_t cardNumber, QWidget* parent)
    : TestPanelForm(parent, kClientSize), PanelTypeCode(typeCode), PanelCardNumber(cardNumber) {
    setObjectName("TForm_TestPanelAxxx");
    Page_Output = new DcOutputPage(typeCode, {typeCode, cardNumber}, this);
    addPage(Page_Output, tr("Output"));
    // One page: the frame's page control shows no tab.
    PageControl1->tabBar()->hide();
}

} // namespace doz::testpanels
