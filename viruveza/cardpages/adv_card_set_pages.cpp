/*
 * Builds the advanced device settings pages for the PCI-M610, cPCI-M650, PCI-M660, PCI-S720,
 * PCI-D210 and PCI-D260A cards on a shared CAdvCardSetPage base. Each page keeps a working model
 * value, which setUp fills from the AdvancedValues through the card's SetUp function and then
 * writes onto the controls with updating_ set, so their handlers stay quiet. refresh() reads the
 * buttons and lists back into the model and applies the enablement that the card's Controls
 * function returns. Number edits store their checked value as it is typed, and the base can hold
 * the focus on an empty or cut count edit. result hands the model to the card's Result function,
 * and the M610 and M650 pages can refuse to be left.
 */
#include "viruveza/cardpages/adv_card_set_pages.h"

#include "common/ui/dialogs.h"
#include "common/ui/leaving_focus.h"
#include "common/ui/named.h"
#include "common/ui/number_filter.h"
#include "viruveza/cardpages/count_edits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace doz::cardpages {

namespace {

// Every edit made through numberEdit in this file uses the default kWholeNumber.
constexpr platform::NumberBoxRule kWholeNumber{false, false};
constexpr platform::NumberBoxRule kVolts{true, true};

using ui::named;

// The edit gets its object name and a filter applied as the user types; with no rule argument it
// takes kWholeNumber.
QLineEdit* numberEdit(const char* name, platform::NumberBoxRule rule = kWholeNumber) {
    auto* edit = named(new QLineEdit, name);
    ui::installNumberFilter(edit, rule);
    return edit;
}

// A label and its edit (or list) on one row; the label names the control for assistive tools.
QLabel* addRow(QFormLayout* form, const QString& text, QWidget* control) {
    // The label is returned so a caller can rebuddy it when the row's control is a container, as
    // the scan interval and trigger level rows do.
    auto* label = new QLabel(text);
    label->setBuddy(control);
    form->addRow(label, control);
    return label;
}

// Two radios side by side in a titled group (or a plain frame when the title is empty).
QGroupBox* radioPair(const QString& title, QRadioButton* first, QRadioButton* second) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(first);
    layout->addWidget(second);
    // The first radio starts checked so a pair never shows neither; setUp or show then checks the
    // one the model holds.
    first->setChecked(true);
    return box;
}

// Radios are exclusive with their siblings, so each pair's exclusivity comes from sharing the
// frame radioPair puts them in.
QRadioButton* radio(const char* text, const char* name) {
    return named(new QRadioButton(text), name);
}

void enableAll(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* widget : widgets)
        widget->setEnabled(on);
}

std::string textOf(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// Applies a checked value to its edit: the beep and the shown text.
template <typename Value> Value applyChecked(QLineEdit* edit, const CheckedValue<Value>& checked) {
    // A correction beeps. When a replacement text comes back, setText shows it, which emits
    // textChanged and runs the edit's handler once more on the new text.
    if (checked.corrected)
        ui::dialogs().beep();
    if (checked.shownText)
        edit->setText(QString::fromStdString(*checked.shownText));
    return checked.value;
}

void connectRefresh(QAbstractButton* button, CAdvCardSetPage* page, const std::function<void()>& refresh) {
    // toggled fires on both checking and unchecking, so connecting one radio of an exclusive pair
    // catches every change to the pair; the refresh function is copied into the connection.
    QObject::connect(button, &QAbstractButton::toggled, page, [refresh] { refresh(); });
}

} // namespace

CAdvCardSetPage::CAdvCardSetPage(const SheetWords& words, const char* caption) : words_(words) {
    // The caption is both the object name and the window title; the M650 leave message uses the
    // title as its caption.
    setObjectName(caption);
    setWindowTitle(caption);
}

void CAdvCardSetPage::watchCount(QLineEdit* edit, CountRule rule, std::function<void(std::uint16_t)> store) {
    // Registering the edit here is what makes eventFilter and countKept treat it as a count edit;
    // the flag starts as not cut.
    countsCut_[edit] = false;
    edit->installEventFilter(this);
    // The connection keeps its own copy of the rule and the store function.
    connect(edit, &QLineEdit::textChanged, this, [this, edit, rule, store = std::move(store)] {
        // Ignored while setUp or show writes the model's numbers into the edit.
        if (updating_)
            return;
        const std::string text = textOf(edit);
        // Where 0 is refused, an empty edit is not taken as 0: the value waits for a number.
        if (rule.refusesZero && text.empty())
            return;
        // checkedCount gives the value to store, whether the text was corrected, and the text to
        // show in its place.
        const CheckedValue<std::uint16_t> checked = checkedCount(text, rule);
        // applyChecked's setText runs this handler again on the shown text, so that nested call
        // stores its flag first. The flag this outer call writes afterwards is the one that stays:
        // true when the typed text was replaced and the value landed on rule.limit.
        store(applyChecked(edit, checked));
        // After the cut text is shown, which checks it once more.
        countsCut_[edit] = checked.shownText && checked.value == rule.limit;
    });
}

