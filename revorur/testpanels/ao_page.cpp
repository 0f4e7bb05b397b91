/*
 * Builds the analog-output page and drives one output task held in AoTask. In DC mode, Start
 * writes the entered voltage once through a fresh task. In generator mode, Start checks the
 * entries, sets the chosen waveform's channel properties and starts the task, and Stop stops and
 * releases it. Both keys act on the current mode, so setGenerating locks the mode and the settings
 * while a generator runs. AoPageRules picks the channel list, the validation messages, the
 * generator's create flag and the amplitude box's key filter.
 */
#include "revorur/testpanels/ao_page.h"

#include "revorur/testpanels/list_refill.h"
#include "revorur/testpanels/number_box.h"
#include "revorur/testpanels/panel_look.h"

#include "common/ui/dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace doz::testpanels {

namespace {

// Index of "DC Output" in the mode list; every other index selects the function generator.
constexpr int kDcMode = 0;
constexpr std::int32_t kVoltageOutput = 350;
// Bounds checked by generatorProblem: the frequency must lie in 1..250000 Hz, and offset ±
// amplitude must stay within ±10 V.
constexpr double kLowestFrequency = 1.0;
constexpr double kHighestFrequency = 250000.0;
constexpr double kOutputLimit = 10.0;

// The generator's waveforms, in the order of the function list.
struct Waveform {
    const char* text;
    // Value written to the channel's waveform property when this entry is chosen.
    std::int32_t code;
};
// startGenerator indexes this array with the function list's current index, which matches because
// buildControls fills that list from this array in the same order.
constexpr std::array<Waveform, 4> kWaveforms{{
    {"Sine Wave", 400},
    {"Square Wave", 401},
    {"Triangle Wave", 402},
    {"Sawtooth Wave", 403},
}};

QComboBox* newList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    return list;
}

} // namespace

// Widgets are built before the connections, since the connects need the pointers that
// buildControls sets.
AoPage::AoPage(int channelCount, TaskTarget target, AoPageRules rules, QWidget* parent)
    : TestPanelPage(parent), channelCount_(channelCount), target_(target), rules_(std::move(rules)) {
    setObjectName("TabSheet_Ao");
    buildControls();
    connect(Cmb_AoMode, &QComboBox::currentIndexChanged, this, [this] { Cmb_AoModeChange(); });
    connect(Btn_AoStart, &QPushButton::clicked, this, [this] { Btn_AoStartClick(); });
    connect(Btn_AoStop, &QPushButton::clicked, this, [this] { Btn_AoStopClick(); });
}

AoPage::~AoPage() = default;

