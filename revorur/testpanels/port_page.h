#pragma once
// A page of digital ports read and written on demand, one group per port. Its port tasks are
// made either on each press of a group's button (the task of the last press stays until the next
// one) or, in the groups' order, when the page shows, stopping at the first refusal; leaving the
// page and closing the panel end them.

#include "revorur/testpanels/port_group.h"
#include "revorur/testpanels/test_panel_page.h"

#include <vector>

class QLabel;

namespace doz::testpanels {

enum class PortSetup { OnEachPress, WhenShown };

struct PortPageRules {
    const char* pageName = "";
    PortSetup setup = PortSetup::OnEachPress;
    int columns = 1; // groups per row, in order
    std::vector<PortGroupRules> groups = {};
};

class PortPage final : public TestPanelPage {
public:
    PortPage(const PortPageRules& rules, TaskTarget target, QWidget* parent);
    ~PortPage() override;

    void pageShown() override;
    void pageHidden() override;
    void endTasks() override;

    void GroupButtonClick(PortGroup* group);

    // The group of that object name, or null.
    PortGroup* group(const char* name) const;
    const std::vector<PortGroup*>& groups() const { return groups_; }

    QLabel* Label_PortReadout;

private:
    void endGroupTasks();

    PortSetup setup_;
    std::vector<PortGroup*> groups_;
};

} // namespace doz::testpanels
