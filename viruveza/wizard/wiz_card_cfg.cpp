/*
 * Lays out the card configuration page in two columns and binds each control to a CfgField of
 * CardCfgModel. User changes go through handle: it ignores signals raised while the page writes
 * its own controls. If the model handler returns an EditOutcome, handle applies it; otherwise it
 * refreshes the page. Three edits also report losing focus through eventFilter. The advanced
 * button runs a modal sheet and feeds the accepted values back to the model. showModel writes the
 * model into the controls, touching only lists and texts that differ.
 */
#include "viruveza/wizard/wiz_card_cfg.h"

#include "common/ui/dialogs.h"
#include "common/ui/leaving_focus.h"
#include "common/ui/named.h"
#include "common/ui/number_filter.h"
#include "viruveza/cardpages/adv_card_set_sheep.h"
#include "viruveza/wizard/card_cfg_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace doz::wizard {

namespace {

// Every number edit on this page gets this same filter rule.
constexpr platform::NumberBoxRule kWholeNumber{false, false};

using ui::named;

QLineEdit* numberEdit(const char* name) {
    auto* edit = named(new QLineEdit, name);
    ui::installNumberFilter(edit, kWholeNumber);
    return edit;
}

// Only labels whose text showModel rewrites are given object names.
QLabel* buddyLabel(const QString& text, QWidget* control, const char* name = nullptr) {
    auto* label = new QLabel(text);
    label->setBuddy(control);
    if (name)
        label->setObjectName(name);
    return label;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Refills a list only when its entries differ, so a shown list keeps its place and fires no
// handler of its own.
void fill(QComboBox* list, const std::vector<std::string>& names, int selection) {
    // Example: if the list already shows exactly the model's names, it is not cleared, and only
    // the selection is set. The handlers listen to activated, which Qt emits for user choices
    // only, so this setCurrentIndex does not reach the model.
    QStringList entries;
    for (const std::string& name : names)
        entries << qs(name);
    QStringList current;
    for (int i = 0; i < list->count(); ++i)
        current << list->itemText(i);
    // Clearing and refilling would drop the current entry. Doing so only on a real difference
    // keeps an unchanged list steady.
    if (current != entries) {
        list->clear();
        list->addItems(entries);
    }
    list->setCurrentIndex(selection);
}

// QLineEdit::setText moves the cursor and emits textChanged. Skipping equal text leaves the edit
// being typed in untouched.
void setText(QLineEdit* edit, const std::string& text) {
    if (edit->text() != qs(text))
        edit->setText(qs(text));
}

} // namespace

// The platform passed in is moved into the model the base page keeps.
CWizCardCfg::CWizCardCfg(int index, CMainWizard& sheet, PagePlatform platform)
    : CWizParameterPage(index, sheet, std::make_unique<CardCfgModel>(std::move(platform))) {
    Grp_Card = named(new QGroupBox, "Grp_Card");
    Edit_CardIndex = numberEdit("Edit_CardIndex");
    Cmb_SubType = named(new QComboBox, "Cmb_SubType");
    Rad_Single = named(new QRadioButton("Single channel"), "Rad_Single");
    Rad_Scan = named(new QRadioButton("Scan channels"), "Rad_Scan");
    Edit_Channel = numberEdit("Edit_Channel");
    Edit_Rate = numberEdit("Edit_Rate");
    Edit_ReadCount = numberEdit("Edit_ReadCount");
    Edit_Iteration = numberEdit("Edit_Iteration");
    Rad_Bipolar = named(new QRadioButton("Bipolar"), "Rad_Bipolar");
    Rad_Unipolar = named(new QRadioButton("Unipolar"), "Rad_Unipolar");
    Cmb_AdRange = named(new QComboBox, "Cmb_AdRange");
    Cmb_Clock = named(new QComboBox, "Cmb_Clock");
    Cmb_DataFormat = named(new QComboBox, "Cmb_DataFormat");
    Rad_ToBuffer = named(new QRadioButton("Data to user buffer"), "Rad_ToBuffer");
    Rad_ToFile = named(new QRadioButton("Data to a file"), "Rad_ToFile");
    Edit_DataFile = named(new QLineEdit, "Edit_DataFile");
    Chk_DoubleBuffer = named(new QCheckBox("Double Buffer mode"), "Chk_DoubleBuffer");
    Chk_Sync = named(new QCheckBox("Sync Mode"), "Chk_Sync");
    Cmb_BufferCount = named(new QComboBox, "Cmb_BufferCount");
    Btn_Advanced = named(new QPushButton("Advanced Device Setting..."), "Btn_Advanced");

    // These three labels and the rate unit are members because showModel retitles them per model
    // state.
    Lbl_Channel = buddyLabel("channel number :", Edit_Channel, "Lbl_Channel");
    Lbl_Rate = buddyLabel("Sampling rate :", Edit_Rate, "Lbl_Rate");
    Lbl_RateUnit = named(new QLabel("Hz"), "Lbl_RateUnit");
    Lbl_Count = buddyLabel("Read count :", Edit_ReadCount, "Lbl_Count");
    QLabel* cardIndexLabel = buddyLabel("Card index :", Edit_CardIndex);
    QLabel* subTypeLabel = buddyLabel("Card sub-type :", Cmb_SubType);
    QLabel* iterationLabel = buddyLabel("Iteration :", Edit_Iteration);
    QLabel* rangeLabel = buddyLabel("A/D range :", Cmb_AdRange);
    QLabel* clockLabel = buddyLabel("Clock source :", Cmb_Clock);
    QLabel* formatLabel = buddyLabel("Data Format :", Cmb_DataFormat);
    QLabel* fileLabel = buddyLabel("Data file:", Edit_DataFile);
    QLabel* bufferLabel = buddyLabel("Buffer count :", Cmb_BufferCount);

    auto* left = new QGridLayout;
    int row = 0;
    // The lambda copies the layout pointer and shares row by reference, so rows added outside it,
    // such as the mode row, keep the count right.
    const auto addRow = [left, &row](QLabel* label, QWidget* control, QWidget* unit = nullptr) {
        left->addWidget(label, row, 0, Qt::AlignRight);
        left->addWidget(control, row, 1);
        if (unit)
            left->addWidget(unit, row, 2);
        ++row;
    };
    addRow(cardIndexLabel, Edit_CardIndex);
    addRow(subTypeLabel, Cmb_SubType);
    auto* modes = new QHBoxLayout;
    modes->addWidget(Rad_Single);
    modes->addWidget(Rad_Scan);
    // The single and scan buttons share one row across all three columns. row++ is written out
    // here because addRow is not used.
    left->addLayout(modes, row++, 0, 1, 3);
    addRow(Lbl_Channel, Edit_Channel);
    addRow(Lbl_Rate, Edit_Rate, Lbl_RateUnit);
    addRow(Lbl_Count, Edit_ReadCount);
    addRow(iterationLabel, Edit_Iteration);
    addRow(clockLabel, Cmb_Clock);
    addRow(formatLabel, Cmb_DataFormat);

    auto* signal = new QGroupBox("Signal Mode");
    auto* signalLayout = new QHBoxLayout(signal);
    signalLayout->addWidget(Rad_Bipolar);
    signalLayout->addWidget(Rad_Unipolar);
    auto* right = new QVBoxLayout;
    right->addWidget(signal);
    auto* range = new QFormLayout;
    range->addRow(rangeLabel, Cmb_AdRange);
    right->addLayout(range);
    // The destination buttons get their own parent widget. Auto-exclusive radio buttons only
    // exclude siblings, so this keeps this pair apart from the single/scan pair in the card box.
    // The bipolar/unipolar pair is kept apart by its own group box.
    auto* destination = new QWidget;
    auto* destinationLayout = new QVBoxLayout(destination);
    destinationLayout->setContentsMargins(0, 0, 0, 0);
    destinationLayout->addWidget(Rad_ToBuffer);
    destinationLayout->addWidget(Rad_ToFile);
    right->addWidget(destination);
    auto* file = new QFormLayout;
    file->addRow(fileLabel, Edit_DataFile);
    right->addLayout(file);
    right->addWidget(Chk_DoubleBuffer);
    right->addWidget(Chk_Sync);
    auto* buffers = new QFormLayout;
    buffers->addRow(bufferLabel, Cmb_BufferCount);
    right->addLayout(buffers);
    right->addWidget(Btn_Advanced);
    right->addStretch();

    // Both columns get equal stretch, with a fixed gap between them.
    auto* columns = new QHBoxLayout(Grp_Card);
    columns->addLayout(left, 1);
    columns->addSpacing(12);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grp_Card);

