#pragma once
// A group that writes one DC value to one output channel per press: channel and range lists, a
// value box checked against the selected range, an Output button and a read-out line. Each press
// replaces the group's task; the last one lives until the next press or until the panel closes.

#include "revorur/testpanels/task_slot.h"

#include "common/platform/number_text.h"

#include <QGroupBox>

#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace doz::testpanels {

// How an out-of-range value is told: an information box, or a box with the question icon.
enum class RangeBox { Information, QuestionOk };

struct OutputRange {
    const char* text;
    double low; // accepted from low to high, both included
    double high;
    std::optional<std::int32_t> code; // channel property 51; unset: none is set
    const char* message;              // shown for a value outside
    RangeBox box;
};

struct DcOutputGroupRules {
    const char* title = "";
    const char* groupName = "";
    const char* channelLabel = "";
    const char* channelName = "";
    const char* channelFormat = ""; // e.g. "V%d"
    const char* rangeLabel = "";
    const char* rangeName = "";
    std::vector<OutputRange> ranges = {};
    const char* valueName = "";
    const char* defaultValue = "";
    const char* unit = "";
    std::optional<platform::NumberBoxRule> keys = {}; // unset: the box takes every key
    const char* buttonName = "";
    const char* readoutName = "";
    std::int32_t operation = 0;
};

class DcOutputGroup final : public QGroupBox {
public:
    DcOutputGroup(DcOutputGroupRules rules, int channelCount, TaskTarget target, QWidget* parent);

    void Btn_OutputClick();
    // A group the card does not offer is disabled with its controls.
    void setOffered(bool offered);
    void endTask();

    QComboBox* Cmb_Channel;
    QComboBox* Cmb_Range;
    QLineEdit* Edit_DcOut;
    QPushButton* Btn_Output;
    QLabel* Label_Readout;
    TaskSlot Task;

private:
    const OutputRange& selectedRange() const;
    void tell(const OutputRange& range) const;
    QString amount(double value) const;

    DcOutputGroupRules rules_;
    TaskTarget target_;
};

} // namespace doz::testpanels
