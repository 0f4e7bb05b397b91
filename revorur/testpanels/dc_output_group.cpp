/*
 * Builds and runs one DC output group. The constructor fills the channel and range lists from the
 * rules and lays out the controls. Each Output press checks the value against the selected range,
 * opens a new task in the group's slot, selects the channel and range, writes the value and
 * reports the outcome in the read-out line. Ranges, messages, unit and engine operation all come
 * from the DcOutputGroupRules the group was made with, so one class serves both voltage and
 * current groups.
 */
#include "revorur/testpanels/dc_output_group.h"

#include "revorur/testpanels/list_refill.h"
#include "revorur/testpanels/number_box.h"
#include "revorur/testpanels/panel_look.h"
#include "revorur/testpanels/panel_texts.h"

#include "common/ui/dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace doz::testpanels {

namespace {

// A write result above this is the card's own failure code.
constexpr std::int32_t kHighestGoodResult = 199;

} // namespace

DcOutputGroup::DcOutputGroup(DcOutputGroupRules rules, int channelCount, TaskTarget target, QWidget* parent)
    : QGroupBox(tr(rules.title), parent), rules_(std::move(rules)), target_(target) {
    setObjectName(rules_.groupName);
    auto* grid = new QGridLayout(this);
    Cmb_Channel = new QComboBox(this);
    Cmb_Channel->setObjectName(rules_.channelName);
    QStringList channels;
    for (int channel = 0; channel < channelCount; ++channel)
        channels << QString::asprintf(rules_.channelFormat, channel);
    RefillList(Cmb_Channel, channels);
    Cmb_Range = new QComboBox(this);
    Cmb_Range->setObjectName(rules_.rangeName);
    QStringList ranges;
    for (const OutputRange& range : rules_.ranges)
        ranges << tr(range.text);
    RefillList(Cmb_Range, ranges);
    const QString value = QString::fromLatin1(rules_.defaultValue);
    // With no key rule the box takes any text; DecimalValue interprets it only when Output is
    // pressed.
    Edit_DcOut = rules_.keys ? NewNumberBox(this, rules_.valueName, value, *rules_.keys)
                             : NewPlainBox(this, rules_.valueName, value);
    Btn_Output = NewKey(this, rules_.buttonName, tr("Output"), KeyRole::Start);
    Label_Readout = NewReadout(this, rules_.readoutName, tr("Nothing written"));
    AddField(grid, 0, 0, tr(rules_.channelLabel), Cmb_Channel);
    AddField(grid, 1, 0, tr(rules_.rangeLabel), Cmb_Range);
    AddField(grid, 2, 0, tr("Output Value:"), Edit_DcOut, tr(rules_.unit));
    grid->addWidget(Btn_Output, 3, 1, 1, 2, Qt::AlignRight);
    grid->addWidget(Label_Readout, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    connect(Btn_Output, &QPushButton::clicked, this, [this] { Btn_OutputClick(); });
}

void DcOutputGroup::setOffered(bool offered) {
    // The group itself is in the list, so its title greys out along with its controls.
    for (QWidget* control :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(Cmb_Channel), static_cast<QWidget*>(Cmb_Range),
          static_cast<QWidget*>(Edit_DcOut), static_cast<QWidget*>(Btn_Output)})
        control->setEnabled(offered);
    // Only disabling overwrites the read-out; offering the group again leaves its text as it was.
    if (!offered)
        Label_Readout->setText(tr("Not on this card"));
}

void DcOutputGroup::endTask() {
    Task.reset();
}

const OutputRange& DcOutputGroup::selectedRange() const {
    // An empty selection (index -1) falls back to the first range, and an index past the list to
    // the last.
    const int index = std::clamp(Cmb_Range->currentIndex(), 0, static_cast<int>(rules_.ranges.size()) - 1);
    return rules_.ranges[static_cast<std::size_t>(index)];
}

QString DcOutputGroup::amount(double value) const {
    // Three decimals and the unit: 4.5 in a mA group reads "4.500 mA".
    return QStringLiteral("%1 %2").arg(value, 0, 'f', 3).arg(tr(rules_.unit));
}

void DcOutputGroup::tell(const OutputRange& range) const {
    const QString title = window()->windowTitle();
    const QString text = QString::fromLatin1(range.message);
    if (range.box == RangeBox::QuestionOk)
        ui::dialogs().questionOk(window(), title, text);
    else
        ui::dialogs().information(window(), title, text);
}

void DcOutputGroup::Btn_OutputClick() {
    const OutputRange& range = selectedRange();
    const double value = DecimalValue(Edit_DcOut);
    // Both bounds are accepted: with 4-20mA, 4 and 20 pass, while 3.9 shows the range's box and
    // nothing is written.
    if (value < range.low || value > range.high) {
        tell(range);
        return;
    }
    // Replaces the slot's previous task; a handle of 0 means no task was opened, and nothing is
    // written.
    const Radezuvi_Handle task = Task.create(rules_.operation, target_, 1);
    if (task == 0) {
        Label_Readout->setText(tr("The card did not open for output."));
        return;
    }
    const int channel = std::max(Cmb_Channel->currentIndex(), 0);
    Radezuvi_EnableSingleChannel(task, channel);
    // A range without a code leaves the channel's range property as the engine has it.
    if (range.code)
        Radezuvi_SetChannelPropertyEnum(task, channel, RADEZUVI_CHPROP_RANGE, *range.code);
    const double written = DecimalValue(Edit_DcOut);
    const std::int32_t result = Radezuvi_AO_WriteChannel(task, written);
    // Three outcomes: above 199, a failure box and read-out; below 0, only a read-out; 0 to 199,
    // the written value.
    if (result > kHighestGoodResult) {
        ui::dialogs().information(window(), window()->windowTitle(), QString::fromLatin1(kVoltageOutputFail));
        Label_Readout->setText(
            tr("%1: the card failed (code %2)").arg(Cmb_Channel->currentText()).arg(result));
        return;
    }
    // A refused write shows no box, but the read-out says it was not written.
    if (result < 0) {
        Label_Readout->setText(tr("%1: the card refused %2 (error %3)")
                                   .arg(Cmb_Channel->currentText(), amount(written))
                                   .arg(result));
        return;
    }
    // Success reads, for example, "V0 = 5.000 V".
    Label_Readout->setText(tr("%1 = %2").arg(Cmb_Channel->currentText(), amount(written)));
}

} // namespace doz::testpanels
