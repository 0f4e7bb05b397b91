/*
 * Tests the Qt page that shows a parameter page model. A scripted model returns whatever Finish
 * step and field state each test sets, and a scripted page binds one line edit and its buddy label
 * to the model's count field. Each fixture enters the model, runs initializePage once and routes
 * dialogs through a scoped recorder, so tests can count beeps, read information texts and script
 * confirmation answers. The tests call validatePage and applyOutcome. They check the edit's text
 * and selection, its enabled and hidden states, and whether the sheet's result record was written.
 */
#include "common/ui/testing/scripted_dialogs.h"
#include "viruveza/wizard/main_wizard.h"
#include "viruveza/wizard/wiz_parameter_page.h"
#include "viruveza/wizard/wizard_pictures.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace doz::wizard {
namespace {

using ui::testing::DialogCall;

// The only field id the scripted page binds; control() reports countState for it and a default
// state for any other id.
constexpr FieldId kCountField = 1;

// A model whose Finish step and field state the test sets; complete() marks the record.
class ScriptedModel : public ParameterPageModelBase {
public:
    // Set by each test and returned unchanged by finish(), so the Stay, Ask and Proceed paths can
    // be chosen directly.
    FinishStep step;
    ControlState countState;
    // Shown by showModel and copied into the record by complete(); 1000 is the text the first test
    // expects after initializePage.
    int count = 1000;

    std::optional<std::string> finishProblem() const override { return std::nullopt; }
    // A beeping step also moves the count to 1024 before returning, which lets the test see that a
    // Stay re-shows the model and selects the corrected text.
    FinishStep finish() override {
        if (step.beep)
            count = 1024;
        return step;
    }
    // Only complete() writes the record, so a scanCount still 0 in the sheet's result shows that a
    // page that stayed never completed its model.
    void complete() override { record_.scanCount = static_cast<std::uint32_t>(count); }
    ControlState control(FieldId field) const override {
        return field == kCountField ? countState : ControlState{};
    }
};

class ScriptedPage : public CWizParameterPage {
public:
    // The model is handed to the base in a unique_ptr while model_ keeps a plain reference for
    // showModel; the fixture's raw pointer is valid only while the page lives.
    ScriptedPage(CMainWizard& sheet, ScriptedModel* model)
        : CWizParameterPage(1, sheet, std::unique_ptr<ParameterPageModel>(model)), model_(*model) {
        edit = new QLineEdit(this);
        label = new QLabel("Read count :", this);
        label->setBuddy(edit);
        // Binding the label with the field makes it follow the field's enabled and visible state,
        // as the control test checks.
        bindField(kCountField, edit, {label});
    }
    void applyOutcomeForTest(const EditOutcome& outcome) { applyOutcome(outcome); }

    QLineEdit* edit;
    QLabel* label;
    int shown = 0;
    bool updatingSeen = false;

protected:
    // Counts redraws and notes whether the page was inside its control-updating phase, so tests
    // can tell when an outcome re-shows the model.
    void showModel() override {
        ++shown;
        updatingSeen = updatingControls();
        edit->setText(QString::number(model_.count));
    }

private:
    ScriptedModel& model_;
};

class ParameterPageViewTest : public ::testing::Test {
protected:
    // Member order matters here: sheet_ exists before the page that refers to it, and the model is
    // allocated before page_ receives it.
    ParameterPageViewTest()
        : sheet_(kWizardCaption, nullptr, 0, wizardWatermark(), wizardHeader()), model_(new ScriptedModel),
          page_(sheet_, model_) {
        model_->enter({0, 21, 4, true});
        page_.initializePage();
    }