    // Where a label is passed, it is bound with its control. Radio buttons, check boxes and the
    // advanced button carry their own text.
    bindField(fieldId(CfgField::CardIndex), Edit_CardIndex, {cardIndexLabel});
    bindField(fieldId(CfgField::SubType), Cmb_SubType, {subTypeLabel});
    bindField(fieldId(CfgField::Channel), Edit_Channel, {Lbl_Channel});
    bindField(fieldId(CfgField::Rate), Edit_Rate, {Lbl_Rate, Lbl_RateUnit});
    bindField(fieldId(CfgField::ReadCount), Edit_ReadCount, {Lbl_Count});
    bindField(fieldId(CfgField::Iteration), Edit_Iteration, {iterationLabel});
    bindField(fieldId(CfgField::SingleMode), Rad_Single);
    bindField(fieldId(CfgField::ScanMode), Rad_Scan);
    bindField(fieldId(CfgField::Bipolar), Rad_Bipolar);
    bindField(fieldId(CfgField::Unipolar), Rad_Unipolar);
    bindField(fieldId(CfgField::AdRange), Cmb_AdRange, {rangeLabel});
    bindField(fieldId(CfgField::Clock), Cmb_Clock, {clockLabel});
    bindField(fieldId(CfgField::DataFormat), Cmb_DataFormat, {formatLabel});
    bindField(fieldId(CfgField::ToBuffer), Rad_ToBuffer);
    bindField(fieldId(CfgField::ToFile), Rad_ToFile);
    bindField(fieldId(CfgField::DataFile), Edit_DataFile, {fileLabel});
    bindField(fieldId(CfgField::DoubleBuffer), Chk_DoubleBuffer);
    bindField(fieldId(CfgField::Sync), Chk_Sync);
    bindField(fieldId(CfgField::BufferCount), Cmb_BufferCount, {bufferLabel});
    bindField(fieldId(CfgField::Advanced), Btn_Advanced);
    // Handlers are connected only after every control is bound.
    connectHandlers();
}

