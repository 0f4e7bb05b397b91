/*
 * Builds the timer page and runs its timer task. Start checks the interval, drops any earlier task
 * and count, then creates, attaches, enables, configures and starts a new task. The relay delivers
 * counts to showCount on the user-interface thread. Stop halts the task and shows the final count.
 * endTimer, used both on hide and on panel close, ends the task and resets the keys, and
 * setRunning keeps Start and Stop mutually exclusive.
 */
#include "revorur/testpanels/timer_page.h"

#include "revorur/testpanels/list_refill.h"
#include "revorur/testpanels/number_box.h"
#include "revorur/testpanels/panel_look.h"
#include "revorur/testpanels/panel_texts.h"

#include "common/ui/dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace doz::testpanels {

TimerPage::TimerPage(TaskTarget target, QWidget* parent)
    : TestPanelPage(parent),
      relay_(std::make_unique<TimerRelay>([this](std::uint32_t count) { showCount(count); })),
      target_(target) {
    setObjectName("TabSheet_Timer");
    Cmb_TimerChannel = new QComboBox(this);
    Cmb_TimerChannel->setObjectName("Cmb_TimerChannel");
    RefillList(Cmb_TimerChannel, {QStringLiteral("TC0")});
    Edit_Interval = NewPlainBox(this, "Edit_Interval", QStringLiteral("1000"));
    Edit_TimerCount = NewPlainBox(this, "Edit_TimerCount", QStringLiteral("0"));
    Edit_TimerCount->setReadOnly(true);
    Btn_TimerStart = NewKey(this, "Btn_TimerStart", tr("Start"), KeyRole::Start);
    Btn_TimerStop = NewKey(this, "Btn_TimerStop", tr("Stop"), KeyRole::Stop);
    // Stop starts disabled because no timer runs yet.
    Btn_TimerStop->setEnabled(false);
    Label_TimerReadout = NewReadout(this, "Label_TimerReadout", tr("Timer idle"));

    auto* grid = new QGridLayout;
    AddField(grid, 0, 0, tr("Timer:"), Cmb_TimerChannel);
    AddField(grid, 1, 0, tr("Interval:"), Edit_Interval, tr("ms"));
    AddField(grid, 2, 0, tr("Count:"), Edit_TimerCount);
    auto* keys = new QHBoxLayout;
    keys->addStretch();
    keys->addWidget(Btn_TimerStart);
    keys->addWidget(Btn_TimerStop);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->addLayout(grid);
    page->addLayout(keys);
    page->addStretch();
    page->addWidget(Label_TimerReadout);

    connect(Btn_TimerStart, &QPushButton::clicked, this, &TimerPage::Btn_TimerStartClick);
    connect(Btn_TimerStop, &QPushButton::clicked, this, &TimerPage::Btn_TimerStopClick);
}

TimerPage::~TimerPage() = default;

std::optional<std::uint32_t> TimerPage::IntervalOf(const QLineEdit* box) {
    // The whole number is not narrowed before the check, so 4294967296 cannot wrap to 0.
    const long interval = WholeValue(box);
    // "0" and "-3" give none, while "1000" gives 1000.
    if (interval < 1 || interval > static_cast<long>(std::numeric_limits<std::uint32_t>::max()))
        return std::nullopt;
    return static_cast<std::uint32_t>(interval);
}

void TimerPage::Btn_TimerStartClick() {
    const std::optional<std::uint32_t> interval = IntervalOf(Edit_Interval);
    if (!interval) {
        // A bad interval only shows a message; any running task and the shown count stay as they
        // were.
        ui::dialogs().information(this, window()->windowTitle(),
                                  QString::fromLatin1(kTimerIntervalOutOfRange));
        return;
    }
    // The old task ends first, the relay stops following it, and the count restarts at 0. Only
    // then is the box zeroed and the new task made, so the screen starts from 0.
    TimerTask.reset();
    relay_->forget();
    relay_->restart();
    showCount(0);
    if (startTimer(*interval))
        setRunning(true);
}

bool TimerPage::startTimer(std::uint32_t interval) {
    // The create flag is 1 here, unlike the port groups, whose flag comes from their rules.
    const Radezuvi_Handle task = TimerTask.create(RADEZUVI_OP_TC_TIMER, target_, 1);
    if (task == 0) {
        Label_TimerReadout->setText(tr("The card did not open its timer."));
        return false;
    }
    // The relay is attached before the task starts, so ticks reach it from the first one.
    relay_->attach(task);
    // Each step runs only if every earlier one succeeded, so result holds the first negative error
    // code. Channel 0 is the list's only item, "TC0".
    std::int32_t result = Radezuvi_EnableSingleChannel(task, 0);
    if (result >= 0)
        result = Radezuvi_SetPropertyU4(task, RADEZUVI_PROP_TIMER_INTERVAL, interval);
    if (result >= 0)
        result = Radezuvi_Start(task);
    if (result < 0) {
        // The task stays until the next Start, the page hiding or the panel closing.
        Label_TimerReadout->setText(tr("The card refused the timer (error %1).").arg(result));
        return false;
    }
    Label_TimerReadout->setText(tr("Timer running every %1 ms").arg(interval));
    return true;
}

void TimerPage::Btn_TimerStopClick() {
    // Stop without a task does nothing.
    if (!TimerTask)
        return;
    if (const std::int32_t stopped = Radezuvi_Stop(TimerTask.get()); stopped < 0) {
        Label_TimerReadout->setText(tr("The card refused to stop (error %1).").arg(stopped));
        // On refusal the task and the running keys stay, so Stop can be pressed again.
        return;
    }
    // Radezuvi_Stop returned after the last tick: the count is final and shown before the relay
    // stops following the task, so no tick is dropped.
    showCount(relay_->ticks());
    relay_->forget();
    // The keys go back to idle only when reset returns true.
    if (TimerTask.reset())
        setRunning(false);
    // ticks() still holds the final count after forget, because only restart clears it.
    Label_TimerReadout->setText(tr("Timer stopped after %1 ticks").arg(relay_->ticks()));
}

void TimerPage::pageShown() {
    // Showing the page always starts with Start enabled and Stop disabled; the count box keeps its
    // last value.
    setRunning(false);
}

void TimerPage::pageHidden() {
    endTimer();
}

void TimerPage::endTasks() {
    endTimer();
}

void TimerPage::endTimer() {
    // Whether a task was held is read before the reset, so a final count is shown only when a
    // timer was actually ended.
    const bool running = static_cast<bool>(TimerTask);
    TimerTask.reset();
    if (running)
        showCount(relay_->ticks());
    relay_->forget();
    setRunning(false);
    Label_TimerReadout->setText(tr("Timer idle"));
}

void TimerPage::showCount(std::uint32_t count) {
    Edit_TimerCount->setText(QString::number(count));
}

void TimerPage::setRunning(bool running) {
    Btn_TimerStart->setEnabled(!running);
    // The count box is disabled while running, on top of being read-only.
    Edit_TimerCount->setEnabled(!running);
    Cmb_TimerChannel->setEnabled(!running);
    Btn_TimerStop->setEnabled(running);
}

} // namespace doz::testpanels
