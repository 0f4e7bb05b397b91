/*
 * Builds the E400 card configuration page over an R4aCardCfgModel. One card group holds two
 * columns: channel and scan-timing rows on the left, and clock, conversion source, data format,
 * destination and buffer options on the right. Channel and advanced-setting dialogs open from
 * buttons. Each control is bound to a model field together with its label, so the model decides
 * what is visible and enabled. Text and channel-mode handlers return while updatingControls() is
 * set, and their EditOutcome goes through apply, which always redraws the whole page. List,
 * destination and check-box handlers call the model directly, and some of them redraw afterwards.
 */
#include "viruveza/wizard/wiz_r4a_card_cfg.h"

#include "common/ui/dialogs.h"
#include "common/ui/named.h"
#include "viruveza/cardpages/adv_card_set_sheep.h"
#include "viruveza/wizard/ad_channel_dlg.h"
#include "viruveza/wizard/da_channel_dlg.h"
#include "viruveza/wizard/page_widgets.h"
#include "viruveza/wizard/r4a_card_cfg_model.h"
#include "viruveza/wizard/wizard_routes.h"

#include <QCheckBox>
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

namespace {

using Model = R4aCardCfgModel;

using ui::named;

// A grid of labelled controls, one row each.
class Rows {
public:
    // Rows starts at grid row 0, and each add takes the next row.
    explicit Rows(QGridLayout* grid) : grid_(grid) {}
    // The label sits right-aligned in column 0 and its control in column 1 of the same row.
    void add(QLabel* label, QWidget* control) {
        grid_->addWidget(label, row_, 0, Qt::AlignRight);
        grid_->addWidget(control, row_++, 1);
    }
    // A lone widget or layout spans both columns of its row.
    void add(QWidget* control) { grid_->addWidget(control, row_++, 0, 1, 2); }
    void add(QLayout* layout) { grid_->addLayout(layout, row_++, 0, 1, 2); }

private:
    QGridLayout* grid_;
    int row_ = 0;
};

} // namespace