CardCfgModel& CWizCardCfg::cfg() {
    return static_cast<CardCfgModel&>(model());
}

// The branch is chosen at compile time from the handler's return type. A handler returning
// EditOutcome has it applied. Any other handler runs, and then the whole page is redrawn.
template <typename Handler> void CWizCardCfg::handle(Handler handler) {
    if (updatingControls())
        return;
    if constexpr (std::is_same_v<std::invoke_result_t<Handler>, EditOutcome>) {
        applyOutcome(handler());
    } else {
        handler();
        refreshControls();
    }
}

void CWizCardCfg::connectHandlers() {
    // The outer lambdas copy toStd. The inner lambdas capture the text by reference, which stays
    // live because handle runs them before it returns.
    const auto toStd = [](const QString& text) { return text.toStdString(); };
    connect(Edit_CardIndex, &QLineEdit::textChanged, this,
            [this, toStd](const QString& t) { handle([&] { return cfg().cardIndexChanged(toStd(t)); }); });
    connect(Edit_Channel, &QLineEdit::textChanged, this,
            [this, toStd](const QString& t) { handle([&] { return cfg().channelChanged(toStd(t)); }); });
    connect(Edit_Rate, &QLineEdit::textChanged, this,
            [this, toStd](const QString& t) { handle([&] { return cfg().rateChanged(toStd(t)); }); });
    connect(Edit_ReadCount, &QLineEdit::textChanged, this,
            [this, toStd](const QString& t) { handle([&] { return cfg().readCountChanged(toStd(t)); }); });
    connect(Edit_Iteration, &QLineEdit::textChanged, this,
            [this, toStd](const QString& t) { handle([&] { return cfg().iterationChanged(toStd(t)); }); });
    // The data file handler returns nothing, so handle redraws the page afterward.
    connect(Edit_DataFile, &QLineEdit::textChanged, this,
            [this, toStd](const QString& t) { handle([&] { cfg().dataFileChanged(toStd(t)); }); });
    // These three edits also report losing focus through eventFilter, in addition to their
    // per-keystroke handlers.
    for (QLineEdit* edit : {Edit_Channel, Edit_ReadCount, Edit_Iteration})
        edit->installEventFilter(this);

    // The lists use activated, not currentIndexChanged, so the selections fill sets while
    // redrawing never reach the model.
    connect(Cmb_SubType, &QComboBox::activated, this,
            [this](int i) { handle([&] { return cfg().selectSubType(i); }); });
    connect(Cmb_Clock, &QComboBox::activated, this,
            [this](int i) { handle([&] { return cfg().selectClock(i); }); });
    // Range, data format and buffer count return nothing, so each choice redraws the page.
    connect(Cmb_AdRange, &QComboBox::activated, this,
            [this](int i) { handle([&] { cfg().selectRange(i); }); });
    connect(Cmb_DataFormat, &QComboBox::activated, this,
            [this](int i) { handle([&] { cfg().selectDataFormat(i); }); });
    connect(Cmb_BufferCount, &QComboBox::activated, this,
            [this](int i) { handle([&] { cfg().selectBufferCount(i); }); });
    // The radio buttons and check boxes use clicked, which setChecked in showModel does not emit.
    connect(Rad_Bipolar, &QRadioButton::clicked, this, [this] { handle([&] { cfg().setBipolar(); }); });
    connect(Rad_Unipolar, &QRadioButton::clicked, this, [this] { handle([&] { cfg().setUnipolar(); }); });
    connect(Rad_Single, &QRadioButton::clicked, this, [this] { handle([&] { cfg().setScanMode(false); }); });
    connect(Rad_Scan, &QRadioButton::clicked, this, [this] { handle([&] { cfg().setScanMode(true); }); });
    connect(Rad_ToBuffer, &QRadioButton::clicked, this, [this] { handle([&] { cfg().setDestination(0); }); });
    connect(Rad_ToFile, &QRadioButton::clicked, this, [this] { handle([&] { cfg().setDestination(1); }); });
    connect(Chk_DoubleBuffer, &QCheckBox::clicked, this,
            [this](bool on) { handle([&] { cfg().setDoubleBuffer(on); }); });
    connect(Chk_Sync, &QCheckBox::clicked, this, [this](bool on) { handle([&] { cfg().setSync(on); }); });
    connect(Btn_Advanced, &QPushButton::clicked, this, &CWizCardCfg::Btn_AdvancedClick);
}

