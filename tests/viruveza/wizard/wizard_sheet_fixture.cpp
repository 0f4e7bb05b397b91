/*
 * Implements WizardSheetTest. SetUp builds the sheet without showing it. goTo selects the card
 * line, shows the sheet the first time it is needed, fills the Code Generator page and steps Next.
 * finish clicks Finish and reports whether the sheet was accepted.
 */
#include "wizard_sheet_fixture.h"

#include "viruveza/wizard/wiz_data_src.h"
#include "viruveza/wizard/wizard_pictures.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace doz::wizard::testing {

void WizardSheetTest::SetUp() {
    sheet_ = std::make_unique<CMainWizard>(kWizardCaption, nullptr, 0, wizardWatermark(), wizardHeader());
}

void WizardSheetTest::goTo(int line, int card, int operationRow) {
    sheet_->setCardLine(line);
    sheet_->setCardTypeIndex(0);
    // Shown only once, so several goTo calls in one test reuse the open sheet.
    if (!sheet_->isVisible())
        sheet_->show();
    CWizDataSrc& first = *sheet_->dataSrcPage();
    first.Edit_CodeFileName->setText("Code");
    first.Edit_Location->setText(QString::fromStdString(dir_.path().string()));
    first.Tree_CardLine->setCurrentItem(first.Tree_CardLine->topLevelItem(line));
    first.Cmb_CardType->setCurrentIndex(card);
    first.List_Operation->setCurrentRow(operationRow);
    sheet_->next();
}

bool WizardSheetTest::finish() {
    sheet_->button(QWizard::FinishButton)->click();
    // A page that refuses to validate leaves the sheet open, so the result is not Accepted.
    return sheet_->result() == QDialog::Accepted;
}

QString accessibleName(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

QString buddyText(QWidget* control) {
    // Searches every label in the control's window, and the first label buddied to the control
    // gives the text.
    for (QLabel* label : control->window()->findChildren<QLabel*>())
        if (label->buddy() == control)
            return label->text();
    return {};
}

} // namespace doz::wizard::testing
