// Helpers of the test-panel tests: a count of the engine tasks left alive, event pumping, and
// the panels opened and shown offscreen. Each test names its machine with
// doz::test::ScopedMachineProfile.
#pragma once

#include "revorur/testpanels/form_test_panel.h"
#include "revorur/testpanels/form_test_panel_a110.h"
#include "revorur/testpanels/form_test_panel_axxx.h"
#include "revorur/testpanels/form_test_panel_m680.h"
#include "revorur/testpanels/form_test_panel_mxxx.h"
#include "revorur/testpanels/form_test_panel_virdev.h"

#include "common/ui/testing/scripted_dialogs.h"
#include "radezuvi_engine.h"
#include "tests/support/engine_journal.h"
#include "tests/support/live_tasks.h"
#include "tests/support/machine_profile.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace doz::testpanels::test {

using LiveTasks = doz::test::LiveTasks;

// How many times each of `tasks` was ended, in order (1 each when none leaked and none was
// ended twice).
std::vector<int> endsOf(const doz::test::ScopedEngineJournal& journal,
                        const std::vector<Radezuvi_Handle>& tasks);

// Lets queued calls, timers and the graphs' pacing run for about `ms` milliseconds.
void pump(int ms);
// Pumps until `condition` holds; false when it still fails after a generous while.
bool pumpUntil(const std::function<bool()>& condition, int ms = 5000);

void typeInto(QLineEdit* box, const QString& text);
void choose(QComboBox* list, const QString& item);

// A panel shown offscreen (so its first page is shown), closed when the test ends.
template <class Panel> std::unique_ptr<Panel> openPanel(int typeCode, std::int16_t cardNumber = 0) {
    auto panel = std::make_unique<Panel>(catalogue::BuildGenericCardCaps(typeCode), cardNumber, nullptr);
    panel->show();
    return panel;
}

// The same for the panels handed the multifunction record or the type code itself.
std::unique_ptr<TForm_TestPanelMxxx> openMxxxPanel(int typeCode, std::int16_t cardNumber = 0);
template <class Panel> std::unique_ptr<Panel> openPanelOfCode(int typeCode, std::int16_t cardNumber = 0) {
    auto panel = std::make_unique<Panel>(typeCode, cardNumber, nullptr);
    panel->show();
    return panel;
}

// The buttons in `parent` that read `text`, as assistive tools find them.
QList<QPushButton*> buttonsReading(const QWidget& parent, const QString& text);
// The one button in `parent` that reads `text`; fails the test (and is null) unless there is
// exactly one.
QPushButton* buttonReading(const QWidget& parent, const QString& text);

// The control of that object name in `parent`; fails the test when there is none.
template <class Control> Control* control(const QWidget& parent, const char* name) {
    auto* found = parent.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace doz::testpanels::test