// Stacks the output, DC and generator groups above the keys, with the readout at the bottom; it
// reads rules_, which the constructor has already set.
void AoPage::buildControls() {
    auto* output = new QGroupBox(tr("Output"), this);
    auto* outputGrid = new QGridLayout(output);
    Cmb_AoChannel = newList(output, "Cmb_AoChannel");
    // When fixedChannels is empty, pageShown fills the channel list instead.
    RefillList(Cmb_AoChannel, rules_.fixedChannels);
    Cmb_AoMode = newList(output, "Cmb_AoMode");
    RefillList(Cmb_AoMode, {tr("DC Output"), tr("Function Generator")});
    AddField(outputGrid, 0, 0, tr("AO Channel:"), Cmb_AoChannel);
    AddField(outputGrid, 1, 0, tr("Mode:"), Cmb_AoMode);
    outputGrid->setColumnStretch(1, 1);

    GroupBox_AoDc = new QGroupBox(tr("DC"), this);
    GroupBox_AoDc->setObjectName("GroupBox_AoDc");
    auto* dcGrid = new QGridLayout(GroupBox_AoDc);
    Edit_AoDcOut = NewNumberBox(GroupBox_AoDc, "Edit_AoDcOut", "0", kSignedDecimalKeys);
    AddField(dcGrid, 0, 0, tr("Output Value:"), Edit_AoDcOut, tr("V"));
    dcGrid->setColumnStretch(1, 1);

    GroupBox_AoFuncGen = new QGroupBox(tr("Function Generator"), this);
    GroupBox_AoFuncGen->setObjectName("GroupBox_AoFuncGen");
    auto* genGrid = new QGridLayout(GroupBox_AoFuncGen);
    Cmb_AoFunc = newList(GroupBox_AoFuncGen, "Cmb_AoFunc");
    QStringList functions;
    for (const Waveform& wave : kWaveforms)
        functions << tr(wave.text);
    RefillList(Cmb_AoFunc, functions);
    Edit_AoOffset = NewNumberBox(GroupBox_AoFuncGen, "Edit_AoOffset", "0", kSignedDecimalKeys);
    Edit_AoFreq = NewNumberBox(GroupBox_AoFuncGen, "Edit_AoFreq", "100", kSignedDecimalKeys);
    Edit_AoAmpl = rules_.amplitudeFiltered
                      ? NewNumberBox(GroupBox_AoFuncGen, "Edit_AoAmpl", "1", kSignedDecimalKeys)
                      : NewPlainBox(GroupBox_AoFuncGen, "Edit_AoAmpl", "1");
    Edit_AoPhase = NewNumberBox(GroupBox_AoFuncGen, "Edit_AoPhase", "0", kSignedDecimalKeys);
    Edit_AoDutyCycle = NewNumberBox(GroupBox_AoFuncGen, "Edit_AoDutyCycle", "50", kSignedDecimalKeys);
    AddField(genGrid, 0, 0, tr("Function:"), Cmb_AoFunc, {}, 4);
    AddField(genGrid, 1, 0, tr("Offset:"), Edit_AoOffset, tr("V"));
    AddField(genGrid, 1, 3, tr("Frequency:"), Edit_AoFreq, tr("Hz"));
    AddField(genGrid, 2, 0, tr("Amplitude:"), Edit_AoAmpl, tr("V"));
    AddField(genGrid, 2, 3, tr("Phase(deg):"), Edit_AoPhase);
    AddField(genGrid, 3, 0, tr("Duty Cycle:"), Edit_AoDutyCycle, tr("%"));
    genGrid->setColumnStretch(1, 1);
    genGrid->setColumnStretch(4, 1);
    // Disabled until Cmb_AoModeChange sees the generator mode chosen.
    GroupBox_AoFuncGen->setEnabled(false);

    Btn_AoStart = NewKey(this, "Btn_AoStart", tr("Start"), KeyRole::Start);
    Btn_AoStop = NewKey(this, "Btn_AoStop", tr("Stop"), KeyRole::Stop);
    Btn_AoStop->setEnabled(false);
    auto* keys = new QHBoxLayout;
    keys->addStretch();
    keys->addWidget(Btn_AoStart);
    keys->addWidget(Btn_AoStop);

    Label_AoReadout = NewReadout(this, "Label_AoReadout", tr("AO idle"));

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->addWidget(output);
    page->addWidget(GroupBox_AoDc);
    page->addWidget(GroupBox_AoFuncGen);
    page->addLayout(keys);
    page->addStretch();
    page->addWidget(Label_AoReadout);
}

void AoPage::pageShown() {
    // A fixed list stays as the form holds it; a running generator keeps its channel shown.
    if (!rules_.fixedChannels.isEmpty() || generating_)
        return;
    // Rebuilds the list each time the page is shown, e.g. channelCount_ 2 gives AO0 and AO1.
    QStringList channels;
    for (int i = 0; i < channelCount_; ++i)
        channels << QString::asprintf("AO%d", i);
    RefillList(Cmb_AoChannel, channels);
}

