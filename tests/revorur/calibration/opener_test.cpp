// The calibration opener end to end with the real driver library on a machine of the test's
// own: a user opens the dialog, auto-calibrates, saves to "Bank 1", loads it back, and sees the
// saved bank again after opening the dialog anew.
#include "revorur/calibration/calibration_opening.h"
#include "revorur/calibration/form_cal_r4a.h"
#include "revorur/calibration/form_cal_wait.h"

#include "revorur/devices/panel_openers.h"

#include "common/ui/testing/scripted_dialogs.h"
#include "common/ui/testing/test_application.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace doz::calibration {
namespace {

using Call = ui::testing::DialogCall;

// Each test gets its own temporary folder with a machine profile listing one DAQ-E420 card
// numbered 0, a bank file path in that folder, an auto-calibration time of "20", and scripted
// dialogs; the members set all of these before any test body runs.
class CalibrationOpenerTest : public ::testing::Test {
protected:
    // Makes sure the shared test application exists before any dialog is built.
    void SetUp() override { ui::testing::testApplication(); }

    // Answers the next wait dialog by letting its first tick run and waiting for the card.
    void answerWaitDialog() {
        // Scripts are used in the order modal runs happen, so this one must be queued before the
        // click that opens the wait dialog.
        dialogs.modalScripts.push_back([](QDialog* shown) {
            // If the next modal dialog is something else, the cast gives null; the test then fails
            // and returns Rejected instead of dereferencing it.
            auto* wait = dynamic_cast<TForm_CalWait*>(shown);
            EXPECT_NE(wait, nullptr);
            if (!wait)
                return int(QDialog::Rejected);
            // Calling the tick directly starts the work at once instead of waiting for the
            // one-second timer.
            wait->Timer1Timer();
            // Spins the event loop for up to 5000 ms until the dialog stops waiting, so the worker
            // can finish while the test thread stays responsive.
            EXPECT_TRUE(QTest::qWaitFor([wait] { return !wait->IsWaiting(); }, 5000));
            // The wait dialog's own result becomes the modal run's return value, as if exec had
            // returned it.
            return wait->result();
        });
    }

    // Reads today's date as the driver reports it; the extra zeroed byte keeps the Latin-1 string
    // terminated even when all R4A_DATE_BYTES are filled.
    static QString today() {
        char date[R4A_DATE_BYTES + 1] = {};
        CalReadCurrentDate(date);
        return QString::fromLatin1(date);
    }

