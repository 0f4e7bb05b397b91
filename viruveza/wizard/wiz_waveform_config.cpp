/*
 * Builds the waveform page from a row of common controls and two group boxes, A and B, which one
 * routine builds the same way and whose members it stores per group. Each control is bound to a
 * WaveformModel field, and its signal is connected to a handler. Unless the page is writing values
 * into its controls, the handler passes the new value to the model and acts on the EditOutcome it
 * returns. Text edits only carry out that outcome. List and check-box choices, and accepted
 * dialogs, redisplay every control first. showModel and showGroup copy the model's current state
 * into the widgets.
 */
#include "viruveza/wizard/wiz_waveform_config.h"

#include "common/ui/dialogs.h"
#include "viruveza/cardpages/adv_card_set_sheep.h"
#include "viruveza/wizard/da_channel_dlg.h"
#include "viruveza/wizard/page_widgets.h"
#include "viruveza/wizard/wizard_routes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace doz::wizard {

namespace {

using Model = WaveformModel;
using Group = WaveformGroup;

// Creates an unparented check box with an object name and a label. Qt gives it a parent once it
// sits in a layout that is installed on a widget.
QCheckBox* namedCheckBox(const QString& name, const char* text) {
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    return box;
}

QPushButton* namedButton(const QString& name, const char* text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

// The member name of a group's control: its role and the group's letter.
QString groupName(const char* role, Group group) {
    // For example, ("Edt_Iteration", Group::B) gives "Edt_IterationB". Any group other than A gets
    // the letter B.
    return QString(role) + (group == Group::A ? "A" : "B");
}

// qPrintable's pointer lives only until the end of the full expression, so namedList must use or
// copy the name before it returns.
QComboBox* groupList(const char* role, Group group, std::span<const std::string_view> entries) {
    QComboBox* list = namedList(qPrintable(groupName(role, group)));
    fillList(list, entries, 0);
    return list;
}

} // namespace

// The page model is created here and handed to the base class, which holds it. waveformModel() is
// valid from this point on, including inside buildGroup.
CWizWaveformConfig::CWizWaveformConfig(CMainWizard& sheet)
    : CWizParameterPage(kWaveformPage, sheet, std::make_unique<WaveformModel>()) {
    setSubTitle("Choose the output channels, how the two groups run and how their data are loaded.");
    Edt_CardIndex = numberEdit("Edt_CardIndex", false, false);
    // The clock source and running group lists are not filled here. showModel fills them with
    // showList, and the running group entries come from the model's current state.
    Cmb_ClockSource = namedList("Cmb_ClockSource");
    Cmb_RunningGroup = namedList("Cmb_RunningGroup");
    Cmb_DataLoading = namedList("Cmb_DataLoading");
    fillList(Cmb_DataLoading, Model::dataLoadings(), 0);
    Chk_DoubleBuffer = namedCheckBox("Chk_DoubleBuffer", "Double Buffer mode");
    Btn_ChannelsSetting = namedButton("Btn_ChannelsSetting", "Channels Setting...");

    // Columns 0 and 2 hold labels and columns 1 and 3 hold their controls. Only the control
    // columns stretch, so extra width goes to the inputs.
    auto* common = new QGridLayout;
    common->addWidget(buddyLabel("Card index :", Edt_CardIndex), 0, 0, Qt::AlignRight);
    common->addWidget(Edt_CardIndex, 0, 1);
    common->addWidget(buddyLabel("Clock source :", Cmb_ClockSource), 1, 0, Qt::AlignRight);
    common->addWidget(Cmb_ClockSource, 1, 1);
    common->addWidget(Btn_ChannelsSetting, 2, 1, Qt::AlignLeft);
    common->addWidget(buddyLabel("Running Group :", Cmb_RunningGroup), 0, 2, Qt::AlignRight);
    common->addWidget(Cmb_RunningGroup, 0, 3);
    common->addWidget(buddyLabel("Data Loading :", Cmb_DataLoading), 1, 2, Qt::AlignRight);
    common->addWidget(Cmb_DataLoading, 1, 3);
    common->addWidget(Chk_DoubleBuffer, 2, 3);
    common->setColumnStretch(1, 1);
    common->setColumnStretch(3, 1);

    // The returned controls are copied into the named members so that groupControls can assemble
    // them again later.
    const GroupControls a = buildGroup(Group::A);
    Grp_GroupA = a.box;
    Cmb_ConversionSourceA = a.conversionSource;
    Cmb_DataFormatA = a.dataFormat;
    Edt_UpdateIntervalA = a.updateInterval;
    Edt_IterationA = a.iteration;
    Edt_UpdateCountA = a.updateCount;
    Chk_DefiniteA = a.definite;
    Btn_AdvancedA = a.advanced;
    const GroupControls b = buildGroup(Group::B);
    Grp_GroupB = b.box;
    Cmb_ConversionSourceB = b.conversionSource;
    Cmb_DataFormatB = b.dataFormat;
    Edt_UpdateIntervalB = b.updateInterval;
    Edt_IterationB = b.iteration;
    Edt_UpdateCountB = b.updateCount;
    Chk_DefiniteB = b.definite;
    Btn_AdvancedB = b.advanced;

    auto* groups = new QHBoxLayout;
    groups->addWidget(Grp_GroupA);
    groups->addWidget(Grp_GroupB);
    // Installing the layout on the page reparents every widget above to the page. The final
    // stretch keeps the contents at the top.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(common);
    layout->addLayout(groups);
    layout->addStretch();

    // Binds the common controls to their model fields. Each group box binds its own controls
    // inside buildGroup.
    bindField(Model::CardIndex, Edt_CardIndex);
    bindField(Model::ClockSource, Cmb_ClockSource);
    bindField(Model::RunningGroupList, Cmb_RunningGroup);
    bindField(Model::DataLoadingList, Cmb_DataLoading);
    bindField(Model::DoubleBuffer, Chk_DoubleBuffer);
    bindField(Model::ChannelsSetting, Btn_ChannelsSetting);

    // textChanged and currentIndexChanged also fire when the page sets values itself, which is why
    // every handler checks updatingControls(). QCheckBox::clicked does not fire on setChecked.
    connect(Edt_CardIndex, &QLineEdit::textChanged, this, &CWizWaveformConfig::Edt_CardIndexChange);
    connect(Cmb_ClockSource, &QComboBox::currentIndexChanged, this,
            &CWizWaveformConfig::Cmb_ClockSourceChange);
    connect(Cmb_RunningGroup, &QComboBox::currentIndexChanged, this,
            &CWizWaveformConfig::Cmb_RunningGroupChange);
    connect(Cmb_DataLoading, &QComboBox::currentIndexChanged, this,
            &CWizWaveformConfig::Cmb_DataLoadingChange);
    connect(Chk_DoubleBuffer, &QCheckBox::clicked, this, &CWizWaveformConfig::Chk_DoubleBufferClick);
    connect(Btn_ChannelsSetting, &QPushButton::clicked, this, &CWizWaveformConfig::Btn_ChannelsSettingClick);
}

// The braced initializer is evaluated left to right, so the box and controls are created in the
// order of GroupControls' fields. The box title comes from the model as it stands now, and
// showGroup sets it again later.
CWizWaveformConfig::GroupControls CWizWaveformConfig::buildGroup(Group group) {
    const GroupControls controls{
        new QGroupBox(qText(waveformModel().groupTitle(group))),
        groupList("Cmb_ConversionSource", group, Model::conversionSources()),
        groupList("Cmb_DataFormat", group, Model::dataFormats()),
        numberEdit(qPrintable(groupName("Edt_UpdateInterval", group)), false, false),
        numberEdit(qPrintable(groupName("Edt_Iteration", group)), false, false),
        numberEdit(qPrintable(groupName("Edt_UpdateCount", group)), false, false),
        namedCheckBox(groupName("Chk_Definite", group), "Definite"),
        namedButton(groupName("Btn_Advanced", group), "Advanced Device Setting..."),
    };
    // For example, group A gives "Grp_GroupA".
    controls.box->setObjectName(groupName("Grp_Group", group));

    auto* grid = new QGridLayout(controls.box);
    int row = 0;
    // row is captured by reference, so the five addRow calls fill rows 0 to 4. groupField maps the
    // A-named field to the given group's field, for example UpdateIntervalA with Group::B gives
    // B's field. The label is bound along with the control.
    const auto addRow = [&](const char* text, QWidget* control, Model::Field fieldOfA) {
        QLabel* label = buddyLabel(text, control);
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(control, row, 1);
        bindField(Model::groupField(group, fieldOfA), control, {label});
        ++row;
    };
    addRow("Conversion Source :", controls.conversionSource, Model::ConversionSourceA);
    addRow("Data Format :", controls.dataFormat, Model::DataFormatA);
    addRow("Update interval :", controls.updateInterval, Model::UpdateIntervalA);
    addRow("Iteration :", controls.iteration, Model::IterationA);
    addRow("Update count :", controls.updateCount, Model::UpdateCountA);
    // Definite goes in row 5, column 1, with no label. The advanced button spans both columns of
    // row 6.
    grid->addWidget(controls.definite, row++, 1);
    grid->addWidget(controls.advanced, row, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    bindField(Model::groupField(group, Model::GroupBoxA), controls.box);
    bindField(Model::groupField(group, Model::DefiniteA), controls.definite);
    bindField(Model::groupField(group, Model::AdvancedA), controls.advanced);

    // Each lambda captures group by value, so both boxes share one set of handlers and each call
    // knows which group raised it.
    connect(controls.conversionSource, &QComboBox::currentIndexChanged, this,
            [this, group](int position) { Cmb_ConversionSourceChange(group, position); });
    connect(controls.dataFormat, &QComboBox::currentIndexChanged, this,
            [this, group](int position) { Cmb_DataFormatChange(group, position); });
    connect(controls.updateInterval, &QLineEdit::textChanged, this,
            [this, group](const QString& text) { Edt_UpdateIntervalChange(group, text); });
    connect(controls.iteration, &QLineEdit::textChanged, this,
            [this, group](const QString& text) { Edt_IterationChange(group, text); });
    connect(controls.updateCount, &QLineEdit::textChanged, this,
            [this, group](const QString& text) { Edt_UpdateCountChange(group, text); });
    connect(controls.definite, &QCheckBox::clicked, this,
            [this, group](bool checked) { Chk_DefiniteClick(group, checked); });
    connect(controls.advanced, &QPushButton::clicked, this, [this, group] { Btn_AdvancedClick(group); });
    return controls;
}

// Lists the members in GroupControls' field order. Any group other than A yields B's controls.
CWizWaveformConfig::GroupControls CWizWaveformConfig::groupControls(Group group) const {
    if (group == Group::A)
        return {Grp_GroupA,     Cmb_ConversionSourceA, Cmb_DataFormatA, Edt_UpdateIntervalA,
                Edt_IterationA, Edt_UpdateCountA,      Chk_DefiniteA,   Btn_AdvancedA};
    return {Grp_GroupB,     Cmb_ConversionSourceB, Cmb_DataFormatB, Edt_UpdateIntervalB,
            Edt_IterationB, Edt_UpdateCountB,      Chk_DefiniteB,   Btn_AdvancedB};
}

// The static_cast holds because the constructor gave the base a WaveformModel.
WaveformModel& CWizWaveformConfig::waveformModel() {
    return static_cast<WaveformModel&>(model());
}

void CWizWaveformConfig::showModel() {
    const WaveformModel& page = waveformModel();
    showText(Edt_CardIndex, page.text(Model::CardIndex));
    showList(Cmb_ClockSource, Model::clockSources(), page.clockSource());
    const std::vector<std::string_view> groups = page.runningGroupEntries();
    showList(Cmb_RunningGroup, groups, page.runningGroupPosition());
    // The data loading list was filled once in the constructor, so the model's value is used
    // directly as its position.
    Cmb_DataLoading->setCurrentIndex(static_cast<int>(page.dataLoading()));
    Chk_DoubleBuffer->setChecked(page.doubleBuffer());
    showGroup(Group::A);
    showGroup(Group::B);
}

// The title is set again because it comes from the model and can change. The two lists have fixed
// entries from buildGroup, so the model's values are used directly as positions. The text fields
// read the group's own fields through groupField.
void CWizWaveformConfig::showGroup(Group group) {
    const WaveformModel& page = waveformModel();
    const WaveformGroupValues& values = page.group(group);
    const GroupControls controls = groupControls(group);
    controls.box->setTitle(qText(page.groupTitle(group)));
    controls.conversionSource->setCurrentIndex(values.conversionSource());
    controls.dataFormat->setCurrentIndex(values.dataFormat);
    showText(controls.updateInterval, page.text(Model::groupField(group, Model::UpdateIntervalA)));
    showText(controls.iteration, page.text(Model::groupField(group, Model::IterationA)));
    showText(controls.updateCount, page.text(Model::groupField(group, Model::UpdateCountA)));
    controls.definite->setChecked(values.definite);
}

void CWizWaveformConfig::showChoice(const EditOutcome& outcome) {
    refreshControls();
    applyOutcome(outcome);
}

// Text edits only carry out the outcome. Unlike list and check-box choices, they do not redisplay
// every control.
void CWizWaveformConfig::Edt_CardIndexChange(const QString& text) {
    // Ignores signals raised while the page writes model values into its controls, so showing a
    // value does not send it back to the model as an edit.
    if (!updatingControls())
        applyOutcome(waveformModel().setCardIndex(text.toStdString()));
}

void CWizWaveformConfig::Cmb_ClockSourceChange(int position) {
    if (!updatingControls())
        showChoice(waveformModel().setClockSource(position));
}

void CWizWaveformConfig::Cmb_RunningGroupChange(int position) {
    if (!updatingControls())
        showChoice(waveformModel().setRunningGroup(position));
}

void CWizWaveformConfig::Cmb_DataLoadingChange(int position) {
    if (!updatingControls())
        showChoice(waveformModel().setDataLoading(position));
}

void CWizWaveformConfig::Chk_DoubleBufferClick(bool checked) {
    if (!updatingControls())
        showChoice(waveformModel().setDoubleBuffer(checked));
}

// A button click comes only from the user, so there is no updatingControls guard. The model takes
// the dialog's settings only when the dialog is accepted. On any other result nothing is applied.
void CWizWaveformConfig::Btn_ChannelsSettingClick() {
    CDaChannelDlg dialog(waveformModel().channelSettings(), this);
    if (ui::dialogs().runModal(&dialog) == QDialog::Accepted)
        showChoice(waveformModel().takeChannelSettings(dialog.model()));
}

void CWizWaveformConfig::Cmb_ConversionSourceChange(Group group, int position) {
    if (!updatingControls())
        showChoice(waveformModel().setConversionSource(group, position));
}

void CWizWaveformConfig::Cmb_DataFormatChange(Group group, int position) {
    if (!updatingControls())
        showChoice(waveformModel().setDataFormat(group, position));
}

void CWizWaveformConfig::Edt_UpdateIntervalChange(Group group, const QString& text) {
    if (!updatingControls())
        applyOutcome(waveformModel().setUpdateInterval(group, text.toStdString()));
}

void CWizWaveformConfig::Edt_IterationChange(Group group, const QString& text) {
    if (!updatingControls())
        applyOutcome(waveformModel().setIteration(group, text.toStdString()));
}

void CWizWaveformConfig::Edt_UpdateCountChange(Group group, const QString& text) {
    if (!updatingControls())
        applyOutcome(waveformModel().setUpdateCount(group, text.toStdString()));
}

void CWizWaveformConfig::Chk_DefiniteClick(Group group, bool checked) {
    if (!updatingControls())
        showChoice(waveformModel().setDefinite(group, checked));
}

// No EditOutcome comes back here. An accepted dialog hands its E400 values to the group's trigger
// values, and then every control is redisplayed directly.
void CWizWaveformConfig::Btn_AdvancedClick(Group group) {
    WaveformModel& page = waveformModel();
    cardpages::CAdvCardSetSheep settings(page.sheetWords(group), page.triggerValues(group), this);
    if (ui::dialogs().runModal(&settings) != QDialog::Accepted)
        return;
    page.takeTriggerValues(group, settings.e400Values());
    refreshControls();
}

} // namespace doz::wizard