// Only edits registered by watchCount are examined. When countKept returns true, the focus-out
// event is swallowed and the edit keeps the focus.
bool CAdvCardSetPage::eventFilter(QObject* watched, QEvent* event) {
    // The sheet turning to another tab or a check placing the focus is not the user leaving.
    // A kept edit never sees the focus leave, so it keeps the selection made for the user.
    if (countsCut_.contains(watched) && ui::isUserLeaving(event) && !updating_ &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::OtherFocusReason)
        return countKept(static_cast<QLineEdit*>(watched));
    // Other objects and events go on to the usual handling.
    return QWidget::eventFilter(watched, event);
}

bool CAdvCardSetPage::countKept(QLineEdit* edit) {
    // A reference into countsCut_, so clearing it below updates the stored flag.
    bool& cut = countsCut_[edit];
    // The user may leave when the edit holds text that was not cut, or whenever the edit is
    // disabled or hidden. An empty edit, or one just cut to the limit, keeps the focus.
    if ((!edit->text().isEmpty() && !cut) || !edit->isEnabled() || !edit->isVisible())
        return false;
    // Clearing the flag means a cut edit holds the user only once; the next attempt to leave
    // succeeds as long as text remains.
    cut = false;
    // eventFilter ignores OtherFocusReason, so this refocus is not itself taken as the user
    // leaving.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return true;
}

// PCI-M610 ------------------------------------------------------------------------------------

CAdvCardSet_M610::CAdvCardSet_M610(const SheetWords& words) : CAdvCardSetPage(words, "PCI-M610") {
    // The data count is checked with kCountRule both as it is typed and when the page is left.
    Chk_PreTrigger = named(new QCheckBox("Enable pre-trigger"), "Chk_PreTrigger");
    Edit_DataCount = numberEdit("Edit_DataCount");
    auto* form = new QFormLayout(this);
    form->addRow(Chk_PreTrigger);
    addRow(form, "Data count after trigger:", Edit_DataCount);
    // Toggling pre-trigger reads the box into the model and reapplies the enablement; the tests
    // expect the data count edit to follow it.
    connectRefresh(Chk_PreTrigger, this, [this] { refresh(); });
    watchCount(Edit_DataCount, kCountRule, [this](std::uint16_t count) { page_.dataCount = count; });
}

// The second argument is used only by the S720 page and is ignored here.
void CAdvCardSet_M610::setUp(const AdvancedValues& values, std::uint16_t) {
    page_ = m610SetUp(values);
    // Set while the two controls are written, so their toggled and textChanged handlers leave the
    // model as m610SetUp made it.
    updating_ = true;
    Chk_PreTrigger->setChecked(page_.preTrigger);
    Edit_DataCount->setText(QString::number(page_.dataCount));
    updating_ = false;
    // A single refresh afterwards applies the enablement for the loaded values.
    refresh();
}

void CAdvCardSet_M610::refresh() {
    if (updating_)
        return;
    // The check box is the source of preTrigger; the data count is kept up to date by its edit's
    // own handler.
    page_.preTrigger = Chk_PreTrigger->isChecked();
    const M610Controls controls = m610Controls(page_, words_);
    Chk_PreTrigger->setEnabled(controls.preTrigger);
    Edit_DataCount->setEnabled(controls.dataCount);
}

void CAdvCardSet_M610::result(AdvancedValues& values) const {
    m610Result(page_, values);
}

bool CAdvCardSet_M610::leave() {
    // Leaving is allowed only when the edit holds text that checkedCount accepts unchanged. An
    // empty edit, or one it would rewrite, keeps the sheet on this page.
    const std::string text = textOf(Edit_DataCount);
    const CheckedValue<std::uint16_t> checked = checkedCount(text, kCountRule);
    if (!text.empty() && !checked.shownText)
        return true;
    ui::dialogs().beep();
    // The checked value is stored, and any replacement text is shown, before the edit takes the
    // focus with its text selected.
    page_.dataCount = applyChecked(Edit_DataCount, checked);
    Edit_DataCount->setFocus();
    Edit_DataCount->selectAll();
    return false;
}

// cPCI-M650 -----------------------------------------------------------------------------------

