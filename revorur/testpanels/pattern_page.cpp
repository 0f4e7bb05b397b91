/*
 * Runs one pattern task on a high-speed digital card. An input page acquires continuously,
 * relaying blocks to a digital graph and to a read-out summary. An output page fills a ramp into
 * the card's pattern buffer and plays it once. Start ends any old task, creates a new one, sets
 * rate, channel and the optional width, then starts it. A failing step ends the task through
 * refuse() and leaves its message in the read-out. The relay keeps the newest block, and the
 * export key is enabled only while that block belongs to the acquired task.
 */
#include "revorur/testpanels/pattern_page.h"

#include "revorur/testpanels/export_key.h"
#include "revorur/testpanels/list_refill.h"
#include "revorur/testpanels/number_box.h"
#include "revorur/testpanels/panel_look.h"

#include "maker/controls/adv_digital_graph.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>
#include <cstring>
#include <string>

namespace doz::testpanels {

namespace {

// Digits, "." and backspace.
constexpr platform::NumberBoxRule kRateKeys{true, false};
// The constant the pattern buffer is asked for with.
constexpr std::int32_t kBufferRequest = 10;

// One set of widget names per direction; the output set has a null exportKey, so that page never
// creates Btn_Export.
struct PatternNames {
    const char* page;
    const char* list;
    const char* rate;
    const char* start;
    const char* stop;
    const char* readout;
    const char* title;
    const char* exportKey; // null: the page exports nothing
};

// The output names differ only in their DO prefixes, their title and the missing export key.
constexpr PatternNames kInputNames{"TabSheet1",  "Cmb_DiPortWith",  "Edit_DiUpdateRate", "Btn_DiStart",
                                   "Btn_DiStop", "Label_DiReadout", "Pattern input",     "Btn_DiExport"};
constexpr PatternNames kOutputNames{"TabSheet2",  "Cmb_DoPortWith",  "Edit_DoUpdateRate", "Btn_DoStart",
                                    "Btn_DoStop", "Label_DoReadout", "Pattern output",    nullptr};

struct WidthCode {
    const char* item;
    std::int32_t code;
};

// Items are matched by exact text, so a list entry not in this table yields no code.
constexpr WidthCode kWidthCodes[] = {{"8", 514}, {"16", 515}, {"32", 516}};

} // namespace

PatternPage::PatternPage(PatternPageRules rules, TaskTarget target, QWidget* parent)
    : TestPanelPage(parent), rules_(std::move(rules)), target_(target) {
    const bool input = rules_.direction == PatternDirection::Input;
    const PatternNames& names = input ? kInputNames : kOutputNames;
    setObjectName(names.page);
    Cmb_PortWith = new QComboBox(this);
    Cmb_PortWith->setObjectName(names.list);
    RefillList(Cmb_PortWith, rules_.widths);
    Edit_UpdateRate = NewNumberBox(this, names.rate, QStringLiteral("2000"), kRateKeys);
    Btn_Start = NewKey(this, names.start, tr("Start"), KeyRole::Start);
    Btn_Stop = NewKey(this, names.stop, tr("Stop"), KeyRole::Stop);
    Btn_Stop->setEnabled(false);
    // The read-out starts as "Pattern input idle" or "Pattern output idle".
    Label_Readout = NewReadout(this, names.readout, tr("%1 idle").arg(QString::fromLatin1(names.title)));

    auto* grid = new QGridLayout;
    AddField(grid, 0, 0, tr("Port With:"), Cmb_PortWith);
    AddField(grid, 1, 0, tr("Update Rate"), Edit_UpdateRate, tr("Hz"));
    grid->addWidget(Btn_Start, 0, 3);
    grid->addWidget(Btn_Stop, 1, 3);
    grid->setColumnStretch(1, 1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->addLayout(grid);
    // Only the input page gets a graph and a relay; on the output page relay_ stays null, which is
    // why endTask() and Btn_StopClick() test it.
    if (input) {
        AdvDigitalGraph1 = new controls::TAdvDigitalGraph(this);
        AdvDigitalGraph1->setObjectName("AdvDigitalGraph1");
        AdvDigitalGraph1->setMinimumSize(385, 385);
        page->addWidget(AdvDigitalGraph1, 1);
        // The relay feeds the graph and calls showSummary() with each summary it delivers; the
        // page owns the relay, so it goes with the page.
        relay_ = std::make_unique<DigitalRelay>(AdvDigitalGraph1->feed(),
                                                [this](const DigitalBlockSummary& s) { showSummary(s); });
    } else {
        page->addStretch();
    }
    // The export sits beside the read-out: the graph keeps the height the form gives it.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label_Readout, 1);
    // Only the input page gets an export key; it starts disabled until a block of the acquired
    // task is held.
    if (names.exportKey) {
        // A long message wraps instead of running under the key.
        Label_Readout->setWordWrap(true);
        Btn_Export = NewExportKey(this, names.exportKey);
        Btn_Export->setEnabled(false);
        bottom->addWidget(Btn_Export, 0, Qt::AlignBottom);
        connect(Btn_Export, &QPushButton::clicked, this, &PatternPage::Btn_ExportClick);
    }
    page->addLayout(bottom);

    connect(Btn_Start, &QPushButton::clicked, this, &PatternPage::Btn_StartClick);
    connect(Btn_Stop, &QPushButton::clicked, this, &PatternPage::Btn_StopClick);
}

PatternPage::~PatternPage() = default;

// Looks the item up in the width table: "16" gives 515, while an empty or unknown item gives
// nullopt.
std::optional<std::int32_t> PatternPage::PortWidthCode(const QString& item) {
    for (const WidthCode& width : kWidthCodes)
        if (item == QLatin1String(width.item))
            return width.code;
    return std::nullopt;
}

// Writes each sample as `width / 8` bytes, all set to the sample index modulo 256. E.g. at width
// 16, sample 300 holds two bytes of 44. Refuses a null buffer, zero samples or a width other than
// 8, 16 or 32.
bool PatternPage::FillRamp(const Radezuvi_PatternDescriptor& buffer) {
    const std::uint32_t width = buffer.sampleWidth;
    if (!buffer.data || buffer.sampleCount == 0 || (width != 8 && width != 16 && width != 32))
        return false;
    const std::size_t bytes = width / 8;
    auto* sample = static_cast<unsigned char*>(buffer.data);
    for (std::uint32_t i = 0; i < buffer.sampleCount; ++i, sample += bytes)
        std::memset(sample, static_cast<int>(i % 256), bytes);
    return true;
}

void PatternPage::Btn_StartClick() {
    // Ends the previous task first, so pressing Start again drops the running task before creating
    // another.
    endTask();
    const bool input = rules_.direction == PatternDirection::Input;
    const Radezuvi_Handle task =
        Task.create(input ? RADEZUVI_OP_DI_CONTINUOUS : RADEZUVI_OP_DO_ONE_SHOT_PATTERN, target_, 1);
    // A handle of 0 means no task was created; the page stays idle.
    if (task == 0) {
        Label_Readout->setText(tr("The card did not open its port."));
        return;
    }
    // On failure the helper has already written its message, and the keys stay as they were.
    if (!(input ? startInput(task) : startOutput(task)))
        return;
    setRunning(true);
}

bool PatternPage::startInput(Radezuvi_Handle task) {
    // The relay, the export header, the file name and acquiredTask_ are all set before the start,
    // so they describe this task even if the start then fails.
    relay_->attach(task);
    const auto now = std::chrono::system_clock::now();
    const std::string card = CardName(target_);
    acquiredTask_ = task;
    // The header records the leading digits only, so "1500.7" is written as "1500 Hz".
    acquiredHeader_ = {{"card", card},
                       {"rate", std::to_string(WholeValue(Edit_UpdateRate)) + " Hz"},
                       {"start", IsoLocalTime(now)}};
    acquiredFileName_ = QString::fromStdString(CsvFileName(card, "DI", now));
    // The leading digits only: "1500.7" acquires at 1500 Hz.
    Radezuvi_SetPropertyF64(task, RADEZUVI_PROP_DIO_RATE, static_cast<double>(WholeValue(Edit_UpdateRate)));
    // Single channel 0 is the port the pattern uses; the width, if set, is set on the same
    // channel.
    Radezuvi_EnableSingleChannel(task, 0);
    if (!setWidth(task))
        return false;
    // Rejects any negative result; the error number is shown as returned.
    if (const std::int32_t started = Radezuvi_Start(task); started < 0) {
        // The task stays until the next Start, the page hiding or the panel closing.
        Label_Readout->setText(tr("The card refused to start (error %1).").arg(started));
        return false;
    }
    Label_Readout->setText(tr("Acquiring at %1 Hz").arg(WholeValue(Edit_UpdateRate)));
    return true;
}

bool PatternPage::startOutput(Radezuvi_Handle task) {
    Radezuvi_SetPropertyF64(task, RADEZUVI_PROP_DIO_RATE, static_cast<double>(WholeValue(Edit_UpdateRate)));
    // Asks for kRampSamples as the block size; the engine reports the actual sample count in the
    // buffer it describes.
    Radezuvi_SetPropertyU4(task, RADEZUVI_PROP_BLOCK_SIZE, kRampSamples);
    Radezuvi_EnableSingleChannel(task, 0);
    if (!setWidth(task))
        return false;
    // A refused rate leaves no buffer: nothing is written unless the engine described one.
    if (const std::int32_t configured = Radezuvi_Config(task); configured < 0)
        return refuse(tr("The card refused the settings (error %1).").arg(configured));
    Radezuvi_PatternDescriptor buffer{};
    // The buffer is described by the engine; FillRamp then checks its data pointer, count and
    // width before anything is written.
    if (const std::int32_t got = Radezuvi_GetDOBuffer(task, &buffer, kBufferRequest); got < 0)
        return refuse(tr("The card gave no pattern buffer (error %1).").arg(got));
    if (!FillRamp(buffer))
        return refuse(tr("The card's pattern buffer cannot hold the ramp."));
    if (const std::int32_t set = Radezuvi_SetDOPattern(task, &buffer); set < 0)
        return refuse(tr("The card refused the pattern (error %1).").arg(set));
    if (const std::int32_t started = Radezuvi_Start(task); started < 0) {
        Label_Readout->setText(tr("The card refused to start (error %1).").arg(started));
        return false;
    }
    // Reports the buffer's own sample count, which may differ from kRampSamples.
    Label_Readout->setText(
        tr("Playing %1 samples at %2 Hz").arg(buffer.sampleCount).arg(WholeValue(Edit_UpdateRate)));
    return true;
}

bool PatternPage::setWidth(Radezuvi_Handle task) {
    // Cards without the width property (the D210) leave the width to the card and never fail here.
    if (!rules_.setsWidthProperty)
        return true;
    const std::optional<std::int32_t> code = PortWidthCode(Cmb_PortWith->currentText());
    if (!code)
        return refuse(tr("No port width is chosen."));
    // The chosen item's code is set on channel 0, the channel enabled before this call.
    Radezuvi_SetChannelPropertyEnum(task, 0, RADEZUVI_CHPROP_PORT_WIDTH, *code);
    return true;
}

// Ends the task and shows `text`, returning false so callers can `return refuse(...)` in one step.
bool PatternPage::refuse(const QString& text) {
    endTask();
    Label_Readout->setText(text);
    return false;
}

void PatternPage::Btn_StopClick() {
    // With no task there is nothing to stop, and the read-out stays as it was.
    if (!Task)
        return;
    // A refused stop keeps the task and the running state, so Stop can be pressed again.
    if (const std::int32_t stopped = Radezuvi_Stop(Task.get()); stopped < 0) {
        Label_Readout->setText(tr("The card refused to stop (error %1).").arg(stopped));
        return;
    }
    // The relay lets go of the task before the handle is released.
    if (relay_)
        relay_->forget();
    // The keys return to idle only when the reset reports that it held a task.
    if (Task.reset())
        setRunning(false);
    Label_Readout->setText(tr("Stopped"));
}

void PatternPage::pageHidden() {
    // Leaving the page ends any task and returns the keys to idle.
    endTasks();
}

// Unlike endTask(), also resets the keys; Start and refuse() use endTask() alone because the page
// is made running only after a successful start.
void PatternPage::endTasks() {
    endTask();
    setRunning(false);
}

void PatternPage::endTask() {
    Task.reset();
    if (relay_)
        relay_->forget();
}

void PatternPage::setRunning(bool running) {
    // While running, the width, the rate and Start are locked and only Stop is enabled.
    running_ = running;
    Btn_Start->setEnabled(!running);
    Cmb_PortWith->setEnabled(!running);
    Edit_UpdateRate->setEnabled(!running);
    Btn_Stop->setEnabled(running);
    updateExportKey();
}

void PatternPage::showSummary(const DigitalBlockSummary& summary) {
    // E.g. 3 blocks of 1024 samples at 32 bits with no drops reads "3 blocks of 1024 samples, 32
    // bits" over "0 overruns".
    shown_ = summary;
    // Two lines, so the read-out fits beside the export key: the blocks, then what was lost on
    // the way (the screen's drops only when there were some: none in normal use).
    QString line = tr("%1 blocks of %2 samples, %3 bits\n%4 overruns")
                       .arg(summary.blocks)
                       .arg(summary.samples)
                       .arg(summary.width)
                       .arg(summary.overruns);
    if (summary.dropped > 0)
        line += tr("  blocks dropped %1").arg(summary.dropped);
    Label_Readout->setText(line);
    updateExportKey();
}

void PatternPage::Btn_ExportClick() {
    // Nothing is exported unless the relay holds a block of the task this page acquired.
    if (!relay_ || !relay_->holdsBlockOf(acquiredTask_))
        return;
    // The newest block once the file is chosen: the acquisition may run on meanwhile.
    ExportCsv(this, acquiredFileName_, [this] {
        // The block is fetched again inside the callback, so the file gets the newest block at the
        // moment it is written.
        const DigitalBlock* block = relay_->lastBlockOf(acquiredTask_);
        if (!block)
            return DigitalCsv(acquiredHeader_, nullptr, 0, 0);
        // The channel and width go in right after the card, so the header reads card, channel,
        // width, rate, start.
        std::vector<CsvField> header = acquiredHeader_;
        header.insert(header.begin() + 1, {{"channel", "port " + std::to_string(block->port)},
                                           {"width", std::to_string(block->width) + " bits"}});
        return DigitalCsv(header, block->words.data(), block->samples, block->width);
    });
}

// Only the input page has Btn_Export, and that page always has a relay, so relay_ is not null
// here.
void PatternPage::updateExportKey() {
    if (Btn_Export)
        Btn_Export->setEnabled(relay_->holdsBlockOf(acquiredTask_));
}

} // namespace doz::testpanels
