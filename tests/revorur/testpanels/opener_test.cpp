// The openers the device manager's table calls: record, caption, placement, modal run, disposal.
#include "panel_fixture.h"

#include "revorur/testpanels/panel_opening.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTabWidget>

using namespace doz::testpanels;
using namespace doz::testpanels::test;
using doz::ui::testing::DialogCall;
using doz::ui::testing::ScopedDialogs;

namespace {

// What the modal script saw while the dialog was running. `dialog` is a QPointer, so after the
// opener returns it reads null if the dialog was destroyed.
struct Seen {
    QPointer<QDialog> dialog;
    QString title;
    QPoint position;
    bool aoTab = false;
    int aiChannels = 0;
};

// Gives a modal script that records the running dialog's title and position, and also its AO tab
// visibility and AI channel count when it is a GenericPanel. `seen` is captured by reference, so
// it must outlive the script.
ScopedDialogs::ModalScript recordInto(Seen& seen) {
    return [&seen](QDialog* dialog) {
        seen.dialog = dialog;
        seen.title = dialog->windowTitle();
        seen.position = dialog->pos();
        // The cast is null for any other panel type, and aoTab and aiChannels then keep their
        // defaults.
        auto* panel = dynamic_cast<GenericPanel*>(dialog);
        if (panel) {
            seen.aoTab = panel->PageControl1->isTabVisible(panel->PageControl1->indexOf(panel->TabSheet_Ao));
            seen.aiChannels = panel->PanelCaps.ai.channelCount;
        }
        // Answering Rejected ends the modal run at once, as if the user had closed the panel.
        return static_cast<int>(QDialog::Rejected);
    };
}

} // namespace

// The generic opener runs the panel modally with the request's caption. The panel is offset from
// the owner, reads its card from the machine profile and is gone once the run ends.
TEST(PanelOpeners, TheGenericPanelOpensModallyWithTheCardsRecordAndCaption) {
    doz::test::ScopedMachineProfile machine("card DAQ-E445 0\n");
    ScopedDialogs dialogs;
    QWidget owner;
    // The owner is moved so that placement is checked against a known corner, not the origin.
    owner.move(100, 80);
    Seen seen;
    dialogs.modalScripts.push_back(recordInto(seen));
    const doz::devices::PanelRequest request{.owner = &owner,
                                             .typeCode = 1580,
                                             .cardNumber = 0,
                                             .caption = "DAQ-E445: 0 Test Panel",
                                             .placed = true};
    OpenGenericPanel(request);
    ASSERT_EQ(dialogs.count(DialogCall::Kind::RunModal), 1u);
    // The recorded text of the modal run names the form that was run.
    EXPECT_EQ(dialogs.callsOf(DialogCall::Kind::RunModal)[0].text, "TForm_TestPanel");
    EXPECT_EQ(seen.title, "DAQ-E445: 0 Test Panel");
    // With placed set, the panel sits 24 pixels right of and below the owner's frame corner. The
    // frame at (100, 80) would put it at (124, 104).
    EXPECT_EQ(seen.position, owner.frameGeometry().topLeft() + QPoint(24, 24));
    EXPECT_EQ(seen.aiChannels, 96);
    // The QPointer turning null proves that the opener disposed of the panel after the run.
    EXPECT_TRUE(seen.dialog.isNull()) << "the panel is destroyed when it closes";
}

// The virtual-device opener ignores the request's caption and sets its own title.
TEST(PanelOpeners, TheVirtualDevicePanelKeepsItsOwnCaption) {
    ScopedDialogs dialogs;
    Seen seen;
    dialogs.modalScripts.push_back(recordInto(seen));
    OpenVirtualDevicePanel(
        doz::devices::PanelRequest{.typeCode = 1, .caption = "Virtual Device Test Panel", .placed = false});
    EXPECT_EQ(dialogs.callsOf(DialogCall::Kind::RunModal)[0].text, "TForm_TestPanel_VirDev");
    EXPECT_EQ(seen.title, "TestPanel: Virtual Device");
    EXPECT_EQ(seen.aiChannels, 4);
    EXPECT_TRUE(seen.dialog.isNull());
}

// Each classic opener runs its own form under the request's caption and hands it the requested
// type code.
TEST(PanelOpeners, TheClassicPanelsOpenWithTheirCodeAndTheOpenersCaption) {
    doz::test::ScopedMachineProfile machine("card PCI-M640 0\n");
    struct Case {
        void (*open)(const doz::devices::PanelRequest&);
        int typeCode;
        const char* form;
    };
    // Each case gives an opener, the type code it is asked for and the form name its modal run
    // should record.
    const Case cases[] = {{OpenMxxxPanel, 390, "TForm_TestPanelMxxx"},
                          {OpenM680Panel, 501, "TForm_TestPanelM680"},
                          {OpenAxxxPanel, 30, "TForm_TestPanelAxxx"},
                          {OpenA110Panel, 500, "TForm_TestPanelA110"}};
    for (const Case& c : cases) {
        // A fresh ScopedDialogs for each case starts the run count at zero.
        ScopedDialogs dialogs;
        QPointer<QDialog> seen;
        QString title;
        int shownCode = 0;
        dialogs.modalScripts.push_back([&](QDialog* dialog) {
            seen = dialog;
            title = dialog->windowTitle();
            // Each form keeps the type code in a different member, so the casts try each form in
            // turn. shownCode stays 0 if none matches.
            if (auto* mxxx = dynamic_cast<TForm_TestPanelMxxx*>(dialog))
                shownCode = mxxx->PanelCaps.typeCode;
            else if (auto* axxx = dynamic_cast<TForm_TestPanelAxxx*>(dialog))
                shownCode = axxx->PanelTypeCode;
            else if (auto* m680 = dynamic_cast<TForm_TestPanelM680*>(dialog))
                shownCode = m680->PanelTypeCode;
            else if (auto* a110 = dynamic_cast<TForm_TestPanelA110*>(dialog))
                shownCode = a110->PanelTypeCode;
            return static_cast<int>(QDialog::Rejected);
        });
        c.open(doz::devices::PanelRequest{
            .typeCode = c.typeCode, .caption = "Card: 0 Test Panel", .placed = false});
        ASSERT_EQ(dialogs.count(DialogCall::Kind::RunModal), 1u) << c.form;
        EXPECT_EQ(dialogs.callsOf(DialogCall::Kind::RunModal)[0].text, c.form);
        EXPECT_EQ(title, "Card: 0 Test Panel");
        EXPECT_EQ(shownCode, c.typeCode) << c.form;
        EXPECT_TRUE(seen.isNull()) << c.form << " is destroyed when it closes";
    }
}