CAdvCardSet_M650::CAdvCardSet_M650(const SheetWords& words) : CAdvCardSetPage(words, "cPCI-M650") {
    // All three scan counts use kM650CountRule; the scan interval has its own check against the
    // page's lowerBound.
    Edit_ScanInterval = numberEdit("Edit_ScanInterval");
    Rad_LocalGround = radio("Local ground", "Rad_LocalGround");
    Rad_UserCommon = radio("User defined common", "Rad_UserCommon");
    Rad_SingleEnded = radio("Single-ended", "Rad_SingleEnded");
    Rad_Differential = radio("Differential", "Rad_Differential");
    Cmb_TriggerMode = named(new QComboBox, "Cmb_TriggerMode");
    // Entry order matters because show and refresh convert between the entry index and M650Trigger
    // by a factor of 16; for example, Pre-trigger at entry 3 is stored as 48.
    Cmb_TriggerMode->addItems(
        {"Software trigger", "Post trigger", "Delay trigger", "Pre-trigger", "Middle trigger"});
    Chk_Retrigger = named(new QCheckBox("Enable re-trigger"), "Chk_Retrigger");
    Chk_MEnable = named(new QCheckBox("M_enable"), "Chk_MEnable");
    Edit_NScans = numberEdit("Edit_NScans");
    Edit_RetriggerNumber = numberEdit("Edit_RetriggerNumber");
    Edit_MScans = numberEdit("Edit_MScans");
    Rad_NegativeEdge = radio("Trigger negative edge active", "Rad_NegativeEdge");
    Rad_PositiveEdge = radio("Trigger positive edge active", "Rad_PositiveEdge");
    Rad_DelaySamples = radio("Delay in samples", "Rad_DelaySamples");
    Rad_DelayTimeBase = radio("Delay in time base", "Rad_DelayTimeBase");

    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    auto* interval = new QWidget;
    auto* intervalRow = new QHBoxLayout(interval);
    intervalRow->setContentsMargins(0, 0, 0, 0);
    intervalRow->addWidget(Edit_ScanInterval);
    intervalRow->addWidget(new QLabel(" ( It must >= SampIntrv x Channels )"));
    auto* intervalLabel = addRow(top, "Scan interval :", interval);
    // The row's control is a container holding the edit and a hint, so the label is rebuddied to
    // the edit itself.
    intervalLabel->setBuddy(Edit_ScanInterval);
    layout->addLayout(top);
    auto* radios = new QHBoxLayout;
    // Empty titles give plain frames, and each pair is exclusive within its own frame.
    radios->addWidget(radioPair("", Rad_LocalGround, Rad_UserCommon));
    radios->addWidget(radioPair("", Rad_SingleEnded, Rad_Differential));
    layout->addLayout(radios);
    auto* trigger = new QFormLayout;
    addRow(trigger, "Trigger mode", Cmb_TriggerMode);
    // The two check boxes share one row that has no label.
    trigger->addRow(Chk_Retrigger, Chk_MEnable);
    Lbl_NScans = addRow(trigger, "N scans after trigger :", Edit_NScans);
    addRow(trigger, "Retrigger number :", Edit_RetriggerNumber);
    addRow(trigger, "M scans before trigger :", Edit_MScans);
    layout->addLayout(trigger);
    auto* edges = new QHBoxLayout;
    edges->addWidget(radioPair("", Rad_NegativeEdge, Rad_PositiveEdge));
    edges->addWidget(radioPair("", Rad_DelaySamples, Rad_DelayTimeBase));
    layout->addLayout(edges);

    // One radio of each pair is connected, which catches either choice; both check boxes are
    // connected too.
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{Rad_UserCommon, Rad_Differential, Chk_Retrigger, Chk_MEnable,
                                                 Rad_NegativeEdge, Rad_DelaySamples})
        connectRefresh(button, this, [this] { refresh(); });
    // A new trigger mode reapplies the enablement and, through the model, the N scans label.
    connect(Cmb_TriggerMode, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    const auto countEdit = [this](QLineEdit* edit, std::uint16_t M650Page::*field) {
        // Each count edit writes its own M650Page field through the base watchCount, so all three
        // keep the focus when empty or cut.
        watchCount(edit, kM650CountRule, [this, field](std::uint16_t count) { page_.*field = count; });
    };
    countEdit(Edit_NScans, &M650Page::nScans);
    countEdit(Edit_RetriggerNumber, &M650Page::retriggerNumber);
    countEdit(Edit_MScans, &M650Page::mScans);
    connect(Edit_ScanInterval, &QLineEdit::textChanged, this, [this] {
        if (updating_)
            return;
        const std::string text = textOf(Edit_ScanInterval);
        // okAllowed follows every keystroke: scanIntervalAllowsOk decides from the text and
        // lowerBound whether OK may be pressed.
        emit okAllowed(scanIntervalAllowsOk(text, page_.lowerBound));
        // Text of nine or more characters is checked at once, while shorter text waits for
        // editingFinished; a rewrite by applyChecked runs this handler again.
        if (text.size() > 8)
            page_.scanInterval = applyChecked(
                Edit_ScanInterval, checkedScanInterval(text, page_.lowerBound, page_.scanInterval));
    });
    connect(Edit_ScanInterval, &QLineEdit::editingFinished, this, [this] {
        // On leaving the edit, the text is checked against lowerBound with the current interval
        // also passed, and OK is then allowed again.
        page_.scanInterval =
            applyChecked(Edit_ScanInterval, checkedScanInterval(textOf(Edit_ScanInterval), page_.lowerBound,
                                                                page_.scanInterval));
        emit okAllowed(true);
    });
}

