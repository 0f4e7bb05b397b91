/*
 * Assembles the A110 panel from shared pages. One is an analog-output page with four fixed channel
 * names and the generator's out-of-range messages. The other is a port page of four single-port
 * groups, two reading and two writing, each tied to one of two banks. The form only creates and
 * adds the pages; setup and tasks are the pages' own.
 */
#include "revorur/testpanels/form_test_panel_a110.h"

#include "revorur/testpanels/number_box.h"

namespace doz::testpanels {

namespace {

// Bank values for the isolated and TTL groups, each bank shared by one input group and one output
// group.
constexpr std::int32_t kIsolatedPorts = 170;
constexpr std::int32_t kTtlPorts = 171;

AoPageRules aoRules() {
    AoPageRules rules;
    rules.fixedChannels = {"Channel 0", "Channel 1", "Channel 2", "Channel 3"};
    rules.frequencyMessage = kGeneratorFrequencyOutOfRange;
    rules.negativeAmplitudeMessage = kNegativeAmplitude;
    rules.generatorOpenNow = 0;
    rules.amplitudeFiltered = false;
    return rules;
}

// The four ports in the order their tasks are set up.
PortPageRules portRules() {
    // The two isolated groups take only unsigned decimal keys; the TTL groups leave `keys` at its
    // default.
    const PortGroupRules isoDi{.title = "Isolation DI 0",
                               .groupName = "GroupBox_IsoDi",
                               .direction = PortDirection::Read,
                               .boxName = "Edit_IsoDiPort",
                               .buttonName = "Btn_ISO_Read",
                               .keys = kUnsignedDecimalKeys,
                               .bank = kIsolatedPorts};
    const PortGroupRules ttlDi{.title = "TTL DI 0",
                               .groupName = "GroupBox_TtlDi",
                               .direction = PortDirection::Read,
                               .boxName = "Edit_TtlDiPort",
                               .buttonName = "Btn_TTL_Read",
                               .bank = kTtlPorts};
    const PortGroupRules ttlDo{.title = "TTL DO 0",
                               .groupName = "GroupBox_TtlDo",
                               .direction = PortDirection::Write,
                               .boxName = "Edit_TtlDoPort",
                               .buttonName = "Btn_TTL_Write",
                               .bank = kTtlPorts};
    const PortGroupRules isoDo{.title = "Isolation DO 0",
                               .groupName = "GroupBox_IsoDo",
                               .direction = PortDirection::Write,
                               .boxName = "Edit_IsoDoPort",
                               .buttonName = "Btn_ISO_Write",
                               .keys = kUnsignedDecimalKeys,
                               .bank = kIsolatedPorts};
    // Set up in this order: isolated input, isolated output, TTL input, TTL output; shown as
    // the isolated pair above the TTL pair.
    return {.pageName = "DIO",
            .setup = PortSetup::WhenShown,
            .columns = 2,
            .groups = {isoDi, isoDo, ttlDi, ttlDo}};
}

} // namespace

TForm_TestPanelA110::TForm_TestPanelA110(int typeCode, std::int16_t cardNumber, QWidget* parent)
    : TestPanelForm(parent, kClientSize), PanelTypeCode(typeCode), PanelCardNumber(cardNumber) {
    setObjectName("TForm_TestPanelA110");
    const TaskTarget card{typeCode, cardNumber};
    // Both pages get the same card; AO is added first, so it is the first tab.
    TabSheet_Ao = new AoPage(0, card, aoRules(), this);
    DIO = new PortPage(portRules(), card, this);
    addPage(TabSheet_Ao, tr("AO"));
    addPage(DIO, tr("DIO"));
}

} // namespace doz::testpanels
