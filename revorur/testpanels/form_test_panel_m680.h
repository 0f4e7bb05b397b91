#pragma once
// TForm_TestPanelM680: the test panel of the load-cell input card (type code 501): the ordinary
// inputs on "AI", the load-cell inputs on "AI(LC)" (each page with its own task, both may run at
// once) and an isolated input and output port on "DIO", set up when that page shows.

#include "revorur/testpanels/ai_page.h"
#include "revorur/testpanels/port_page.h"
#include "revorur/testpanels/test_panel_form.h"

namespace doz::testpanels {

class TForm_TestPanelM680 final : public TestPanelForm {
public:
    static constexpr QSize kClientSize{426, 530};
    static constexpr double kMaxRate = 30000.0;

    TForm_TestPanelM680(int typeCode, std::int16_t cardNumber, QWidget* parent);

    const int PanelTypeCode;
    const std::int16_t PanelCardNumber;

    AiPage* TabSheet_Ai;
    AiPage* TabSheet_Ai_LC;
    PortPage* TabSheet_Dio;
    PortGroup* GroupBox_IsoDi;
    PortGroup* GroupBox_IsoDo;
};

} // namespace doz::testpanels
