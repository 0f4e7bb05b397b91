#pragma once
// A wizard sheet shown offscreen with scripted dialogs, and the Code Generator choice that
// leads to a parameter page.

#include "common/ui/testing/scripted_dialogs.h"
#include "tests/support/temp_folder.h"
#include "viruveza/wizard/main_wizard.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include <memory>

namespace doz::wizard::testing {

class WizardSheetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { sheet_.reset(); }

    // Next from the Code Generator page with this line, card and operation row.
    void goTo(int line, int card, int operationRow);
    // Finish on the current page; true when the sheet ended.
    bool finish();
    template <typename Page> Page& page() { return *dynamic_cast<Page*>(sheet_->currentPage()); }

    test::TempFolder dir_;
    ui::testing::ScopedDialogs dialogs_;
    std::unique_ptr<CMainWizard> sheet_;
};

// What assistive tools read as the control's name.
QString accessibleName(QWidget* control);
// The text of the label that names a control (drop-down lists report their entry as their
// name, so tools find them through this label); empty without one.
QString buddyText(QWidget* control);

} // namespace doz::wizard::testing
