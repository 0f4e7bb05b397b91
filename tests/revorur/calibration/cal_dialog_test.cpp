// The calibration dialog against the recording library: registration and release, the ordinals
// each driver card type reads its temperatures through, the banks passed, and the faults of
// typed bank texts, failed registrations and failed or unterminated reads.
#include "fake_r4a.h"

#include "revorur/calibration/form_cal_r4a.h"

#include "common/ui/testing/scripted_dialogs.h"
#include "common/ui/testing/test_application.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace doz::calibration::testing {
namespace {

// Each test gets a test application and a fresh fake. Dialogs are built on an API whose entries
// come from FakeEntryOfOrdinal, so every library call lands in fake().
class CalDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::testing::testApplication();
        // Replacing the fake keeps call records and result settings from an earlier test out of
        // this one.
        resetFake();
    }

    // The dialog of a card, shown as the modal run would show it.
    std::unique_ptr<TForm_Cal_R4a> shown(std::uint16_t driverType, std::uint16_t card = 0) {
        auto dialog = std::make_unique<TForm_Cal_R4a>(api, driverType, card, nullptr);
        dialog->show();
        return dialog;
    }

    // findText returns -1 for a missing item, which clears the selection. Every item the tests
    // pass here exists in both lists.
    static void choose(QComboBox* list, const QString& item) { list->setCurrentIndex(list->findText(item)); }

    // The API takes its functions from the fake's lookup, so every library call the dialog makes
    // goes to fake().
    R4aApi api{FakeEntryOfOrdinal};
    // Captures the dialogs the code under test would run, so tests can count them instead of
    // blocking on them.
    ui::testing::ScopedDialogs dialogs;
};

// Driver card type -> the bank- and board-temperature ordinals it reads through.
struct Dispatch {
    std::uint16_t type;
    int bank;
    int board;
};
// Types 7 and 8 read the bank temperature through a different ordinal from the rest. Each entry is
// checked both at opening and after Load.
constexpr Dispatch kDispatch[] = {
    {1, 214, 229}, {2, 214, 311}, {3, 214, 311}, {4, 214, 196},  {5, 214, 271},  {6, 214, 196},
    {7, 354, 370}, {8, 354, 370}, {9, 214, 329}, {10, 214, 311}, {11, 214, 311}, {12, 214, 196},
};

TEST_F(CalDialogTest, OpeningRegistersOnceShowsBothRowsAndClosingReleasesOnce) {
    auto dialog = shown(3, 2);
    // Opening type 3 on card 2 makes five calls. The first is registration, which records the type
    // as its handle and the card number as its bank, as registerCard stores them.
    ASSERT_EQ(fake().calls().size(), 5u);
    const FakeCall first = fake().calls()[0];
    EXPECT_EQ(first.ordinal, 148);
    EXPECT_EQ(first.handle, 3) << "the driver card type";
    EXPECT_EQ(first.bank, 2) << "the card number";
    EXPECT_EQ(fake().ordinals(), (std::vector<int>{148, 214, 212, 311, 234}))
        << "the calibration row first, then the current row";
    // The calibration row shows bank 0 of the fake, 25.5 printed with two decimals. The current
    // row shows boardDegrees, 31.25.
    EXPECT_EQ(dialog->Label_CalTemperture->text(), "25.50");
    EXPECT_EQ(dialog->Label_CalDate->text(), "01.02.2025");
    EXPECT_EQ(dialog->Label_CurrentTemperture->text(), "31.25");
    EXPECT_EQ(dialog->Label_CurrentDate->text(), "12.11.2026");

    dialog->hide();
    dialog->show();
    // Hiding and showing again must not register a second time.
    EXPECT_EQ(fake().count(148), 1u) << "registered once";
    EXPECT_EQ(fake().count(150), 1u);
    dialog->Button_Exit->click();
    dialog.reset();
    EXPECT_EQ(fake().count(150), 1u) << "released exactly once";
    // Exit and destruction together still leave one release call. That call carries handle 5, the
    // fake's default registerResult.
    EXPECT_EQ(fake().calls().back().handle, 5);
}

