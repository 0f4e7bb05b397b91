/*
 * Builds the counter page and runs one event-counter task in CounterTask. Start opens the task on
 * the chosen TC counter and starts it, Update reads the count into the read-only box, and Stop
 * stops and releases the task. setCounting switches which keys and entries are usable, so Update
 * and Stop work only while a count runs. Hiding the page ends the task.
 */
#include "revorur/testpanels/counter_page.h"

#include "revorur/testpanels/list_refill.h"
#include "revorur/testpanels/number_box.h"
#include "revorur/testpanels/panel_look.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace doz::testpanels {

namespace {

// The list offers counters TC0 to TC9.
constexpr int kCounters = 10;

} // namespace

CounterPage::CounterPage(TaskTarget target, QWidget* parent) : TestPanelPage(parent), target_(target) {
    setObjectName("TabSheet_Counter");
    Cmb_CounterChannel = new QComboBox(this);
    Cmb_CounterChannel->setObjectName("Cmb_CounterChannel");
    QStringList counters;
    for (int counter = 0; counter < kCounters; ++counter)
        counters << QStringLiteral("TC%1").arg(counter);
    RefillList(Cmb_CounterChannel, counters);
    // The count box only displays what Update reads.
    Edit_CounterCount = NewPlainBox(this, "Edit_CounterCount", QStringLiteral("0"));
    Edit_CounterCount->setReadOnly(true);
    Btn_CounterStart = NewKey(this, "Btn_CounterStart", tr("Start"), KeyRole::Start);
    Btn_CounterUpdate = NewKey(this, "Btn_CounterUpdate", tr("Update"), KeyRole::Plain);
    Btn_CounterStop = NewKey(this, "Btn_CounterStop", tr("Stop"), KeyRole::Stop);
    Label_CounterReadout = NewReadout(this, "Label_CounterReadout", tr("Counter idle"));

    auto* grid = new QGridLayout;
    AddField(grid, 0, 0, tr("Counter:"), Cmb_CounterChannel);
    AddField(grid, 1, 0, tr("Count:"), Edit_CounterCount);
    auto* keys = new QHBoxLayout;
    keys->addStretch();
    keys->addWidget(Btn_CounterStart);
    keys->addWidget(Btn_CounterUpdate);
    keys->addWidget(Btn_CounterStop);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->addLayout(grid);
    page->addLayout(keys);
    page->addStretch();
    page->addWidget(Label_CounterReadout);
    setCounting(false);
    // setCounting(false) enabled the count box, so it is disabled again here to start greyed out.
    Edit_CounterCount->setEnabled(false);

    connect(Btn_CounterStart, &QPushButton::clicked, this, &CounterPage::Btn_CounterStartClick);
    connect(Btn_CounterUpdate, &QPushButton::clicked, this, &CounterPage::Btn_CounterUpdateClick);
    connect(Btn_CounterStop, &QPushButton::clicked, this, &CounterPage::Btn_CounterStopClick);
}

void CounterPage::Btn_CounterStartClick() {
    // Any earlier counter task is released before a new one is created.
    CounterTask.reset();
    const Radezuvi_Handle task = CounterTask.create(RADEZUVI_OP_TC_EVENT_COUNTER, target_, 1);
    if (task == 0) {
        Label_CounterReadout->setText(tr("The card did not open its counter."));
        return;
    }
    // The chosen counter is the channel counted on.
    const int counter = std::max(Cmb_CounterChannel->currentIndex(), 0);
    // Enabling the channel and starting are chained: a negative result skips Start, and the first
    // failure is shown while the page stays unlocked.
    std::int32_t result = Radezuvi_EnableSingleChannel(task, counter);
    if (result >= 0)
        result = Radezuvi_Start(task);
    if (result < 0) {
        Label_CounterReadout->setText(tr("The card refused the counter (error %1).").arg(result));
        return;
    }
    setCounting(true);
    Label_CounterReadout->setText(tr("TC%1 counting").arg(counter));
}

void CounterPage::Btn_CounterUpdateClick() {
    std::uint32_t count = 0;
    // The box changes only on a successful read; a failed read leaves the last count shown.
    if (const std::int32_t read = Radezuvi_TC_GetValue(CounterTask.get(), &count); read < 0) {
        Label_CounterReadout->setText(tr("The counter could not be read (error %1).").arg(read));
        return;
    }
    Edit_CounterCount->setText(QString::number(count));
}

void CounterPage::Btn_CounterStopClick() {
    if (!CounterTask)
        return;
    // A refused stop keeps the task and the locked state, so Stop can be tried again.
    if (const std::int32_t stopped = Radezuvi_Stop(CounterTask.get()); stopped < 0) {
        Label_CounterReadout->setText(tr("The card refused to stop (error %1).").arg(stopped));
        return;
    }
    if (CounterTask.reset())
        setCounting(false);
    Label_CounterReadout->setText(tr("Counter stopped"));
}

void CounterPage::pageShown() {
    // Each showing starts with the idle arrangement of keys.
    setCounting(false);
}

void CounterPage::pageHidden() {
    // Leaving the page ends the counter task.
    endTasks();
}

void CounterPage::endTasks() {
    CounterTask.reset();
    setCounting(false);
    Label_CounterReadout->setText(tr("Counter idle"));
}

// Start and the counter choice work only when idle; Update and Stop work only while counting.
void CounterPage::setCounting(bool counting) {
    Btn_CounterStart->setEnabled(!counting);
    Edit_CounterCount->setEnabled(!counting);
    Cmb_CounterChannel->setEnabled(!counting);
    Btn_CounterUpdate->setEnabled(counting);
    Btn_CounterStop->setEnabled(counting);
}

} // namespace doz::testpanels
