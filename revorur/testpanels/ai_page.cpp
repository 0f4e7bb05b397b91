/*
 * Builds and runs the analog-input test page. buildControls creates the controls once, refillLists
 * fills them from the capability record, and the mode list switches the stacked widget between the
 * graph (continuous) and the value list (single values). Start leads either to startContinuous,
 * which keeps a task in AiTask and attaches the AnalogRelay that feeds the graph and calls
 * showSummary for each block, or to readSingleValues, which reads every channel once and ends its
 * task at once. setAcquiring locks the settings while a continuous task runs. describe records the
 * settings when data is taken, and exports write that record.
 */
#include "revorur/testpanels/ai_page.h"

#include "revorur/testpanels/export_key.h"
#include "revorur/testpanels/list_refill.h"
#include "revorur/testpanels/number_box.h"
#include "revorur/testpanels/panel_look.h"
#include "revorur/testpanels/panel_texts.h"

#include "common/ui/dialogs.h"
#include "maker/controls/adv_graph.h"
#include "revorur/devices/catalogue/code_texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>
#include <vector>

namespace doz::testpanels {

namespace {

// Codes as the mode list stores them; any code other than the single-value one counts as
// continuous.
constexpr int kContinuousMode = 0;
constexpr int kSingleValueMode = 1;
// The reference code that halves the channel count (see SingleValueHalving).
constexpr int kDifferential = 301;
constexpr std::int32_t kInternalClock = 804;

// A string_view need not be null-terminated, so the size is passed explicitly.
QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// For example, 3 gives AI0, AI1, AI2; a count of 0 or less gives an empty list.
QStringList channelNames(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QString::asprintf("AI%d", i);
    return names;
}

QComboBox* newList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(4);
    return list;
}

// A block of millivolts (a load cell's bridge) reads in millivolts.
QString volts(double value, bool millivolts) {
    // The sign is always shown: 0.0123 with millivolts gives "+12.300 mV".
    return millivolts ? QString::asprintf("%+.3f mV", value * 1000.0) : QString::asprintf("%+.3f V", value);
}

// Hides a control with the label that names it: a list the card does not offer.
void hideField(QWidget* control) {
    // Captions are found through their buddy among the parent's labels, so a caption not tied to
    // the control by setBuddy stays visible.
    control->hide();
    for (QLabel* caption : control->parentWidget()->findChildren<QLabel*>())
        if (caption->buddy() == control)
            caption->hide();
}

} // namespace

AiPage::AiPage(const catalogue::AiCapability& caps, TaskTarget target, AiPageRules rules, QWidget* parent)
    : TestPanelPage(parent), caps_(caps), target_(target), rules_(rules) {
    setObjectName(rules_.names.page);
    buildControls();
    // The relay needs the graph's feed, so it is made after buildControls. It must also exist
    // before refillLists, whose showMode asks it about blocks through updateExportKey.
    relay_ = std::make_unique<AnalogRelay>(
        AdvGraph1->feed(), [this](const AnalogBlockSummary& summary) { showSummary(summary); });
    // The form holds its lists from the start; showing the page fills them again.
    refillLists();
    // Connected only after the first fill, so filling the lists does not run the change handlers.
    connect(Cmb_AiMode, &QComboBox::currentIndexChanged, this, [this] { Cmb_AiModeChange(); });
    connect(Cmb_AiRefG, &QComboBox::currentIndexChanged, this, [this] { Cmb_AiRefGChange(); });
    connect(Btn_AiStart, &QPushButton::clicked, this, [this] { Btn_AiStartClick(); });
    connect(Btn_AiStop, &QPushButton::clicked, this, [this] { Btn_AiStopClick(); });
    connect(Btn_AiExport, &QPushButton::clicked, this, [this] { Btn_AiExportClick(); });
}

AiPage::~AiPage() {
    // The task ends, and its last callback returns, before the relay it calls goes.
    AiTask.reset();
}