void CAdvCardSet_M650::setUp(const AdvancedValues& values, std::uint16_t) {
    // setUp only loads the model; show writes the controls and refreshes.
    page_ = m650SetUp(values);
    show();
}

void CAdvCardSet_M650::show() {
    // Set for the whole write, so none of the connected toggled, currentIndexChanged or
    // textChanged handlers acts on half-written controls.
    updating_ = true;
    Edit_ScanInterval->setText(QString::number(page_.scanInterval));
    (page_.userCommon ? Rad_UserCommon : Rad_LocalGround)->setChecked(true);
    (page_.differential ? Rad_Differential : Rad_SingleEnded)->setChecked(true);
    // The stored trigger divided by 16 gives the list entry, the reverse of the multiplication in
    // refresh.
    Cmb_TriggerMode->setCurrentIndex(static_cast<int>(page_.trigger) / 16);
    Chk_Retrigger->setChecked(page_.retrigger);
    Chk_MEnable->setChecked(page_.mEnable);
    Edit_NScans->setText(QString::number(page_.nScans));
    Edit_RetriggerNumber->setText(QString::number(page_.retriggerNumber));
    Edit_MScans->setText(QString::number(page_.mScans));
    (page_.negativeEdge ? Rad_NegativeEdge : Rad_PositiveEdge)->setChecked(true);
    (page_.delayInSamples ? Rad_DelaySamples : Rad_DelayTimeBase)->setChecked(true);
    updating_ = false;
    // refresh then reads the controls back, so the model leaves show in the form that refresh
    // produces.
    refresh();
}

void CAdvCardSet_M650::refresh() {
    if (updating_)
        return;
    // Each pair is stored through one of its radios; the other radio's state follows from it.
    page_.userCommon = Rad_UserCommon->isChecked();
    page_.differential = Rad_Differential->isChecked();
    page_.trigger = static_cast<M650Trigger>(Cmb_TriggerMode->currentIndex() * 16);
    page_.retrigger = Chk_Retrigger->isChecked();
    page_.mEnable = Chk_MEnable->isChecked();
    page_.negativeEdge = Rad_NegativeEdge->isChecked();
    page_.delayInSamples = Rad_DelaySamples->isChecked();
    // The controls model decides from the stored values which controls are usable; c.page covers
    // the interval, both radio pairs and the trigger mode at once.
    const M650Controls c = m650Controls(page_, words_);
    enableAll({Edit_ScanInterval, Rad_LocalGround, Rad_UserCommon, Rad_SingleEnded, Rad_Differential,
               Cmb_TriggerMode},
              c.page);
    Chk_Retrigger->setEnabled(c.retrigger);
    Chk_MEnable->setEnabled(c.mEnable);
    Edit_NScans->setEnabled(c.nScans);
    // When the model asks for the delay counter label, the N scans edit is relabelled; its
    // enablement still comes from c.nScans.
    Lbl_NScans->setText(c.delayCounterLabel ? "Delay counter :" : "N scans after trigger :");
    Edit_RetriggerNumber->setEnabled(c.retriggerNumber);
    Edit_MScans->setEnabled(c.mScans);
    enableAll({Rad_NegativeEdge, Rad_PositiveEdge}, c.edgeRadios);
    enableAll({Rad_DelaySamples, Rad_DelayTimeBase}, c.delayRadios);
}

void CAdvCardSet_M650::result(AdvancedValues& values) const {
    m650Result(page_, values);
}

bool CAdvCardSet_M650::leave() {
    // m650LeaveProblem returns a message when the values may not be kept; the tests expect an odd
    // M scans count with pre-trigger to be one such case.
    const std::optional<std::string> problem = m650LeaveProblem(page_);
    if (!problem)
        return true;
    ui::dialogs().beep();
    ui::dialogs().information(this, windowTitle(), QString::fromStdString(*problem));
    // The focus goes to the M scans edit, with its text selected for retyping.
    Edit_MScans->setFocus();
    Edit_MScans->selectAll();
    return false;
}

// PCI-M660 ------------------------------------------------------------------------------------

