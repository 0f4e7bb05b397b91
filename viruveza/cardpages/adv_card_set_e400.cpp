/*
 * Lays out the DAQ-E400 trigger controls and keeps them in step with one working E400TriggerPage.
 * List, check and radio handlers each write one field through changed(), which then calls
 * refresh(). refresh lets the model settle the values, asks e400TriggerControls for enablement,
 * labels and visibility, and rewrites every control while updating_ is set, so the signals those
 * writes emit are ignored. Count and level edits take a separate path: they check the typed text,
 * beep on a correction and rewrite only their own edit with its signals blocked, without a
 * refresh. setUp loads the values handed in and result packs the working values back.
 */
#include "viruveza/cardpages/adv_card_set_e400.h"

#include "common/ui/dialogs.h"
#include "common/ui/named.h"
#include "common/ui/number_filter.h"
#include "viruveza/cardpages/count_edits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace doz::cardpages {

namespace {

// Count edits take kWholeNumber; the two level edits take kVolts.
constexpr platform::NumberBoxRule kWholeNumber{false, false};
constexpr platform::NumberBoxRule kVolts{true, true};

using ui::named;

// The model's texts are string_views, which need not end in a null, so the size is passed
// explicitly.
QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each number edit gets its object name and a filter applied as the user types.
QLineEdit* numberEdit(const char* name, platform::NumberBoxRule rule) {
    auto* edit = named(new QLineEdit, name);
    ui::installNumberFilter(edit, rule);
    return edit;
}

// Setting the buddy makes this label the name that assistive tools read for the control.
QLabel* buddyLabel(const char* text, QWidget* control) {
    auto* label = new QLabel(text);
    label->setBuddy(control);
    return label;
}

// A drop-down list reports its entry as its name, so a list the form leaves unlabelled is
// named by a label that is never shown; it sits in the list's layout, beside the list.
void addNamedList(QBoxLayout* layout, const char* name, QComboBox* list) {
    // The hidden label still goes into the layout, so the page owns it; a hidden widget takes no
    // space there.
    QLabel* label = buddyLabel(name, list);
    label->hide();
    layout->addWidget(label);
    layout->addWidget(list);
}

QComboBox* list(const char* name, std::span<const E400ListEntry> entries) {
    // Entries are added in span order, so a list index is its entry's position; watchList relies
    // on this to turn an index back into entries[index].code.
    auto* box = named(new QComboBox, name);
    for (const E400ListEntry& entry : entries)
        box->addItem(qText(entry.text));
    return box;
}

void showEntry(QComboBox* box, std::span<const E400ListEntry> entries, std::uint16_t code) {
    // e400EntryOf gives the index of the entry that carries `code`.
    box->setCurrentIndex(e400EntryOf(entries, code));
}

void enableBoth(QWidget* first, QWidget* second, bool on) {
    first->setEnabled(on);
    second->setEnabled(on);
}

} // namespace

