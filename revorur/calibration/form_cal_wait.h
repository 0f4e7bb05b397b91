#pragma once
// The wait dialog of auto-calibration: its first timer tick starts the card's auto-calibration
// on a worker thread and the dialog closes when the call returns. Until then it cannot be
// closed or escaped, and it keeps repainting with a busy bar, as does the rest of the program.

#include "maker/e400driver/r4azizev.h"

#include <QDialog>

#include <cstdint>
#include <thread>

class QCloseEvent;
class QEvent;
class QLabel;
class QProgressBar;
class QTimer;

namespace doz::calibration {

class TForm_CalWait : public QDialog {
    Q_OBJECT
public:
    // `autoCalibrate` is the library's auto-calibration (null: there is nothing to wait for).
    TForm_CalWait(R4A_HandleCall autoCalibrate, std::int16_t cardHandle, QWidget* owner);
    ~TForm_CalWait() override;

    QLabel* Label_Progress;
    QLabel* Label_Minutes;
    QLabel* Label_PleaseWait;
    QProgressBar* ProgressBar_Busy;
    QTimer* Timer1;

    std::int16_t CardHandle;

    void Timer1Timer();
    // True from creation until the auto-calibration call has returned.
    bool IsWaiting() const { return !finished_; }

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void calibrationReturned();

    R4A_HandleCall autoCalibrate_;
    std::thread worker_;
    bool finished_ = false;
};

} // namespace doz::calibration
