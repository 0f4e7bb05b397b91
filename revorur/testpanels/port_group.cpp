/*
 * Builds one framed port group and runs the port task behind it. The constructor lays out an
 * optional port list, a value box and a Read or Write button from the rules. setUp makes and
 * enables the task in Task, transfer reads or writes through that task, and endTask drops it. The
 * port index is the list's current selection, or 0 when there is no list. Every failure path sets
 * outcome_ before it returns, so the page can show why.
 */
#include "revorur/testpanels/port_group.h"

#include "revorur/testpanels/list_refill.h"
#include "revorur/testpanels/number_box.h"
#include "revorur/testpanels/panel_look.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace doz::testpanels {

PortGroup::PortGroup(const PortGroupRules& rules, TaskTarget target, QWidget* parent)
    : QGroupBox(tr(rules.title), parent), rules_(rules), target_(target) {
    setObjectName(rules.groupName);
    const bool reads = rules.direction == PortDirection::Read;
    auto* grid = new QGridLayout(this);
    int row = 0;
    if (rules.listName) {
        Cmb_Port = new QComboBox(this);
        Cmb_Port->setObjectName(rules.listName);
        // With listFormat the list is built from numbered items, otherwise it holds only the
        // single listItem.
        if (rules.listFormat)
            refillPorts();
        else
            RefillList(Cmb_Port, {tr(rules.listItem)});
        AddField(grid, row++, 0, tr(rules.listLabel), Cmb_Port);
    }
    // When the rules give keys, the box accepts only the keys that rule allows; otherwise it is a
    // plain box.
    Edit_Port = rules.keys ? NewNumberBox(this, rules.boxName, QStringLiteral("0"), *rules.keys)
                           : NewPlainBox(this, rules.boxName, QStringLiteral("0"));
    // A read group's box only shows values read from the port, so the user cannot type into it.
    Edit_Port->setReadOnly(reads);
    AddField(grid, row, 0, tr("Value:"), Edit_Port);
    Btn_Transfer = NewKey(this, rules.buttonName, reads ? tr("Read") : tr("Write"), KeyRole::Plain);
    grid->addWidget(Btn_Transfer, row, 2);
    grid->setColumnStretch(1, 1);
}

int PortGroup::port() const {
    // currentIndex is -1 when the list is empty or nothing is selected, and max holds that to port
    // 0.
    return Cmb_Port ? std::max(Cmb_Port->currentIndex(), 0) : 0;
}

bool PortGroup::setUp() {
    const bool reads = rules_.direction == PortDirection::Read;
    const Radezuvi_Handle task =
        Task.create(reads ? RADEZUVI_OP_DI_PORT : RADEZUVI_OP_DO_PORT, target_, rules_.openNow);
    if (task == 0) {
        outcome_ = tr("%1: the card did not open the port.").arg(title());
        return false;
    }
    // The bank is set only when the rules name one. A negative result is the engine's error code,
    // and the reset leaves no half-set-up task behind.
    if (rules_.bank) {
        if (const std::int32_t set = Radezuvi_SetPropertyEnum(task, RADEZUVI_PROP_INPUT_SOURCE, *rules_.bank);
            set < 0) {
            Task.reset();
            outcome_ = tr("%1: the card refused the port bank (error %2).").arg(title()).arg(set);
            return false;
        }
    }
    // Only groups whose rules ask for it set the enabled channel property, and they do so before
    // the single-channel enable.
    if (rules_.enableByProperty)
        Radezuvi_SetChannelPropertyBool(task, port(), RADEZUVI_CHPROP_ENABLED, 1);
    // A negative result means the engine refused the port. The task is reset so that transfer
    // finds no task afterwards.
    if (const std::int32_t enabled = Radezuvi_EnableSingleChannel(task, port()); enabled < 0) {
        Task.reset();
        outcome_ = tr("%1: the card refused the port (error %2).").arg(title()).arg(enabled);
        return false;
    }
    outcome_ = tr("%1 ready").arg(title());
    return true;
}

bool PortGroup::transfer() {
    // With no task (never set up, or dropped), nothing is done and outcome_ keeps its last text.
    if (!Task)
        return false;
    if (rules_.direction == PortDirection::Read) {
        std::uint32_t value = 0;
        if (const std::int32_t read = Radezuvi_DI_ReadPort(Task.get(), &value); read < 0) {
            outcome_ = tr("%1: the read failed (error %2).").arg(title()).arg(read);
            return false;
        }
        Edit_Port->setText(QString::number(value));
        // The outcome shows decimal and hex, so a value of 255 reads "= 255 (0xff)".
        outcome_ = tr("%1 = %2 (0x%3)").arg(title()).arg(value).arg(value, 0, 16);
        return true;
    }
    // The written value goes through PortValue, so a box holding "-5" writes 0.
    const std::uint32_t value = PortValue(Edit_Port);
    if (const std::int32_t written = Radezuvi_DO_WritePort(Task.get(), value); written < 0) {
        outcome_ = tr("%1: the write of %2 failed (error %3).").arg(title()).arg(value).arg(written);
        return false;
    }
    outcome_ = tr("%1 := %2 (0x%3)").arg(title()).arg(value).arg(value, 0, 16);
    return true;
}

void PortGroup::endTask() {
    Task.reset();
}

void PortGroup::refillPorts() {
    // Groups without listFormat keep their single item across shows.
    if (!Cmb_Port || !rules_.listFormat)
        return;
    QStringList items;
    // A listPorts of 0 or less yields an empty list. With a format "P%1" and 3 ports, the items
    // are "P0", "P1" and "P2".
    for (int port = 0; port < rules_.listPorts; ++port)
        items << tr(rules_.listFormat).arg(port);
    RefillList(Cmb_Port, items);
}

std::uint32_t PortGroup::PortValue(const QLineEdit* box) {
    // The clamp is done in long long, so a box holding 5000000000 gives 4294967295 and a negative
    // value gives 0.
    const long value = WholeValue(box);
    return static_cast<std::uint32_t>(
        std::clamp<long long>(value, 0, std::numeric_limits<std::uint32_t>::max()));
}

} // namespace doz::testpanels