CWizR4aCardCfg::CWizR4aCardCfg(CMainWizard& sheet)
    : CWizParameterPage(kR4aCardCfgPage, sheet, std::make_unique<R4aCardCfgModel>()) {
    setSubTitle(
        "Choose the channels, the scan timing in counts of the 40 MHz time base, and where the data go.");
    Grp_Card = named(new QGroupBox, "Grp_Card");
    Cmb_SubType = namedList("Cmb_SubType");
    Edt_CardIndex = numberEdit("Edt_CardIndex", false, false);
    Rad_SingleChannel = named(new QRadioButton("Single channel"), "Rad_SingleChannel");
    Rad_MultiChannels = named(new QRadioButton("Multi-channels"), "Rad_MultiChannels");
    Edt_Channel = numberEdit("Edt_Channel", false, false);
    Btn_ChannelsSetting = named(new QPushButton("Channels Setting..."), "Btn_ChannelsSetting");
    Edt_ScanCount = numberEdit("Edt_ScanCount", false, false);
    Edt_SampleInterval = numberEdit("Edt_SampleInterval", false, false);
    Edt_ScanInterval = numberEdit("Edt_ScanInterval", false, false);
    Edt_Iteration = numberEdit("Edt_Iteration", false, false);
    Cmb_Clock = namedList("Cmb_Clock");
    Cmb_ConversionSource = namedList("Cmb_ConversionSource");
    Cmb_DataFormat = namedList("Cmb_DataFormat");
    Rad_ToBuffer = named(new QRadioButton("Data to user buffer"), "Rad_ToBuffer");
    Rad_ToFile = named(new QRadioButton("Data to a file"), "Rad_ToFile");
    Edt_DataFile = named(new QLineEdit, "Edt_DataFile");
    Chk_DoubleBuffer = named(new QCheckBox("Double Buffer mode"), "Chk_DoubleBuffer");
    Chk_Sync = named(new QCheckBox("Sync Mode"), "Chk_Sync");
    Chk_AutoReset = named(new QCheckBox("AutoResetBuffer"), "Chk_AutoReset");
    Btn_Advanced = named(new QPushButton("Advanced Device Setting..."), "Btn_Advanced");

    QLabel* subTypeLabel = buddyLabel("Card sub-type :", Cmb_SubType);
    QLabel* cardIndexLabel = buddyLabel("Card index :", Edt_CardIndex);
    QLabel* channelLabel = buddyLabel("Input channel :", Edt_Channel);
    QLabel* scanCountLabel = buddyLabel("Scan count :", Edt_ScanCount);
    QLabel* sampleLabel = buddyLabel("Sampling interval :", Edt_SampleInterval);
    QLabel* scanLabel = buddyLabel("Scan interval :", Edt_ScanInterval);
    QLabel* iterationLabel = buddyLabel("Iteration :", Edt_Iteration);
    QLabel* clockLabel = buddyLabel("Clock source :", Cmb_Clock);
    QLabel* sourceLabel = buddyLabel("Conversion Source :", Cmb_ConversionSource);
    QLabel* formatLabel = buddyLabel("Data Format :", Cmb_DataFormat);
    QLabel* fileLabel = buddyLabel("Data file:", Edt_DataFile);

    auto* leftGrid = new QGridLayout;
    Rows left(leftGrid);
    left.add(subTypeLabel, Cmb_SubType);
    left.add(cardIndexLabel, Edt_CardIndex);
    auto* modes = new QHBoxLayout;
    modes->addWidget(Rad_SingleChannel);
    modes->addWidget(Rad_MultiChannels);
    modes->addStretch();
    left.add(modes);
    left.add(channelLabel, Edt_Channel);
    left.add(Btn_ChannelsSetting);
    left.add(scanCountLabel, Edt_ScanCount);
    left.add(sampleLabel, Edt_SampleInterval);
    left.add(scanLabel, Edt_ScanInterval);
    left.add(iterationLabel, Edt_Iteration);
    // The left side fills rows 0 to 8: sub-type, card index, mode radios, channel, settings
    // button, then the four timing edits. Row 9 is therefore the first empty row, and stretching
    // it keeps the filled rows packed at the top.
    leftGrid->setRowStretch(9, 1);

    auto* rightGrid = new QGridLayout;
    Rows right(rightGrid);
    right.add(clockLabel, Cmb_Clock);
    right.add(sourceLabel, Cmb_ConversionSource);
    right.add(formatLabel, Cmb_DataFormat);
    auto* destination = new QGroupBox("Destination");
    auto* destinationLayout = new QVBoxLayout(destination);
    destinationLayout->addWidget(Rad_ToBuffer);
    destinationLayout->addWidget(Rad_ToFile);
    auto* file = new QHBoxLayout;
    file->addWidget(fileLabel);
    file->addWidget(Edt_DataFile);
    destinationLayout->addLayout(file);
    right.add(destination);
    right.add(Chk_DoubleBuffer);
    right.add(Chk_Sync);
    right.add(Chk_AutoReset);
    right.add(Btn_Advanced);
    // The right side fills rows 0 to 7: three lists, the destination box, three check boxes and
    // the Advanced button. Row 8 takes the spare height.
    rightGrid->setRowStretch(8, 1);

    // Both grids get equal stretch, with 16 pixels of spacing between them.
    auto* columns = new QHBoxLayout(Grp_Card);
    columns->addLayout(leftGrid, 1);
    columns->addSpacing(16);
    columns->addLayout(rightGrid, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grp_Card);

    // Radio buttons, check boxes and push buttons carry their own text, so they are bound without
    // companions.
    bindField(Model::SubType, Cmb_SubType, {subTypeLabel});
    bindField(Model::CardIndex, Edt_CardIndex, {cardIndexLabel});
    bindField(Model::SingleChannel, Rad_SingleChannel);
    bindField(Model::MultiChannels, Rad_MultiChannels);
    bindField(Model::Channel, Edt_Channel, {channelLabel});
    bindField(Model::ChannelsSetting, Btn_ChannelsSetting);
    bindField(Model::ScanCount, Edt_ScanCount, {scanCountLabel});
    bindField(Model::SampleInterval, Edt_SampleInterval, {sampleLabel});
    bindField(Model::ScanInterval, Edt_ScanInterval, {scanLabel});
    bindField(Model::Iteration, Edt_Iteration, {iterationLabel});
    bindField(Model::Clock, Cmb_Clock, {clockLabel});
    bindField(Model::ConversionSource, Cmb_ConversionSource, {sourceLabel});
    bindField(Model::DataFormat, Cmb_DataFormat, {formatLabel});
    bindField(Model::ToBuffer, Rad_ToBuffer);
    bindField(Model::ToFile, Rad_ToFile);
    bindField(Model::DataFile, Edt_DataFile, {fileLabel});
    bindField(Model::DoubleBuffer, Chk_DoubleBuffer);
    bindField(Model::Sync, Chk_Sync);
    bindField(Model::AutoReset, Chk_AutoReset);
    bindField(Model::Advanced, Btn_Advanced);

    connect(Edt_CardIndex, &QLineEdit::textChanged, this, &CWizR4aCardCfg::Edt_CardIndexChange);
    connect(Rad_SingleChannel, &QRadioButton::clicked, this, &CWizR4aCardCfg::Rad_ChannelModeClick);
    connect(Rad_MultiChannels, &QRadioButton::clicked, this, &CWizR4aCardCfg::Rad_ChannelModeClick);
    connect(Edt_Channel, &QLineEdit::textChanged, this, &CWizR4aCardCfg::Edt_ChannelChange);
    connect(Edt_ScanCount, &QLineEdit::textChanged, this, &CWizR4aCardCfg::Edt_ScanCountChange);
    connect(Edt_SampleInterval, &QLineEdit::textChanged, this, &CWizR4aCardCfg::Edt_SampleIntervalChange);
    connect(Edt_ScanInterval, &QLineEdit::textChanged, this, &CWizR4aCardCfg::Edt_ScanIntervalChange);
    connect(Edt_Iteration, &QLineEdit::textChanged, this, &CWizR4aCardCfg::Edt_IterationChange);
    // QComboBox::activated is emitted only for a user's choice, not when showModel sets the
    // current item. The list handlers therefore have no updating check.
    connect(Cmb_Clock, &QComboBox::activated, this, &CWizR4aCardCfg::Cmb_ClockChange);
    connect(Cmb_ConversionSource, &QComboBox::activated, this, &CWizR4aCardCfg::Cmb_ConversionSourceChange);
    connect(Cmb_DataFormat, &QComboBox::activated, this, &CWizR4aCardCfg::Cmb_DataFormatChange);
    connect(Rad_ToBuffer, &QRadioButton::clicked, this, &CWizR4aCardCfg::Rad_DestinationClick);
    connect(Rad_ToFile, &QRadioButton::clicked, this, &CWizR4aCardCfg::Rad_DestinationClick);
    connect(Edt_DataFile, &QLineEdit::textChanged, this, &CWizR4aCardCfg::Edt_DataFileChange);
    // QAbstractButton::clicked is not emitted by setChecked, so showModel's writes do not reach
    // the check-box and destination handlers.
    connect(Chk_DoubleBuffer, &QCheckBox::clicked, this, &CWizR4aCardCfg::Chk_DoubleBufferClick);
    connect(Chk_Sync, &QCheckBox::clicked, this, &CWizR4aCardCfg::Chk_SyncClick);
    connect(Chk_AutoReset, &QCheckBox::clicked, this, &CWizR4aCardCfg::Chk_AutoResetClick);
    connect(Btn_ChannelsSetting, &QPushButton::clicked, this, &CWizR4aCardCfg::Btn_ChannelsSettingClick);
    connect(Btn_Advanced, &QPushButton::clicked, this, &CWizR4aCardCfg::Btn_AdvancedClick);
}

