/*
 * Drives the channel-setting dialog through scripted modal runs and direct construction, checking
 * its widgets, list lines and what reaches the device record. Each scripted test pushes a lambda
 * onto modalScripts, and runModal hands the shown dialog to it. The lambda edits widgets and
 * returns the dialog's result. runOn then copies the model's table and channel pattern back to the
 * record only on Accepted, so Cancel leaves the record as it was. The last two tests build the
 * dialog without a modal run to check an empty list and the layout.
 */
#include "viruveza/wizard/ad_channel_dlg.h"

#include "common/ui/testing/scripted_dialogs.h"
#include "viruveza/wizard/e400_cards.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <initializer_list>

namespace doz::wizard {
namespace {

using ui::testing::DialogCall;

// Card indices into the card list. The model test's expected counts give index 4 sixty-four listed
// channels and index 7 ninety-six.
constexpr int kDaqE430 = 4;
constexpr int kDaqE445 = 7;

// Searches the whole window for the label whose buddy is the control. An empty string means no
// label names it.
QString buddyText(QWidget* control) {
    for (QLabel* label : control->window()->findChildren<QLabel*>())
        if (label->buddy() == control)
            return label->text();
    return {};
}

generators::DeviceSetup initialRecord() {
    return generators::InitialDeviceSetup();
}

// What a page does with the dialog: the record changes only after Apply.
int runOn(generators::DeviceSetup& record, int cardIndex, bool multiChannel) {
    // The model gets the record's AI table as a separate value, so widget edits stay in the
    // dialog's model until the Accepted branch stores them.
    CAdChannelDlg dialog(AdChannelModel(cardIndex, multiChannel, aiTableOf(record)));
    const int result = ui::dialogs().runModal(&dialog);
    if (result == QDialog::Accepted) {
        // The table and the channel pattern are both stored. The pattern is 2 when Apply to all
        // was checked and 0 otherwise.
        storeAiTable(record, dialog.model().table());
        record.channelPattern = dialog.model().channelPattern();
    }
    return result;
}

TEST(AdChannelDlg, ApplyToAllThenApplyOnAManyChannelCard) {
    ui::testing::ScopedDialogs dialogs;
    generators::DeviceSetup record = initialRecord();
    // The script runs inside runModal with the shown dialog, and its return value becomes
    // runModal's result.
    dialogs.modalScripts.push_back([](QDialog* shown) {
        auto* dialog = dynamic_cast<CAdChannelDlg*>(shown);
        EXPECT_EQ(dialog->windowTitle(), "Channel setting");
        for (const char* name : {"Lbl_Heading", "List_Channels", "Cmb_Enable", "Cmb_Range", "Lbl_RefGround",
                                 "Cmb_RefGround", "Chk_ApplyAll", "Btn_Apply", "Btn_Cancel"})
            EXPECT_NE(dialog->findChild<QWidget*>(name), nullptr) << name;
        EXPECT_EQ(buddyText(dialog->Cmb_Enable), "En/Disable");
        EXPECT_EQ(buddyText(dialog->Cmb_Range), "A/D Range :");
        EXPECT_EQ(buddyText(dialog->Cmb_RefGround), "Reference Ground :");
        EXPECT_EQ(dialog->Btn_Apply->text(), "Apply");
        EXPECT_TRUE(dialog->Lbl_Heading->text().endsWith("Ref_GND"));
        // Card index 4 lists 64 channels, one row each. Row 37's text starts with its channel
        // number once the padding is trimmed.
        EXPECT_EQ(dialog->List_Channels->count(), 64);
        EXPECT_TRUE(dialog->List_Channels->item(37)->text().trimmed().startsWith("37 "));
        EXPECT_EQ(dialog->List_Channels->currentRow(), 0);
        EXPECT_EQ(dialog->Cmb_Range->currentText(), "-10V~10V");
        EXPECT_EQ(dialog->Cmb_RefGround->currentText(), "AI_RSE");
        EXPECT_TRUE(dialog->Cmb_RefGround->isEnabled());
        EXPECT_TRUE(dialog->Chk_ApplyAll->isEnabled());

        // Editing row 3 sets Enable index 1, range index 5 (code 16, shown as 0V~5V) and reference
        // index 1 (AI_DIFF). Row 3's line changes at once, while row 4 keeps the initial -10V~10V
        // and AI_RSE.
        dialog->List_Channels->setCurrentRow(3);
        dialog->Cmb_Enable->setCurrentIndex(1);
        dialog->Cmb_Range->setCurrentIndex(5);
        dialog->Cmb_RefGround->setCurrentIndex(1);
        EXPECT_TRUE(dialog->List_Channels->item(3)->text().endsWith("0V~5V        AI_DIFF"));
        EXPECT_TRUE(dialog->List_Channels->item(4)->text().endsWith("-10V~10V         AI_RSE"));
        // Moving between rows reloads the combos from the selected channel's settings.
        dialog->List_Channels->setCurrentRow(4);
        EXPECT_EQ(dialog->Cmb_Range->currentText(), "-10V~10V");
        dialog->List_Channels->setCurrentRow(3);
        EXPECT_EQ(dialog->Cmb_Range->currentText(), "0V~5V");
        // Checking Apply to all copies row 3's settings to every listed channel. The channel
        // number is right-aligned in five characters, so row 63's line equals row 3's with '    3'
        // replaced by '   63'.
        dialog->Chk_ApplyAll->click();
        EXPECT_EQ(dialog->List_Channels->item(63)->text(),
                  dialog->List_Channels->item(3)->text().replace("    3", "   63"));
        dialog->Btn_Apply->click();
        return dialog->result();
    });
    EXPECT_EQ(runOn(record, kDaqE430, true), QDialog::Accepted);
    ASSERT_EQ(dialogs.count(DialogCall::Kind::RunModal), 1u);
    EXPECT_EQ(dialogs.callsOf(DialogCall::Kind::RunModal)[0].title, "Channel setting");
    // Pattern 2 records that Apply to all was checked when the dialog was accepted.
    EXPECT_EQ(record.channelPattern, 2);
    // All 64 listed channels carry enabled 1, range code 16 and AI_DIFF. Entry 64, beyond the
    // card's channels, keeps the initial disabled state.
    for (std::size_t channel = 0; channel < 64; ++channel) {
        EXPECT_EQ(record.aiChannels[channel].enabled, 1u) << channel;
        EXPECT_EQ(record.aiChannels[channel].range, 16) << channel;
        EXPECT_EQ(record.aiChannels[channel].refGround, generators::AiDiff) << channel;
    }
    EXPECT_EQ(record.aiChannels[64].enabled, 0u);
}

TEST(AdChannelDlg, E465WithoutReferenceGroundAndCancelChangesNothing) {
    ui::testing::ScopedDialogs dialogs;
    generators::DeviceSetup record = initialRecord();
    dialogs.modalScripts.push_back([](QDialog* shown) {
        auto* dialog = dynamic_cast<CAdChannelDlg*>(shown);
        // This card lists four channels and has no reference-ground column. The heading therefore
        // ends at A/D Range, and both reference widgets are disabled.
        EXPECT_EQ(dialog->List_Channels->count(), 4);
        EXPECT_FALSE(dialog->Lbl_Heading->text().contains("Ref_GND"));
        EXPECT_TRUE(dialog->Lbl_Heading->text().endsWith("A/D Range"));
        EXPECT_TRUE(dialog->List_Channels->item(3)->text().endsWith("-10V~10V"));
        EXPECT_FALSE(dialog->Cmb_RefGround->isEnabled());
        EXPECT_FALSE(dialog->Lbl_RefGround->isEnabled());
        dialog->List_Channels->setCurrentRow(2);
        dialog->Cmb_Enable->setCurrentIndex(1);
        // Range index 7 is shown as 0V~1.25V, and Apply to all spreads it to row 0 before Cancel.
        dialog->Cmb_Range->setCurrentIndex(7);
        dialog->Chk_ApplyAll->click();
        EXPECT_TRUE(dialog->List_Channels->item(0)->text().endsWith("0V~1.25V"));
        dialog->Btn_Cancel->click();
        return dialog->result();
    });
    // A nonzero pattern before the run shows that Cancel also leaves the pattern alone.
    record.channelPattern = 1;
    EXPECT_EQ(runOn(record, kDaqE465, true), QDialog::Rejected);
    EXPECT_EQ(record.channelPattern, 1);
    // The four channels keep the initial disabled state and range code 1, although the dialog
    // showed them changed.
    for (std::size_t channel = 0; channel < 4; ++channel) {
        EXPECT_EQ(record.aiChannels[channel].enabled, 0u) << channel;
        EXPECT_EQ(record.aiChannels[channel].range, 1) << channel;
    }
}

TEST(AdChannelDlg, SingleChannelModeEditsTheEnabledChannelOnly) {
    ui::testing::ScopedDialogs dialogs;
    generators::DeviceSetup record = initialRecord();
    // Channel 5 is the only enabled channel, so single-channel mode lists it alone as row 0.
    record.aiChannels[5].enabled = 1;
    dialogs.modalScripts.push_back([](QDialog* shown) {
        auto* dialog = dynamic_cast<CAdChannelDlg*>(shown);
        EXPECT_EQ(dialog->List_Channels->count(), 1);
        EXPECT_TRUE(dialog->List_Channels->item(0)->text().trimmed().startsWith("5 "));
        EXPECT_EQ(dialog->List_Channels->currentRow(), 0);
        // In this mode the Enable combo and Apply to all are disabled, leaving only range and
        // reference editable.
        EXPECT_FALSE(dialog->Cmb_Enable->isEnabled());
        EXPECT_FALSE(dialog->Chk_ApplyAll->isEnabled());
        // Range index 2 maps to code 3, shown as -2.5V~2.5V. Channel 4 keeps code 1 and the
        // pattern stays 0.
        dialog->Cmb_Range->setCurrentIndex(2);
        EXPECT_TRUE(dialog->List_Channels->item(0)->text().endsWith("-2.5V~2.5V"));
        dialog->Btn_Apply->click();
        return dialog->result();
    });
    EXPECT_EQ(runOn(record, kDaqE460, false), QDialog::Accepted);
    EXPECT_EQ(record.aiChannels[5].range, 3);
    EXPECT_EQ(record.aiChannels[4].range, 1);
    EXPECT_EQ(record.channelPattern, 0);

    // No enabled channel: an empty list, and the lists change nothing.
    const generators::DeviceSetup none = initialRecord();
    // Built without runModal so the empty list can be inspected directly.
    CAdChannelDlg dialog(AdChannelModel(kDaqE430, false, aiTableOf(none)));
    EXPECT_EQ(dialog.List_Channels->count(), 0);
    EXPECT_FALSE(dialog.Cmb_Range->isEnabled());
    EXPECT_FALSE(dialog.Cmb_RefGround->isEnabled());
    // With no current channel these edits find nothing to change. The range combo shows -10V~10V
    // afterwards, and table entry 0 keeps range 1, AI_RSE and disabled.
    dialog.Cmb_Range->setCurrentIndex(4);
    dialog.Cmb_RefGround->setCurrentIndex(2);
    dialog.Cmb_Enable->setCurrentIndex(1);
    EXPECT_EQ(dialog.Cmb_Range->currentText(), "-10V~10V");
    EXPECT_EQ(dialog.model().table()[0].range, 1);
    EXPECT_EQ(dialog.model().table()[0].refGround, generators::AiRse);
    EXPECT_EQ(dialog.model().table()[0].enabled, 0u);
}

TEST(AdChannelDlg, ShowsWholeLinesWithoutScrollingSideways) {
    CAdChannelDlg dialog(AdChannelModel(kDaqE445, true, aiTableOf(initialRecord())));
    // show and doItemsLayout lay out the list so the horizontal scroll bar reflects the real line
    // widths. A maximum of 0 means every line fits.
    dialog.show();
    dialog.List_Channels->doItemsLayout();
    EXPECT_GE(dialog.width(), 355);
    EXPECT_GE(dialog.height(), 415);
    EXPECT_EQ(dialog.List_Channels->horizontalScrollBar()->maximum(), 0);
    // Each named control, mapped into dialog coordinates, must lie wholly inside the dialog's
    // rectangle.
    for (QWidget* control :
         std::initializer_list<QWidget*>{dialog.Lbl_Heading, dialog.Cmb_RefGround, dialog.Chk_ApplyAll,
                                         dialog.Btn_Apply, dialog.Btn_Cancel})
        EXPECT_TRUE(dialog.rect().contains(QRect(control->mapTo(&dialog, QPoint()), control->size())))
            << control->objectName().toStdString();
}

} // namespace
} // namespace doz::wizard
