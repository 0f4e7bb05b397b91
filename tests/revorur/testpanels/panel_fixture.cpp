/*
 * Helpers for driving panels offscreen. They count task ends from the engine journal, pump Qt
 * events for a span or until a condition holds, open the multifunction panel, find buttons by
 * their text, and set edit and combo values.
 */
#include "panel_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace doz::testpanels::test {

std::vector<int> endsOf(const doz::test::ScopedEngineJournal& journal,
                        const std::vector<Radezuvi_Handle>& tasks) {
    std::vector<int> ends;
    for (const Radezuvi_Handle task : tasks) {
        int count = 0;
        for (const RadezuviTest_Call& call : journal.callsOn(task))
            count += call.function == RADEZUVI_CALL_END_TASK ? 1 : 0;
        ends.push_back(count);
    }
    return ends;
}

void pump(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        // Events are processed for at most 5 ms and then the loop sleeps 1 ms, so it does not
        // spin. The final processEvents drains anything posted near the deadline.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    QCoreApplication::processEvents();
}

bool pumpUntil(const std::function<bool()>& condition, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // The condition is checked before the clock, so a condition that already holds returns
        // true even when ms is 0.
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

std::unique_ptr<TForm_TestPanelMxxx> openMxxxPanel(int typeCode, std::int16_t cardNumber) {
    auto panel =
        std::make_unique<TForm_TestPanelMxxx>(catalogue::BuildAiCardCaps(typeCode), cardNumber, nullptr);
    panel->show();
    return panel;
}

QList<QPushButton*> buttonsReading(const QWidget& parent, const QString& text) {
    QList<QPushButton*> found;
    for (QPushButton* button : parent.findChildren<QPushButton*>())
        if (button->text() == text)
            found << button;
    return found;
}

QPushButton* buttonReading(const QWidget& parent, const QString& text) {
    const QList<QPushButton*> found = buttonsReading(parent, text);
    EXPECT_EQ(found.size(), 1) << text.toStdString();
    // The result is null when no button or several buttons read the text.
    return found.size() == 1 ? found.front() : nullptr;
}

void typeInto(QLineEdit* box, const QString& text) {
    // setText sets the text directly, without keystrokes.
    box->setText(text);
}

void choose(QComboBox* list, const QString& item) {
    // A missing item gives index -1, which clears the selection.
    list->setCurrentIndex(list->findText(item));
}

} // namespace doz::testpanels::test