TEST_F(CalDialogTest, EveryDriverCardTypeReadsItsTemperaturesThroughItsOwnOrdinals) {
    // Clearing before each step keeps the opening calls apart from the Load calls. Load differs
    // only in its first ordinal, 147 instead of 148.
    for (const Dispatch& expected : kDispatch) {
        fake().clear();
        auto dialog = shown(expected.type);
        EXPECT_EQ(fake().ordinals(), (std::vector<int>{148, expected.bank, 212, expected.board, 234}))
            << "type " << expected.type;
        fake().clear();
        dialog->Button_Load->click();
        EXPECT_EQ(fake().ordinals(), (std::vector<int>{147, expected.bank, 212, expected.board, 234}))
            << "type " << expected.type;
    }
}

TEST_F(CalDialogTest, ATypeOutsideTheTwelveReadsNoTemperatureAndKeepsTheDesignTexts) {
    // 0, 13 and 65535 fall outside the table's types 1 to 12. Only registration and the two date
    // reads happen, and both temperature labels keep 00.00.
    for (const std::uint16_t type : {0, 13, 65535}) {
        fake().clear();
        auto dialog = shown(type);
        EXPECT_EQ(fake().ordinals(), (std::vector<int>{148, 212, 234})) << type;
        EXPECT_EQ(dialog->Label_CalTemperture->text(), "00.00");
        EXPECT_EQ(dialog->Label_CurrentTemperture->text(), "00.00");
        EXPECT_EQ(dialog->Label_CalDate->text(), "01.02.2025");
    }
}

TEST_F(CalDialogTest, LoadingBank2RefreshesFromBank2AndALaterSaveToDefaultPassesBank0) {
    auto dialog = shown(3);
    fake().clear();
    // Choosing "Bank 2" makes Load pass bank 2 to the load call and to the bank reads. 27.75 and
    // 05.06.2026 are the fake's entries at index 2.
    choose(dialog->ComboBox_LoadBank, "Bank 2");
    dialog->Button_Load->click();
    const auto calls = fake().calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].ordinal, 147);
    EXPECT_EQ(calls[0].bank, 2);
    EXPECT_EQ(calls[1].bank, 2) << "the bank temperature of bank 2";
    EXPECT_EQ(calls[2].bank, 2) << "the bank date of bank 2";
    EXPECT_EQ(dialog->Label_CalTemperture->text(), "27.75");
    EXPECT_EQ(dialog->Label_CalDate->text(), "05.06.2026");

    fake().clear();
    // "Default" stands for bank 0. The save is a single call with the registered handle 5, and
    // nothing is read back.
    choose(dialog->ComboBox_SaveBank, "Default");
    dialog->Button_Save->click();
    ASSERT_EQ(fake().calls().size(), 1u) << "saving refreshes nothing";
    EXPECT_EQ(fake().calls()[0].ordinal, 133);
    EXPECT_EQ(fake().calls()[0].bank, 0);
    EXPECT_EQ(fake().calls()[0].handle, 5);
}

TEST_F(CalDialogTest, ATypedBankTextReachesTheLibraryOnlyWhenItNamesABank) {
    auto dialog = shown(3);
    fake().clear();
    // None of these texts names a list item, so neither Load nor Save may pass anything to the
    // library.
    for (const QString& text : {QString("Bank 9"), QString(""), QString("-1"), QString("Bank")}) {
        dialog->ComboBox_LoadBank->setEditText(text);
        dialog->Button_Load->click();
        dialog->ComboBox_SaveBank->setEditText(text);
        dialog->Button_Save->click();
    }
    EXPECT_TRUE(fake().calls().empty()) << "no bank -1, nor any other, was passed";
    EXPECT_EQ(dialog->ComboBox_LoadBank->count(), 4) << "typed texts never become items";

    // Despite the surrounding spaces and the lowercase b, this text is taken as the item "Bank 3",
    // so the save passes bank 3.
    dialog->ComboBox_SaveBank->setEditText(" bank 3 ");
    dialog->Button_Save->click();
    ASSERT_EQ(fake().calls().size(), 1u);
    EXPECT_EQ(fake().calls()[0].bank, 3) << "a text naming an item is that item";
}

