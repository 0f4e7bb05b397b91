#pragma once
// The Qt half of a parameter page: binds its controls to a ParameterPageModel, shows the
// model's messages through the dialogs seam, and on Finish hands the record to the sheet.

#include "viruveza/wizard/parameter_page_model.h"

#include <QWizardPage>

#include <map>
#include <memory>
#include <vector>

namespace doz::wizard {

class CMainWizard;

class CWizParameterPage : public QWizardPage {
    Q_OBJECT
public:
    // `index` is the page's sheet position; its title comes from the page slots.
    CWizParameterPage(int index, CMainWizard& sheet, std::unique_ptr<ParameterPageModel> model);
    ~CWizParameterPage() override;

    ParameterPageModel& model() { return *model_; }
    const ParameterPageModel& model() const { return *model_; }
    CMainWizard& sheet() const { return sheet_; }

    // Back returns to the Code Generator page; Finish ends the sheet.
    int nextId() const override { return -1; }
    bool isComplete() const override { return true; }
    void initializePage() override;
    bool validatePage() override;

protected:
    // Shows the model's working values in the controls (after the page was entered, and
    // again after Finish corrected a value).
    virtual void showModel() {}
    // Takes the controls' values into the model before the Finish checks.
    virtual void takeControls() {}

    // Binds a model field to its widgets: the control and the widgets that go with it (its
    // label, its unit), which follow the control's enabled and visible state.
    void bindField(FieldId field, QWidget* control, std::vector<QWidget*> companions = {});
    // Every bound widget takes the state the model gives its field.
    void mirrorControls();
    // The field gets the focus, an edit with its whole text selected.
    void focusField(FieldId field);
    // What an edit handler does with the model's answer: beep, the values shown again when
    // one was corrected or restored (the enabled and visible state always), message, focus.
    void applyOutcome(const EditOutcome& outcome);
    // showModel() and mirrorControls() with the page's handlers told to stand still.
    void refreshControls();
    // True while the page writes into its own controls: handlers return at once.
    bool updatingControls() const { return updating_; }

private:
    struct Binding {
        QWidget* control;
        std::vector<QWidget*> companions;
    };

    CMainWizard& sheet_;
    std::unique_ptr<ParameterPageModel> model_;
    std::map<FieldId, Binding> fields_;
    bool updating_ = false;
};

} // namespace doz::wizard
