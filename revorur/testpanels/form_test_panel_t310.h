#pragma once
// TForm_TestPanelT310: the test panel of the T310 timer/counter card (type code 320): a "Timer"
// page counting the ticks of a periodic timer and a "Counter" page reading an event counter.

#include "revorur/testpanels/counter_page.h"
#include "revorur/testpanels/test_panel_form.h"
#include "revorur/testpanels/timer_page.h"

namespace doz::testpanels {

class TForm_TestPanelT310 final : public TestPanelForm {
public:
    static constexpr QSize kClientSize{313, 308};

    TForm_TestPanelT310(int typeCode, std::int16_t cardNumber, QWidget* parent);

    const int PanelTypeCode;
    const std::int16_t PanelCardNumber;

    TimerPage* TabSheet_Timer;
    CounterPage* TabSheet_Counter;
};

} // namespace doz::testpanels