CAdvCardSet_M660::CAdvCardSet_M660(const SheetWords& words) : CAdvCardSetPage(words, "PCI-M660") {
    Rad_SingleEnded = radio("Single-ended", "Rad_SingleEnded");
    Rad_Differential = radio("Differential", "Rad_Differential");
    Cmb_TriggerMode = named(new QComboBox, "Cmb_TriggerMode");
    // The entry index is the model's triggerEntry, used unchanged in both directions.
    Cmb_TriggerMode->addItems({"Software trigger", "Post-trigger", "Pre-trigger", "About-trigger"});
    Edit_PostCount = numberEdit("Edit_PostCount");
    Rad_DigitalPositive = radio("Ditigal trigger positive active", "Rad_DigitalPositive");
    Rad_DigitalNegative = radio("Digital trigger negtive avtive", "Rad_DigitalNegative");
    Rad_ExternalPositive = radio("External trigger positive active", "Rad_ExternalPositive");
    Rad_ExternalNegative = radio("External trigger negtive active", "Rad_ExternalNegative");
    Chk_ExternalGate = named(new QCheckBox("Enable external gate"), "Chk_ExternalGate");
    Chk_Burst = named(new QCheckBox("Enable burst mode"), "Chk_Burst");
    Chk_SampleHold = named(new QCheckBox("Enable sample hold"), "Chk_SampleHold");
    Edit_BurstNumber = numberEdit("Edit_BurstNumber");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(radioPair("", Rad_SingleEnded, Rad_Differential));
    auto* form = new QFormLayout;
    addRow(form, "Trigger mode", Cmb_TriggerMode);
    addRow(form, "Post count :", Edit_PostCount);
    layout->addLayout(form);
    auto* polarities = new QHBoxLayout;
    polarities->addWidget(radioPair("", Rad_DigitalPositive, Rad_DigitalNegative));
    polarities->addWidget(radioPair("", Rad_ExternalPositive, Rad_ExternalNegative));
    layout->addLayout(polarities);
    layout->addWidget(Chk_ExternalGate);
    layout->addWidget(Chk_Burst);
    layout->addWidget(Chk_SampleHold);
    auto* burst = new QFormLayout;
    addRow(burst, "Burst Number :", Edit_BurstNumber);
    layout->addLayout(burst);

    // One radio of each pair and all three check boxes trigger a refresh.
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{Rad_Differential, Rad_DigitalPositive, Rad_ExternalPositive,
                                                 Chk_ExternalGate, Chk_Burst, Chk_SampleHold})
        connectRefresh(button, this, [this] { refresh(); });
    connect(Cmb_TriggerMode, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    // Only the post count goes through watchCount and its focus keeping; the burst number is
    // checked separately below.
    watchCount(Edit_PostCount, kCountRule, [this](std::uint16_t count) { page_.postCount = count; });
    connect(Edit_BurstNumber, &QLineEdit::textChanged, this, [this] {
        if (updating_)
            return;
        // kBurstNumberRule applies, and an empty text is passed to checkedCount rather than
        // skipped.
        page_.burstNumber =
            applyChecked(Edit_BurstNumber, checkedCount(textOf(Edit_BurstNumber), kBurstNumberRule));
    });
}

void CAdvCardSet_M660::setUp(const AdvancedValues& values, std::uint16_t) {
    // Among these pages, only the M660 model needs the sheet words to set up.
    page_ = m660SetUp(values, words_);
    show();
}

void CAdvCardSet_M660::show() {
    updating_ = true;
    (page_.differential ? Rad_Differential : Rad_SingleEnded)->setChecked(true);
    Cmb_TriggerMode->setCurrentIndex(page_.triggerEntry);
    Edit_PostCount->setText(QString::number(page_.postCount));
    (page_.digitalPositive ? Rad_DigitalPositive : Rad_DigitalNegative)->setChecked(true);
    (page_.externalPositive ? Rad_ExternalPositive : Rad_ExternalNegative)->setChecked(true);
    Chk_ExternalGate->setChecked(page_.externalGate);
    Chk_Burst->setChecked(page_.burst);
    Chk_SampleHold->setChecked(page_.sampleHold);
    Edit_BurstNumber->setText(QString::number(page_.burstNumber));
    updating_ = false;
    refresh();
}

void CAdvCardSet_M660::refresh() {
    if (updating_)
        return;
    page_.differential = Rad_Differential->isChecked();
    // triggerEntry is the list index itself, with no scaling.
    page_.triggerEntry = Cmb_TriggerMode->currentIndex();
    page_.digitalPositive = Rad_DigitalPositive->isChecked();
    page_.externalPositive = Rad_ExternalPositive->isChecked();
    page_.externalGate = Chk_ExternalGate->isChecked();
    page_.burst = Chk_Burst->isChecked();
    page_.sampleHold = Chk_SampleHold->isChecked();
    const M660Controls c = m660Controls(page_, words_);
    enableAll({Rad_SingleEnded, Rad_Differential}, c.channelMode);
    Cmb_TriggerMode->setEnabled(c.triggerMode);
    Edit_PostCount->setEnabled(c.postCount);
    enableAll({Rad_DigitalPositive, Rad_DigitalNegative}, c.digitalRadios);
    enableAll({Rad_ExternalPositive, Rad_ExternalNegative}, c.externalRadios);
    Chk_ExternalGate->setEnabled(c.gate);
    Chk_Burst->setEnabled(c.burst);
    Chk_SampleHold->setEnabled(c.sampleHold);
    Edit_BurstNumber->setEnabled(c.burstNumber);
}

void CAdvCardSet_M660::result(AdvancedValues& values) const {
    m660Result(page_, values);
}

// PCI-S720 ------------------------------------------------------------------------------------