R4aCardCfgModel& CWizR4aCardCfg::cfg() {
    return static_cast<R4aCardCfgModel&>(model());
}

void CWizR4aCardCfg::showModel() {
    R4aCardCfgModel& page = cfg();
    // The card name serves both as the group title and as the only sub-type entry. It is passed as
    // a one-element span with selection 0.
    Grp_Card->setTitle(qText(page.cardName()));
    const std::string_view subType = page.cardName();
    showList(Cmb_SubType, std::span(&subType, 1), 0);
    showText(Edt_CardIndex, page.text(Model::CardIndex));
    Rad_SingleChannel->setChecked(!page.multiChannel());
    Rad_MultiChannels->setChecked(page.multiChannel());
    showText(Edt_Channel, page.text(Model::Channel));
    showText(Edt_ScanCount, page.text(Model::ScanCount));
    showText(Edt_SampleInterval, page.text(Model::SampleInterval));
    showText(Edt_ScanInterval, page.text(Model::ScanInterval));
    showText(Edt_Iteration, page.text(Model::Iteration));
    showList(Cmb_Clock, R4aCardCfgModel::clockNames(), page.clockSelection());
    // The conversion source names are held in a local vector for showList. The clock and data
    // format names come from static members of the model.
    const std::vector<std::string_view> sources = page.conversionSourceNames();
    showList(Cmb_ConversionSource, sources, page.conversionSourceSelection());
    showList(Cmb_DataFormat, R4aCardCfgModel::dataFormatNames(), page.dataFormatSelection());
    // Destination 0 is the user buffer and 1 is the file; each radio is set by comparing against
    // that number.
    Rad_ToBuffer->setChecked(page.destination() == 0);
    Rad_ToFile->setChecked(page.destination() == 1);
    showText(Edt_DataFile, page.text(Model::DataFile));
    Chk_DoubleBuffer->setChecked(page.doubleBuffer());
    // The Sync caption comes from the model and is set again on every redraw.
    Chk_Sync->setText(qText(page.syncCaption()));
    Chk_Sync->setChecked(page.sync());
    Chk_AutoReset->setChecked(page.autoReset());
}

