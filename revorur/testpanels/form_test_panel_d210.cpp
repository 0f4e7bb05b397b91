#include "revorur/testpanels/form_test_panel_d210.h"

namespace doz::testpanels {

namespace {

// The output page offers only "32" on both cards; the D260 sets its code (516) on the output
// task from that list, not from the input page's.
const QStringList kOutputWidths{QStringLiteral("32")};

} // namespace

HighSpeedDioPanel::HighSpeedDioPanel(const HighSpeedPanelRules& rules, int typeCode, std::int16_t cardNumber,
                                     QWidget* parent)
    : TestPanelForm(parent, kClientSize), PanelTypeCode(typeCode), PanelCardNumber(cardNumber) {
    setObjectName(rules.formName);
    const TaskTarget card{typeCode, cardNumber};
    TabSheet1 =
        new PatternPage({PatternDirection::Input, rules.inputWidths, rules.setsWidthProperty}, card, this);
    TabSheet2 =
        new PatternPage({PatternDirection::Output, kOutputWidths, rules.setsWidthProperty}, card, this);
    addPage(TabSheet1, tr("DI"));
    addPage(TabSheet2, tr("DO"));
}

TForm_TestPanelD210::TForm_TestPanelD210(int typeCode, std::int16_t cardNumber, QWidget* parent)
    : HighSpeedDioPanel({"TForm_TestPanelD210", {QStringLiteral("32")}, false}, typeCode, cardNumber,
                        parent) {}

TForm_TestPanelD260::TForm_TestPanelD260(int typeCode, std::int16_t cardNumber, QWidget* parent)
    : HighSpeedDioPanel(
          {"TForm_TestPanelD260", {QStringLiteral("8"), QStringLiteral("16"), QStringLiteral("32")}, true},
          typeCode, cardNumber, parent) {}

} // namespace doz::testpanels