void AoPage::Cmb_AoModeChange() {
    // Only the active mode's group is editable; the other is greyed out.
    const bool dc = Cmb_AoMode->currentIndex() == kDcMode;
    GroupBox_AoDc->setEnabled(dc);
    GroupBox_AoFuncGen->setEnabled(!dc);
}

// Both keys dispatch on the mode list, which setGenerating locks during a run, so Stop on a
// running generator goes to stopGenerator.
void AoPage::Btn_AoStartClick() {
    if (Cmb_AoMode->currentIndex() == kDcMode)
        writeDc();
    else
        startGenerator();
}

void AoPage::Btn_AoStopClick() {
    if (Cmb_AoMode->currentIndex() == kDcMode)
        stopDc();
    else
        stopGenerator();
}

void AoPage::writeDc() {
    // The task of an earlier value is ended first; the card keeps the level it wrote.
    const Radezuvi_Handle task = AoTask.create(RADEZUVI_OP_AO_VOLTAGE, target_, 1);
    if (task == 0) {
        Label_AoReadout->setText(tr("The card did not open for output."));
        return;
    }
    // An empty channel list has index -1, which becomes channel 0.
    const int channel = std::max(Cmb_AoChannel->currentIndex(), 0);
    Radezuvi_EnableSingleChannel(task, channel);
    const double value = DecimalValue(Edit_AoDcOut);
    const std::int32_t written = Radezuvi_AO_WriteChannel(task, value);
    if (written < 0) {
        // Nothing was written: no task stays, and the page does not look as if it outputs.
        AoTask.reset();
        Label_AoReadout->setText(tr("%1: the card refused %2 V (error %3)")
                                     .arg(Cmb_AoChannel->currentText())
                                     .arg(value)
                                     .arg(written));
        return;
    }
    // On success the task stays in AoTask and the page is not locked, so another Start writes a
    // new value; 1.5 shows as "1.500 V".
    Label_AoReadout->setText(tr("%1 = %2 V").arg(Cmb_AoChannel->currentText()).arg(value, 0, 'f', 3));
}

// setGenerating(false) also re-enables Start and disables Stop.
void AoPage::stopDc() {
    AoTask.reset();
    setGenerating(false);
    Label_AoReadout->setText(tr("AO idle"));
}

// Returns the first problem found, or null: frequency range, then a negative amplitude when the
// rules refuse it, then the output span. Example: offset 5 V with amplitude 6 V gives 5 + 6 = 11 >
// 10, so kOutValueOutOfRange.
const char* AoPage::generatorProblem() const {
    const double frequency = DecimalValue(Edit_AoFreq);
    const double offset = DecimalValue(Edit_AoOffset);
    const double amplitude = DecimalValue(Edit_AoAmpl);
    if (frequency < kLowestFrequency || frequency > kHighestFrequency)
        return rules_.frequencyMessage;
    if (rules_.negativeAmplitudeMessage && amplitude < 0)
        return rules_.negativeAmplitudeMessage;
    if (offset - amplitude < -kOutputLimit || offset + amplitude > kOutputLimit)
        return kOutValueOutOfRange;
    return nullptr;
}