// Each watched edit sends its text to its own *Left method when the user leaves it. The event is
// always passed on to the base filter, so it is never consumed here.
bool CWizCardCfg::eventFilter(QObject* watched, QEvent* event) {
    if (ui::isUserLeaving(event) && !updatingControls()) {
        const std::string text = static_cast<QLineEdit*>(watched)->text().toStdString();
        if (watched == Edit_Channel)
            applyOutcome(cfg().channelLeft(text));
        else if (watched == Edit_ReadCount)
            applyOutcome(cfg().readCountLeft(text));
        else if (watched == Edit_Iteration)
            applyOutcome(cfg().iterationLeft(text));
    }
    return CWizParameterPage::eventFilter(watched, event);
}

void CWizCardCfg::Btn_AdvancedClick() {
    // With no advanced page for the current state, the button does nothing.
    const std::optional<cardpages::ClassicPage> page = cfg().advancedPage();
    if (!page)
        return;
    // The sheet starts from the model's sheet words, advanced values, A/D range and page, and is
    // parented to this page.
    cardpages::CAdvCardSetSheep advancedSheet(cfg().sheetWords(), cfg().advanced(), cfg().adRange(), *page,
                                              this);
    // Any result other than Accepted leaves the model unchanged.
    if (ui::dialogs().runModal(&advancedSheet) != QDialog::Accepted)
        return;
    const cardpages::AdvancedValues values = advancedSheet.values();
    // The outcome of taking the values is applied first, then the page is redrawn so every control
    // matches the model.
    applyOutcome(cfg().takeAdvanced(values));
    refreshControls();
}

// Texts and lists are set only where they differ. In the radio lines, bipolar is checked unless
// the model reports unipolar alone. With neither flag set, Rad_Bipolar is chosen.
void CWizCardCfg::showModel() {
    CardCfgModel& m = cfg();
    Grp_Card->setTitle(qs(m.groupTitle()));
    setText(Edit_CardIndex, m.text(CfgField::CardIndex));
    setText(Edit_Channel, m.text(CfgField::Channel));
    setText(Edit_Rate, m.text(CfgField::Rate));
    setText(Edit_ReadCount, m.text(CfgField::ReadCount));
    setText(Edit_Iteration, m.text(CfgField::Iteration));
    setText(Edit_DataFile, m.text(CfgField::DataFile));
    Lbl_Channel->setText(qs(m.channelLabel()));
    Lbl_Rate->setText(qs(m.rateLabel()));
    // An empty text hides the rate unit without removing the label from the grid.
    Lbl_RateUnit->setText(m.rateUnitShown() ? "Hz" : "");
    Lbl_Count->setText(qs(m.countLabel()));
    Chk_DoubleBuffer->setText(qs(m.doubleBufferLabel()));
    fill(Cmb_SubType, m.subTypeNames(), m.subTypeSelection());
    fill(Cmb_Clock, m.clockNames(), m.clockSelection());
    fill(Cmb_AdRange, m.rangeNames(), m.rangeSelection());
    // The data format and buffer count names are fixed lists. Only their selection comes from the
    // model state.
    fill(Cmb_DataFormat, CardCfgModel::dataFormatNames(), m.dataFormatSelection());
    fill(Cmb_BufferCount, CardCfgModel::bufferCountNames(), m.bufferCountSelection());
    (m.scanMode() ? Rad_Scan : Rad_Single)->setChecked(true);
    (m.bipolarChecked() || !m.unipolarChecked() ? Rad_Bipolar : Rad_Unipolar)->setChecked(true);
    (m.destination() == 1 ? Rad_ToFile : Rad_ToBuffer)->setChecked(true);
    Chk_DoubleBuffer->setChecked(m.doubleBuffer());
    Chk_Sync->setChecked(m.sync());
}

} // namespace doz::wizard
