#pragma once
// A page of the high-speed digital panels: continuous pattern input drawn on the digital graph
// ("DI"), or a 256-sample ramp played once on the output port ("DO"). Each page is idle or
// running; leaving it while it runs ends its task and returns it to idle. The input page exports
// the last block it acquired, at full resolution, as CSV.

#include "revorur/testpanels/csv_export.h"
#include "revorur/testpanels/digital_relay.h"
#include "revorur/testpanels/task_slot.h"
#include "revorur/testpanels/test_panel_page.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace doz::controls {
class TAdvDigitalGraph;
}

namespace doz::testpanels {

enum class PatternDirection { Input, Output };

struct PatternPageRules {
    PatternDirection direction = PatternDirection::Input;
    QStringList widths;             // items of the width list
    bool setsWidthProperty = false; // channel property 101 := the width code of the list's text
};

class PatternPage final : public TestPanelPage {
public:
    // Samples of the output ramp (task property 105).
    static constexpr std::uint32_t kRampSamples = 256;

    PatternPage(PatternPageRules rules, TaskTarget target, QWidget* parent);
    ~PatternPage() override;

    void pageHidden() override;
    void endTasks() override;

    void Btn_StartClick();
    void Btn_StopClick();
    void Btn_ExportClick();

    // The width code of a width item, by its text: "8" 514, "16" 515, "32" 516.
    static std::optional<std::int32_t> PortWidthCode(const QString& item);
    // Fills the buffer as a ramp: every byte of sample i holds i modulo 256. False, with nothing
    // written, when the descriptor has no data, no samples or a width other than 8, 16 or 32.
    static bool FillRamp(const Radezuvi_PatternDescriptor& buffer);

    bool running() const { return running_; }
    // The summary of the newest block the read-out shows (the input page's).
    const DigitalBlockSummary& shownSummary() const { return shown_; }

    QComboBox* Cmb_PortWith;
    QLineEdit* Edit_UpdateRate;
    QPushButton* Btn_Start;
    QPushButton* Btn_Stop;
    controls::TAdvDigitalGraph* AdvDigitalGraph1 = nullptr; // the input page's graph
    QPushButton* Btn_Export = nullptr;                      // the input page's export
    QLabel* Label_Readout;

private:
    // Declared before the task: the task ends (and its last callback returns) first.
    std::unique_ptr<DigitalRelay> relay_;

public:
    TaskSlot Task;

private:
    bool startInput(Radezuvi_Handle task);
    bool startOutput(Radezuvi_Handle task);
    bool setWidth(Radezuvi_Handle task);
    void endTask();
    void setRunning(bool running);
    void showSummary(const DigitalBlockSummary& summary);
    bool refuse(const QString& text);
    void updateExportKey();

    PatternPageRules rules_;
    TaskTarget target_;
    bool running_ = false;
    DigitalBlockSummary shown_;
    Radezuvi_Handle acquiredTask_ = 0; // the acquisition whose last block exports
    std::vector<CsvField> acquiredHeader_;
    QString acquiredFileName_;
};

} // namespace doz::testpanels
