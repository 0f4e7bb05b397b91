#pragma once
// One digital port a user reads or writes on demand: a framed group with an optional port list,
// a value box and a Read or Write button, and the port task behind them.

#include "revorur/testpanels/task_slot.h"

#include "common/platform/number_text.h"

#include <QGroupBox>

#include <cstdint>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace doz::testpanels {

enum class PortDirection { Read, Write };

// What one group of a panel is: its texts, control names and how its task is made.
struct PortGroupRules {
    const char* title = "";     // the group's caption, e.g. "Isolation DI 0"
    const char* groupName = ""; // object name of the group
    PortDirection direction = PortDirection::Read;
    const char* listName = nullptr; // the port list and its single item; none when null
    const char* listItem = nullptr;
    const char* listLabel = "Port:";
    // Set: the list holds this text ("%1" the port number) for ports 0 to listPorts - 1 instead
    // of the single item, refilled with item 0 selected each time the page shows.
    const char* listFormat = nullptr;
    int listPorts = 0;
    const char* boxName = "";
    const char* buttonName = "";
    std::optional<platform::NumberBoxRule> keys = {}; // unset: the box takes every key
    std::int32_t openNow = 0;                         // create flag of the port task
    std::optional<std::int32_t> bank = {};            // task property 53 (isolated or TTL ports)
    bool enableByProperty = false;                    // channel property 50 is set before the enable
};

class PortGroup final : public QGroupBox {
public:
    PortGroup(const PortGroupRules& rules, TaskTarget target, QWidget* parent);

    // Ends the task held, then makes the group's port task and enables its port. False, with no
    // task left, when the engine refused any step.
    bool setUp();
    // Reads the port into the box, or writes the box's value to it, with the task held. False when
    // there is no task or the engine refused (the caller decides whether the task goes).
    bool transfer();
    void endTask();
    // Refills a list of listFormat items; other groups keep theirs.
    void refillPorts();

    // What the last set-up or transfer did, in words.
    const QString& outcome() const { return outcome_; }

    // The port value of a box: its whole number held to 0..4294967295, since the box may hold
    // anything that leads with a number.
    static std::uint32_t PortValue(const QLineEdit* box);

    QComboBox* Cmb_Port = nullptr;
    QLineEdit* Edit_Port;
    QPushButton* Btn_Transfer;
    TaskSlot Task;

private:
    int port() const;

    PortGroupRules rules_;
    TaskTarget target_;
    QString outcome_;
};

} // namespace doz::testpanels
