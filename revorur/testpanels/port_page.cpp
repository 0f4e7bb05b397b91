/*
 * Builds a page of PortGroups from its rules, placed in a grid, and routes every group's button to
 * GroupButtonClick. setup_ decides whether a task is made on each press or for all groups when the
 * page shows. Hiding the page and endTasks both end every group's task and set the readout back to
 * idle.
 */
#include "revorur/testpanels/port_page.h"

#include "revorur/testpanels/panel_look.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace doz::testpanels {

PortPage::PortPage(const PortPageRules& rules, TaskTarget target, QWidget* parent)
    : TestPanelPage(parent), setup_(rules.setup) {
    setObjectName(rules.pageName);
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    for (const PortGroupRules& groupRules : rules.groups) {
        auto* group = new PortGroup(groupRules, target, this);
        const int index = static_cast<int>(groups_.size());
        // Groups fill the grid row by row, so with 2 columns, group index 3 goes to row 1, column
        // 1.
        grid->addWidget(group, index / rules.columns, index % rules.columns);
        groups_.push_back(group);
        // Each lambda captures its own group, so one handler serves every button.
        connect(group->Btn_Transfer, &QPushButton::clicked, this, [this, group] { GroupButtonClick(group); });
    }
    Label_PortReadout = NewReadout(this, "Label_PortReadout", tr("Ports idle"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->addLayout(grid);
    page->addStretch();
    page->addWidget(Label_PortReadout);
}

PortPage::~PortPage() = default;

PortGroup* PortPage::group(const char* name) const {
    for (PortGroup* group : groups_)
        if (group->objectName() == QLatin1String(name))
            return group;
    return nullptr;
}

void PortPage::pageShown() {
    // Lists are refilled on every show, whichever setup the page uses.
    for (PortGroup* group : groups_)
        group->refillPorts();
    if (setup_ != PortSetup::WhenShown)
        return;
    // A refusal leaves the groups after it without a task; their buttons do nothing.
    for (PortGroup* group : groups_) {
        if (!group->setUp()) {
            Label_PortReadout->setText(group->outcome());
            return;
        }
    }
    Label_PortReadout->setText(tr("Ports ready"));
}

void PortPage::pageHidden() {
    endGroupTasks();
}

void PortPage::endTasks() {
    endGroupTasks();
}

void PortPage::endGroupTasks() {
    for (PortGroup* group : groups_)
        group->endTask();
    Label_PortReadout->setText(tr("Ports idle"));
}

void PortPage::GroupButtonClick(PortGroup* group) {
    if (setup_ == PortSetup::OnEachPress) {
        // A press remakes the task through setUp, and the transfer runs only if that set-up
        // succeeded.
        if (group->setUp())
            group->transfer();
    } else if (!group->Task) {
        return;
    } else if (!group->transfer()) {
        // A port that failed is dropped until the page shows again.
        group->endTask();
    }
    // The readout shows the outcome of whichever of setUp or transfer ran last.
    Label_PortReadout->setText(group->outcome());
}

} // namespace doz::testpanels