void AoPage::startGenerator() {
    // A refused entry only shows a dialog; the held task is not touched.
    if (const char* problem = generatorProblem()) {
        inform(problem);
        return;
    }
    // Any earlier task, a DC one included, is released before the generator task is created.
    AoTask.reset();
    const Radezuvi_Handle task = AoTask.create(RADEZUVI_OP_AO_FUNCTION_GEN, target_, rules_.generatorOpenNow);
    if (task == 0) {
        Label_AoReadout->setText(tr("The card did not open for the generator."));
        return;
    }
    const int channel = std::max(Cmb_AoChannel->currentIndex(), 0);
    // Clamped so that an empty list (index -1) falls back to the first waveform instead of reading
    // outside the array.
    const Waveform& wave = kWaveforms[std::clamp(Cmb_AoFunc->currentIndex(), 0, int(kWaveforms.size()) - 1)];
    Radezuvi_EnableSingleChannel(task, channel);
    // The property calls' results are not read; Start's result alone decides whether the run
    // counts as started.
    Radezuvi_SetChannelPropertyEnum(task, channel, RADEZUVI_CHPROP_OUTPUT_KIND, kVoltageOutput);
    Radezuvi_SetChannelPropertyEnum(task, channel, RADEZUVI_CHPROP_WAVEFORM, wave.code);
    Radezuvi_SetChannelPropertyF64(task, channel, RADEZUVI_CHPROP_OFFSET, DecimalValue(Edit_AoOffset));
    Radezuvi_SetChannelPropertyF64(task, channel, RADEZUVI_CHPROP_FREQUENCY, DecimalValue(Edit_AoFreq));
    Radezuvi_SetChannelPropertyF64(task, channel, RADEZUVI_CHPROP_AMPLITUDE, DecimalValue(Edit_AoAmpl));
    Radezuvi_SetChannelPropertyF64(task, channel, RADEZUVI_CHPROP_PHASE, DecimalValue(Edit_AoPhase));
    Radezuvi_SetChannelPropertyF64(task, channel, RADEZUVI_CHPROP_DUTY_CYCLE, DecimalValue(Edit_AoDutyCycle));
    const std::int32_t started = Radezuvi_Start(task);
    // A negative result also opens a dialog; any non-zero result, a positive one included, counts
    // as a failed start.
    if (started < 0)
        inform(kParameterError);
    if (started != 0) {
        // A refused start leaves no task behind.
        AoTask.reset();
        Label_AoReadout->setText(tr("The generator did not start (error %1).").arg(started));
        return;
    }
    setGenerating(true);
    Label_AoReadout->setText(tr("%1: %2  %3 Hz  %4 V around %5 V")
                                 .arg(Cmb_AoChannel->currentText(), Cmb_AoFunc->currentText())
                                 .arg(DecimalValue(Edit_AoFreq))
                                 .arg(DecimalValue(Edit_AoAmpl))
                                 .arg(DecimalValue(Edit_AoOffset)));
}

void AoPage::stopGenerator() {
    if (!AoTask)
        return;
    const std::int32_t stopped = Radezuvi_Stop(AoTask.get());
    if (stopped < 0) {
        // The generator keeps running and its settings stay locked: the user may try again.
        Label_AoReadout->setText(tr("The card refused to stop (error %1).").arg(stopped));
        return;
    }
    AoTask.reset();
    setGenerating(false);
    Label_AoReadout->setText(tr("AO idle"));
}

// Releases the task through AoTask.reset without a separate Radezuvi_Stop call here, and unlocks
// the page; the readout keeps its text.
void AoPage::endTasks() {
    AoTask.reset();
    setGenerating(false);
}

// While generating, Start, the channel, the mode and every generator entry are disabled, and Stop
// is enabled only then; Edit_AoDcOut is not in this list.
void AoPage::setGenerating(bool generating) {
    generating_ = generating;
    for (QWidget* setting : {static_cast<QWidget*>(Btn_AoStart), static_cast<QWidget*>(Cmb_AoChannel),
                             static_cast<QWidget*>(Cmb_AoMode), static_cast<QWidget*>(Cmb_AoFunc),
                             static_cast<QWidget*>(Edit_AoOffset), static_cast<QWidget*>(Edit_AoAmpl),
                             static_cast<QWidget*>(Edit_AoDutyCycle), static_cast<QWidget*>(Edit_AoFreq),
                             static_cast<QWidget*>(Edit_AoPhase)})
        setting->setEnabled(!generating);
    Btn_AoStop->setEnabled(generating);
}

// The dialog carries the window's title, and the message is read as Latin-1.
void AoPage::inform(const char* message) {
    ui::dialogs().information(this, window()->windowTitle(), QString::fromLatin1(message));
}

} // namespace doz::testpanels
