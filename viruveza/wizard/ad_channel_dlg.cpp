/*
 * Builds the "Channel setting" dialog around its own AdChannelModel and keeps the widgets a view
 * of that model. Each user change reaches one handler, which passes the new value to the model and
 * then calls refresh(). refresh() rewrites every channel line, the selected row, the three list
 * positions and the enabled states from the model. It sets updating_ while it writes, so the
 * change signals its own writes emit do not go back into the model. Apply and Cancel only accept
 * or reject; the caller reads model() afterwards.
 */
#include "viruveza/wizard/ad_channel_dlg.h"

#include "viruveza/wizard/page_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace doz::wizard {

namespace {

// A line of the many-channel cards with the widest range of the list ("-1.25V~1.25V").
constexpr int kWidestLine = 62;
// Minimum size in pixels; the constructor grows it when a channel line or the layout needs more.
constexpr int kWidth = 355;
constexpr int kHeight = 415;

} // namespace

CAdChannelDlg::CAdChannelDlg(AdChannelModel model, QWidget* parent)
    : QDialog(parent), model_(std::move(model)) {
    setObjectName("CAdChannelDlg");
    setWindowTitle("Channel setting");
    // The channel lines are columns of fixed width.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Lbl_Heading = new QLabel(QString::fromStdString(model_.heading()));
    Lbl_Heading->setObjectName("Lbl_Heading");
    Lbl_Heading->setFont(fixed);
    // One empty item per listed channel is added below; row i stands for listed channel i, and
    // refresh() writes the texts.
    List_Channels = new QListWidget;
    List_Channels->setObjectName("List_Channels");
    List_Channels->setFont(fixed);
    List_Channels->setAccessibleName("AD channels");
    // The listed channels stay the same for the dialog's run; only their texts change.
    for (std::size_t line = 0; line < model_.listedChannels().size(); ++line)
        List_Channels->addItem(QString());
    Cmb_Enable = namedList("Cmb_Enable");
    Cmb_Range = namedList("Cmb_Range");
    Cmb_RefGround = namedList("Cmb_RefGround");
    // The entry positions are the ones the model's position getters return and its setters take.
    fillList(Cmb_Enable, AdChannelModel::enableEntries(), -1);
    fillList(Cmb_Range, AdChannelModel::rangeEntries(), -1);
    fillList(Cmb_RefGround, AdChannelModel::refGroundEntries(), -1);
    Chk_ApplyAll = new QCheckBox("Apply to All Channels");
    Chk_ApplyAll->setObjectName("Chk_ApplyAll");
    Btn_Apply = new QPushButton("Apply");
    Btn_Apply->setObjectName("Btn_Apply");
    // Apply is the default button, so Enter accepts the dialog.
    Btn_Apply->setDefault(true);
    Btn_Cancel = new QPushButton("Cancel");
    Btn_Cancel->setObjectName("Btn_Cancel");

    auto* form = new QFormLayout;
    form->addRow(buddyLabel("En/Disable", Cmb_Enable), Cmb_Enable);
    form->addRow(buddyLabel("A/D Range :", Cmb_Range), Cmb_Range);
    // The label is kept as a member so refresh() can grey it out together with its list.
    Lbl_RefGround = buddyLabel("Reference Ground :", Cmb_RefGround);
    Lbl_RefGround->setObjectName("Lbl_RefGround");
    form->addRow(Lbl_RefGround, Cmb_RefGround);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Btn_Apply);
    buttons->addWidget(Btn_Cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lbl_Heading);
    layout->addWidget(List_Channels, 1);
    layout->addWidget(Chk_ApplyAll);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Wide enough for a whole channel line beside the list's scroll bar.
    const QMargins margins = layout->contentsMargins();
    // The widest line is measured as 62 zeros in the fixed font, plus the scroll bar, the list
    // frame on both sides, the layout margins and 16 px of slack; with 8-px digits the text alone
    // needs 496 px, so lineWidth beats 355.
    const int lineWidth = QFontMetrics(fixed).horizontalAdvance(QString(kWidestLine, '0')) +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * List_Channels->frameWidth() +
                          margins.left() + margins.right() + 16;
    // Height is 415 px unless the layout's size hint asks for more.
    resize(std::max(kWidth, lineWidth), std::max(kHeight, sizeHint().height()));

    // The handlers are connected only after every widget exists, and refresh() below then fills
    // the first texts and states.
    connect(List_Channels, &QListWidget::currentRowChanged, this, &CAdChannelDlg::List_ChannelsChange);
    connect(Cmb_Enable, &QComboBox::currentIndexChanged, this, &CAdChannelDlg::Cmb_EnableChange);
    connect(Cmb_Range, &QComboBox::currentIndexChanged, this, &CAdChannelDlg::Cmb_RangeChange);
    connect(Cmb_RefGround, &QComboBox::currentIndexChanged, this, &CAdChannelDlg::Cmb_RefGroundChange);
    connect(Chk_ApplyAll, &QCheckBox::clicked, this, &CAdChannelDlg::Chk_ApplyAllClick);
    connect(Btn_Apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    refresh();
}

void CAdChannelDlg::refresh() {
    // setCurrentRow and setCurrentIndex emit the change signals connected above; updating_ makes
    // the handlers ignore them.
    updating_ = true;
    const std::vector<int>& listed = model_.listedChannels();
    for (std::size_t line = 0; line < listed.size(); ++line)
        List_Channels->item(static_cast<int>(line))
            ->setText(QString::fromStdString(model_.lineText(listed[line])));
    List_Channels->setCurrentRow(model_.currentRow());
    Cmb_Enable->setCurrentIndex(model_.enablePosition());
    Cmb_Range->setCurrentIndex(model_.rangePosition());
    Cmb_RefGround->setCurrentIndex(model_.refGroundPosition());
    Chk_ApplyAll->setChecked(model_.applyToAll());
    Cmb_Enable->setEnabled(model_.control(AdChannelModel::Enable).enabled);
    Cmb_Range->setEnabled(model_.control(AdChannelModel::Range).enabled);
    Cmb_RefGround->setEnabled(model_.control(AdChannelModel::RefGround).enabled);
    // The label follows its list's enabled state.
    Lbl_RefGround->setEnabled(Cmb_RefGround->isEnabled());
    Chk_ApplyAll->setEnabled(model_.control(AdChannelModel::ApplyToAll).enabled);
    updating_ = false;
}

// Like every handler here, it ignores signals raised by refresh(), otherwise updates the model and
// redraws everything, so with Apply to All on a single range change rewrites every shown line.
void CAdChannelDlg::List_ChannelsChange(int row) {
    if (updating_)
        return;
    model_.selectRow(row);
    refresh();
}

void CAdChannelDlg::Cmb_EnableChange(int position) {
    if (updating_)
        return;
    model_.setEnabled(position);
    refresh();
}

void CAdChannelDlg::Cmb_RangeChange(int position) {
    if (updating_)
        return;
    model_.setRange(position);
    refresh();
}

void CAdChannelDlg::Cmb_RefGroundChange(int position) {
    if (updating_)
        return;
    model_.setRefGround(position);
    refresh();
}

void CAdChannelDlg::Chk_ApplyAllClick(bool checked) {
    if (updating_)
        return;
    model_.setApplyToAll(checked);
    refresh();
}

} // namespace doz::wizard