CAdvCardSet_S720::CAdvCardSet_S720(const SheetWords& words) : CAdvCardSetPage(words, "PCI-S720") {
    // Trigger mode is stored as the entry index. Trigger source is stored as its index times 8, so
    // External digital trigger at entry 4 is stored as 32.
    Cmb_TriggerMode = named(new QComboBox, "Cmb_TriggerMode");
    Cmb_TriggerMode->addItems(
        {"Software trigger", "Post trigger", "Pre-trigger", "Delay trigger", "Middle trigger"});
    Cmb_TriggerSource = named(new QComboBox, "Cmb_TriggerSource");
    Cmb_TriggerSource->addItems(
        {"Channel 0", "Channel 1", "Channel 2", "Channel 3", "External digital trigger"});
    Edit_PostCount = numberEdit("Edit_PostCount");
    Edit_TriggerLevel = named(new QLineEdit, "Edit_TriggerLevel");
    Rad_PositiveSlope = radio("Positive slope trigger", "Rad_PositiveSlope");
    Rad_NegativeSlope = radio("Negtive slope trigger", "Rad_NegativeSlope");
    Rad_ClockLower = radio("Freq. of A/D clock lower than PCI clock", "Rad_ClockLower");
    Rad_ClockHigher = radio("Freq. of A/D clock higher than PCI clock", "Rad_ClockHigher");

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    addRow(form, "Trigger mode", Cmb_TriggerMode);
    addRow(form, "Trigger source", Cmb_TriggerSource);
    addRow(form, "Post count :", Edit_PostCount);
    auto* level = new QWidget;
    auto* levelRow = new QHBoxLayout(level);
    levelRow->setContentsMargins(0, 0, 0, 0);
    levelRow->addWidget(Edit_TriggerLevel);
    levelRow->addWidget(new QLabel("V"));
    // The label is rebuddied from the row container to the edit, so the label names the edit.
    addRow(form, "Trigger level :", level)->setBuddy(Edit_TriggerLevel);
    layout->addLayout(form);
    layout->addWidget(radioPair("", Rad_PositiveSlope, Rad_NegativeSlope));
    layout->addWidget(radioPair("", Rad_ClockLower, Rad_ClockHigher));

    connect(Cmb_TriggerMode, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(Cmb_TriggerSource, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    // One radio of each pair is enough to catch either choice.
    connectRefresh(Rad_NegativeSlope, this, [this] { refresh(); });
    connectRefresh(Rad_ClockHigher, this, [this] { refresh(); });
    watchCount(Edit_PostCount, kCountRule, [this](std::uint16_t count) { page_.postCount = count; });
    // The level is checked as it is typed and once more when the edit is left.
    const auto checkLevel = [this] {
        if (updating_)
            return;
        // The same check serves typing and leaving: the text is checked between lowerLevel and
        // upperLevel, with the previous level also passed.
        page_.level =
            applyChecked(Edit_TriggerLevel, checkedTriggerLevel(textOf(Edit_TriggerLevel), page_.level,
                                                                page_.lowerLevel, page_.upperLevel));
    };
    connect(Edit_TriggerLevel, &QLineEdit::textChanged, this, checkLevel);
    connect(Edit_TriggerLevel, &QLineEdit::editingFinished, this, checkLevel);
}

// This is the one page that uses the second argument, passing it to s720SetUp along with the
// values.
void CAdvCardSet_S720::setUp(const AdvancedValues& values, std::uint16_t adRange) {
    page_ = s720SetUp(values, adRange);
    show();
}

void CAdvCardSet_S720::show() {
    updating_ = true;
    Cmb_TriggerMode->setCurrentIndex(page_.triggerMode);
    // The source divided by 8 picks the list entry, the reverse of refresh.
    Cmb_TriggerSource->setCurrentIndex(page_.source / 8);
    Edit_PostCount->setText(QString::number(page_.postCount));
    // Shown with three decimals; the textChanged check does not run here because updating_ is set.
    Edit_TriggerLevel->setText(QString::asprintf("%0.3f", static_cast<double>(page_.level)));
    (page_.slope != 0 ? Rad_NegativeSlope : Rad_PositiveSlope)->setChecked(true);
    (page_.clockSelect != 0 ? Rad_ClockHigher : Rad_ClockLower)->setChecked(true);
    updating_ = false;
    refresh();
}

void CAdvCardSet_S720::refresh() {
    if (updating_)
        return;
    page_.triggerMode = static_cast<std::uint16_t>(Cmb_TriggerMode->currentIndex());
    page_.source = static_cast<std::uint16_t>(Cmb_TriggerSource->currentIndex() * 8);
    // Negative slope is stored as 64 and the higher A/D clock as 128, otherwise 0; show picks the
    // second radio for any nonzero value.
    page_.slope = Rad_NegativeSlope->isChecked() ? 64 : 0;
    page_.clockSelect = Rad_ClockHigher->isChecked() ? 128 : 0;
    const S720Controls c = s720Controls(page_, words_);
    Cmb_TriggerMode->setEnabled(c.triggerMode);
    Cmb_TriggerSource->setEnabled(c.source);
    Edit_PostCount->setEnabled(c.postCount);
    enableAll({Rad_PositiveSlope, Rad_NegativeSlope}, c.slope);
    Edit_TriggerLevel->setEnabled(c.level);
    enableAll({Rad_ClockLower, Rad_ClockHigher}, c.clockRadios);
}

void CAdvCardSet_S720::result(AdvancedValues& values) const {
    s720Result(page_, values);
}

// PCI-D210 ------------------------------------------------------------------------------------

CAdvCardSet_D210::CAdvCardSet_D210(const SheetWords& words) : CAdvCardSetPage(words, "PCI-D210") {
    Chk_WaitTrigger = named(new QCheckBox("Wait I_TRG to start DI"), "Chk_WaitTrigger");
    Rad_ItrgRising = radio("I_TRG is rising edge active", "Rad_ItrgRising");
    Rad_ItrgFalling = radio("I_TRG is falling edge active", "Rad_ItrgFalling");
    Rad_IreqRising = radio("I_REQ is rising edge active", "Rad_IreqRising");
    Rad_IreqFalling = radio("I_REQ is falling edge active", "Rad_IreqFalling");
    Chk_OutputRequest = named(new QCheckBox("OREQ Enable"), "Chk_OutputRequest");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Chk_WaitTrigger);
    layout->addWidget(radioPair("", Rad_ItrgRising, Rad_ItrgFalling));
    layout->addWidget(radioPair("I_REQ polarity", Rad_IreqRising, Rad_IreqFalling));
    layout->addWidget(Chk_OutputRequest);
    layout->addStretch();
    // Both boxes write the one wait word.
    connect(Chk_WaitTrigger, &QCheckBox::toggled, this, [this](bool on) {
        // Checking a box stores its own constant in the shared wait word, and unchecking either
        // box stores 0; during show the word is left as loaded.
        if (!updating_)
            page_.wait = on ? kD210WaitTrigger : 0;
        // refresh returns at once while updating_ is set, so during show this call does nothing.
        refresh();
    });
    connect(Chk_OutputRequest, &QCheckBox::toggled, this, [this](bool on) {
        if (!updating_)
            page_.wait = on ? kD210OutputRequest : 0;
        refresh();
    });
    connectRefresh(Rad_ItrgRising, this, [this] { refresh(); });
    connectRefresh(Rad_IreqRising, this, [this] { refresh(); });
}

void CAdvCardSet_D210::setUp(const AdvancedValues& values, std::uint16_t) {
    page_ = d210SetUp(values);
    show();
}

void CAdvCardSet_D210::show() {
    updating_ = true;
    // Each box shows as checked only when the word equals its own constant.
    Chk_WaitTrigger->setChecked(page_.wait == kD210WaitTrigger);
    Chk_OutputRequest->setChecked(page_.wait == kD210OutputRequest);
    (page_.itrgPolarity != 0 ? Rad_ItrgRising : Rad_ItrgFalling)->setChecked(true);
    (page_.ireqPolarity != 0 ? Rad_IreqRising : Rad_IreqFalling)->setChecked(true);
    updating_ = false;
    refresh();
}

void CAdvCardSet_D210::refresh() {
    if (updating_)
        return;
    // Rising I_TRG is stored as 4 and rising I_REQ as 8, with falling stored as 0; show treats any
    // nonzero value as rising.
    page_.itrgPolarity = Rad_ItrgRising->isChecked() ? 4 : 0;
    page_.ireqPolarity = Rad_IreqRising->isChecked() ? 8 : 0;
    const D210Controls c = d210Controls(page_, words_);
    Chk_WaitTrigger->setEnabled(c.waitTrigger);
    enableAll({Rad_ItrgRising, Rad_ItrgFalling}, c.itrgRadios);
    enableAll({Rad_IreqRising, Rad_IreqFalling}, c.ireqRadios);
    Chk_OutputRequest->setEnabled(c.outputRequest);
}

void CAdvCardSet_D210::result(AdvancedValues& values) const {
    d210Result(page_, values);
}

// PCI-D260A -----------------------------------------------------------------------------------

CAdvCardSet_D260::CAdvCardSet_D260(const SheetWords& words) : CAdvCardSetPage(words, "PCI-D260A") {
    // d260InputForm picks one of two label sets from the sheet words; only the texts change, while
    // the controls and the fields they write stay the same.
    const bool input = d260InputForm(words);
    const auto text = [input](D260Label label) {
        const std::string_view view = d260Label(label, input);
        // A string_view need not end in a null, so its size is passed explicitly.
        return QString::fromUtf8(view.data(), static_cast<int>(view.size()));
    };
    Chk_Wait = named(new QCheckBox(text(D260Label::Wait)), "Chk_Wait");
    Chk_Terminator = named(new QCheckBox(text(D260Label::Terminator)), "Chk_Terminator");
    Rad_RequestRising = named(new QRadioButton(text(D260Label::RequestRising)), "Rad_RequestRising");
    Rad_RequestFalling = named(new QRadioButton(text(D260Label::RequestFalling)), "Rad_RequestFalling");
    Rad_AckRising = named(new QRadioButton(text(D260Label::AckRising)), "Rad_AckRising");
    Rad_AckFalling = named(new QRadioButton(text(D260Label::AckFalling)), "Rad_AckFalling");
    Rad_TriggerRising = named(new QRadioButton(text(D260Label::TriggerRising)), "Rad_TriggerRising");
    Rad_TriggerFalling = named(new QRadioButton(text(D260Label::TriggerFalling)), "Rad_TriggerFalling");
    Chk_ClearFifo = named(new QCheckBox("ClearFIFO"), "Chk_ClearFifo");
    Chk_DisableInput = named(new QCheckBox("DisableDI"), "Chk_DisableInput");
    Edit_Threshold = numberEdit("Edit_Threshold");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Chk_Wait);
    layout->addWidget(Chk_Terminator);
    auto* pairs = new QHBoxLayout;
    // The group titles come from the same label set.
    pairs->addWidget(radioPair(text(D260Label::RequestGroup), Rad_RequestRising, Rad_RequestFalling));
    pairs->addWidget(radioPair(text(D260Label::AckGroup), Rad_AckRising, Rad_AckFalling));
    layout->addLayout(pairs);
    layout->addWidget(radioPair("", Rad_TriggerRising, Rad_TriggerFalling));
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(Chk_ClearFifo);
    boxes->addWidget(Chk_DisableInput);
    layout->addLayout(boxes);
    auto* form = new QFormLayout;
    addRow(form, "FIFOThreshold :", Edit_Threshold);
    layout->addLayout(form);

    // The falling radio of each pair is connected, as is every check box.
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{Chk_Wait, Chk_Terminator, Rad_RequestFalling, Rad_AckFalling,
                                                 Rad_TriggerFalling, Chk_ClearFifo, Chk_DisableInput})
        connectRefresh(button, this, [this] { refresh(); });
    connect(Edit_Threshold, &QLineEdit::textChanged, this, [this] {
        if (updating_)
            return;
        // The threshold is checked by checkedThreshold as it is typed, with no bound from the
        // page.
        page_.threshold = applyChecked(Edit_Threshold, checkedThreshold(textOf(Edit_Threshold)));
    });
}