void AiPage::buildControls() {
    auto* settings = new QGroupBox(tr("Acquisition"), this);
    auto* grid = new QGridLayout(settings);
    grid->setHorizontalSpacing(6);
    const AiPageNames& names = rules_.names;
    Cmb_AiMode = newList(settings, names.mode);
    Cmb_AiChannel = newList(settings, names.channel);
    // A fixed channel list is filled here once; refillLists leaves it alone.
    RefillList(Cmb_AiChannel, rules_.fixedChannels);
    Cmb_AiRefG = newList(settings, names.reference);
    Cmb_AiRange = newList(settings, names.range);
    Edit_AiSampRate = NewNumberBox(settings, names.rate, "10000", rules_.rateKeys);
    Edit_AiSampRate->setMaximumWidth(90);
    AddField(grid, 0, 0, tr("Mode:"), Cmb_AiMode);
    AddField(grid, 0, 3, tr("AI Channel:"), Cmb_AiChannel);
    // The longest caption gets a row of its own, so the columns below stay narrow.
    auto* referenceRow = new QGridLayout;
    grid->addLayout(referenceRow, 1, 0, 1, 6);
    auto* referenceCaption = new QLabel(tr("Reference Ground:"), settings);
    referenceCaption->setBuddy(Cmb_AiRefG);
    referenceRow->addWidget(referenceCaption, 0, 0);
    referenceRow->addWidget(Cmb_AiRefG, 0, 1);
    referenceRow->setColumnStretch(1, 1);
    AddField(grid, 2, 0, tr("AI Range:"), Cmb_AiRange);
    AddField(grid, 2, 3, tr("Sample Rate:"), Edit_AiSampRate, tr("Hz"));
    Btn_AiStart = NewKey(settings, names.start, tr("Start"), KeyRole::Start);
    Btn_AiStop = NewKey(settings, names.stop, tr("Stop"), KeyRole::Stop);
    // Stop and Export start disabled; setAcquiring and updateExportKey enable them later.
    Btn_AiStop->setEnabled(false);
    Btn_AiExport = NewExportKey(settings, names.exportKey);
    Btn_AiExport->setEnabled(false);
    auto* keys = new QHBoxLayout;
    keys->addWidget(Btn_AiExport);
    keys->addStretch();
    keys->addWidget(Btn_AiStart);
    keys->addWidget(Btn_AiStop);
    grid->addLayout(keys, 3, 0, 1, 6);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(4, 2);

    // Page 0 is the graph and page 1 the value list (added in that order below); showMode,
    // updateExportKey and Btn_AiExportClick rely on these indices.
    Notebook_00 = new QStackedWidget(this);
    Notebook_00->setObjectName(names.notebook);
    auto* graphPage = new QWidget(Notebook_00);
    graphPage->setObjectName("Graph");
    auto* graphLayout = new QVBoxLayout(graphPage);
    graphLayout->setContentsMargins(0, 0, 0, 0);
    AdvGraph1 = new controls::TAdvGraph(graphPage);
    AdvGraph1->setObjectName(names.graph);
    AdvGraph1->setAccessibleName(tr("%1 Graph").arg(QString::fromLatin1(names.title)));
    graphLayout->addWidget(AdvGraph1);
    auto* listPage = new QWidget(Notebook_00);
    listPage->setObjectName("List");
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->setContentsMargins(0, 0, 0, 0);
    ListView1 = new QTreeWidget(listPage);
    ListView1->setObjectName(names.list);
    ListView1->setAccessibleName(tr("%1 Values").arg(QString::fromLatin1(names.title)));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAlternatingRowColors(true);
    ListView1->setHeaderLabels({tr("Channel"), tr("Value"), tr("Reference Ground")});
    ListView1->setColumnWidth(0, 100);
    ListView1->setColumnWidth(1, 100);
    ListView1->setColumnWidth(2, 180);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    listLayout->addWidget(ListView1);
    Notebook_00->addWidget(graphPage);
    Notebook_00->addWidget(listPage);

    Label_AiReadout = NewReadout(this, names.readout, tr("%1 idle").arg(QString::fromLatin1(names.title)));

    // Lists the card does not offer are not shown; their settings are not passed to the engine.
    if (caps_.referenceCount == 0) {
        hideField(Cmb_AiRefG);
        // Column 2 holds the reference ground, which means nothing on such a card.
        ListView1->hideColumn(2);
    }
    if (caps_.rangeCount == 0)
        hideField(Cmb_AiRange);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->addWidget(settings);
    page->addWidget(Notebook_00, 1);
    page->addWidget(Label_AiReadout);
}

