/*
 * Builds the load-cell card's panel from lists written into the form instead of a capability
 * record. inputsOf() makes the input capability twice, with the four ranges for the ordinary page
 * and without ranges for the load-cell page. inputRules() fixes the channel names and flags, so
 * the two AI pages differ only by their input source (176 or 175), their ranges and, on the
 * load-cell page, their widget names. A third page holds the isolated read and write groups, and
 * all three pages share one task target.
 */
#include "revorur/testpanels/form_test_panel_m680.h"

namespace doz::testpanels {

namespace {

constexpr std::int32_t kOrdinaryInputs = 176;
constexpr std::int32_t kLoadCellInputs = 175;

// The form's own lists: four channels (written "AIO", with the letter O), both modes, the four
// ranges of the ordinary inputs (none on the load-cell inputs) and no reference list.
catalogue::AiCapability inputsOf(bool loadCell) {
    // Value-initialised, so the load-cell copy keeps a range count of 0 and empty range slots.
    catalogue::AiCapability caps{};
    caps.channelCount = 4;
    caps.modeCount = 2;
    caps.modes[0] = 0;
    caps.modes[1] = 1;
    if (!loadCell) {
        caps.rangeCount = 4;
        caps.ranges[0] = 201;
        caps.ranges[1] = 202;
        caps.ranges[2] = 203;
        caps.ranges[3] = 205;
    }
    // Both pages get the form's kMaxRate (30000) as their top rate.
    caps.maxRate = TForm_TestPanelM680::kMaxRate;
    return caps;
}

// Shared by both pages: loadCellRules() starts from these rules and only replaces the names, so a
// change here reaches the "AI(LC)" page too.
AiPageRules inputRules(std::int32_t inputSource) {
    AiPageRules rules;
    rules.fixedChannels = {"AIO", "AI1", "AI2", "AI3"};
    rules.singleValueChannels = 4;
    rules.blockSizeProperty = false;
    rules.referenceHalvesChannels = false;
    rules.inputSource = inputSource;
    return rules;
}

AiPageRules loadCellRules() {
    AiPageRules rules = inputRules(kLoadCellInputs);
    // Replaces every widget name and titles the page "AI(LC)"; the ordinary page keeps the names
    // of a default AiPageRules.
    rules.names = {.page = "TabSheet_Ai_LC",
                   .mode = "Cmb_AiLcMode",
                   .channel = "Cmb_AiLcChannel",
                   .reference = "Cmb_AiLcRefG",
                   .range = "Cmb_AiLcRange",
                   .rate = "Edit_AiLcSampRate",
                   .start = "Btn_AiLcStart",
                   .stop = "Btn_AiLcStop",
                   .exportKey = "Btn_AiLcExport",
                   .notebook = "Notebook_01",
                   .graph = "AdvGraph2",
                   .list = "ListView2",
                   .readout = "Label_AiLcReadout",
                   .title = "AI(LC)"};
    return rules;
}

// Unlike the other panels' port rules, neither group sets list fields or an open count, and the
// page uses WhenShown setup.
PortPageRules portRules() {
    const PortGroupRules di{.title = "Isolation DI 0",
                            .groupName = "GroupBox_IsoDi",
                            .direction = PortDirection::Read,
                            .boxName = "Edit_IsoDiPort",
                            .buttonName = "Btn_ISO_Read",
                            .keys = kUnsignedDecimalKeys};
    const PortGroupRules dO{.title = "Isolation DO 0",
                            .groupName = "GroupBox_IsoDo",
                            .direction = PortDirection::Write,
                            .boxName = "Edit_IsoDoPort",
                            .buttonName = "Btn_ISO_Write",
                            .keys = kUnsignedDecimalKeys};
    return {.pageName = "TabSheet_Dio", .setup = PortSetup::WhenShown, .columns = 1, .groups = {di, dO}};
}

} // namespace

TForm_TestPanelM680::TForm_TestPanelM680(int typeCode, std::int16_t cardNumber, QWidget* parent)
    : TestPanelForm(parent, kClientSize), PanelTypeCode(typeCode), PanelCardNumber(cardNumber) {
    setObjectName("TForm_TestPanelM680");
    const TaskTarget card{typeCode, cardNumber};
    // The pages are created and added in tab order: AI, AI(LC), DIO.
    TabSheet_Ai = new AiPage(inputsOf(false), card, inputRules(kOrdinaryInputs), this);
    TabSheet_Ai_LC = new AiPage(inputsOf(true), card, loadCellRules(), this);
    TabSheet_Dio = new PortPage(portRules(), card, this);
    // These names must equal the groupName values in portRules().
    GroupBox_IsoDi = TabSheet_Dio->group("GroupBox_IsoDi");
    GroupBox_IsoDo = TabSheet_Dio->group("GroupBox_IsoDo");
    addPage(TabSheet_Ai, tr("AI"));
    addPage(TabSheet_Ai_LC, tr("AI(LC)"));
    addPage(TabSheet_Dio, tr("DIO"));
}

} // namespace doz::testpanels
