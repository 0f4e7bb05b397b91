/*
 * Builds the timer/counter card's panel: a timer page and a counter page on the same card target,
 * added as tabs in that order.
 */
#include "revorur/testpanels/form_test_panel_t310.h"

namespace doz::testpanels {

TForm_TestPanelT310::TForm_TestPanelT310(int typeCode, std::int16_t cardNumber, QWidget* parent)
    : TestPanelForm(parent, kClientSize), PanelTypeCode(typeCode), PanelCardNumber(cardNumber) {
    setObjectName("TForm_TestPanelT310");
    const TaskTarget card{typeCode, cardNumber};
    TabSheet_Timer = new TimerPage(card, this);
    TabSheet_Counter = new CounterPage(card, this);
    addPage(TabSheet_Timer, tr("Timer"));
    addPage(TabSheet_Counter, tr("Counter"));
}

} // namespace doz::testpanels
