/*
 * Builds the digital I/O page: a card and port grid on the left, and interrupt and COS group boxes
 * on the right. Every control is bound to a DioConfigModel field, and each change is sent to a
 * model setter. Changes of sub type, named port and source go through showChoice, which redraws
 * the page before applying the outcome. The other changes apply their outcome directly. showModel
 * rewrites the labels and group titles from the model, so the same controls serve whatever role
 * the model gives them.
 */
#include "viruveza/wizard/wiz_dio_config.h"

#include "viruveza/wizard/dio_config_model.h"
#include "viruveza/wizard/page_widgets.h"
#include "viruveza/wizard/wizard_routes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace doz::wizard {

namespace {

using Model = DioConfigModel;

// Creates a check box with an object name, so it can be found by name.
QCheckBox* namedCheckBox(const char* name, const char* text) {
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    return box;
}

// The label is made the control's buddy and given an object name, because showModel later rewrites
// its text.
QLabel* namedLabel(const char* name, std::string_view text, QWidget* control) {
    QLabel* label = buddyLabel(qText(text), control);
    label->setObjectName(name);
    return label;
}

} // namespace

// buildInterruptGroup and buildCosGroup create the source, method, manual reset and COS controls.
// They must run before the bindField and connect calls below use those members.
CWizDIOConfig::CWizDIOConfig(CMainWizard& sheet)
    : CWizParameterPage(kDioConfigPage, sheet, std::make_unique<DioConfigModel>()) {
    setSubTitle("Choose the card, the port or counter and how it is used.");
    Cmb_SubType = namedList("Cmb_SubType");
    Edt_CardIndex = numberEdit("Edt_CardIndex", false, false);
    Edt_Port = numberEdit("Edt_Port", false, false);
    Cmb_NamedPort = namedList("Cmb_NamedPort");
    Cmb_ChannelMode = namedList("Cmb_ChannelMode");
    Edt_Line = numberEdit("Edt_Line", false, false);
    Edt_Value = numberEdit("Edt_Value", false, false);
    Chk_ReadBack = namedCheckBox("Chk_ReadBack", "Read counter value");
    Lbl_Port = namedLabel("Lbl_Port", "Counter Index :", Edt_Port);
    Lbl_NamedPort = namedLabel("Lbl_NamedPort", "Counter Type :", Cmb_NamedPort);
    Lbl_ChannelMode = namedLabel("Lbl_ChannelMode", "Channel mode :", Cmb_ChannelMode);
    Lbl_Line = namedLabel("Lbl_Line", "DI Line :", Edt_Line);
    Lbl_Value = namedLabel("Lbl_Value", "Output Value:", Edt_Value);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    int row = 0;
    const auto addRow = [&](QLabel* label, QWidget* control) {
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(control, row, 1);
        ++row;
    };
    addRow(buddyLabel("Card sub-type :", Cmb_SubType), Cmb_SubType);
    addRow(buddyLabel("Card index :", Edt_CardIndex), Edt_CardIndex);
    addRow(Lbl_Port, Edt_Port);
    addRow(Lbl_NamedPort, Cmb_NamedPort);
    addRow(Lbl_ChannelMode, Cmb_ChannelMode);
    addRow(Lbl_Line, Edt_Line);
    addRow(Lbl_Value, Edt_Value);
    // The read-back box sits in the control column under the last row, with no label of its own.
    grid->addWidget(Chk_ReadBack, row, 1);
    grid->setColumnStretch(1, 1);
    auto* portBox = new QGroupBox("Card and port");
    portBox->setLayout(grid);

    auto* right = new QVBoxLayout;
    right->addWidget(buildInterruptGroup());
    right->addWidget(buildCosGroup());
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(portBox, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addStretch();

    bindField(Model::SubType, Cmb_SubType);
    bindField(Model::CardIndex, Edt_CardIndex);
    bindField(Model::Port, Edt_Port, {Lbl_Port});
    bindField(Model::NamedPort, Cmb_NamedPort, {Lbl_NamedPort});
    bindField(Model::ChannelMode, Cmb_ChannelMode, {Lbl_ChannelMode});
    bindField(Model::Line, Edt_Line, {Lbl_Line});
    bindField(Model::Value, Edt_Value, {Lbl_Value});
    bindField(Model::ReadBack, Chk_ReadBack);
    bindField(Model::InterruptGroup, Grp_Interrupt);
    bindField(Model::Source, Cmb_Source, {Lbl_Source});
    bindField(Model::Method, Cmb_Method, {Lbl_Method});
    bindField(Model::ManualReset, Chk_ManualReset);
    bindField(Model::CosConfig, Grp_Cos);

    connect(Cmb_SubType, &QComboBox::currentIndexChanged, this, &CWizDIOConfig::Cmb_SubTypeChange);
    connect(Cmb_NamedPort, &QComboBox::currentIndexChanged, this, &CWizDIOConfig::Cmb_NamedPortChange);
    connect(Cmb_ChannelMode, &QComboBox::currentIndexChanged, this, &CWizDIOConfig::Cmb_ChannelModeChange);
    connect(Cmb_Source, &QComboBox::currentIndexChanged, this, &CWizDIOConfig::Cmb_SourceChange);
    connect(Cmb_Method, &QComboBox::currentIndexChanged, this, &CWizDIOConfig::Cmb_MethodChange);
    connect(Chk_ReadBack, &QCheckBox::clicked, this, &CWizDIOConfig::Chk_ReadBackClick);
    connect(Chk_ManualReset, &QCheckBox::clicked, this, &CWizDIOConfig::Chk_ManualResetClick);
    // Each box's lambda captures its own index, so Chk_CosClick knows which box changed.
    for (int box = 0; box < Model::kCosBoxes; ++box)
        connect(Chk_Cos[static_cast<std::size_t>(box)], &QCheckBox::clicked, this,
                [this, box](bool checked) { Chk_CosClick(box, checked); });
    connect(Edt_CardIndex, &QLineEdit::textChanged, this, &CWizDIOConfig::Edt_CardIndexChange);
    connect(Edt_Port, &QLineEdit::textChanged, this, &CWizDIOConfig::Edt_PortChange);
    connect(Edt_Line, &QLineEdit::textChanged, this, &CWizDIOConfig::Edt_LineChange);
    connect(Edt_Value, &QLineEdit::textChanged, this, &CWizDIOConfig::Edt_ValueChange);
}

// Assigns the interrupt controls to members as it builds them. The caller only places the returned
// box.
QGroupBox* CWizDIOConfig::buildInterruptGroup() {
    Cmb_Source = namedList("Cmb_Source");
    Cmb_Method = namedList("Cmb_Method");
    Lbl_Source = namedLabel("Lbl_Source", "Interrupt source :", Cmb_Source);
    Lbl_Method = namedLabel("Lbl_Method", "Interrupt method :", Cmb_Method);
    Chk_ManualReset = namedCheckBox("Chk_ManualReset", "Event Manual Reset");
    auto* grid = new QGridLayout;
    grid->addWidget(Lbl_Source, 0, 0);
    grid->addWidget(Cmb_Source, 1, 0);
    grid->addWidget(Lbl_Method, 2, 0);
    grid->addWidget(Cmb_Method, 3, 0);
    grid->addWidget(Chk_ManualReset, 4, 0);
    Grp_Interrupt = new QGroupBox("Interrupt Config");
    Grp_Interrupt->setObjectName("Grp_Interrupt");
    Grp_Interrupt->setLayout(grid);
    return Grp_Interrupt;
}

QGroupBox* CWizDIOConfig::buildCosGroup() {
    // Each port group holds one box per name, and a box's index is group * 3 + control. Example:
    // group 1, control 2 is Chk_Cos[5], named "Chk_Cos5".
    static constexpr std::array<const char*, 3> kControls = {"CtrlA", "CtrlB", "CtrlC"};
    auto* groups = new QHBoxLayout;
    for (std::size_t group = 0; group < Grp_CosPorts.size(); ++group) {
        auto* boxes = new QVBoxLayout;
        for (std::size_t control = 0; control < kControls.size(); ++control) {
            // Binding a reference into Chk_Cos makes the new box fill the member slot directly.
            QCheckBox*& box = Chk_Cos[group * kControls.size() + control];
            box = new QCheckBox(kControls[control]);
            box->setObjectName(QString("Chk_Cos%1").arg(group * kControls.size() + control));
            boxes->addWidget(box);
        }
        // These titles hold only until showModel retitles each group from cosGroupTitle.
        Grp_CosPorts[group] = new QGroupBox(group == 0 ? "Channel_P1" : "Channel_P2");
        Grp_CosPorts[group]->setObjectName(QString("Grp_CosPort%1").arg(group));
        Grp_CosPorts[group]->setLayout(boxes);
        groups->addWidget(Grp_CosPorts[group]);
    }
    Grp_Cos = new QGroupBox("COS Config");
    Grp_Cos->setObjectName("Grp_Cos");
    Grp_Cos->setLayout(groups);
    return Grp_Cos;
}

DioConfigModel& CWizDIOConfig::dioModel() {
    return static_cast<DioConfigModel&>(model());
}

// When the source or method list is empty, -1 is passed as the selection instead of the model's
// index.
void CWizDIOConfig::showModel() {
    const DioConfigModel& page = dioModel();
    showList(Cmb_SubType, page.subTypes(), page.subType());
    showList(Cmb_NamedPort, page.namedPorts(), page.namedPort());
    showList(Cmb_ChannelMode, page.channelModes(), page.channelMode());
    showList(Cmb_Source, page.sources(), page.sources().empty() ? -1 : page.source());
    showList(Cmb_Method, page.methods(), page.methods().empty() ? -1 : page.method());
    // Each label takes its text from the model's label for its field, so a field's caption can
    // change with the model state.
    for (auto [label, field] : {std::pair{Lbl_Port, Model::Port}, std::pair{Lbl_NamedPort, Model::NamedPort},
                                std::pair{Lbl_ChannelMode, Model::ChannelMode},
                                std::pair{Lbl_Line, Model::Line}, std::pair{Lbl_Value, Model::Value},
                                std::pair{Lbl_Source, Model::Source}, std::pair{Lbl_Method, Model::Method}})
        label->setText(qText(page.label(field)));
    Chk_ReadBack->setText(qText(page.label(Model::ReadBack)));
    Grp_Interrupt->setTitle(qText(page.label(Model::InterruptGroup)));
    for (std::size_t group = 0; group < Grp_CosPorts.size(); ++group)
        Grp_CosPorts[group]->setTitle(qText(page.cosGroupTitle(static_cast<int>(group))));
    Chk_ReadBack->setChecked(page.readBack());
    Chk_ManualReset->setChecked(page.manualReset());
    for (std::size_t box = 0; box < Chk_Cos.size(); ++box)
        Chk_Cos[box]->setChecked(page.cosBox(static_cast<int>(box)));
    showText(Edt_CardIndex, page.text(Model::CardIndex));
    showText(Edt_Port, page.text(Model::Port));
    showText(Edt_Line, page.text(Model::Line));
    showText(Edt_Value, page.text(Model::Value));
}

// The page is redrawn before the outcome is applied. A choice that changes other lists shows them
// first.
void CWizDIOConfig::showChoice(const EditOutcome& outcome) {
    refreshControls();
    applyOutcome(outcome);
}

// Sub type, named port and source use showChoice because their change may alter other parts of the
// page.
void CWizDIOConfig::Cmb_SubTypeChange(int position) {
    if (!updatingControls())
        showChoice(dioModel().setSubType(position));
}

void CWizDIOConfig::Cmb_NamedPortChange(int position) {
    if (!updatingControls())
        showChoice(dioModel().setNamedPort(position));
}

// Channel mode and method apply their outcome without redrawing the page.
void CWizDIOConfig::Cmb_ChannelModeChange(int position) {
    if (!updatingControls())
        applyOutcome(dioModel().setChannelMode(position));
}

void CWizDIOConfig::Cmb_SourceChange(int position) {
    if (!updatingControls())
        showChoice(dioModel().setSource(position));
}

void CWizDIOConfig::Cmb_MethodChange(int position) {
    if (!updatingControls())
        applyOutcome(dioModel().setMethod(position));
}

// clicked is emitted only by user clicks and click(), not by setChecked in showModel. That is why
// these three handlers skip the updatingControls check.
void CWizDIOConfig::Chk_ReadBackClick(bool checked) {
    applyOutcome(dioModel().setReadBack(checked));
}

void CWizDIOConfig::Chk_ManualResetClick(bool checked) {
    applyOutcome(dioModel().setManualReset(checked));
}

// box is the index captured when the signal was connected, the same index used for Chk_Cos.
void CWizDIOConfig::Chk_CosClick(int box, bool checked) {
    applyOutcome(dioModel().setCosBox(box, checked));
}

// Edit texts reach the model unparsed. Each setter's outcome is applied directly, with no page
// redraw.
void CWizDIOConfig::Edt_CardIndexChange(const QString& text) {
    if (!updatingControls())
        applyOutcome(dioModel().setCardIndex(text.toStdString()));
}

void CWizDIOConfig::Edt_PortChange(const QString& text) {
    if (!updatingControls())
        applyOutcome(dioModel().setPort(text.toStdString()));
}

void CWizDIOConfig::Edt_LineChange(const QString& text) {
    if (!updatingControls())
        applyOutcome(dioModel().setLine(text.toStdString()));
}

void CWizDIOConfig::Edt_ValueChange(const QString& text) {
    if (!updatingControls())
        applyOutcome(dioModel().setValue(text.toStdString()));
}

} // namespace doz::wizard