void AiPage::pageShown() {
    // The locked lists keep showing what is being acquired.
    if (!acquiring_)
        refillLists();
}

void AiPage::refillLists() {
    QStringList modes;
    QList<int> modeCodes;
    // Bounded by both the record's count and the size of its array.
    for (int i = 0; i < caps_.modeCount && i < catalogue::MaxModes; ++i) {
        modes << text(catalogue::AiModeText(caps_.modes[i]));
        modeCodes << caps_.modes[i];
    }
    RefillList(Cmb_AiMode, modes, 0, modeCodes);
    // Refilling resets the channel list to the record's full count, whatever the reference
    // selection halved it to.
    if (rules_.fixedChannels.isEmpty())
        refillChannels(caps_.channelCount, 0);
    QStringList references;
    QList<int> referenceCodes;
    for (int i = 0; i < caps_.referenceCount && i < catalogue::MaxReferences; ++i) {
        references << text(catalogue::ReferenceText(caps_.references[i]));
        referenceCodes << caps_.references[i];
    }
    RefillList(Cmb_AiRefG, references, 0, referenceCodes);
    QStringList ranges;
    QList<int> rangeCodes;
    for (int i = 0; i < caps_.rangeCount && i < catalogue::MaxRanges; ++i) {
        ranges << text(catalogue::RangeText(caps_.ranges[i]));
        rangeCodes << caps_.ranges[i];
    }
    RefillList(Cmb_AiRange, ranges, 0, rangeCodes);
    // The new selections may change the mode, so the notebook page, the rate box and the export
    // key are brought in line.
    showMode();
}

void AiPage::refillChannels(int count, int selected) {
    RefillList(Cmb_AiChannel, channelNames(count), selected);
}

void AiPage::Cmb_AiModeChange() {
    showMode();
}

void AiPage::showMode() {
    const bool single = SelectedCode(Cmb_AiMode, kContinuousMode) == kSingleValueMode;
    Notebook_00->setCurrentIndex(single ? 1 : 0);
    // The rate box is locked both in single-value mode and while an acquisition runs.
    Edit_AiSampRate->setEnabled(!single && !acquiring_);
    updateExportKey();
}

void AiPage::Cmb_AiRefGChange() {
    // Only panels whose rules ask for it, and only with more than one reference to choose from.
    if (!rules_.referenceHalvesChannels || caps_.referenceCount <= 1)
        return;
    int count = caps_.channelCount;
    if (SelectedCode(Cmb_AiRefG) == kDifferential)
        count /= 2;
    // A card with no channels, or one channel halved to none, keeps its current list.
    if (count <= 0)
        return;
    refillChannels(count, std::max(Cmb_AiChannel->currentIndex(), 0) % count);
}

void AiPage::Btn_AiStartClick() {
    if (SelectedCode(Cmb_AiMode, kContinuousMode) == kSingleValueMode)
        readSingleValues();
    else
        startContinuous();
}

