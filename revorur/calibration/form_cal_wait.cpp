#include "revorur/calibration/form_cal_wait.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace doz::calibration {
namespace {

constexpr int kClientWidth = 332;
constexpr int kClientHeight = 154;
constexpr int kTickMs = 1000;
constexpr int kPleaseWaitPixels = 32;

QLabel* newLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

TForm_CalWait::TForm_CalWait(R4A_HandleCall autoCalibrate, std::int16_t cardHandle, QWidget* owner)
    : QDialog(owner), Label_Progress(newLabel(this, "Label_Progress", "Auto Calibration is in progress ...")),
      Label_Minutes(newLabel(this, "Label_Minutes", "It will take several minutes to finish ...")),
      Label_PleaseWait(newLabel(this, "Label_PleaseWait", "Please Wait .......")),
      ProgressBar_Busy(new QProgressBar(this)), Timer1(new QTimer(this)), CardHandle(cardHandle),
      autoCalibrate_(autoCalibrate) {
    setObjectName(QStringLiteral("TForm_CalWait"));
    setWindowTitle(QStringLiteral("Auto Calibration"));
    // No close button: the dialog closes itself when the card is calibrated.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    QFont large = Label_PleaseWait->font();
    large.setPixelSize(kPleaseWaitPixels);
    Label_PleaseWait->setFont(large);
    Label_PleaseWait->setAlignment(Qt::AlignCenter);
    // A bar that runs to and fro shows the work goes on; its length is not known.
    ProgressBar_Busy->setObjectName(QStringLiteral("ProgressBar_Busy"));
    ProgressBar_Busy->setRange(0, 0);
    ProgressBar_Busy->setTextVisible(false);
    ProgressBar_Busy->setAccessibleName(Label_Progress->text());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label_Progress);
    layout->addWidget(Label_Minutes);
    layout->addStretch();
    layout->addWidget(Label_PleaseWait);
    layout->addWidget(ProgressBar_Busy);
    resize(kClientWidth, kClientHeight);
    setFixedSize(size().expandedTo(sizeHint()));

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
}

TForm_CalWait::~TForm_CalWait() {
    // Only reached early when the dialog was never run to its end: the card finishes first.
    if (worker_.joinable())
        worker_.join();
}

void TForm_CalWait::Timer1Timer() {
    Timer1->stop();
    if (worker_.joinable() || finished_)
        return;
    if (!autoCalibrate_) {
        calibrationReturned();
        return;
    }
    // The call blocks for the whole calibration: it runs on a worker so the windows stay alive,
    // and hands its end back to this thread.
    worker_ = std::thread([this, call = autoCalibrate_, handle = CardHandle] {
        call(handle);
        QMetaObject::invokeMethod(
            this, [this] { calibrationReturned(); }, Qt::QueuedConnection);
    });
}

void TForm_CalWait::calibrationReturned() {
    if (worker_.joinable())
        worker_.join();
    finished_ = true;
    accept();
}

void TForm_CalWait::done(int result) {
    // Escape, the window's close and every other way out wait for the card.
    if (finished_)
        QDialog::done(result);
}

void TForm_CalWait::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A minimised wait dialog would leave the calibration dialog blocked with nothing to show
    // why: it comes back at once.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !finished_)
        QTimer::singleShot(0, this, [this] {
            showNormal();
            raise();
        });
}

void TForm_CalWait::closeEvent(QCloseEvent* event) {
    if (finished_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

} // namespace doz::calibration