AdvCardSet_E400::AdvCardSet_E400(const SheetWords& words) : words_(words) {
    // The caption serves as both the object name and the window title.
    setObjectName(kE400PageCaption);
    setWindowTitle(kE400PageCaption);
    // Captures the constructor's words by reference and is used only while building; later
    // handlers look entries up from words_.
    const auto entries = [&words](E400List which) { return e400ListEntries(which, words); };
    Cmb_TriggerMode = list("Cmb_TriggerMode", entries(E400List::TriggerMode));
    Cmb_TriggerSource = list("Cmb_TriggerSource", entries(E400List::TriggerSource));
    Chk_Retrigger = named(new QCheckBox("Enable re-trigger"), "Chk_Retrigger");
    // Its text comes later, from refresh, as c.secondEnableText.
    Chk_SecondEnable = named(new QCheckBox, "Chk_SecondEnable");
    Edit_NScans = numberEdit("Edit_NScans", kWholeNumber);
    Edit_RetriggerNumber = numberEdit("Edit_RetriggerNumber", kWholeNumber);
    Edit_SecondCount = numberEdit("Edit_SecondCount", kWholeNumber);
    Cmb_Delay2Source = list("Cmb_Delay2Source", entries(E400List::Delay2Source));
    Rad_NegativeEdge = named(new QRadioButton("Negative edge active"), "Rad_NegativeEdge");
    Rad_PositiveEdge = named(new QRadioButton("Positive edge active"), "Rad_PositiveEdge");
    Rad_DelaySamples = named(new QRadioButton("Delay in samples"), "Rad_DelaySamples");
    Rad_DelayTimeBase = named(new QRadioButton("Delay in time base"), "Rad_DelayTimeBase");
    Cmb_CounterSource = list("Cmb_CounterSource", entries(E400List::CounterSource));
    Cmb_AnalogSource = list("Cmb_AnalogSource", entries(E400List::AnalogSource));
    Cmb_Condition = list("Cmb_Condition", entries(E400List::Condition));
    Edit_HighLevel = numberEdit("Edit_HighLevel", kVolts);
    // The level edits have no label, so they are named directly.
    Edit_HighLevel->setAccessibleName("High level");
    Edit_LowLevel = numberEdit("Edit_LowLevel", kVolts);
    Edit_LowLevel->setAccessibleName("Low level");
    Cmb_StopMode = list("Cmb_StopMode", entries(E400List::StopMode));

    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    addNamedList(lists, "Trigger mode", Cmb_TriggerMode);
    addNamedList(lists, "Trigger source", Cmb_TriggerSource);
    layout->addLayout(lists);
    auto* checks = new QHBoxLayout;
    checks->addWidget(Chk_Retrigger);
    checks->addWidget(Chk_SecondEnable);
    layout->addLayout(checks);

    auto* counts = new QFormLayout;
    // Kept as members because refresh rewrites their text from the model.
    Lbl_NScans = named(buddyLabel("N scans after trigger :", Edit_NScans), "Lbl_NScans");
    counts->addRow(Lbl_NScans, Edit_NScans);
    counts->addRow(buddyLabel("Retrigger number :", Edit_RetriggerNumber), Edit_RetriggerNumber);
    Lbl_SecondCount = named(buddyLabel("M scans before trigger :", Edit_SecondCount), "Lbl_SecondCount");
    auto* second = new QHBoxLayout;
    second->addWidget(Edit_SecondCount);
    // The Dly2 source list shares the M scans row with its edit; refresh shows or hides it.
    addNamedList(second, "Dly2 source", Cmb_Delay2Source);
    counts->addRow(Lbl_SecondCount, second);
    layout->addLayout(counts);

    auto* groups = new QHBoxLayout;
    auto* edges = new QGroupBox;
    auto* edgeLayout = new QVBoxLayout(edges);
    edgeLayout->addWidget(Rad_NegativeEdge);
    edgeLayout->addWidget(Rad_PositiveEdge);
    groups->addWidget(edges);
    // Grp_Delay holds the two delay radios and the counter source list; refresh titles the group
    // and shows either the radios or the list.
    Grp_Delay = named(new QGroupBox, "Grp_Delay");
    auto* delayLayout = new QVBoxLayout(Grp_Delay);
    delayLayout->addWidget(Rad_DelaySamples);
    delayLayout->addWidget(Rad_DelayTimeBase);
    addNamedList(delayLayout, "Trigger Delay Counter Source", Cmb_CounterSource);
    groups->addWidget(Grp_Delay);
    layout->addLayout(groups);

    Grp_AnalogTrigger = named(new QGroupBox, "Grp_AnalogTrigger");
    auto* analog = new QGridLayout(Grp_AnalogTrigger);
    auto* analogLists = new QHBoxLayout;
    addNamedList(analogLists, "Analog source", Cmb_AnalogSource);
    addNamedList(analogLists, "Condition", Cmb_Condition);
    analog->addLayout(analogLists, 0, 0, 1, 2);
    analog->addWidget(Edit_HighLevel, 1, 0);
    analog->addWidget(Edit_LowLevel, 1, 1);
    layout->addWidget(Grp_AnalogTrigger);

    auto* stop = new QFormLayout;
    stop->addRow(buddyLabel("Stop Mode :", Cmb_StopMode), Cmb_StopMode);
    layout->addLayout(stop);
    layout->addStretch();

    // Each list writes one uint16 field of the working page through changed().
    watchList(Cmb_TriggerMode, E400List::TriggerMode, &E400TriggerPage::mode);
    watchList(Cmb_TriggerSource, E400List::TriggerSource, &E400TriggerPage::source);
    watchList(Cmb_Delay2Source, E400List::Delay2Source, &E400TriggerPage::delay2Source);
    watchList(Cmb_CounterSource, E400List::CounterSource, &E400TriggerPage::delaySource);
    watchList(Cmb_AnalogSource, E400List::AnalogSource, &E400TriggerPage::analogSource);
    watchList(Cmb_Condition, E400List::Condition, &E400TriggerPage::condition);
    watchList(Cmb_StopMode, E400List::StopMode, &E400TriggerPage::stopMode);
    // Toggles also go through changed(), so each one settles the model and refreshes every
    // control.
    connect(Chk_Retrigger, &QCheckBox::toggled, this,
            [this](bool on) { changed([&] { page_.retrigger = on; }); });
    connect(Chk_SecondEnable, &QCheckBox::toggled, this,
            [this](bool on) { changed([&] { page_.secondEnable = on; }); });
    // Only the negative radio is connected: checking the positive one unchecks it, which fires
    // toggled(false) here.
    connect(Rad_NegativeEdge, &QRadioButton::toggled, this,
            [this](bool on) { changed([&] { page_.negativeEdge = on; }); });
    // When checked, the delay source becomes the samples code from e400DelayInSamples; the time
    // base radio stores 0. refresh then picks the radio by whether the source is nonzero.
    connect(Rad_DelaySamples, &QRadioButton::toggled, this,
            [this](bool on) { changed([&] { page_.delaySource = on ? e400DelayInSamples(words_) : 0; }); });
    // Counts are stored as typed without a refresh; see watchCount.
    watchCount(Edit_NScans, &E400TriggerPage::countAfterTrigger);
    watchCount(Edit_RetriggerNumber, &E400TriggerPage::retriggerCount);
    watchCount(Edit_SecondCount, &E400TriggerPage::secondCount);
    // The levels are checked as they are typed and once more when their edit is left.
    connect(Edit_HighLevel, &QLineEdit::textChanged, this,
            [this] { checkLevel(Edit_HighLevel, true, true); });
    connect(Edit_HighLevel, &QLineEdit::editingFinished, this,
            [this] { checkLevel(Edit_HighLevel, true, false); });
    connect(Edit_LowLevel, &QLineEdit::textChanged, this, [this] { checkLevel(Edit_LowLevel, false, true); });
    connect(Edit_LowLevel, &QLineEdit::editingFinished, this,
            [this] { checkLevel(Edit_LowLevel, false, false); });
}