    CMainWizard sheet_;
    ScriptedModel* model_;
    ScriptedPage page_;
    // Members are built before the constructor body runs, so this recorder already exists when
    // initializePage is called.
    ui::testing::ScopedDialogs dialogs_;
};

TEST_F(ParameterPageViewTest, StayBeepsShowsTheCorrectionTheMessageAndSelectsTheField) {
    EXPECT_EQ(page_.edit->text(), "1000");
    EXPECT_TRUE(page_.updatingSeen);
    model_->step = FinishStep::stay("Check the count", kCountField);
    model_->step.beep = true;
    // Stay makes validatePage return false after beeping, showing the message, re-showing the
    // model and selecting the focus field; the 1024 comes from the scripted finish().
    EXPECT_FALSE(page_.validatePage());
    EXPECT_EQ(dialogs_.count(DialogCall::Kind::Beep), 1u);
    EXPECT_EQ(dialogs_.informationTexts(), QStringList{"Check the count"});
    EXPECT_EQ(page_.edit->text(), "1024");
    EXPECT_EQ(page_.edit->selectedText(), "1024");
    EXPECT_EQ(sheet_.resultRecord().scanCount, 0u);
}

TEST_F(ParameterPageViewTest, AskProceedsOnYesAndStaysWithTheFocusOnNo) {
    model_->step = FinishStep::ask("Do you continue ?", kCountField);
    // The first confirmation is answered No and the second Yes, so the first validatePage stays
    // without completing and the second completes the model.
    dialogs_.confirmAnswers = {false, true};
    EXPECT_FALSE(page_.validatePage());
    EXPECT_EQ(page_.edit->selectedText(), "1000");
    EXPECT_EQ(sheet_.resultRecord().scanCount, 0u);
    EXPECT_TRUE(page_.validatePage());
    EXPECT_EQ(sheet_.resultRecord().scanCount, 1000u);
    const auto questions = dialogs_.callsOf(DialogCall::Kind::Confirm);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].text, "Do you continue ?");
    EXPECT_EQ(dialogs_.count(DialogCall::Kind::Beep), 0u);
}

TEST_F(ParameterPageViewTest, ControlsAndTheirLabelsMirrorTheModelsState) {
    // ControlState is braced as {enabled, visible}: first disabled but visible, later enabled but
    // hidden.
    model_->countState = {false, true};
    page_.initializePage();
    EXPECT_FALSE(page_.edit->isEnabled());
    EXPECT_FALSE(page_.label->isEnabled());
    model_->countState = {true, false};
    // An empty outcome still reapplies the control states, so the hidden state takes effect
    // without another initializePage.
    page_.applyOutcomeForTest({});
    EXPECT_TRUE(page_.edit->isEnabled());
    EXPECT_TRUE(page_.edit->isHidden());
    EXPECT_TRUE(page_.label->isHidden());
}

TEST_F(ParameterPageViewTest, EditOutcomesBeepOnlyForCorrectionsAndRestoreQuietly) {
    const int shownBefore = page_.shown;
    // Neither restored nor corrected, so showModel is not called.
    page_.applyOutcomeForTest({});
    EXPECT_EQ(page_.shown, shownBefore); // accepted as typed: the text stays as the user typed it
    model_->count = 7;
    EditOutcome restored;
    restored.restored = true;
    // A restored outcome re-shows the model, giving the new text 7, but raises no beep.
    page_.applyOutcomeForTest(restored);
    EXPECT_EQ(page_.edit->text(), "7");
    EXPECT_EQ(dialogs_.count(DialogCall::Kind::Beep), 0u);
    EditOutcome corrected;
    corrected.corrected = true;
    corrected.message = "Sampling rate had been modified with channel number.";
    corrected.focus = kCountField;
    model_->count = 9;
    // A corrected outcome re-shows the model, beeps once, shows its message and selects the focus
    // field's new text.
    page_.applyOutcomeForTest(corrected);
    EXPECT_EQ(dialogs_.count(DialogCall::Kind::Beep), 1u);
    EXPECT_EQ(dialogs_.informationTexts(),
              QStringList{"Sampling rate had been modified with channel number."});
    EXPECT_EQ(page_.edit->selectedText(), "9");
}

} // namespace
} // namespace doz::wizard
