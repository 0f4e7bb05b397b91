/*
 * Builds a fixed-size calibration dialog for one card and drives it through entries looked up by
 * ordinal in the R4a library. Showing the dialog registers the card and fills the current and
 * calibration rows. Hiding or destroying it releases the card, except while auto-calibration runs
 * modally: closing is then refused, and the release waits until that run ends. Load and Save pass
 * the bank chosen in their list to the library, and Load then rereads both rows. A library entry
 * that is absent makes the button or read that needs it do nothing.
 */
#include "revorur/calibration/form_cal_r4a.h"

#include "revorur/calibration/form_cal_wait.h"

#include "common/ui/dialogs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <cstring>

namespace doz::calibration {
namespace {

// The client size the layout starts from; buildLayout grows it to the size hint where the widgets
// need more and then fixes it.
constexpr int kClientWidth = 327;
constexpr int kClientHeight = 223;
// Design texts shown until a value is read; they stay if every read fails, since a label's text is
// replaced only on success.
const QString kTemperatureDesign = QStringLiteral("00.00");
const QString kDateDesign = QStringLiteral("00.00.0000");
const QString kUnit = QStringLiteral("'C...............................");
// A bank's index in this list is the bank number handed to the library: Default is 0 and Bank 3 is
// 3.
const QStringList kBanks = {"Default", "Bank 1", "Bank 2", "Bank 3"};

QLabel* newLabel(QWidget* parent, const QString& text, const char* name = nullptr) {
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton* newButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Without auto-default, Enter in the dialog does not click whichever button has focus.
    button->setAutoDefault(false);
    return button;
}

QComboBox* newBankList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    // Editable, so a bank may be typed; BankOfList matches the typed text back to an index.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert); // a typed text never becomes a bank
    list->addItems(kBanks);
    list->setCurrentIndex(0);
    return list;
}

QString temperatureText(float degrees) {
    // Two decimals padded to five characters: 23.456 prints as "23.46" and 5.5 as " 5.50".
    return QString::asprintf("%5.2f", static_cast<double>(degrees));
}

// A date text of at most R4A_DATE_BYTES bytes, whatever the library wrote (or failed to end).
QString dateText(const std::array<char, R4A_DATE_BYTES + 1>& buffer) {
    // Bytes are taken as Latin-1, one character each.
    return QString::fromLatin1(buffer.data(),
                               static_cast<qsizetype>(::strnlen(buffer.data(), R4A_DATE_BYTES)));
}

void setIfRead(QLabel* label, const std::optional<QString>& text) {
    // An absent text keeps the label's current text, whether a design text or the last value read.
    if (text)
        label->setText(*text);
}

} // namespace

std::optional<std::int16_t> BankOfList(const QComboBox* list) {
    // MatchFixedString compares the whole text without case, after trimming: " bank 2 " gives 2,
    // and an unknown text gives nullopt.
    const int index = list->findText(list->currentText().trimmed(), Qt::MatchFixedString);
    // The upper bound keeps the result inside kBanks even if the list held more items.
    if (index < 0 || index >= kBanks.size())
        return std::nullopt;
    return static_cast<std::int16_t>(index);
}

