/*
 * Runs the shared life of a parameter page: the constructor titles it from its page slot, entering
 * the page draws the model into the controls, and Finish passes the controls to the model and acts
 * on the FinishStep it returns. Subclasses fill their controls in showModel and register them with
 * bindField. The updating_ flag is raised only inside refreshControls, and subclass handlers check
 * it so they can ignore the signals the page's own writes cause.
 */
#include "viruveza/wizard/wiz_parameter_page.h"

#include "common/ui/dialogs.h"
#include "viruveza/wizard/main_wizard.h"
#include "viruveza/wizard/wizard_routes.h"

#include <QLineEdit>

namespace doz::wizard {

CWizParameterPage::CWizParameterPage(int index, CMainWizard& sheet, std::unique_ptr<ParameterPageModel> model)
    : sheet_(sheet), model_(std::move(model)) {
    // The index is used unchecked, so it must be a valid position in pageSlots(). The object name
    // and the title are both converted from the slot's views using their explicit sizes.
    const PageSlot& slot = pageSlots()[static_cast<std::size_t>(index)];
    setObjectName(QString::fromUtf8(slot.className.data(), static_cast<int>(slot.className.size())));
    setTitle(QString::fromUtf8(slot.title.data(), static_cast<int>(slot.title.size())));
    // Every parameter page can end the sheet, in line with nextId() returning -1.
    setFinalPage(true);
}

CWizParameterPage::~CWizParameterPage() = default;

void CWizParameterPage::initializePage() {
    refreshControls();
}

void CWizParameterPage::refreshControls() {
    // The previous flag is restored rather than cleared. A refresh started from inside another
    // refresh therefore keeps handlers muted until the outer one ends.
    const bool wasUpdating = updating_;
    updating_ = true;
    showModel();
    mirrorControls();
    updating_ = wasUpdating;
}

bool CWizParameterPage::validatePage() {
    takeControls();
    const FinishStep step = model_->finish();
    // A beep means the model corrected a value, so the controls are drawn again to show what will
    // be kept.
    if (step.beep) {
        ui::dialogs().beep();
        refreshControls();
    }
    if (step.message)
        ui::dialogs().information(this, title(), QString::fromStdString(*step.message));
    bool proceed = step.kind == FinishStep::Kind::Proceed;
    // Ask hands the decision to the user. Any kind other than Proceed or Ask refuses.
    if (step.kind == FinishStep::Kind::Ask)
        proceed = ui::dialogs().confirm(this, title(), QString::fromStdString(step.question.value_or("")));
    // On refusal the page stays open, and focus goes to the field the model names, if any.
    if (!proceed) {
        if (step.focus)
            focusField(*step.focus);
        return false;
    }
    // complete() runs before record() is read, so the sheet receives the completed record.
    model_->complete();
    sheet_.setResultRecord(model_->record());
    return true;
}

void CWizParameterPage::bindField(FieldId field, QWidget* control, std::vector<QWidget*> companions) {
    fields_[field] = Binding{control, std::move(companions)};
}

void CWizParameterPage::mirrorControls() {
    for (const auto& [field, binding] : fields_) {
        const ControlState state = model_->control(field);
        binding.control->setVisible(state.visible);
        binding.control->setEnabled(state.enabled);
        for (QWidget* companion : binding.companions) {
            companion->setVisible(state.visible);
            companion->setEnabled(state.enabled);
        }
    }
}

void CWizParameterPage::focusField(FieldId field) {
    const auto found = fields_.find(field);
    // A field that was never bound is ignored.
    if (found == fields_.end())
        return;
    QWidget* control = found->second.control;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

void CWizParameterPage::applyOutcome(const EditOutcome& outcome) {
    if (outcome.corrected)
        ui::dialogs().beep();
    // A corrected or restored value must be shown again. Otherwise only the enabled and visible
    // states change, which leaves the user's typing untouched. The redraw comes before focus, so
    // selectAll covers the text that is shown.
    if (outcome.corrected || outcome.restored)
        refreshControls();
    else
        mirrorControls();
    if (outcome.message)
        ui::dialogs().information(this, title(), QString::fromStdString(*outcome.message));
    if (outcome.focus)
        focusField(*outcome.focus);
}

} // namespace doz::wizard
