#pragma once
// TForm_TestPanelD210 (type code 60) and TForm_TestPanelD260 (230, 240): the panels of the
// high-speed digital cards, one form apart from the input page's width list: "DI" acquires the
// input port continuously onto the digital graph, "DO" plays a ramp pattern on the output port.

#include "revorur/testpanels/pattern_page.h"
#include "revorur/testpanels/test_panel_form.h"

namespace doz::testpanels {

// What differs between the two panels.
struct HighSpeedPanelRules {
    const char* formName;
    QStringList inputWidths;
    bool setsWidthProperty;
};

class HighSpeedDioPanel : public TestPanelForm {
public:
    static constexpr QSize kClientSize{432, 594};

    const int PanelTypeCode;
    const std::int16_t PanelCardNumber;

    PatternPage* TabSheet1; // "DI"
    PatternPage* TabSheet2; // "DO"

protected:
    HighSpeedDioPanel(const HighSpeedPanelRules& rules, int typeCode, std::int16_t cardNumber,
                      QWidget* parent);
};

class TForm_TestPanelD210 final : public HighSpeedDioPanel {
public:
    TForm_TestPanelD210(int typeCode, std::int16_t cardNumber, QWidget* parent);
};

class TForm_TestPanelD260 final : public HighSpeedDioPanel {
public:
    TForm_TestPanelD260(int typeCode, std::int16_t cardNumber, QWidget* parent);
};

} // namespace doz::testpanels