TEST_F(CalDialogTest, AFailedRegistrationLeavesTheDesignTextsDisablesTheButtonsAndReleasesNothing) {
    // An error result from registration leaves the dialog with no handle. After this one call it
    // must make no further library call.
    fake().registerResult = R4A_ERR_NOT_INSTALLED;
    auto dialog = shown(3);
    EXPECT_EQ(fake().ordinals(), (std::vector<int>{148}));
    EXPECT_EQ(dialog->Label_CalTemperture->text(), "00.00");
    EXPECT_EQ(dialog->Label_CurrentTemperture->text(), "00.00");
    EXPECT_EQ(dialog->Label_CalDate->text(), "00.00.0000");
    for (QPushButton* button : {dialog->Button_Load, dialog->Button_Save, dialog->Button_AutoCal})
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    EXPECT_TRUE(dialog->Button_Exit->isEnabled());

    // The handlers are called directly because a disabled button ignores click(). Even so, they
    // must do nothing and open no wait dialog.
    dialog->Button_LoadClick();
    dialog->Button_SaveClick();
    dialog->Button_AutoCalClick();
    EXPECT_EQ(dialogs.count(ui::testing::DialogCall::Kind::RunModal), 0u) << "no wait dialog";
    dialog->Button_Exit->click();
    dialog.reset();
    EXPECT_EQ(fake().ordinals(), (std::vector<int>{148})) << "the negative handle reached nothing";
}

TEST_F(CalDialogTest, MissingLibraryIsAFailedRegistration) {
    // An R4aApi built without a lookup has to end in the same state as a failed registration: a
    // negative handle and disabled buttons.
    const R4aApi missing;
    TForm_Cal_R4a dialog(missing, 3, 0, nullptr);
    dialog.show();
    EXPECT_LT(dialog.CardHandle, 0);
    EXPECT_FALSE(dialog.Button_Load->isEnabled());
    EXPECT_EQ(dialog.Label_CurrentDate->text(), "00.00.0000");
}

TEST_F(CalDialogTest, AFailedReadKeepsItsLabelAndADateWithoutTerminatorIsCutAt16Bytes) {
    auto dialog = shown(7);
    // With readsFail set, every read returns an error. The labels keep the bank 0 and board values
    // from opening, even though Bank 3 is chosen.
    fake().readsFail = true;
    choose(dialog->ComboBox_LoadBank, "Bank 3");
    dialog->Button_Load->click();
    EXPECT_EQ(fake().calls().back().ordinal, 234) << "every read was tried";
    EXPECT_EQ(dialog->Label_CalTemperture->text(), "25.50");
    EXPECT_EQ(dialog->Label_CalDate->text(), "01.02.2025");
    EXPECT_EQ(dialog->Label_CurrentTemperture->text(), "31.25");
    EXPECT_EQ(dialog->Label_CurrentDate->text(), "12.11.2026");

    fake().readsFail = false;
    // Unterminated dates fill all 16 bytes with X, and the labels show exactly 16 X, so the text
    // is cut at the buffer's size. The 28.50 shows that bank 3 was read.
    fake().datesUnterminated = true;
    dialog->Button_Load->click();
    EXPECT_EQ(dialog->Label_CalDate->text(), QString(16, 'X'));
    EXPECT_EQ(dialog->Label_CurrentDate->text(), QString(16, 'X'));
    EXPECT_EQ(dialog->Label_CalTemperture->text(), "28.50");
}

TEST_F(CalDialogTest, TheLayoutNamesItsListsByTheirLabelsAndShowsTheDesignTexts) {
    auto dialog = shown(3);
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::Tool));
    for (QComboBox* list : {dialog->ComboBox_LoadBank, dialog->ComboBox_SaveBank}) {
        EXPECT_TRUE(list->isEditable());
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        EXPECT_EQ(items, (QStringList{"Default", "Bank 1", "Bank 2", "Bank 3"}));
        EXPECT_EQ(list->currentIndex(), 0);
    }
    QStringList buddies;
    QStringList texts;
    // Collects every label's text and, for labels with a buddy, a "text > buddy name" pair.
    // Sorting the pairs makes the check independent of child order.
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        texts << label->text();
        if (label->buddy())
            buddies << label->text() + " > " + label->buddy()->objectName();
    }
    buddies.sort();
    EXPECT_EQ(buddies, (QStringList{"Load Calibration Constants > ComboBox_LoadBank",
                                    "Save Calibration Constants > ComboBox_SaveBank"}));
    for (const char* text : {"Ambient Temperature", "Date (M. D. Y)", "Current :", "Calibration:"})
        EXPECT_TRUE(texts.contains(text)) << text;
    // The dotted degree label appears twice.
    EXPECT_EQ(texts.count("'C..............................."), 2);
    EXPECT_EQ(dialog->Button_AutoCal->text(), "Auto-calibration");
    // Only a minimum size is checked, so a larger layout still passes.
    EXPECT_GE(dialog->width(), 327);
    EXPECT_GE(dialog->height(), 223);
}

} // namespace
} // namespace doz::calibration::testing