    test::TempFolder folder;
    // write creates test.machine in the folder and returns its path, which the variable then
    // names.
    test::ScopedEnv machine{"RADEZUVI_MACHINE", folder.write("test.machine", "card DAQ-E420 0\n").string()};
    // Only the path is given here; the test does not create the banks file.
    test::ScopedEnv banks{"R4AZIZEV_BANKS", folder.file("banks").string()};
    test::ScopedEnv time{"R4AZIZEV_AUTOCAL_MS", "20"};
    ui::testing::ScopedDialogs dialogs;
    // The request the device manager makes for that card; owner stays null here and tests copy it
    // to add an owner or change the card number.
    const devices::PanelRequest request{.owner = nullptr,
                                        .typeCode = 1530,
                                        .cardNumber = 0,
                                        .driverCardType = 3,
                                        .caption = "DAQ-E420: 0 Calibration",
                                        .placed = true};
};

// The first script drives the whole session inside the calibration dialog's modal run; the second
// opening checks that bank 1 kept what was saved.
TEST_F(CalibrationOpenerTest, AUserCalibratesSavesToBank1AndFindsItAgainAfterReopening) {
    QWidget owner;
    owner.move(100, 80);
    devices::PanelRequest placed = request;
    placed.owner = &owner;

    // QPointer becomes null once the dialog is deleted, which lets the check after OpenCalibration
    // see that the dialog was destroyed.
    QPointer<QDialog> seen;
    // Stays at -1 unless the script reads a handle; it is used afterwards to check that the card
    // was released.
    std::int16_t handle = -1;
    QString savedDate;
    QString savedTemperature;
    dialogs.modalScripts.push_back([&](QDialog* shown) {
        seen = shown;
        auto* dialog = dynamic_cast<TForm_Cal_R4a*>(shown);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return int(QDialog::Rejected);
        EXPECT_EQ(dialog->windowTitle(), "DAQ-E420: 0 Calibration");
        // A placed dialog sits 24 px right and 24 px below the corner of the owner's frame; if
        // that corner is at (100, 80), the dialog is at (124, 104).
        EXPECT_EQ(dialog->pos(), owner.frameGeometry().topLeft() + QPoint(24, 24));
        dialog->show();
        handle = dialog->CardHandle;
        EXPECT_GE(handle, 0);
        // Accepts an optional leading space, one or two digits, a dot and two digits, such as "
        // 9.50" or "25.00"; the actual text is printed on failure.
        EXPECT_TRUE(QRegularExpression(R"(^ ?\d{1,2}\.\d\d$)")
                        .match(dialog->Label_CurrentTemperture->text())
                        .hasMatch())
            << dialog->Label_CurrentTemperture->text().toStdString();
        EXPECT_EQ(dialog->Label_CurrentDate->text(), today());
        // The date shown before auto-calibration must be older, so the later match with today can
        // only come from the new calibration.
        EXPECT_NE(dialog->Label_CalDate->text(), today()) << "the factory calibration is older";

        // The AutoCal click runs the wait dialog modally, so its script has to be queued first.
        answerWaitDialog();
        dialog->Button_AutoCal->click();
        // The same index 1 is chosen for save and load, so the load reads back the bank that was
        // just written.
        dialog->ComboBox_SaveBank->setCurrentIndex(1);
        dialog->Button_Save->click();
        dialog->ComboBox_LoadBank->setCurrentIndex(1);
        dialog->Button_Load->click();
        // After the load, these labels show the loaded bank and are kept to compare after
        // reopening.
        savedDate = dialog->Label_CalDate->text();
        savedTemperature = dialog->Label_CalTemperture->text();
        dialog->Button_Exit->click();
        return int(QDialog::Rejected);
    });
    OpenCalibration(placed);
    // Two modal runs: the calibration dialog and the wait dialog opened from inside it.
    EXPECT_EQ(dialogs.count(Call::Kind::RunModal), 2u) << "the dialog and its wait dialog";
    EXPECT_TRUE(seen.isNull()) << "destroyed when it closed";
    // Releasing the handle again gives R4A_ERR_HANDLE, which shows the dialog had already released
    // the card.
    EXPECT_EQ(CalReleaseCard(handle), R4A_ERR_HANDLE) << "the card was released";
    EXPECT_EQ(savedDate, today());

    // Reopened, the dialog shows bank 1 as it was saved.
    dialogs.modalScripts.push_back([&](QDialog* shown) {
        auto* dialog = dynamic_cast<TForm_Cal_R4a*>(shown);
        dialog->show();
        dialog->ComboBox_LoadBank->setCurrentIndex(1);
        dialog->Button_Load->click();
        EXPECT_EQ(dialog->Label_CalDate->text(), savedDate);
        EXPECT_EQ(dialog->Label_CalTemperture->text(), savedTemperature);
        return int(QDialog::Rejected);
    });
    OpenCalibration(request);
    // The count covers the whole test: the two earlier runs plus this one.
    EXPECT_EQ(dialogs.count(Call::Kind::RunModal), 3u);
}

TEST_F(CalibrationOpenerTest, TheDeviceManagerOpensCalibrationThroughThisOpener) {
    // Compares function addresses, so the device manager must hand out this exact function.
    EXPECT_EQ(devices::CalibrationOpener(), &OpenCalibration);
}

// Card 3 is not in the profile, so the card cannot be opened.
TEST_F(CalibrationOpenerTest, ACardTheMachineLacksOpensWithTheDesignTexts) {
    devices::PanelRequest missing = request;
    missing.cardNumber = 3;
    dialogs.modalScripts.push_back([](QDialog* shown) {
        auto* dialog = dynamic_cast<TForm_Cal_R4a*>(shown);
        dialog->show();
        // A negative handle means no card is open; the labels keep their design texts and AutoCal
        // stays disabled.
        EXPECT_LT(dialog->CardHandle, 0);
        EXPECT_EQ(dialog->Label_CurrentTemperture->text(), "00.00");
        EXPECT_FALSE(dialog->Button_AutoCal->isEnabled());
        return int(QDialog::Rejected);
    });
    OpenCalibration(missing);
    // Only the calibration dialog runs; no wait dialog is opened.
    EXPECT_EQ(dialogs.count(Call::Kind::RunModal), 1u);
}

} // namespace
} // namespace doz::calibration
