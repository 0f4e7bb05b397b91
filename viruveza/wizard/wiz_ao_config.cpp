/*
 * Builds the analog output page: a group box holding a grid of labelled lists and number edits,
 * each bound to an AoConfigModel field. A user edit goes to its handler, then to the matching
 * model setter, and the result goes to applyOutcome, or to refreshControls for the sub type.
 * showModel writes the model back into the controls. Every handler first checks updatingControls,
 * so showModel's own writes are not taken for user edits.
 */
#include "viruveza/wizard/wiz_ao_config.h"

#include "viruveza/wizard/ao_config_model.h"
#include "viruveza/wizard/page_widgets.h"
#include "viruveza/wizard/wizard_routes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace doz::wizard {

// Controls are created first, then placed in the grid, then bound to fields. Signals are connected
// only at the end, once every control exists.
CWizAOConfig::CWizAOConfig(CMainWizard& sheet)
    : CWizParameterPage(kAoConfigPage, sheet, std::make_unique<AoConfigModel>()) {
    setSubTitle("Choose the card, the output channel and the value to write.");
    Cmb_SubType = namedList("Cmb_SubType");
    Cmb_OutputMode = namedList("Cmb_OutputMode");
    Edt_CardIndex = numberEdit("Edt_CardIndex", false, false);
    Edt_Channel = numberEdit("Edt_Channel", false, false);
    Edt_RefVoltage = numberEdit("Edt_RefVoltage", true, true);
    Edt_OutputValue = numberEdit("Edt_OutputValue", true, true);
    // The polarity label and the unit label are members because showModel rewrites their text from
    // the model.
    Lbl_OutputMode = buddyLabel("Output polarity :", Cmb_OutputMode);
    Lbl_OutputMode->setObjectName("Lbl_OutputMode");
    Lbl_OutputUnit = new QLabel("V");
    Lbl_OutputUnit->setObjectName("Lbl_OutputUnit");

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    int row = 0;
    // Each call places the label right-aligned in column 0, the control in column 1 and an
    // optional unit in column 2, then moves to the next row.
    const auto addRow = [&](QLabel* label, QWidget* control, QWidget* unit = nullptr) {
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(control, row, 1);
        if (unit)
            grid->addWidget(unit, row, 2);
        ++row;
    };
    addRow(buddyLabel("Card sub-type :", Cmb_SubType), Cmb_SubType);
    addRow(Lbl_OutputMode, Cmb_OutputMode);
    addRow(buddyLabel("Card index :", Edt_CardIndex), Edt_CardIndex);
    addRow(buddyLabel("Output channel :", Edt_Channel), Edt_Channel);
    addRow(buddyLabel("Reference voltage :", Edt_RefVoltage), Edt_RefVoltage, new QLabel("V"));
    addRow(buddyLabel("Output Voltage :", Edt_OutputValue), Edt_OutputValue, Lbl_OutputUnit);
    // Only the control column stretches, so extra width goes to the lists and edits.
    grid->setColumnStretch(1, 1);

    auto* box = new QGroupBox("Analog output");
    box->setLayout(grid);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addStretch();

    bindField(AoConfigModel::SubType, Cmb_SubType);
    // The polarity and output value rows hand their labels to bindField together with their
    // controls. These are the two labels whose text showModel changes.
    bindField(AoConfigModel::OutputMode, Cmb_OutputMode, {Lbl_OutputMode});
    bindField(AoConfigModel::CardIndex, Edt_CardIndex);
    bindField(AoConfigModel::Channel, Edt_Channel);
    bindField(AoConfigModel::ReferenceVoltage, Edt_RefVoltage);
    bindField(AoConfigModel::OutputValue, Edt_OutputValue, {Lbl_OutputUnit});

    connect(Cmb_SubType, &QComboBox::currentIndexChanged, this, &CWizAOConfig::Cmb_SubTypeChange);
    connect(Cmb_OutputMode, &QComboBox::currentIndexChanged, this, &CWizAOConfig::Cmb_OutputModeChange);
    connect(Edt_CardIndex, &QLineEdit::textChanged, this, &CWizAOConfig::Edt_CardIndexChange);
    connect(Edt_Channel, &QLineEdit::textChanged, this, &CWizAOConfig::Edt_ChannelChange);
    connect(Edt_RefVoltage, &QLineEdit::textChanged, this, &CWizAOConfig::Edt_RefVoltageChange);
    connect(Edt_OutputValue, &QLineEdit::textChanged, this, &CWizAOConfig::Edt_OutputValueChange);
}

// The downcast holds because the constructor gives the base page an AoConfigModel.
AoConfigModel& CWizAOConfig::aoModel() {
    return static_cast<AoConfigModel&>(model());
}

// Lists are refilled with the model's entries and selection, and the two labels take their text
// from the model. The four edits take the model's text for their fields.
void CWizAOConfig::showModel() {
    AoConfigModel& page = aoModel();
    fillList(Cmb_SubType, page.subTypes(), page.subType());
    fillList(Cmb_OutputMode, page.outputModes(), page.outputMode());
    Lbl_OutputMode->setText(qText(page.outputModeLabel()));
    Lbl_OutputUnit->setText(qText(page.outputUnit()));
    showText(Edt_CardIndex, page.text(AoConfigModel::CardIndex));
    showText(Edt_Channel, page.text(AoConfigModel::Channel));
    showText(Edt_RefVoltage, page.text(AoConfigModel::ReferenceVoltage));
    showText(Edt_OutputValue, page.text(AoConfigModel::OutputValue));
}

// The sub type path does not use applyOutcome. After setSubType it calls refreshControls, so the
// whole page is shown again from the model.
void CWizAOConfig::Cmb_SubTypeChange(int position) {
    if (updatingControls())
        return;
    aoModel().setSubType(position);
    refreshControls();
}

// The remaining handlers pass the setter's result to applyOutcome and do not redraw the whole
// page.
void CWizAOConfig::Cmb_OutputModeChange(int position) {
    if (!updatingControls())
        applyOutcome(aoModel().setOutputMode(position));
}

// The edit's text goes to the model unparsed. Turning it into a number is left to the setter.
void CWizAOConfig::Edt_CardIndexChange(const QString& text) {
    if (!updatingControls())
        applyOutcome(aoModel().setCardIndex(text.toStdString()));
}

void CWizAOConfig::Edt_ChannelChange(const QString& text) {
    if (!updatingControls())
        applyOutcome(aoModel().setChannel(text.toStdString()));
}

void CWizAOConfig::Edt_RefVoltageChange(const QString& text) {
    if (!updatingControls())
        applyOutcome(aoModel().setReferenceVoltage(text.toStdString()));
}

void CWizAOConfig::Edt_OutputValueChange(const QString& text) {
    if (!updatingControls())
        applyOutcome(aoModel().setOutputValue(text.toStdString()));
}

} // namespace doz::wizard
