#pragma once
// The analog-input page: continuous acquisition drawn on a graph, or one value of each channel
// listed, on a card of the capability record's analog part. What the page shows exports as CSV:
// the last block at full resolution, or the values of the last read.

#include "revorur/testpanels/analog_relay.h"
#include "revorur/testpanels/csv_export.h"
#include "revorur/testpanels/task_slot.h"
#include "revorur/testpanels/test_panel_page.h"

#include "revorur/testpanels/number_box.h"

#include "revorur/devices/catalogue/capabilities.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace doz::controls {
class TAdvGraph;
}

namespace doz::testpanels {

// When a single-value read lists half the channels.
enum class SingleValueHalving {
    DifferentialOfSeveral, // the record lists several reference modes and 301 is selected
    Differential,          // 301 is selected
    FirstReference,        // the first reference item is selected
};

// The object names of the page's controls; a panel with two analog-input pages names the second
// one's controls apart.
struct AiPageNames {
    const char* page = "TabSheet_Ai";
    const char* mode = "Cmb_AiMode";
    const char* channel = "Cmb_AiChannel";
    const char* reference = "Cmb_AiRefG";
    const char* range = "Cmb_AiRange";
    const char* rate = "Edit_AiSampRate";
    const char* start = "Btn_AiStart";
    const char* stop = "Btn_AiStop";
    const char* exportKey = "Btn_AiExport";
    const char* notebook = "Notebook_00";
    const char* graph = "AdvGraph1";
    const char* list = "ListView1";
    const char* readout = "Label_AiReadout";
    const char* title = "AI"; // names the graph and the value list for assistive tools
};

// What differs between the panels that show this page.
struct AiPageRules {
    AiPageNames names;
    bool referenceHalvesChannels = true; // the reference list refills the channel list
    int singleValueChannels = 0;         // channels of a single-value read; 0: the record's count
    SingleValueHalving singleValueHalving = SingleValueHalving::DifferentialOfSeveral;
    bool enableByProperty = true;  // single value enables channels by property 50, else one by one
    bool blockSizeProperty = true; // continuous acquisition sets property 105 to a tenth of the rate
    platform::NumberBoxRule rateKeys = kSignedDecimalKeys;
    QStringList fixedChannels;               // the form's own channel items, never refilled
    std::optional<std::int32_t> inputSource; // task property 53 of both operations
};

class AiPage final : public TestPanelPage {
public:
    AiPage(const catalogue::AiCapability& caps, TaskTarget target, AiPageRules rules, QWidget* parent);
    ~AiPage() override;

    void pageShown() override;
    void endTasks() override;

    void Cmb_AiModeChange();
    void Cmb_AiRefGChange();
    void Btn_AiStartClick();
    void Btn_AiStopClick();
    void Btn_AiExportClick();

    // A continuous acquisition runs (the settings are locked).
    bool acquiring() const { return acquiring_; }
    // The summary of the newest block the read-out shows.
    const AnalogBlockSummary& shownSummary() const { return shown_; }

    QComboBox* Cmb_AiMode;
    QComboBox* Cmb_AiChannel;
    QComboBox* Cmb_AiRefG;
    QComboBox* Cmb_AiRange;
    QLineEdit* Edit_AiSampRate;
    QPushButton* Btn_AiStart;
    QPushButton* Btn_AiStop;
    QPushButton* Btn_AiExport;
    QStackedWidget* Notebook_00;
    controls::TAdvGraph* AdvGraph1;
    QTreeWidget* ListView1;
    QLabel* Label_AiReadout;

private:
    // Declared before the task: the task ends (and its last callback returns) first.
    std::unique_ptr<AnalogRelay> relay_;

public:
    TaskSlot AiTask;

private:
    void buildControls();
    void refillLists();
    void refillChannels(int count, int selected);
    void showMode();
    void startContinuous();
    void readSingleValues();
    int singleValueChannelCount() const;
    void setInputSource(Radezuvi_Handle task) const;
    void setRange(Radezuvi_Handle task, int channel) const;
    void setAcquiring(bool acquiring);
    void endAcquisition();
    void showSummary(const AnalogBlockSummary& summary);
    void inform(const char* text);
    // What an export writes about data taken now from `channels`, in the columns `columns`.
    struct ExportSource {
        std::vector<CsvField> header;
        std::vector<std::string> columns;
        QString fileName; // offered in the file dialog
    };
    ExportSource describe(const QString& channels, std::vector<std::string> columns, bool continuous) const;
    void exportAs(const ExportSource& source, const std::function<std::span<const double>()>& samples);
    void updateExportKey();

    catalogue::AiCapability caps_;
    TaskTarget target_;
    AiPageRules rules_;
    bool acquiring_ = false;
    long rate_ = 0;
    AnalogBlockSummary shown_;
    Radezuvi_Handle acquiredTask_ = 0; // the acquisition whose last block exports
    ExportSource acquired_;
    ExportSource read_; // the last single-value read
    std::vector<double> readValues_;
};

} // namespace doz::testpanels
