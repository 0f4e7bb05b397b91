#pragma once
// The "Counter" page of the timer/counter panel: an event counter on the chosen counter channel,
// read on demand while it counts.

#include "revorur/testpanels/task_slot.h"
#include "revorur/testpanels/test_panel_page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace doz::testpanels {

class CounterPage final : public TestPanelPage {
public:
    CounterPage(TaskTarget target, QWidget* parent);

    void pageShown() override;
    void pageHidden() override;
    void endTasks() override;

    void Btn_CounterStartClick();
    void Btn_CounterUpdateClick();
    void Btn_CounterStopClick();

    QComboBox* Cmb_CounterChannel;
    QLineEdit* Edit_CounterCount;
    QPushButton* Btn_CounterStart;
    QPushButton* Btn_CounterUpdate;
    QPushButton* Btn_CounterStop;
    QLabel* Label_CounterReadout;
    TaskSlot CounterTask;

private:
    void setCounting(bool counting);

    TaskTarget target_;
};

} // namespace doz::testpanels