// Loads through e400TriggerSetUp, then writes every control once.
void AdvCardSet_E400::setUp(const E400TriggerValues& values) {
    page_ = e400TriggerSetUp(values, words_);
    refresh();
}

void AdvCardSet_E400::result(E400TriggerValues& values) const {
    e400TriggerResult(page_, words_, values);
}

void AdvCardSet_E400::changed(const std::function<void()>& change) {
    // While refresh writes the controls, their signals arrive here and are dropped, so
    // half-written controls cannot overwrite the model.
    if (updating_)
        return;
    change();
    refresh();
}

void AdvCardSet_E400::watchList(QComboBox* box, E400List which, std::uint16_t E400TriggerPage::*field) {
    // The entries are looked up again from words_ each time the signal arrives.
    connect(box, &QComboBox::currentIndexChanged, this, [this, which, field](int index) {
        const auto entries = e400ListEntries(which, words_);
        // An index of -1, as from an emptied list, or one past the last entry is ignored.
        if (index >= 0 && static_cast<std::size_t>(index) < entries.size())
            changed([&] { page_.*field = entries[static_cast<std::size_t>(index)].code; });
    });
}

// An edit's own change updates its value only: writing the edit back would fight the typing.
void AdvCardSet_E400::watchCount(QLineEdit* edit, std::uint16_t E400TriggerPage::*field) {
    connect(edit, &QLineEdit::textChanged, this, [this, edit, field] {
        const std::string text = edit->text().toStdString();
        // An empty edit waits for a number; 0 is refused.
        if (updating_ || text.empty())
            return;
        // checkedCount with kE400CountRule gives the value, a corrected flag and any replacement
        // text.
        const CheckedValue<std::uint16_t> checked = checkedCount(text, kE400CountRule);
        if (checked.corrected)
            ui::dialogs().beep();
        if (checked.shownText) {
            // Blocking the edit's signals keeps setText from running this handler again.
            const QSignalBlocker blocker(edit);
            edit->setText(QString::fromStdString(*checked.shownText));
        }
        // Stored without changed(), so no refresh rewrites the edit while the user is still
        // typing.
        page_.*field = checked.value;
    });
}