// Every widget is created in the initializer list before buildLayout places it; the card is not
// registered until the first show.
TForm_Cal_R4a::TForm_Cal_R4a(const R4aApi& api, std::uint16_t driverCardType, std::uint16_t cardNumber,
                             QWidget* owner)
    : QDialog(owner), Label_CurrentTemperture(newLabel(this, kTemperatureDesign, "Label_CurrentTemperture")),
      Label_CurrentDate(newLabel(this, kDateDesign, "Label_CurrentDate")),
      Label_CalTemperture(newLabel(this, kTemperatureDesign, "Label_CalTemperture")),
      Label_CalDate(newLabel(this, kDateDesign, "Label_CalDate")),
      ComboBox_LoadBank(newBankList(this, "ComboBox_LoadBank")),
      Button_Load(newButton(this, "Button_Load", "Load")),
      ComboBox_SaveBank(newBankList(this, "ComboBox_SaveBank")),
      Button_Save(newButton(this, "Button_Save", "Save")),
      Button_AutoCal(newButton(this, "Button_AutoCal", "Auto-calibration")),
      Button_Exit(newButton(this, "Button_Exit", "Exit")), DriverCardType(driverCardType),
      CardNumber(cardNumber), api_(api) {
    setObjectName(QStringLiteral("TForm_Cal_R4a"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildLayout();
    // With this as context, the connections end when the dialog is destroyed.
    connect(Button_Load, &QPushButton::clicked, this, [this] { Button_LoadClick(); });
    connect(Button_Save, &QPushButton::clicked, this, [this] { Button_SaveClick(); });
    connect(Button_AutoCal, &QPushButton::clicked, this, [this] { Button_AutoCalClick(); });
    connect(Button_Exit, &QPushButton::clicked, this, [this] { Button_ExitClick(); });
}

TForm_Cal_R4a::~TForm_Cal_R4a() {
    // A dialog destroyed while shown is not hidden through hideEvent any more.
    releaseCard();
}

void TForm_Cal_R4a::buildLayout() {
    // The readings sit in a sunken panel, as on an instrument; the bank rows and the buttons below.
    auto* readings = new QFrame(this);
    readings->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* rows = new QGridLayout(readings);
    QLabel* temperatureHeader = newLabel(readings, "Ambient Temperature");
    QLabel* dateHeader = newLabel(readings, "Date (M. D. Y)");
    // Copies the label's font, so the bold headers keep the dialog's family and size.
    QFont bold = temperatureHeader->font();
    bold.setBold(true);
    temperatureHeader->setFont(bold);
    dateHeader->setFont(bold);
    // The temperature header spans columns 1 and 2, over the values and their unit text; the date
    // header sits right-aligned over column 3.
    rows->addWidget(temperatureHeader, 0, 1, 1, 2);
    rows->addWidget(dateHeader, 0, 3, Qt::AlignRight);
    // Each reading row puts its caption in column 0, the temperature in 1, the unit text in 2 and
    // the date in 3, with values right-aligned so digits line up.
    const auto addReadingRow = [&](int row, const QString& text, QLabel* temperature, QLabel* date) {
        rows->addWidget(newLabel(readings, text), row, 0);
        rows->addWidget(temperature, row, 1);
        rows->addWidget(newLabel(readings, kUnit), row, 2);
        rows->addWidget(date, row, 3);
        for (QLabel* value : {temperature, date})
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    addReadingRow(1, "Current :", Label_CurrentTemperture, Label_CurrentDate);
    addReadingRow(2, "Calibration:", Label_CalTemperture, Label_CalDate);
    // The dotted leader fills what room there is between a temperature and its date.
    rows->setColumnStretch(2, 1);

    auto* banks = new QGridLayout;
    const auto addBankRow = [&](int row, const QString& text, QComboBox* list, QPushButton* button) {
        QLabel* label = newLabel(this, text);
        label->setBuddy(list);
        banks->addWidget(label, row, 0);
        banks->addWidget(list, row, 1);
        banks->addWidget(button, row, 2);
    };
    addBankRow(0, "Load Calibration Constants", ComboBox_LoadBank, Button_Load);
    addBankRow(1, "Save Calibration Constants", ComboBox_SaveBank, Button_Save);
    // Only the list column stretches, so the labels and buttons keep their widths.
    banks->setColumnStretch(1, 1);

    auto* rule = new QFrame(this);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button_AutoCal);
    buttons->addStretch();
    buttons->addWidget(Button_Exit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(readings);
    // The two stretches share whatever height the fixed size leaves beyond what the widgets need.
    layout->addStretch();
    layout->addLayout(banks);
    layout->addStretch();
    layout->addWidget(rule);
    layout->addLayout(buttons);
    resize(kClientWidth, kClientHeight);
    // Fixes each dimension to the larger of the start size and the hint: a hint of 300×260 gives
    // 327×260.
    setFixedSize(size().expandedTo(sizeHint()));
}

void TForm_Cal_R4a::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // registered_ is never cleared, so only the first show calls FormShow.
    if (!registered_)
        FormShow();
}

void TForm_Cal_R4a::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Each hide, including the one that ends runModal, goes to FormHide.
    FormHide();
}

void TForm_Cal_R4a::closeEvent(QCloseEvent* event) {
    // While autoCalibrating_ is set, a close is ignored, so the dialog stays shown and FormHide
    // does not run during the calibration.
    if (autoCalibrating_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TForm_Cal_R4a::done(int result) {
    // Accept, reject and Escape all end here; during auto-calibration they are swallowed like a
    // close.
    if (!autoCalibrating_)
        QDialog::done(result);
}

void TForm_Cal_R4a::FormShow() {
    registered_ = true;
    const auto registerCard = api_.entry<R4A_RegisterCard>(R4A_ORD_REGISTER_CARD);
    // A missing RegisterCard entry counts as failure with -1, as does a negative handle from the
    // library.
    CardHandle = registerCard ? registerCard(DriverCardType, CardNumber) : std::int16_t{-1};
    // Without a card the buttons would only hand the library a negative handle.
    for (QPushButton* button : {Button_Load, Button_Save, Button_AutoCal})
        button->setEnabled(CardHandle >= 0);
    if (CardHandle < 0)
        return;
    // The calibration row shows the bank chosen in the load list, or bank 0 when its text matches
    // none.
    refreshCalibrationRow(BankOfList(ComboBox_LoadBank).value_or(0));
    refreshCurrentRow();
}

void TForm_Cal_R4a::FormHide() {
    // While auto-calibration runs the card stays registered; it is released when the run ends.
    if (!autoCalibrating_)
        releaseCard();
}

void TForm_Cal_R4a::Button_LoadClick() {
    const auto bank = BankOfList(ComboBox_LoadBank);
    // Entries are looked up at each click; if one is absent, the click does nothing.
    const auto load = api_.entry<R4A_BankCall>(R4A_ORD_LOAD_CONSTANTS);
    if (CardHandle < 0 || !bank || !load)
        return;
    load(CardHandle, *bank);
    refreshCalibrationRow(*bank);
    refreshCurrentRow();
}

void TForm_Cal_R4a::Button_SaveClick() {
    const auto bank = BankOfList(ComboBox_SaveBank);
    const auto save = api_.entry<R4A_BankCall>(R4A_ORD_SAVE_CONSTANTS);
    if (CardHandle < 0 || !bank || !save)
        return;
    // Saving redraws no row; the values shown stay as they were.
    save(CardHandle, *bank);
}

void TForm_Cal_R4a::Button_AutoCalClick() {
    if (CardHandle < 0)
        return;
    // The wait dialog gets the auto-calibrate entry even when it is absent, and runs modally over
    // this one.
    TForm_CalWait wait(api_.entry<R4A_HandleCall>(R4A_ORD_AUTO_CALIBRATE), CardHandle, this);
    // For as long as runModal has not returned, this flag blocks close, done and the release in
    // FormHide.
    autoCalibrating_ = true;
    ui::dialogs().runModal(&wait);
    autoCalibrating_ = false;
    // If the dialog was hidden during the run, FormHide skipped the release, so it is done here.
    if (!isVisible())
        releaseCard();
}

void TForm_Cal_R4a::Button_ExitClick() {
    close();
}

void TForm_Cal_R4a::releaseCard() {
    if (CardHandle < 0)
        return;
    if (const auto release = api_.entry<R4A_HandleCall>(R4A_ORD_RELEASE_CARD))
        release(CardHandle);
    // Reset even when the release entry is absent, so a later call, such as the destructor's after
    // a hide, does nothing.
    CardHandle = -1;
}

void TForm_Cal_R4a::refreshCalibrationRow(std::int16_t bank) {
    if (const auto degrees = bankTemperature(bank))
        Label_CalTemperture->setText(temperatureText(*degrees));
    setIfRead(Label_CalDate, bankDate(bank));
}

void TForm_Cal_R4a::refreshCurrentRow() {
    if (const auto degrees = boardTemperature())
        Label_CurrentTemperture->setText(temperatureText(*degrees));
    setIfRead(Label_CurrentDate, currentDate());
}

std::optional<float> TForm_Cal_R4a::bankTemperature(std::int16_t bank) const {
    // The temperature ordinals depend on the card type; a type without ordinals reads nothing.
    const TemperatureOrdinals* ordinals = TemperatureOrdinalsOf(DriverCardType);
    const auto read = ordinals ? api_.entry<R4A_BankTemperature>(ordinals->bankTemperature) : nullptr;
    float degrees = 0;
    // A negative return from the library counts as a failed read; zero and above count as success.
    if (!read || read(CardHandle, bank, &degrees) < 0)
        return std::nullopt;
    return degrees;
}

std::optional<float> TForm_Cal_R4a::boardTemperature() const {
    const TemperatureOrdinals* ordinals = TemperatureOrdinalsOf(DriverCardType);
    const auto read = ordinals ? api_.entry<R4A_BoardTemperature>(ordinals->boardTemperature) : nullptr;
    float degrees = 0;
    if (!read || read(CardHandle, &degrees) < 0)
        return std::nullopt;
    return degrees;
}

std::optional<QString> TForm_Cal_R4a::bankDate(std::int16_t bank) const {
    const auto read = api_.entry<R4A_BankDate>(R4A_ORD_BANK_DATE);
    // Zero-filled with one byte beyond R4A_DATE_BYTES, so a shorter date is terminated within the
    // array.
    std::array<char, R4A_DATE_BYTES + 1> buffer{};
    if (!read || read(CardHandle, bank, buffer.data()) < 0)
        return std::nullopt;
    return dateText(buffer);
}

std::optional<QString> TForm_Cal_R4a::currentDate() const {
    const auto read = api_.entry<R4A_CurrentDate>(R4A_ORD_CURRENT_DATE);
    std::array<char, R4A_DATE_BYTES + 1> buffer{};
    // The current date is read without a card handle, unlike the bank date.
    if (!read || read(buffer.data()) < 0)
        return std::nullopt;
    return dateText(buffer);
}

} // namespace doz::calibration
