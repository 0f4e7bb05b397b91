/*
 * Tests the advanced card-setting sheet, built from a card record, starting values, an A/D range
 * code and the classic page to show. Most tests set controls directly. Where focus matters, the
 * sheet is shown as the active window and keys are typed. ScopedDialogs records beeps instead of
 * sounding them. The checks cover the current tab, which controls are enabled, how edits clamp or
 * restore input, and what values() returns after OK.
 */
#include "viruveza/cardpages/adv_card_set_sheep.h"

#include "common/ui/testing/scripted_dialogs.h"
#include "viruveza/cardpages/adv_card_set_pages.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace doz::cardpages {
namespace {

using ui::testing::DialogCall;

// The OK button of the sheet's button box.
QPushButton* ok(CAdvCardSetSheep& sheet) {
    return sheet.Box_Buttons->button(QDialogButtonBox::Ok);
}

// Shows the sheet as the active window, so Tab moves the focus as it does for the user.
void showActive(CAdvCardSetSheep& sheet) {
    sheet.show();
    sheet.activateWindow();
    // Focus only moves on Tab once the window is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
}

// Puts the focus in `edit`, types `text` over what it holds and presses Tab.
void typeAndTab(QLineEdit* edit, const QString& text) {
    // The edit is focused by Tab reason, cleared and typed into as a user would. The final Tab
    // triggers the checks run on leaving the edit.
    edit->setFocus(Qt::TabFocusReason);
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// The sheet shows six card tabs in a fixed order and opens on the given classic page. OK without
// changes gives back the starting values unchanged.
TEST(AdvCardSetSheep, SixTabsTheCardsOwnCurrentAndOkWithoutChangesGivesBackWhatWentIn) {
    AdvancedValues values;
    values.wait = 2;
    values.trigger = 4;
    values.reqPolarity = 0;
    CAdvCardSetSheep sheet({kPcid210, 3, 6}, values, 0, ClassicPage::D210);
    EXPECT_EQ(sheet.windowTitle(), "Advanced Device Setting");
    ASSERT_EQ(sheet.Tab_Pages->count(), 6);
    const QStringList titles = {"PCI-M610", "cPCI-M650", "PCI-M660", "PCI-S720", "PCI-D210", "PCI-D260A"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(sheet.Tab_Pages->tabText(i), titles[i]);
    // Index 4 is the D210 tab, the classic page passed in, not the first tab.
    EXPECT_EQ(sheet.Tab_Pages->currentIndex(), 4);
    auto* d210 = sheet.findChild<CAdvCardSet_D210*>();
    EXPECT_TRUE(d210->Chk_WaitTrigger->isChecked());
    EXPECT_TRUE(d210->Rad_IreqFalling->isEnabled()); // handshaking
    EXPECT_FALSE(d210->Chk_OutputRequest->isEnabled());
    // Pages of other cards are disabled.
    EXPECT_FALSE(sheet.findChild<CAdvCardSet_M610*>()->Chk_PreTrigger->isEnabled());
    ok(sheet)->click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    // OK with nothing touched gives back the values that went in.
    EXPECT_EQ(sheet.values(), values);
}

TEST(AdvCardSetSheep, D260OutputFormAndTheThreshold) {
    AdvancedValues values;
    values.interval = 0x40004000;
    // On the D260 page the threshold edit is enabled and clamps large input to 65535. The clamped
    // threshold comes back in interval, and the falling-request choice in reqPolarity.
    CAdvCardSetSheep sheet({kPcid260a, 3, 7}, values, 0, ClassicPage::D260);
    auto* d260 = sheet.findChild<CAdvCardSet_D260*>();
    EXPECT_EQ(d260->Chk_Wait->text(), "Wait O_TRG to start DO");
    EXPECT_EQ(d260->Rad_AckFalling->text(), "DOACK signal is falling edge active");
    EXPECT_TRUE(d260->Edit_Threshold->isEnabled());
    EXPECT_FALSE(d260->Chk_ClearFifo->isEnabled());
    // The edit's accessible name comes from its label, so assistive tools read "FIFOThreshold :".
    EXPECT_EQ(QAccessible::queryAccessibleInterface(d260->Edit_Threshold)->text(QAccessible::Name),
              "FIFOThreshold :");
    d260->Edit_Threshold->setText("99999999999");
    // A too-large threshold is cut to 65535 as soon as it is set.
    EXPECT_EQ(d260->Edit_Threshold->text(), "65535");
    d260->Rad_RequestFalling->click();
    ok(sheet)->click();
    // The threshold is written back into interval, replacing the starting value.
    EXPECT_EQ(sheet.values().interval, 65535u);
    EXPECT_EQ(sheet.values().reqPolarity, kD260RequestFalling);
}

// An empty M610 count with pre-trigger refuses both OK and a tab change, each with a beep, and a
// count over 65535 is cut. On the M660, the burst number is enabled by Burst and bounded at 16.
TEST(AdvCardSetSheep, M610EmptyCountKeepsThePageAndTheM660BurstNumberIsBounded) {
    ui::testing::ScopedDialogs dialogs;
    CAdvCardSetSheep m610Sheet({kPcim610, 1, 4}, AdvancedValues{}, 1, ClassicPage::M610);
    auto* m610 = m610Sheet.findChild<CAdvCardSet_M610*>();
    m610->Chk_PreTrigger->click();
    m610->Edit_DataCount->clear();
    ok(m610Sheet)->click();
    // The refused OK leaves the sheet open, and that is the first beep.
    EXPECT_NE(m610Sheet.result(), QDialog::Accepted);
    m610Sheet.Tab_Pages->setCurrentIndex(2);
    // The tab change is undone while the page is invalid, and that is the second beep.
    EXPECT_EQ(m610Sheet.Tab_Pages->currentIndex(), 0);
    EXPECT_EQ(dialogs.count(DialogCall::Kind::Beep), 2u);
    m610->Edit_DataCount->setText("70000");
    EXPECT_EQ(m610->Edit_DataCount->text(), "65535");
    ok(m610Sheet)->click();
    EXPECT_EQ(m610Sheet.result(), QDialog::Accepted);
    EXPECT_EQ(m610Sheet.values().count, 65535);

    CAdvCardSetSheep m660Sheet({kPcim660, 1, 4}, AdvancedValues{}, 2, ClassicPage::M660);
    auto* m660 = m660Sheet.findChild<CAdvCardSet_M660*>();
    EXPECT_FALSE(m660->Edit_BurstNumber->isEnabled());
    m660->Chk_Burst->click();
    EXPECT_TRUE(m660->Edit_BurstNumber->isEnabled());
    m660->Edit_BurstNumber->setText("20");
    // A burst number over 16 is cut to 16.
    EXPECT_EQ(m660->Edit_BurstNumber->text(), "16");
    m660->Cmb_TriggerMode->setCurrentIndex(1);
    m660->Edit_PostCount->setText("40");
    ok(m660Sheet)->click();
    const AdvancedValues result = m660Sheet.values();
    EXPECT_EQ(result.secondCount, 16);
    EXPECT_EQ(result.count, 40);
    // Only the bits under the mask are compared, so other trigger bits may hold anything.
    EXPECT_EQ(result.trigger & 0x340, 0x140);
}

// An empty count keeps the focus without a beep. A too-large count beeps, is cut to 65535 and is
// left selected, and the next Tab then moves on.
TEST(AdvCardSetSheep, CountEditsKeepTheFocusWhenLeftEmptyOrAfterATooLargeValue) {
    ui::testing::ScopedDialogs dialogs;
    CAdvCardSetSheep m610Sheet({kPcim610, 1, 4}, AdvancedValues{}, 1, ClassicPage::M610);
    showActive(m610Sheet);
    auto* m610 = m610Sheet.findChild<CAdvCardSet_M610*>();
    m610->Chk_PreTrigger->click();
    typeAndTab(m610->Edit_DataCount, "");
    EXPECT_TRUE(m610->Edit_DataCount->hasFocus());
    typeAndTab(m610->Edit_DataCount, "70000");
    // The empty entry did not beep, so the single beep comes from 70000.
    EXPECT_EQ(dialogs.count(DialogCall::Kind::Beep), 1u);
    EXPECT_TRUE(m610->Edit_DataCount->hasFocus());
    EXPECT_EQ(m610->Edit_DataCount->selectedText(), "65535");
    // Once seen, the cut value lets the user move on, as does a value within the limit.
    QTest::keyClick(m610->Edit_DataCount, Qt::Key_Tab);
    EXPECT_FALSE(m610->Edit_DataCount->hasFocus());
    typeAndTab(m610->Edit_DataCount, "1234");
    EXPECT_FALSE(m610->Edit_DataCount->hasFocus());

    // The M650 counts, which refuse 0, follow the same rule.
    CAdvCardSetSheep m650Sheet({kCpcim650, 0, 4}, AdvancedValues{}, 1, ClassicPage::M650);
    showActive(m650Sheet);
    auto* m650 = m650Sheet.findChild<CAdvCardSet_M650*>();
    m650->Cmb_TriggerMode->setCurrentIndex(2); // delay trigger
    ASSERT_TRUE(m650->Edit_NScans->isEnabled());
    typeAndTab(m650->Edit_NScans, "");
    EXPECT_TRUE(m650->Edit_NScans->hasFocus());
    typeAndTab(m650->Edit_NScans, "123456");
    EXPECT_TRUE(m650->Edit_NScans->hasFocus());
    EXPECT_EQ(m650->Edit_NScans->selectedText(), "65535");
    typeAndTab(m650->Edit_NScans, "40");
    EXPECT_FALSE(m650->Edit_NScans->hasFocus());
    ok(m650Sheet)->click();
    EXPECT_EQ(m650Sheet.values().count, 40);
}

TEST(AdvCardSetSheep, S720TriggerLevelIsCheckedAsItIsTyped) {
    ui::testing::ScopedDialogs dialogs;
    // A/D range code 2 is +-5 V: the level lies between -5.0 and 4.96.
    CAdvCardSetSheep sheet({kS720, 0, 4}, AdvancedValues{}, 2, ClassicPage::S720);
    auto* s720 = sheet.findChild<CAdvCardSet_S720*>();
    s720->Cmb_TriggerMode->setCurrentIndex(1); // post trigger, source channel 0
    ASSERT_TRUE(s720->Edit_TriggerLevel->isEnabled());
    s720->Edit_TriggerLevel->setText("5.0");
    EXPECT_EQ(s720->Edit_TriggerLevel->text(), "4.960");
    s720->Edit_TriggerLevel->setText("-7");
    EXPECT_EQ(s720->Edit_TriggerLevel->text(), "-5.000");
    s720->Edit_TriggerLevel->setText("1-");
    // Text that cannot be parsed is set to the lower bound.
    EXPECT_EQ(s720->Edit_TriggerLevel->text(), "-5.000");
    EXPECT_EQ(dialogs.count(DialogCall::Kind::Beep), 3u);
    s720->Edit_TriggerLevel->setText("2.5");
    EXPECT_EQ(s720->Edit_TriggerLevel->text(), "2.5");
    EXPECT_EQ(dialogs.count(DialogCall::Kind::Beep), 3u);
    ok(sheet)->click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(sheet.values().level, 2.5F);
}

// Any M650 scan interval below 2000 disables OK while it is typed. Leaving the edit with such a
// value puts 2000 back, with a beep.
TEST(AdvCardSetSheep, M650OkIsRefusedWhileTheScanIntervalIsBelowItsBound) {
    ui::testing::ScopedDialogs dialogs;
    AdvancedValues values;
    values.interval = 2000; // also the lower bound
    CAdvCardSetSheep sheet({kCpcim650, 0, 4}, values, 1, ClassicPage::M650);
    showActive(sheet);
    auto* m650 = sheet.findChild<CAdvCardSet_M650*>();
    m650->Edit_ScanInterval->setFocus(Qt::TabFocusReason);
    m650->Edit_ScanInterval->clear();
    QTest::keyClicks(m650->Edit_ScanInterval, "1500");
    EXPECT_FALSE(ok(sheet)->isEnabled());
    // A disabled button emits no click, so the sheet is not accepted.
    ok(sheet)->click();
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    QTest::keyClicks(m650->Edit_ScanInterval, "0");
    EXPECT_TRUE(ok(sheet)->isEnabled()); // 15000
    typeAndTab(m650->Edit_ScanInterval, "150");
    // 150 is below the bound, so leaving the edit restores 2000 rather than keeping the typed
    // text.
    EXPECT_EQ(m650->Edit_ScanInterval->text(), "2000");
    EXPECT_EQ(dialogs.count(DialogCall::Kind::Beep), 1u);
    EXPECT_TRUE(ok(sheet)->isEnabled());
    ok(sheet)->click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(sheet.values().interval, 2000u);
}

} // namespace
} // namespace doz::cardpages
