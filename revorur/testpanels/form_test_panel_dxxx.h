#pragma once
// TForm_TestPanelDxxx: the test panel of the digital I/O cards without a high-speed port: a "DI"
// page that reads the chosen input port and a "DO" page that writes the chosen output port, each
// on a press. A tab shows only when the card has such ports.

#include "revorur/testpanels/port_page.h"
#include "revorur/testpanels/test_panel_form.h"

#include "revorur/devices/catalogue/capabilities.h"

namespace doz::testpanels {

class TForm_TestPanelDxxx final : public TestPanelForm {
public:
    static constexpr QSize kClientSize{298, 240};

    // `caps` gives the lists; the tasks are created for `taskTypeCode`, the card's own code,
    // which differs from the record's where a card shares another's record (the D235).
    TForm_TestPanelDxxx(const catalogue::DioCardCaps& caps, int taskTypeCode, std::int16_t cardNumber,
                        QWidget* parent);

    const catalogue::DioCardCaps PanelCaps;
    const std::int16_t PanelCardNumber;

    QTabWidget* PageControl_Dio;
    PortPage* TabSheet_Di;
    PortPage* TabSheet_Do;
    PortGroup* GroupBox_Di;
    PortGroup* GroupBox_Do;

protected:
    void opening() override;
};

} // namespace doz::testpanels