// On its own, applyOutcome redraws values only when one was corrected or restored. The extra
// refreshControls means every change routed through here ends with all values and states shown
// again from the model.
void CWizR4aCardCfg::apply(const EditOutcome& outcome) {
    applyOutcome(outcome);
    refreshControls();
}

void CWizR4aCardCfg::Edt_CardIndexChange(const QString& text) {
    if (!updatingControls())
        apply(cfg().setCardIndex(text.toStdString()));
}

void CWizR4aCardCfg::Rad_ChannelModeClick() {
    if (!updatingControls())
        apply(cfg().setMultiChannel(Rad_MultiChannels->isChecked()));
}

void CWizR4aCardCfg::Edt_ChannelChange(const QString& text) {
    if (!updatingControls())
        apply(cfg().setChannel(text.toStdString()));
}

void CWizR4aCardCfg::Edt_ScanCountChange(const QString& text) {
    if (!updatingControls())
        apply(cfg().setScanCount(text.toStdString()));
}

void CWizR4aCardCfg::Edt_SampleIntervalChange(const QString& text) {
    if (!updatingControls())
        apply(cfg().setSampleInterval(text.toStdString()));
}

void CWizR4aCardCfg::Edt_ScanIntervalChange(const QString& text) {
    if (!updatingControls())
        apply(cfg().setScanInterval(text.toStdString()));
}

void CWizR4aCardCfg::Edt_IterationChange(const QString& text) {
    if (!updatingControls())
        apply(cfg().setIteration(text.toStdString()));
}

// Only the selection is stored. Unlike a conversion source choice, a clock or data format choice
// does not redraw the page.
void CWizR4aCardCfg::Cmb_ClockChange(int position) {
    cfg().selectClock(position);
}

void CWizR4aCardCfg::Cmb_ConversionSourceChange(int position) {
    cfg().selectConversionSource(position);
    // The redraw rebuilds every list, including this one from conversionSourceNames(), together
    // with the bound states.
    refreshControls();
}

void CWizR4aCardCfg::Cmb_DataFormatChange(int position) {
    cfg().selectDataFormat(position);
}

void CWizR4aCardCfg::Rad_DestinationClick() {
    // A checked Rad_ToFile gives 1, otherwise 0, which is the same numbering that showModel reads
    // back.
    cfg().setDestination(Rad_ToFile->isChecked() ? 1 : 0);
    refreshControls();
}

void CWizR4aCardCfg::Edt_DataFileChange(const QString& text) {
    // The file name is stored without an outcome or a redraw, so the text being typed is not
    // rewritten.
    if (!updatingControls())
        cfg().setDataFile(text.toStdString());
}

void CWizR4aCardCfg::Chk_DoubleBufferClick(bool checked) {
    apply(cfg().setDoubleBuffer(checked));
}

void CWizR4aCardCfg::Chk_SyncClick(bool checked) {
    cfg().setSync(checked);
    // The redraw shows the model's Sync caption and the bound states after the change.
    refreshControls();
}

void CWizR4aCardCfg::Chk_AutoResetClick(bool checked) {
    cfg().setAutoReset(checked);
}

void CWizR4aCardCfg::Btn_ChannelsSettingClick() {
    // aoOperation() selects the DA channel dialog; otherwise the AD channel dialog is used.
    if (cfg().aoOperation()) {
        CDaChannelDlg dialog(cfg().daChannelSettings(), this);
        if (ui::dialogs().runModal(&dialog) == QDialog::Accepted)
            cfg().takeDaChannelSettings(dialog.model());
        return;
    }
    CAdChannelDlg dialog(cfg().adChannelSettings(), this);
    if (ui::dialogs().runModal(&dialog) == QDialog::Accepted)
        apply(cfg().takeAdChannelSettings(dialog.model()));
}

void CWizR4aCardCfg::Btn_AdvancedClick() {
    // The advanced sheet is built from the model's sheet words and advanced settings. Only an
    // accepted sheet's e400Values are taken back into the model, followed by a redraw.
    cardpages::CAdvCardSetSheep advancedSheet(cfg().sheetWords(), cfg().advanced(), this);
    if (ui::dialogs().runModal(&advancedSheet) != QDialog::Accepted)
        return;
    cfg().takeAdvanced(advancedSheet.e400Values());
    refreshControls();
}

} // namespace doz::wizard
