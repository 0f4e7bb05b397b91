#pragma once
// The calibration dialog of one E400 card: its temperature and date now and at the stored
// calibration, loading and saving the constants of four banks, and auto-calibration behind the
// wait dialog. The card is registered when the dialog first shows and released once when it
// hides or goes, never while auto-calibration runs.

#include "revorur/calibration/r4a_api.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QCloseEvent;
class QComboBox;
class QHideEvent;
class QLabel;
class QPushButton;
class QShowEvent;

namespace doz::calibration {

class TForm_Cal_R4a : public QDialog {
    Q_OBJECT
public:
    TForm_Cal_R4a(const R4aApi& api, std::uint16_t driverCardType, std::uint16_t cardNumber, QWidget* owner);
    ~TForm_Cal_R4a() override;

    QLabel* Label_CurrentTemperture;
    QLabel* Label_CurrentDate;
    QLabel* Label_CalTemperture;
    QLabel* Label_CalDate;
    QComboBox* ComboBox_LoadBank;
    QPushButton* Button_Load;
    QComboBox* ComboBox_SaveBank;
    QPushButton* Button_Save;
    QPushButton* Button_AutoCal;
    QPushButton* Button_Exit;

    std::uint16_t DriverCardType;
    std::uint16_t CardNumber;
    std::int16_t CardHandle = -1; // negative: no card

    void FormShow();
    void FormHide();
    void Button_LoadClick();
    void Button_SaveClick();
    void Button_AutoCalClick();
    void Button_ExitClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void refreshCalibrationRow(std::int16_t bank);
    void refreshCurrentRow();
    void releaseCard();

    std::optional<float> bankTemperature(std::int16_t bank) const;
    std::optional<float> boardTemperature() const;
    std::optional<QString> bankDate(std::int16_t bank) const;
    std::optional<QString> currentDate() const;

    const R4aApi& api_;
    bool registered_ = false;      // registration is tried once, when the dialog first shows
    bool autoCalibrating_ = false; // the wait dialog is up
};

// The bank a bank list names: its item whose text the list shows (letter case aside), 0
// "Default" to 3 "Bank 3"; nullopt for a typed text that is no item.
std::optional<std::int16_t> BankOfList(const QComboBox* list);

} // namespace doz::calibration
