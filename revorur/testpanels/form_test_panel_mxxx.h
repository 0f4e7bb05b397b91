#pragma once
// TForm_TestPanelMxxx: the test panel of the classic multifunction cards and digitizers (type
// codes 330 to 450, 460, 470 and 1000): an "AI" page and, on cards with digital ports, a page
// that reads one input port and writes one output port on each press.

#include "revorur/testpanels/ai_page.h"
#include "revorur/testpanels/port_page.h"
#include "revorur/testpanels/test_panel_form.h"

#include "revorur/devices/catalogue/capabilities.h"

namespace doz::testpanels {

class TForm_TestPanelMxxx final : public TestPanelForm {
public:
    static constexpr QSize kClientSize{425, 569};

    TForm_TestPanelMxxx(const catalogue::AiCardCaps& caps, std::int16_t cardNumber, QWidget* parent);

    const catalogue::AiCardCaps PanelCaps;
    const std::int16_t PanelCardNumber;

    AiPage* TabSheet_Ai;
    PortPage* TabSheet_Dio;
    PortGroup* GroupBox_Di;
    PortGroup* GroupBox_Do;

protected:
    void opening() override;
};

} // namespace doz::testpanels
