// Auto-calibration behind the wait dialog: the call runs on a worker while the event loop goes
// on, the dialog refuses every way out until the call returns, then closes itself; the card is
// not released meanwhile and the calibration dialog is not refreshed afterwards.
#include "fake_r4a.h"

#include "revorur/calibration/form_cal_r4a.h"
#include "revorur/calibration/form_cal_wait.h"

#include "common/ui/testing/scripted_dialogs.h"
#include "common/ui/testing/test_application.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace doz::calibration::testing {
namespace {

using Call = ui::testing::DialogCall;

// Before each test the fake driver's state is reset; the api resolves entries through
// FakeEntryOfOrdinal, so every driver call the dialog makes reaches the fake.
class WaitDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::testing::testApplication();
        resetFake();
    }
    R4aApi api{FakeEntryOfOrdinal};
    ui::testing::ScopedDialogs dialogs;
};

// Every way a user tries to leave the wait dialog, shown as its modal run shows it; true when it
// is still up and waiting after each.
bool refusesEveryWayOut(TForm_CalWait& wait) {
    wait.show();
    int finished = 0;
    // Counts every finished signal; any attempt below that closes the dialog would raise it above
    // zero.
    const auto connection = QObject::connect(&wait, &QDialog::finished, [&] { ++finished; });
    // A close event sent straight to the dialog is only left unaccepted if the dialog ignores it.
    QCloseEvent close;
    QCoreApplication::sendEvent(&wait, &close);
    QTest::keyClick(&wait, Qt::Key_Escape);
    // reject and close are also called directly, which bypasses any key handling.
    wait.reject();
    wait.close();
    // The lambda holds a reference to the local counter, so it is disconnected before the function
    // returns.
    QObject::disconnect(connection);
    return !close.isAccepted() && finished == 0 && wait.isVisible() && wait.IsWaiting();
}

TEST_F(WaitDialogTest, TheWaitDialogShowsItsTextsAndTicksOnceASecondFromItsCreation) {
    TForm_CalWait wait(nullptr, 5, nullptr);
    QStringList texts;
    for (const QLabel* label : wait.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_EQ(texts, (QStringList{"Auto Calibration is in progress ...",
                                  "It will take several minutes to finish ...", "Please Wait ......."}));
    EXPECT_EQ(wait.Label_PleaseWait->font().pixelSize(), 32);
    // A maximum of 0 turns the QProgressBar into a busy indicator with no percentage.
    EXPECT_EQ(wait.ProgressBar_Busy->maximum(), 0) << "a busy bar";
    EXPECT_TRUE(wait.Timer1->isActive());
    EXPECT_EQ(wait.Timer1->interval(), 1000);
    // With no close-button hint, the title bar offers no way out either.
    EXPECT_FALSE(wait.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_GE(wait.width(), 332);
    EXPECT_GE(wait.height(), 154);
}

// The dialog must come back from being minimised on its own within 2000 ms while it waits.
TEST_F(WaitDialogTest, AMinimisedWaitDialogComesBackWhileItWaits) {
    TForm_CalWait wait(nullptr, 5, nullptr);
    wait.show();
    wait.showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !wait.isMinimized() && wait.isVisible(); }, 2000));
    // With no auto-calibration running, one tick ends the wait and hides the dialog.
    wait.Timer1Timer();
    EXPECT_FALSE(wait.IsWaiting()) << "without an auto-calibration there is nothing to wait for";
    EXPECT_FALSE(wait.isVisible());
}

TEST_F(WaitDialogTest, AutoCalibrationRunsOnAWorkerAndTheDialogWaitsForItsEnd) {
    // The dialog is shown before fake().clear(), so the calls made while opening are dropped and
    // the recorded ordinals hold only the auto-calibration.
    auto dialog = std::make_unique<TForm_Cal_R4a>(api, 3, 0, nullptr);
    dialog->show();
    fake().clear();

    bool refusedWhileRunning = false;
    bool loopRanMeanwhile = false;
    bool calibrationDialogStayed = false;
    bool finishedAccepted = false;
    // Starts at 99 so that if the script never reaches its count, the zero check fails.
    std::size_t releasesDuring = 99;
    dialogs.modalScripts.push_back([&](QDialog* shown) {
        auto* wait = dynamic_cast<TForm_CalWait*>(shown);
        EXPECT_NE(wait, nullptr);
        if (!wait)
            return int(QDialog::Rejected);
        EXPECT_EQ(wait->CardHandle, 5);
        EXPECT_TRUE(refusesEveryWayOut(*wait)) << "not even before the first tick";
        wait->Timer1Timer();
        EXPECT_FALSE(wait->Timer1->isActive()) << "the first tick stops the timer";
        // If the fake never starts calibrating within 5000 ms, the script gives up; the flags stay
        // false and the checks after the click fail.
        if (!QTest::qWaitFor([] { return fake().autoCalibrating(); }, 5000))
            return int(QDialog::Rejected);

        refusedWhileRunning = refusesEveryWayOut(*wait);
        bool ticked = false;
        // The queued zero-delay timer only fires if the event loop runs while the worker is busy;
        // the fake must still be calibrating afterwards for the check to count.
        QTimer::singleShot(0, [&] { ticked = true; });
        loopRanMeanwhile = QTest::qWaitFor([&] { return ticked; }, 2000) && fake().autoCalibrating();
        // close() returns false when the calibration dialog refuses to close during the run.
        calibrationDialogStayed = !dialog->close() && dialog->isVisible();
        wait->Timer1Timer(); // a stray second tick starts nothing
        // Sampled before the fake finishes, so a release made during the run would show here.
        releasesDuring = fake().count(R4A_ORD_RELEASE_CARD);

        // Lets the fake's blocked auto-calibration call return, and the dialog should then end
        // itself with Accepted.
        fake().finishAutoCalibration();
        finishedAccepted =
            QTest::qWaitFor([&] { return !wait->IsWaiting(); }, 5000) && wait->result() == QDialog::Accepted;
        return wait->result();
    });
    dialog->Button_AutoCal->click();

    EXPECT_EQ(dialogs.count(Call::Kind::RunModal), 1u);
    EXPECT_TRUE(refusedWhileRunning);
    EXPECT_TRUE(loopRanMeanwhile) << "the user-interface thread is free while the card calibrates";
    EXPECT_TRUE(calibrationDialogStayed);
    EXPECT_EQ(releasesDuring, 0u) << "never released while auto-calibration runs";
    EXPECT_TRUE(finishedAccepted) << "the dialog closes itself when the call returns";
    // Exactly one recorded call, with ordinal 106; reading the card's values again afterwards
    // would add more.
    EXPECT_EQ(fake().ordinals(), (std::vector<int>{106})) << "one call, and no refresh afterwards";
    EXPECT_EQ(fake().calls()[0].handle, 5);

    // Exit is the point where the card is released, and only once.
    dialog->Button_Exit->click();
    EXPECT_EQ(fake().count(R4A_ORD_RELEASE_CARD), 1u);
}

} // namespace
} // namespace doz::calibration::testing
