/*
 * Builds the E400 analog output page over an R4aAoModel: the card rows, the single/multi channel
 * choice, a channel-settings dialog and a grid of output values in volts. Every text and radio
 * handler returns while updatingControls() is set, so text that showModel writes during a refresh
 * is not fed back into the model. The edit handlers pass the model's EditOutcome to applyOutcome,
 * which turns it into beeps, redraws, messages and focus. The radios take no outcome and redraw
 * the whole page instead.
 */
#include "viruveza/wizard/wiz_r4a_ao.h"

#include "common/ui/dialogs.h"
#include "viruveza/wizard/da_channel_dlg.h"
#include "viruveza/wizard/page_widgets.h"
#include "viruveza/wizard/r4a_ao_model.h"
#include "viruveza/wizard/wizard_routes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace doz::wizard {

CWizR4aAO::CWizR4aAO(CMainWizard& sheet)
    : CWizParameterPage(kR4aAoPage, sheet, std::make_unique<R4aAoModel>()) {
    setSubTitle("Choose one output channel, or several in the channel settings, and the value of each.");
    Cmb_SubType = namedList("Cmb_SubType");
    Edt_CardIndex = numberEdit("Edt_CardIndex", false, false);
    Rad_SingleChannel = new QRadioButton("Single channel");
    Rad_SingleChannel->setObjectName("Rad_SingleChannel");
    Rad_MultiChannels = new QRadioButton("Multi-channels");
    Rad_MultiChannels->setObjectName("Rad_MultiChannels");
    Edt_Channel = numberEdit("Edt_Channel", false, false);
    Btn_ChannelsSetting = new QPushButton("Channels Setting...");
    Btn_ChannelsSetting->setObjectName("Btn_ChannelsSetting");

    auto* card = new QGridLayout;
    card->addWidget(buddyLabel("Card sub-type :", Cmb_SubType), 0, 0, Qt::AlignRight);
    card->addWidget(Cmb_SubType, 0, 1);
    card->addWidget(buddyLabel("Card index :", Edt_CardIndex), 1, 0, Qt::AlignRight);
    card->addWidget(Edt_CardIndex, 1, 1);
    auto* modes = new QHBoxLayout;
    modes->addWidget(Rad_SingleChannel);
    modes->addWidget(Rad_MultiChannels);
    modes->addStretch();
    // The radio row spans both columns of grid row 2.
    card->addLayout(modes, 2, 0, 1, 2);
    auto* channelLabel = buddyLabel("Input channel :", Edt_Channel);
    card->addWidget(channelLabel, 3, 0, Qt::AlignRight);
    card->addWidget(Edt_Channel, 3, 1);
    card->addWidget(Btn_ChannelsSetting, 4, 1, Qt::AlignLeft);
    auto* cardBox = new QGroupBox("Card and channels");
    cardBox->setLayout(card);

    auto* values = new QGridLayout;
    // Each DA edit takes three grid cells: label, edit and unit. edit % 4 picks the row and (edit
    // / 4) * 3 the first column, so DA0 to DA3 fill columns 0 to 2 and the following edits start
    // at column 3. For example, edit 5 lands in row 1, columns 3, 4 and 5.
    for (int edit = 0; edit < R4aAoModel::kOutputEdits; ++edit) {
        const QString name = QString("DA%1").arg(edit);
        Edt_Output[static_cast<std::size_t>(edit)] = numberEdit(qPrintable("Edt_" + name), true, true);
        QLineEdit* output = Edt_Output[static_cast<std::size_t>(edit)];
        auto* label = buddyLabel(name, output);
        values->addWidget(label, edit % 4, (edit / 4) * 3, Qt::AlignRight);
        values->addWidget(output, edit % 4, (edit / 4) * 3 + 1);
        values->addWidget(new QLabel("V"), edit % 4, (edit / 4) * 3 + 2);
        // Output field ids are counted from Output0, so edit n binds field Output0 + n. Its DA
        // label follows the edit's state.
        bindField(R4aAoModel::Output0 + edit, output, {label});
        // The lambda captures the edit's index, so one handler serves every output edit.
        connect(output, &QLineEdit::textChanged, this,
                [this, edit](const QString& text) { Edt_OutputChange(edit, text); });
    }
    auto* valueBox = new QGroupBox("Output values");
    valueBox->setLayout(values);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cardBox);
    layout->addWidget(valueBox);
    layout->addStretch();

    // Cmb_SubType is bound for its state only; no handler is connected to it.
    bindField(R4aAoModel::SubType, Cmb_SubType);
    bindField(R4aAoModel::CardIndex, Edt_CardIndex);
    bindField(R4aAoModel::Channel, Edt_Channel, {channelLabel});
    connect(Edt_CardIndex, &QLineEdit::textChanged, this, &CWizR4aAO::Edt_CardIndexChange);
    connect(Rad_SingleChannel, &QRadioButton::clicked, this, &CWizR4aAO::Rad_ChannelModeClick);
    connect(Rad_MultiChannels, &QRadioButton::clicked, this, &CWizR4aAO::Rad_ChannelModeClick);
    connect(Edt_Channel, &QLineEdit::textChanged, this, &CWizR4aAO::Edt_ChannelChange);
    connect(Btn_ChannelsSetting, &QPushButton::clicked, this, &CWizR4aAO::Btn_ChannelsSettingClick);
}

R4aAoModel& CWizR4aAO::aoModel() {
    return static_cast<R4aAoModel&>(model());
}

void CWizR4aAO::showModel() {
    R4aAoModel& page = aoModel();
    // The sub-type list holds only the model's sub-type name and is refilled on every redraw.
    Cmb_SubType->clear();
    Cmb_SubType->addItem(qText(page.subTypeName()));
    showText(Edt_CardIndex, page.text(R4aAoModel::CardIndex));
    // Both radios are set from the one model flag, so exactly one of them is checked.
    Rad_SingleChannel->setChecked(!page.multiChannel());
    Rad_MultiChannels->setChecked(page.multiChannel());
    showText(Edt_Channel, page.text(R4aAoModel::Channel));
    for (int edit = 0; edit < R4aAoModel::kOutputEdits; ++edit)
        showText(Edt_Output[static_cast<std::size_t>(edit)], page.text(R4aAoModel::Output0 + edit));
}

void CWizR4aAO::Edt_CardIndexChange(const QString& text) {
    if (!updatingControls())
        applyOutcome(aoModel().setCardIndex(text.toStdString()));
}

void CWizR4aAO::Rad_ChannelModeClick() {
    if (updatingControls())
        return;
    // setMultiChannel returns no outcome to apply. refreshControls shows the values and states
    // that follow from the new mode.
    aoModel().setMultiChannel(Rad_MultiChannels->isChecked());
    refreshControls();
}

void CWizR4aAO::Edt_ChannelChange(const QString& text) {
    if (!updatingControls())
        applyOutcome(aoModel().setChannel(text.toStdString()));
}

void CWizR4aAO::Edt_OutputChange(int edit, const QString& text) {
    if (!updatingControls())
        applyOutcome(aoModel().setOutputValue(edit, text.toStdString()));
}

void CWizR4aAO::Btn_ChannelsSettingClick() {
    // Only when the dialog is accepted is its model passed to takeChannelSettings. The resulting
    // outcome is handled like an edit's.
    CDaChannelDlg dialog(aoModel().channelSettings(), this);
    if (ui::dialogs().runModal(&dialog) == QDialog::Accepted)
        applyOutcome(aoModel().takeChannelSettings(dialog.model()));
}

} // namespace doz::wizard
