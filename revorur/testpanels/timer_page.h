#pragma once
// The "Timer" page of the timer/counter panel: a periodic timer in the engine whose ticks are
// counted on screen while it runs. The count survives a stop and is reset by the next Start.

#include "revorur/testpanels/task_slot.h"
#include "revorur/testpanels/test_panel_page.h"
#include "revorur/testpanels/timer_relay.h"

#include <cstdint>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace doz::testpanels {

class TimerPage final : public TestPanelPage {
public:
    TimerPage(TaskTarget target, QWidget* parent);
    ~TimerPage() override;

    void pageShown() override;
    void pageHidden() override;
    void endTasks() override;

    void Btn_TimerStartClick();
    void Btn_TimerStopClick();

    // The interval of the box in milliseconds; none below 1 or above 4294967295.
    static std::optional<std::uint32_t> IntervalOf(const QLineEdit* box);

    QComboBox* Cmb_TimerChannel;
    QLineEdit* Edit_Interval;
    QLineEdit* Edit_TimerCount;
    QPushButton* Btn_TimerStart;
    QPushButton* Btn_TimerStop;
    QLabel* Label_TimerReadout;

private:
    // Declared before the task: the task ends (and its last callback returns) first.
    std::unique_ptr<TimerRelay> relay_;

public:
    TaskSlot TimerTask;

private:
    bool startTimer(std::uint32_t interval);
    void endTimer();
    void showCount(std::uint32_t count);
    void setRunning(bool running);

    TaskTarget target_;
};

} // namespace doz::testpanels
