/*
 * Shows a DaChannelModel as Qt widgets and sends every user change back to it. Each handler passes
 * the new row, list position, text or check state to the model and then calls refresh, which
 * rebuilds the channel list and sets every control from the model again. The model alone therefore
 * decides what the table holds and which controls can be used. refresh raises updating_ while it
 * runs, because clearing the list and setting rows, indexes and text emit the same signals the
 * handlers listen to.
 */
#include "viruveza/wizard/da_channel_dlg.h"

#include "viruveza/wizard/page_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace doz::wizard {

namespace {

// Positions 0 and 1 of each list are the values that refresh sets and the model's setters read: 0
// for Disable, UniPolar and internal reference, 1 for the others.
constexpr std::array<std::string_view, 2> kEnableEntries = {"Disable", "Enable"};
constexpr std::array<std::string_view, 2> kPolarityEntries = {"UniPolar", "Bipolar"};
constexpr std::array<std::string_view, 2> kRefSourceEntries = {"internal reference", "external reference"};

QLabel* buddyLabel(const char* text, QWidget* control) {
    auto* label = new QLabel(text);
    label->setBuddy(control);
    return label;
}

} // namespace

CDaChannelDlg::CDaChannelDlg(DaChannelModel model, QWidget* parent)
    : QDialog(parent), model_(std::move(model)) {
    setObjectName("CDaChannelDlg");
    setWindowTitle("DA Channel setting");
    // The channel lines are columns of fixed width.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Lbl_Heading = new QLabel(QString::fromStdString(DaChannelModel::heading()));
    Lbl_Heading->setObjectName("Lbl_Heading");
    Lbl_Heading->setFont(fixed);
    List_Channels = new QListWidget;
    List_Channels->setObjectName("List_Channels");
    List_Channels->setFont(fixed);
    List_Channels->setAccessibleName("DA channels");
    Cmb_Enable = namedList("Cmb_Enable");
    Cmb_Polarity = namedList("Cmb_Polarity");
    Cmb_RefSource = namedList("Cmb_RefSource");
    fillList(Cmb_Enable, kEnableEntries, 0);
    fillList(Cmb_Polarity, kPolarityEntries, 0);
    fillList(Cmb_RefSource, kRefSourceEntries, 0);
    Edt_RefVoltage = numberEdit("Edt_RefVoltage", true, false);
    Chk_ApplyAll = new QCheckBox("Apply to All Channels");
    Chk_ApplyAll->setObjectName("Chk_ApplyAll");
    Btn_OK = new QPushButton("OK");
    Btn_OK->setObjectName("Btn_OK");
    Btn_OK->setDefault(true);
    Btn_Cancel = new QPushButton("Cancel");
    Btn_Cancel->setObjectName("Btn_Cancel");

    auto* form = new QFormLayout;
    form->addRow(buddyLabel("En/Disable :", Cmb_Enable), Cmb_Enable);
    form->addRow(buddyLabel("D/A Polarity :", Cmb_Polarity), Cmb_Polarity);
    form->addRow(buddyLabel("Reference Source :", Cmb_RefSource), Cmb_RefSource);
    form->addRow(buddyLabel("Reference Voltage :", Edt_RefVoltage), Edt_RefVoltage);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lbl_Heading);
    layout->addWidget(List_Channels, 1);
    layout->addWidget(Chk_ApplyAll);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Wide enough for a whole channel line (72 characters).
    resize(std::max(355, QFontMetrics(fixed).horizontalAdvance(QString(72, 'W')) + 90), 450);

    connect(List_Channels, &QListWidget::currentRowChanged, this, &CDaChannelDlg::List_ChannelsChange);
    connect(Cmb_Enable, &QComboBox::currentIndexChanged, this, &CDaChannelDlg::Cmb_EnableChange);
    connect(Cmb_Polarity, &QComboBox::currentIndexChanged, this, &CDaChannelDlg::Cmb_PolarityChange);
    connect(Cmb_RefSource, &QComboBox::currentIndexChanged, this, &CDaChannelDlg::Cmb_RefSourceChange);
    connect(Edt_RefVoltage, &QLineEdit::textChanged, this, &CDaChannelDlg::Edt_RefVoltageChange);
    connect(Chk_ApplyAll, &QCheckBox::clicked, this, &CDaChannelDlg::Chk_ApplyAllClick);
    // OK and Cancel only close the dialog; the edited table stays in model_ for the caller to read
    // after accept.
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Fills the list and the controls once before the user can act; the signals this raises are
    // dropped by the updating_ guard.
    refresh();
}

void CDaChannelDlg::refresh(bool withRefVoltage) {
    updating_ = true;
    // Clearing and refilling the list can emit currentRowChanged; updating_ keeps
    // List_ChannelsChange from acting on those passing rows.
    List_Channels->clear();
    for (int channel : model_.listedChannels())
        List_Channels->addItem(QString::fromStdString(model_.lineText(channel)));
    // A currentRow of -1, in single mode without an enabled channel, leaves no line selected.
    List_Channels->setCurrentRow(model_.currentRow());
    // Without a current channel this is entry 0, and control then leaves every edit control below
    // disabled.
    const generators::AoChannelSetting& entry = model_.currentEntry();
    Cmb_Enable->setCurrentIndex(entry.enabled ? 1 : 0);
    Cmb_Polarity->setCurrentIndex(entry.polarity != 0 ? 1 : 0);
    Cmb_RefSource->setCurrentIndex(entry.refSource != 0 ? 1 : 0);
    // Skipped while the user types, so the edit keeps the text as typed instead of the model's
    // two-decimal form.
    if (withRefVoltage)
        showText(Edt_RefVoltage, model_.refVoltageText());
    Chk_ApplyAll->setChecked(model_.applyToAll());
    Cmb_Enable->setEnabled(model_.control(DaChannelModel::Enable).enabled);
    Cmb_Polarity->setEnabled(model_.control(DaChannelModel::Polarity).enabled);
    Cmb_RefSource->setEnabled(model_.control(DaChannelModel::RefSource).enabled);
    Edt_RefVoltage->setEnabled(model_.control(DaChannelModel::RefVoltage).enabled);
    Chk_ApplyAll->setEnabled(model_.control(DaChannelModel::ApplyToAll).enabled);
    updating_ = false;
}

void CDaChannelDlg::List_ChannelsChange(int row) {
    if (updating_)
        return;
    // The row is looked up in the model's list, so its channel is what the controls show next.
    model_.selectRow(row);
    refresh();
}

void CDaChannelDlg::Cmb_EnableChange(int position) {
    if (updating_)
        return;
    model_.setEnabled(position);
    refresh();
}

void CDaChannelDlg::Cmb_PolarityChange(int position) {
    if (updating_)
        return;
    model_.setPolarity(position);
    refresh();
}

void CDaChannelDlg::Cmb_RefSourceChange(int position) {
    if (updating_)
        return;
    model_.setRefSource(position);
    refresh();
}

void CDaChannelDlg::Edt_RefVoltageChange(const QString& text) {
    if (updating_)
        return;
    model_.setRefVoltage(text.toStdString());
    // refresh(false) updates the channel line for the new voltage but leaves the edit alone; a
    // text the model cannot read changes no entry.
    refresh(false);
}

// clicked comes only from the user, not from setChecked in refresh; turning it on copies the
// current settings to every listed channel at once.
void CDaChannelDlg::Chk_ApplyAllClick(bool checked) {
    if (updating_)
        return;
    model_.setApplyToAll(checked);
    refresh();
}

} // namespace doz::wizard