void AdvCardSet_E400::checkLevel(QLineEdit* edit, bool high, bool typing) {
    if (updating_)
        return;
    // A reference into page_, so the checked result lands in the level being edited.
    float& level = high ? page_.level : page_.levelLow;
    // Each level is bounded by the other. The high level lies between levelLow and
    // kE400LevelUpper; the low level lies between kE400LevelLower and the high level.
    const float lower = high ? page_.levelLow : kE400LevelLower;
    const float upper = high ? kE400LevelUpper : page_.level;
    // The text goes to checkedE400Level together with the previous level, both bounds and the
    // typing flag.
    const CheckedLevel checked = checkedE400Level(edit->text().toStdString(), level, lower, upper, typing);
    level = checked.value;
    if (checked.corrected)
        ui::dialogs().beep();
    if (checked.shownText) {
        const QSignalBlocker blocker(edit);
        edit->setText(QString::fromStdString(*checked.shownText));
    }
    // When the check asks for it, the edit takes the focus with its text selected.
    if (checked.selectsText) {
        edit->setFocus();
        edit->selectAll();
    }
}

void AdvCardSet_E400::refresh() {
    // The model settles first, so both the shown values and the enablement come from the settled
    // page.
    e400TriggerSettle(page_, words_);
    const E400TriggerControls c = e400TriggerControls(page_, words_);
    const auto entries = [this](E400List which) { return e400ListEntries(which, words_); };
    // Every set call below emits its control's signal; while the flag is up, changed, watchCount
    // and checkLevel all return at once.
    updating_ = true;
    showEntry(Cmb_TriggerMode, entries(E400List::TriggerMode), page_.mode);
    Cmb_TriggerMode->setEnabled(c.triggerMode);
    showEntry(Cmb_TriggerSource, entries(E400List::TriggerSource), page_.source);

    Chk_Retrigger->setChecked(page_.retrigger);
    Chk_Retrigger->setEnabled(c.retrigger);
    Chk_SecondEnable->setText(qText(c.secondEnableText));
    Chk_SecondEnable->setChecked(page_.secondEnable);
    Chk_SecondEnable->setEnabled(c.secondEnable);

    Lbl_NScans->setText(qText(c.countLabel));
    // Counts are written with %d, since the uint16 fields are promoted to int.
    Edit_NScans->setText(QString::asprintf("%d", page_.countAfterTrigger));
    Edit_NScans->setEnabled(c.countAfterTrigger);
    Edit_RetriggerNumber->setText(QString::asprintf("%d", page_.retriggerCount));
    Edit_RetriggerNumber->setEnabled(c.retriggerNumber);
    Lbl_SecondCount->setText(qText(c.secondCountLabel));
    Edit_SecondCount->setText(QString::asprintf("%d", page_.secondCount));
    Edit_SecondCount->setEnabled(c.secondCount);
    showEntry(Cmb_Delay2Source, entries(E400List::Delay2Source), page_.delay2Source);
    // The Dly2 source list is shown or hidden rather than disabled.
    Cmb_Delay2Source->setVisible(c.delay2SourceShown);

    (page_.negativeEdge ? Rad_NegativeEdge : Rad_PositiveEdge)->setChecked(true);
    // Checking one radio unchecks its partner; enableBoth then applies the model's choice to the
    // whole pair.
    enableBoth(Rad_NegativeEdge, Rad_PositiveEdge, c.edgeRadios);

    Grp_Delay->setTitle(qText(c.delayGroupTitle));
    Grp_Delay->setEnabled(c.delaySource);
    // The delay group shows either the radio pair or the counter source list, never both.
    Rad_DelaySamples->setVisible(!c.counterSourceList);
    Rad_DelayTimeBase->setVisible(!c.counterSourceList);
    Cmb_CounterSource->setVisible(c.counterSourceList);
    (page_.delaySource != 0 ? Rad_DelaySamples : Rad_DelayTimeBase)->setChecked(true);
    // The counter source list shows the same delaySource code that the radios reflect.
    showEntry(Cmb_CounterSource, entries(E400List::CounterSource), page_.delaySource);

    Grp_AnalogTrigger->setEnabled(c.analogGroup);
    showEntry(Cmb_AnalogSource, entries(E400List::AnalogSource), page_.analogSource);
    showEntry(Cmb_Condition, entries(E400List::Condition), page_.condition);
    // Levels are shown with four decimals.
    Edit_HighLevel->setText(QString::asprintf("%4.4f", static_cast<double>(page_.level)));
    Edit_LowLevel->setText(QString::asprintf("%4.4f", static_cast<double>(page_.levelLow)));

    showEntry(Cmb_StopMode, entries(E400List::StopMode), page_.stopMode);
    Cmb_StopMode->setEnabled(c.stopMode);
    // Cleared only here, after every control has been written; nothing in between returns early.
    updating_ = false;
}

} // namespace doz::cardpages
