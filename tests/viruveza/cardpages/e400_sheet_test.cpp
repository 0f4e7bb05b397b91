/*
 * Drives the real CAdvCardSetSheep dialog, with its single AdvCardSet_E400 page, the way a user or
 * assistive tool would. Controls are found through their buddy labels or accessible names, values
 * are typed or chosen, and OK or Cancel is clicked. After that, e400Values() gives the packed
 * E400TriggerValues. ScopedDialogs records beeps, information boxes and modal runs, and runs
 * queued scripts in place of modal loops. This lets the tests check live corrections and the
 * OK/Cancel contract with no user present.
 */
#include "viruveza/cardpages/adv_card_set_e400.h"
#include "viruveza/cardpages/adv_card_set_sheep.h"

#include "common/ui/testing/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace doz::cardpages {
namespace {

using ui::testing::DialogCall;

// Card indexes as the trigger page tests use them: 4 is an ordinary card and 0 a
// simultaneous-sampling card.
constexpr std::uint16_t kE430 = 4;
constexpr std::uint16_t kE410 = 0;

// The operation word is the continuous AI code with 0x100 added. The clock code defaults to 0.
SheetWords aiWords(std::uint16_t card, std::uint16_t clockCode = 0) {
    return {card, clockCode, 0x100 | kE400ContinuousAi};
}
SheetWords aoWords(std::uint16_t card, std::uint16_t clockCode = 0) {
    return {card, clockCode, 0x100 | kE400ContinuousAo};
}

// Dereferences the found child without a check, so the sheet must already hold an AdvCardSet_E400.
AdvCardSet_E400& pageOf(CAdvCardSetSheep& sheet) {
    return *sheet.findChild<AdvCardSet_E400*>();
}

// Reads the name that screen readers announce, through the control's accessible interface.
QString accessibleName(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// The control a label names, as assistive tools find it.
template <typename Control> Control* labelled(QWidget& window, const QString& text) {
    // The first label whose text matches exactly and that has a buddy wins. The result is nullptr
    // when no label matches or when the buddy is not a Control.
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == text && label->buddy())
            return qobject_cast<Control*>(label->buddy());
    return nullptr;
}

void choose(QComboBox* list, const QString& entry) {
    const int index = list->findText(entry);
    // A missing entry stops the test and reports its text, instead of silently setting index -1.
    ASSERT_GE(index, 0) << entry.toStdString();
    list->setCurrentIndex(index);
}

// All item texts in list order, for comparing whole lists.
QStringList entries(const QComboBox* list) {
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->itemText(i);
    return all;
}

// The sheet holds one tab and exactly OK and Cancel, and its size hint fits within 1280 by 960.
TEST(E400Sheet, OneTabEveryControlReachableByItsLabelOrName) {
    CAdvCardSetSheep sheet(aiWords(kE430), E400TriggerValues{});
    EXPECT_EQ(sheet.windowTitle(), "Advanced Device Setting");
    ASSERT_EQ(sheet.Tab_Pages->count(), 1);
    EXPECT_EQ(sheet.Tab_Pages->tabText(0), "DAQ-E400");
    EXPECT_EQ(sheet.Box_Buttons->buttons().size(), 2);
    EXPECT_NE(sheet.Box_Buttons->button(QDialogButtonBox::Ok), nullptr);
    EXPECT_NE(sheet.Box_Buttons->button(QDialogButtonBox::Cancel), nullptr);
    EXPECT_LE(sheet.sizeHint().width(), 1280);
    EXPECT_LE(sheet.sizeHint().height(), 960);

    AdvCardSet_E400& page = pageOf(sheet);
    EXPECT_EQ(labelled<QComboBox>(sheet, "Trigger mode"), page.Cmb_TriggerMode);
    EXPECT_EQ(labelled<QComboBox>(sheet, "Trigger source"), page.Cmb_TriggerSource);
    EXPECT_EQ(labelled<QComboBox>(sheet, "Analog source"), page.Cmb_AnalogSource);
    EXPECT_EQ(labelled<QComboBox>(sheet, "Condition"), page.Cmb_Condition);
    EXPECT_EQ(labelled<QComboBox>(sheet, "Dly2 source"), page.Cmb_Delay2Source);
    EXPECT_EQ(labelled<QComboBox>(sheet, "Stop Mode :"), page.Cmb_StopMode);
    EXPECT_EQ(labelled<QComboBox>(sheet, "Trigger Delay Counter Source"), page.Cmb_CounterSource);
    EXPECT_EQ(accessibleName(page.Edit_NScans), "N scans after trigger :");
    EXPECT_EQ(accessibleName(page.Edit_RetriggerNumber), "Retrigger number :");
    EXPECT_EQ(accessibleName(page.Edit_SecondCount), "M scans before trigger :");
    EXPECT_EQ(accessibleName(page.Edit_HighLevel), "High level");
    EXPECT_EQ(accessibleName(page.Edit_LowLevel), "Low level");
    EXPECT_EQ(accessibleName(page.Chk_Retrigger), "Enable re-trigger");
    EXPECT_EQ(accessibleName(page.Chk_SecondEnable), "M_enable");
    EXPECT_EQ(accessibleName(page.Rad_NegativeEdge), "Negative edge active");
    EXPECT_EQ(accessibleName(page.Rad_DelaySamples), "Delay in samples");
    // Each control must be found again by its own objectName, so every name is set and unique on
    // the page.
    for (QWidget* control : std::initializer_list<QWidget*>{
             page.Cmb_TriggerMode,   page.Cmb_TriggerSource, page.Chk_Retrigger,
             page.Chk_SecondEnable,  page.Edit_NScans,       page.Edit_RetriggerNumber,
             page.Edit_SecondCount,  page.Cmb_Delay2Source,  page.Rad_NegativeEdge,
             page.Rad_PositiveEdge,  page.Rad_DelaySamples,  page.Rad_DelayTimeBase,
             page.Cmb_CounterSource, page.Cmb_AnalogSource,  page.Cmb_Condition,
             page.Edit_HighLevel,    page.Edit_LowLevel,     page.Cmb_StopMode,
             page.Grp_Delay,         page.Grp_AnalogTrigger})
        EXPECT_EQ(page.findChild<QWidget*>(control->objectName()), control);
}

TEST(E400Sheet, AiEditsThroughTheLabelsThenOkGivesThePackedWords) {
    E400TriggerValues values;
    values.conversionWord = 8;
    values.trigFlags = 0x100; // delay counted in samples
    values.trigPolarity = 0x0201;
    values.level = 2.5F;
    // Clock code 8 sits beside conversion word 8. The flag 0x100 asks for the delay counted in
    // samples.
    CAdvCardSetSheep sheet(aiWords(kE430, 8), values);
    AdvCardSet_E400& page = pageOf(sheet);
    EXPECT_EQ(entries(page.Cmb_TriggerMode),
              (QStringList{"Post trigger", "Delay trigger", "Pre-trigger", "Middle trigger"}));
    // On an ordinary AI card, the delay group shows the samples and time-base radios, not the
    // counter source list. The stop mode and the analog group start disabled.
    EXPECT_EQ(page.Grp_Delay->title(), "Delay source");
    EXPECT_FALSE(page.Rad_DelaySamples->isHidden());
    EXPECT_TRUE(page.Cmb_CounterSource->isHidden());
    EXPECT_TRUE(page.Cmb_Delay2Source->isHidden());
    EXPECT_FALSE(page.Cmb_StopMode->isEnabled());
    EXPECT_FALSE(page.Grp_AnalogTrigger->isEnabled());
    // The level shows four decimals. A stored N count of 0 is shown as 1.
    EXPECT_EQ(page.Edit_HighLevel->text(), "2.5000");
    EXPECT_EQ(page.Edit_NScans->text(), "1");

    // Delay trigger: the count reads as the delay and the delay units can be chosen.
    choose(labelled<QComboBox>(sheet, "Trigger mode"), "Delay trigger");
    EXPECT_EQ(page.Lbl_NScans->text(), "Delay counter :");
    EXPECT_EQ(accessibleName(page.Edit_NScans), "Delay counter :");
    EXPECT_TRUE(page.Edit_NScans->isEnabled());
    EXPECT_TRUE(page.Grp_Delay->isEnabled());
    EXPECT_TRUE(page.Rad_DelaySamples->isChecked());

    // Middle trigger with the M counter from the external digital trigger on its negative edge.
    choose(labelled<QComboBox>(sheet, "Trigger mode"), "Middle trigger");
    EXPECT_EQ(page.Lbl_NScans->text(), "N scans after trigger :");
    EXPECT_FALSE(page.Chk_Retrigger->isEnabled());
    EXPECT_FALSE(page.Grp_Delay->isEnabled());
    // Checks M_enable and types both counts. In middle mode the retrigger and delay group are
    // disabled.
    page.Chk_SecondEnable->click();
    labelled<QLineEdit>(sheet, "N scans after trigger :")->setText("200");
    labelled<QLineEdit>(sheet, "M scans before trigger :")->setText("100");
    choose(labelled<QComboBox>(sheet, "Trigger source"), "External digital trigger");
    EXPECT_TRUE(page.Rad_NegativeEdge->isEnabled());
    page.Rad_NegativeEdge->click();

    sheet.Box_Buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    const E400TriggerValues result = sheet.e400Values();
    // The word is middle mode 24, external source 2, negative edge 0x1000 and M enable 0x400, with
    // the samples bit 0x100 kept from the input. The retrigger count is 0 because middle mode has
    // no retrigger.
    EXPECT_EQ(result.trigFlags, 24 | 2 | 0x1000 | 0x400 | 0x100);
    EXPECT_EQ(result.postCount, 200);
    EXPECT_EQ(result.mCount, 100);
    EXPECT_EQ(result.reTrigCount, 0);
    EXPECT_EQ(result.conversionWord, 8);
    // Not an analog trigger: the caller's polarity word and levels stay.
    EXPECT_EQ(result.trigPolarity, 0x0201);
    EXPECT_FLOAT_EQ(result.level, 2.5F);
}

TEST(E400Sheet, E465WaveformDelaysComeFromCounterSourcesInTheConversionWord) {
    E400TriggerValues values;
    values.conversionWord = 0x02 | 0x30; // SSI writes, GPTC1 trigger delay
    values.trigFlags = 4;
    // An E465 in AO, with write source 0x02 and the GPTC1 delay 0x30 in the conversion word.
    CAdvCardSetSheep sheet(aoWords(kE400CardE465, 0x02), values);
    AdvCardSet_E400& page = pageOf(sheet);
    // AO offers only post and delay trigger. On this card the delay group is a counter source list
    // instead of unit radios.
    EXPECT_EQ(entries(page.Cmb_TriggerMode), (QStringList{"Post trigger", "Delay trigger"}));
    EXPECT_EQ(page.Grp_Delay->title(), "Trigger Delay Counter Source");
    EXPECT_TRUE(page.Rad_DelaySamples->isHidden());
    EXPECT_TRUE(page.Rad_DelayTimeBase->isHidden());
    EXPECT_FALSE(page.Cmb_CounterSource->isHidden());
    EXPECT_EQ(page.Cmb_CounterSource->currentText(), "GPTC1_OUT");
    EXPECT_EQ(page.Chk_SecondEnable->text(), "Dly2_enable");
    EXPECT_EQ(page.Lbl_SecondCount->text(), "Dly2_Counter :");
    // Stop mode is enabled for AO. The Dly2 source list and counter stay off until Dly2_enable is
    // checked.
    EXPECT_TRUE(page.Cmb_StopMode->isEnabled());
    EXPECT_TRUE(page.Cmb_Delay2Source->isHidden());
    EXPECT_FALSE(page.Edit_SecondCount->isEnabled());

    // The edits below replace the delay source with AFI0, set the break delay to GPTC0_OUT with a
    // count of 300, and pick TerminateIC.
    choose(labelled<QComboBox>(sheet, "Trigger Delay Counter Source"), "AFI0");
    page.Chk_SecondEnable->click();
    EXPECT_FALSE(page.Cmb_Delay2Source->isHidden());
    EXPECT_TRUE(page.Edit_SecondCount->isEnabled());
    EXPECT_EQ(entries(page.Cmb_Delay2Source),
              (QStringList{"Internal timer", "AFI0", "GPTC0_OUT", "GPTC1_OUT"}));
    choose(labelled<QComboBox>(sheet, "Dly2 source"), "GPTC0_OUT");
    labelled<QLineEdit>(sheet, "Dly2_Counter :")->setText("300");
    labelled<QLineEdit>(sheet, "Delay counter :")->setText("40");
    choose(labelled<QComboBox>(sheet, "Stop Mode :"), "TerminateIC");

    sheet.Box_Buttons->button(QDialogButtonBox::Ok)->click();
    const E400TriggerValues result = sheet.e400Values();
    // The write source 0x02 stays, AFI0 0x10 replaces 0x30, and GPTC0_OUT adds 0x80. The flags
    // gain only the Dly2 enable 0x100, and TerminateIC reads back as stop mode 2.
    EXPECT_EQ(result.conversionWord, 0x02 | 0x10 | 0x80);
    EXPECT_EQ(result.trigFlags, 4 | 0x100);
    EXPECT_EQ(result.postCount, 40);
    EXPECT_EQ(result.mCount, 300);
    EXPECT_EQ(result.stopMode, 2);
}

TEST(E400Sheet, AnalogTriggerLevelsAndCountsAreCorrectedWithABeep) {
    ui::testing::ScopedDialogs dialogs;
    E400TriggerValues values;
    values.trigFlags = 1;
    // Source 1 is the analog trigger. Polarity 0x300|4 selects High_Hysteresis on the entry with
    // code 4, CH2.
    values.trigPolarity = 0x300 | 4;
    values.level = 2.0F;
    values.levelLow = -1.0F;
    CAdvCardSetSheep sheet(aiWords(kE410), values);
    AdvCardSet_E400& page = pageOf(sheet);
    EXPECT_TRUE(page.Grp_AnalogTrigger->isEnabled());
    EXPECT_EQ(entries(page.Cmb_AnalogSource), (QStringList{"CH0", "CH1", "CH2", "CH3", "EXTATRIG"}));
    EXPECT_EQ(page.Cmb_AnalogSource->currentText(), "CH2");
    EXPECT_EQ(page.Cmb_Condition->currentText(), "High_Hysteresis");
    EXPECT_EQ(page.Edit_LowLevel->text(), "-1.0000");

    // A high level of 12 is clamped to 10.000 and left selected. A lone minus waits for digits.
    page.Edit_HighLevel->setText("12");
    EXPECT_EQ(page.Edit_HighLevel->text(), "10.000");
    EXPECT_EQ(page.Edit_HighLevel->selectedText(), "10.000");
    page.Edit_LowLevel->setText("-");
    EXPECT_EQ(page.Edit_LowLevel->text(), "-");
    // The unreadable "1x" falls back to the current low level. The typed -0.5 is kept as typed.
    // Only the two corrections beep.
    page.Edit_LowLevel->setText("1x");
    EXPECT_EQ(page.Edit_LowLevel->text(), "-1.000");
    page.Edit_LowLevel->setText("-0.5");
    EXPECT_EQ(page.Edit_LowLevel->text(), "-0.5");
    EXPECT_EQ(dialogs.count(DialogCall::Kind::Beep), 2u);

    // The retrigger number raises 0 to 1 and caps 70000 at 65535, adding one beep each.
    page.Chk_Retrigger->click();
    page.Edit_RetriggerNumber->setText("0");
    EXPECT_EQ(page.Edit_RetriggerNumber->text(), "1");
    page.Edit_RetriggerNumber->setText("70000");
    EXPECT_EQ(page.Edit_RetriggerNumber->text(), "65535");
    EXPECT_EQ(dialogs.count(DialogCall::Kind::Beep), 4u);

    // Leaving a level checks it once more: an empty high level reads 0, below the low level.
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    // With the low level at 1, clearing the high edit while typing does not beep. Tab then reads
    // the empty text as 0, raises it to the low 1.000, beeps, and keeps the focus in the edit with
    // the text selected.
    page.Edit_LowLevel->setText("1");
    page.Edit_HighLevel->setFocus(Qt::TabFocusReason);
    page.Edit_HighLevel->clear();
    EXPECT_EQ(dialogs.count(DialogCall::Kind::Beep), 4u);
    QTest::keyClick(page.Edit_HighLevel, Qt::Key_Tab);
    EXPECT_EQ(dialogs.count(DialogCall::Kind::Beep), 5u);
    EXPECT_EQ(page.Edit_HighLevel->text(), "1.000");
    EXPECT_TRUE(page.Edit_HighLevel->hasFocus());
    EXPECT_EQ(page.Edit_HighLevel->selectedText(), "1.000");

    // The condition text carries a trailing space, exactly as the list holds it. Above_High_Level
    // (0x100) with EXTATRIG (1) packs to polarity 0x100|1.
    choose(page.Cmb_Condition, "Above_High_Level ");
    choose(page.Cmb_AnalogSource, "EXTATRIG");
    sheet.Box_Buttons->button(QDialogButtonBox::Ok)->click();
    const E400TriggerValues result = sheet.e400Values();
    EXPECT_EQ(result.trigPolarity, 0x100 | 1);
    EXPECT_FLOAT_EQ(result.level, 1.0F);
    EXPECT_FLOAT_EQ(result.levelLow, 1.0F);
    // The flags hold analog source 1 and retrigger 0x80. Corrections only beep, so no information
    // box was shown.
    EXPECT_EQ(result.trigFlags, 1 | 0x80);
    EXPECT_EQ(result.reTrigCount, 65535);
    EXPECT_TRUE(dialogs.informationTexts().isEmpty());
}

TEST(E400Sheet, AfiConversionAndDoubleBufferNarrowTheChoices) {
    E400TriggerValues values;
    // Delay mode 8 with retrigger 0x80 and a count of 3.
    values.trigFlags = 8 | 0x80;
    values.reTrigCount = 3;
    // E460 AI: AFI0 conversion beside a delay counter source.
    CAdvCardSetSheep afi(aiWords(kE400CardE460, 0x34 | 0x100), values);
    AdvCardSet_E400& page = pageOf(afi);
    EXPECT_FALSE(page.Cmb_TriggerMode->isEnabled());
    EXPECT_EQ(page.Cmb_TriggerMode->currentText(), "Post trigger");
    EXPECT_FALSE(page.Chk_Retrigger->isEnabled());
    EXPECT_FALSE(page.Chk_Retrigger->isChecked());
    EXPECT_FALSE(page.Edit_RetriggerNumber->isEnabled());
    // OK then returns post mode without retrigger: flags 0 and count 0.
    afi.Box_Buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(afi.e400Values().trigFlags, 0);
    EXPECT_EQ(afi.e400Values().reTrigCount, 0);

    // AO on an ordinary card: conversion from AFI1.
    E400TriggerValues aoValues;
    aoValues.conversionWord = 0x01;
    aoValues.trigFlags = 4;
    // Conversion 0x01 also forces post trigger for AO. On an ordinary card the Dly2 list offers
    // delay units instead of counter sources.
    CAdvCardSetSheep ao(aoWords(kE430, 0x01), aoValues);
    EXPECT_FALSE(pageOf(ao).Cmb_TriggerMode->isEnabled());
    EXPECT_EQ(pageOf(ao).Cmb_TriggerMode->currentText(), "Post trigger");
    EXPECT_EQ(entries(pageOf(ao).Cmb_Delay2Source), (QStringList{"In time base", "In samples"}));
}

TEST(E400Sheet, CancelGivesNothingBackOkTakesTheEdits) {
    ui::testing::ScopedDialogs dialogs;
    E400TriggerValues held;
    held.trigFlags = 8;
    held.postCount = 25;
    const E400TriggerValues before = held;
    // The wizard page's run: it takes the values back only after OK.
    const auto run = [&held] {
        // Flags 8 put the sheet in delay mode, so the N scans edit is labelled as the delay
        // counter.
        CAdvCardSetSheep sheet(aiWords(kE430), held);
        if (ui::dialogs().runModal(&sheet) == QDialog::Accepted)
            held = sheet.e400Values();
    };
    // Types a delay count of 99 and picks SSI trigger, whose source code is 3.
    const auto edit = [](QDialog* dialog) {
        auto& sheet = *static_cast<CAdvCardSetSheep*>(dialog);
        labelled<QLineEdit>(sheet, "Delay counter :")->setText("99");
        choose(labelled<QComboBox>(sheet, "Trigger source"), "SSI trigger");
    };
    // Queued scripts are used in order, one for each runModal. Each returns the result the dialog
    // ended with.
    dialogs.modalScripts.push_back([&edit](QDialog* dialog) {
        edit(dialog);
        static_cast<CAdvCardSetSheep*>(dialog)->Box_Buttons->button(QDialogButtonBox::Cancel)->click();
        return dialog->result();
    });
    // After Cancel, held still equals the values it started with.
    run();
    EXPECT_EQ(held, before);

    dialogs.modalScripts.push_back([&edit](QDialog* dialog) {
        edit(dialog);
        static_cast<CAdvCardSetSheep*>(dialog)->Box_Buttons->button(QDialogButtonBox::Ok)->click();
        return dialog->result();
    });
    // After OK, the edits arrive: delay 99 and flags 8|3.
    run();
    EXPECT_EQ(held.postCount, 99);
    EXPECT_EQ(held.trigFlags, 8 | 3);
    // Both runs are recorded as modal runs under the sheet's title.
    const std::vector<DialogCall> runs = dialogs.callsOf(DialogCall::Kind::RunModal);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].title, "Advanced Device Setting");
}

} // namespace
} // namespace doz::cardpages