void CAdvCardSet_D260::setUp(const AdvancedValues& values, std::uint16_t) {
    page_ = d260SetUp(values);
    show();
}

void CAdvCardSet_D260::show() {
    updating_ = true;
    // Nonzero words show as checked; each falling radio is chosen when its flag is set in
    // polarityBits.
    Chk_Wait->setChecked(page_.wait != 0);
    Chk_Terminator->setChecked(page_.terminator != 0);
    ((page_.polarityBits & kD260RequestFalling) ? Rad_RequestFalling : Rad_RequestRising)->setChecked(true);
    ((page_.polarityBits & kD260AckFalling) ? Rad_AckFalling : Rad_AckRising)->setChecked(true);
    ((page_.polarityBits & kD260TriggerFalling) ? Rad_TriggerFalling : Rad_TriggerRising)->setChecked(true);
    Chk_ClearFifo->setChecked(page_.clearFifo != 0);
    Chk_DisableInput->setChecked(page_.disableInput != 0);
    Edit_Threshold->setText(QString::number(page_.threshold));
    updating_ = false;
    refresh();
}

void CAdvCardSet_D260::refresh() {
    if (updating_)
        return;
    // Check boxes store 1 or 0.
    page_.wait = Chk_Wait->isChecked() ? 1 : 0;
    page_.terminator = Chk_Terminator->isChecked() ? 1 : 0;
    // polarityBits is rebuilt by OR-ing one flag for each pair whose falling side is checked;
    // rising sides add nothing.
    page_.polarityBits =
        static_cast<std::uint16_t>((Rad_RequestFalling->isChecked() ? kD260RequestFalling : 0) |
                                   (Rad_AckFalling->isChecked() ? kD260AckFalling : 0) |
                                   (Rad_TriggerFalling->isChecked() ? kD260TriggerFalling : 0));
    page_.clearFifo = Chk_ClearFifo->isChecked() ? 1 : 0;
    page_.disableInput = Chk_DisableInput->isChecked() ? 1 : 0;
    const D260Controls c = d260Controls(page_, words_);
    enableAll({Rad_RequestRising, Rad_RequestFalling}, c.requestRadios);
    enableAll({Rad_AckRising, Rad_AckFalling}, c.ackRadios);
    enableAll({Rad_TriggerRising, Rad_TriggerFalling}, c.triggerRadios);
    Chk_ClearFifo->setEnabled(c.clearFifo);
    Chk_DisableInput->setEnabled(c.disableInput);
    Edit_Threshold->setEnabled(c.threshold);
}

void CAdvCardSet_D260::result(AdvancedValues& values) const {
    d260Result(page_, values);
}

} // namespace doz::cardpages