void AiPage::startContinuous() {
    const long rate = WholeValue(Edit_AiSampRate);
    // A rate below 1 is as far out of range as one above the card's maximum.
    if (rate < 1 || static_cast<double>(rate) > caps_.maxRate) {
        inform(kRateOutOfRange);
        return;
    }
    const Radezuvi_Handle task = AiTask.create(RADEZUVI_OP_AI_CONTINUOUS, target_, 1);
    // A zero handle means no task was created, so there is nothing to end.
    if (task == 0) {
        Label_AiReadout->setText(tr("The card did not open for acquisition."));
        return;
    }
    // Every property is set and the relay attached before Radezuvi_Start, so the first blocks
    // already reach the graph.
    setInputSource(task);
    relay_->attach(task);
    Radezuvi_SetPropertyEnum(task, RADEZUVI_PROP_CLOCK_SOURCE, kInternalClock);
    Radezuvi_SetPropertyF64(task, RADEZUVI_PROP_AI_RATE, static_cast<double>(rate));
    if (rules_.blockSizeProperty)
        Radezuvi_SetPropertyU4(task, RADEZUVI_PROP_BLOCK_SIZE, static_cast<std::uint32_t>(rate / 10));
    // An empty list reports -1, which is taken as channel 0.
    const int channel = std::max(Cmb_AiChannel->currentIndex(), 0);
    Radezuvi_EnableSingleChannel(task, channel);
    setRange(task, channel);
    AdvGraph1->clear();
    // Recorded before the start, so the export header describes the settings this task runs with;
    // exports look up blocks by this handle.
    acquiredTask_ = task;
    acquired_ = describe(Cmb_AiChannel->currentText(), {Cmb_AiChannel->currentText().toStdString()}, true);
    const std::int32_t started = Radezuvi_Start(task);
    if (started < 0) {
        // A refused start leaves no task behind.
        endAcquisition();
        Label_AiReadout->setText(tr("The card refused to start (error %1).").arg(started));
        return;
    }
    // Kept for the read-out, which shows the rate the task started with.
    rate_ = rate;
    setAcquiring(true);
    Label_AiReadout->setText(
        tr("%1 at %2 S/s: waiting for data").arg(Cmb_AiChannel->currentText()).arg(rate));
}

int AiPage::singleValueChannelCount() const {
    const int count = rules_.singleValueChannels > 0 ? rules_.singleValueChannels : caps_.channelCount;
    bool halve = false;
    switch (rules_.singleValueHalving) {
    case SingleValueHalving::DifferentialOfSeveral:
        halve = caps_.referenceCount > 1 && SelectedCode(Cmb_AiRefG) == kDifferential;
        break;
    case SingleValueHalving::Differential:
        halve = SelectedCode(Cmb_AiRefG) == kDifferential;
        break;
    case SingleValueHalving::FirstReference:
        halve = Cmb_AiRefG->currentIndex() == 0;
        break;
    }
    // For example, 16 channels give 8 and an odd 7 gives 3.
    return halve ? count / 2 : count;
}

