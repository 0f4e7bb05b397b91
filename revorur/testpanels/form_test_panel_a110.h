#pragma once
// TForm_TestPanelA110: the test panel of the A110 (type code 500): DC output and the function
// generator on "AO", and an isolated and a TTL input and output port on "DIO", set up when that
// page shows.

#include "revorur/testpanels/ao_page.h"
#include "revorur/testpanels/port_page.h"
#include "revorur/testpanels/test_panel_form.h"

namespace doz::testpanels {

class TForm_TestPanelA110 final : public TestPanelForm {
public:
    static constexpr QSize kClientSize{428, 570};

    TForm_TestPanelA110(int typeCode, std::int16_t cardNumber, QWidget* parent);

    const int PanelTypeCode;
    const std::int16_t PanelCardNumber;

    AoPage* TabSheet_Ao;
    PortPage* DIO;
};

} // namespace doz::testpanels