void AiPage::readSingleValues() {
    const Radezuvi_Handle task = AiTask.create(RADEZUVI_OP_AI_POLLING, target_, 1);
    if (task == 0) {
        Label_AiReadout->setText(tr("The card did not open for a read."));
        return;
    }
    const long rate = WholeValue(Edit_AiSampRate);
    setInputSource(task);
    Radezuvi_SetPropertyEnum(task, RADEZUVI_PROP_CLOCK_SOURCE, kInternalClock);
    Radezuvi_SetPropertyF64(task, RADEZUVI_PROP_AI_RATE, static_cast<double>(rate));
    // A negative rate gives a block size of 0 instead of wrapping to a huge unsigned value.
    Radezuvi_SetPropertyU4(task, RADEZUVI_PROP_BLOCK_SIZE,
                           static_cast<std::uint32_t>(std::max(rate, 0L) / 10));
    const int count = singleValueChannelCount();
    for (int channel = 0; channel < count; ++channel) {
        if (rules_.enableByProperty)
            Radezuvi_SetChannelPropertyBool(task, channel, RADEZUVI_CHPROP_ENABLED, 1);
        else
            Radezuvi_EnableSingleChannel(task, channel);
        setRange(task, channel);
    }
    // The engine writes one value per enabled channel, never more than were enabled here.
    std::vector<double> values(static_cast<std::size_t>(std::max(count, 1)), 0.0);
    const std::int32_t read = Radezuvi_AI_ReadChannels(task, values.data());
    // The task ends right after the read, before the result is checked, so no task outlives a
    // single-value read.
    AiTask.reset();
    if (read < 0) {
        Label_AiReadout->setText(tr("The card refused the read (error %1).").arg(read));
        return;
    }
    ListView1->clear();
    // With no references on the card, the column (hidden) is left empty.
    const QString reference = caps_.referenceCount == 0 ? QString() : Cmb_AiRefG->currentText();
    QList<QTreeWidgetItem*> rows;
    std::vector<std::string> columns;
    for (int channel = 0; channel < count; ++channel) {
        const QString name = QString::asprintf("AI%d", channel);
        auto* row =
            new QTreeWidgetItem(QStringList{name, QString::asprintf("%f", values[channel]), reference});
        row->setTextAlignment(1, Qt::AlignCenter);
        rows << row;
        columns.push_back(name.toStdString());
    }
    ListView1->addTopLevelItems(rows);
    values.resize(static_cast<std::size_t>(count));
    readValues_ = std::move(values);
    const QString channels =
        count == 1 ? QStringLiteral("AI0") : QStringLiteral("AI0 to AI%1").arg(count - 1);
    read_ = describe(channels, std::move(columns), false);
    updateExportKey();
    Label_AiReadout->setText(count == 1 ? tr("1 channel read") : tr("%1 channels read").arg(count));
}

void AiPage::setInputSource(Radezuvi_Handle task) const {
    if (rules_.inputSource)
        Radezuvi_SetPropertyEnum(task, RADEZUVI_PROP_INPUT_SOURCE, *rules_.inputSource);
}

void AiPage::setRange(Radezuvi_Handle task, int channel) const {
    if (caps_.rangeCount > 0)
        Radezuvi_SetChannelPropertyEnum(task, channel, RADEZUVI_CHPROP_RANGE, SelectedCode(Cmb_AiRange));
}

void AiPage::Btn_AiStopClick() {
    if (!AiTask)
        return;
    // When the stop is refused, the task, relay and locked settings are left as they are.
    const std::int32_t stopped = Radezuvi_Stop(AiTask.get());
    if (stopped < 0) {
        // The task keeps running and the settings stay locked: the user may try again.
        Label_AiReadout->setText(tr("The card refused to stop (error %1).").arg(stopped));
        return;
    }
    endAcquisition();
    Label_AiReadout->setText(tr("%1 stopped").arg(QString::fromLatin1(rules_.names.title)));
}

void AiPage::endTasks() {
    // Only a continuous acquisition can be running here; a single-value read ends its task inside
    // readSingleValues.
    endAcquisition();
}

void AiPage::endAcquisition() {
    // The relay lets go of the task before the task is reset, the reverse of the order in
    // startContinuous.
    relay_->forget();
    AiTask.reset();
    setAcquiring(false);
}

void AiPage::setAcquiring(bool acquiring) {
    acquiring_ = acquiring;
    for (QWidget* setting : {static_cast<QWidget*>(Btn_AiStart), static_cast<QWidget*>(Cmb_AiMode),
                             static_cast<QWidget*>(Cmb_AiChannel), static_cast<QWidget*>(Cmb_AiRefG),
                             static_cast<QWidget*>(Cmb_AiRange)})
        setting->setEnabled(!acquiring);
    Btn_AiStop->setEnabled(acquiring);
    // Refreshes the rate box and export key against the new acquiring_.
    showMode();
}

void AiPage::showSummary(const AnalogBlockSummary& summary) {
    shown_ = summary;
    // Millivolts only when both extremes are under 0.1 V in magnitude: min -0.02 and max 0.05 read
    // in mV, while a max of 0.1 reads in V.
    const bool millivolts = std::max(std::abs(summary.minimum), std::abs(summary.maximum)) < 0.1;
    QString line = tr("%1  %2 S/s  %3 pts  min %4  max %5")
                       .arg(Cmb_AiChannel->currentText())
                       .arg(rate_)
                       .arg(summary.samples)
                       .arg(volts(summary.minimum, millivolts), volts(summary.maximum, millivolts));
    // Blocks lost on the way, on a line of their own and only when some were (none in normal
    // use): dropped by the engine (overruns), or replaced before the screen showed them.
    QStringList losses;
    if (summary.overruns > 0)
        losses << tr("overruns %1").arg(summary.overruns);
    if (summary.dropped > 0)
        losses << tr("blocks dropped %1").arg(summary.dropped);
    if (!losses.isEmpty())
        line += QLatin1Char('\n') + losses.join(QStringLiteral("  "));
    Label_AiReadout->setText(line);
    updateExportKey();
}

AiPage::ExportSource AiPage::describe(const QString& channels, std::vector<std::string> columns,
                                      bool continuous) const {
    // One time point serves both the file name and the start field, so the two agree.
    const auto now = std::chrono::system_clock::now();
    const std::string card = CardName(target_);
    ExportSource source;
    source.columns = std::move(columns);
    source.fileName = QString::fromStdString(CsvFileName(card, channels.toStdString(), now));
    std::vector<CsvField>& header = source.header;
    header.push_back({"card", card});
    header.push_back({"mode", Cmb_AiMode->currentText().toStdString()});
    header.push_back({"channel", channels.toStdString()});
    // Reference and range appear only when the card lists them, just as their controls are shown
    // only then.
    if (caps_.referenceCount > 0)
        header.push_back({"reference", Cmb_AiRefG->currentText().toStdString()});
    if (caps_.rangeCount > 0)
        header.push_back({"range", Cmb_AiRange->currentText().toStdString()});
    // Only a continuous acquisition has a rate; a single-value read records none.
    if (continuous)
        header.push_back({"rate", std::to_string(WholeValue(Edit_AiSampRate)) + " S/s"});
    header.push_back({"unit", "V"});
    header.push_back({"start", IsoLocalTime(now)});
    return source;
}

void AiPage::Btn_AiExportClick() {
    // On the value list page the last read exports; with no read yet, nothing happens.
    if (Notebook_00->currentIndex() == 1) {
        if (!readValues_.empty())
            exportAs(read_, [this] { return std::span<const double>(readValues_); });
        return;
    }
    // With no block of the current acquisition yet, there is nothing to export.
    if (!relay_->holdsBlockOf(acquiredTask_))
        return;
    // The newest block once the file is chosen: the acquisition may run on meanwhile.
    exportAs(acquired_, [this] {
        const AnalogBlock* block = relay_->lastBlockOf(acquiredTask_);
        return block ? std::span<const double>(block->samples) : std::span<const double>();
    });
}

void AiPage::exportAs(const ExportSource& source, const std::function<std::span<const double>()>& samples) {
    // The CSV is built only when ExportCsv calls the lambda, and it reads `samples` at that
    // moment.
    ExportCsv(this, source.fileName, [&] { return AnalogCsv(source.header, source.columns, samples()); });
}

void AiPage::updateExportKey() {
    const bool single = Notebook_00->currentIndex() == 1;
    // The key follows the visible page: read values for the list, a held block of the current
    // acquisition for the graph.
    Btn_AiExport->setEnabled(single ? !readValues_.empty() : relay_->holdsBlockOf(acquiredTask_));
}

void AiPage::inform(const char* message) {
    // Titled with the caption of the page's top-level window.
    ui::dialogs().information(this, window()->windowTitle(), QString::fromLatin1(message));
}

} // namespace doz::testpanels
