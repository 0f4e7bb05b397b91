/*
 * Each opener creates its panel in a unique_ptr, parented to the request's owner, runs it and lets
 * the unique_ptr destroy the form when the opener returns. The panels differ in what their
 * constructor is handed. Some get a capability record the catalogue builds from the type code; the
 * rest get the type code itself through openByTypeCode. All but the virtual device panel take
 * their caption from the request.
 */
#include "revorur/testpanels/panel_opening.h"

#include "revorur/testpanels/form_test_panel.h"
#include "revorur/testpanels/form_test_panel_a110.h"
#include "revorur/testpanels/form_test_panel_axxx.h"
#include "revorur/testpanels/form_test_panel_d210.h"
#include "revorur/testpanels/form_test_panel_dxxx.h"
#include "revorur/testpanels/form_test_panel_m680.h"
#include "revorur/testpanels/form_test_panel_mxxx.h"
#include "revorur/testpanels/form_test_panel_t310.h"
#include "revorur/testpanels/form_test_panel_virdev.h"

#include "common/ui/dialogs.h"
#include "revorur/devices/catalogue/capabilities.h"

#include <memory>

namespace doz::testpanels {

namespace {

// The panel is moved beside its owner only when the request sets `placed`; otherwise it stays
// where Qt puts it.
void runPanel(QDialog& panel, const devices::PanelRequest& request) {
    if (request.placed)
        devices::PlaceBesideOwner(&panel, request.owner);
    ui::dialogs().runModal(&panel);
}

// The panels handed the type code itself, captioned by the opener.
template <class Panel> void openByTypeCode(const devices::PanelRequest& request) {
    // The owner is only the Qt parent: the unique_ptr still deletes the panel at the end of the
    // opener, and deleting a QObject child removes it from its parent's list.
    const auto panel = std::make_unique<Panel>(request.typeCode, request.cardNumber, request.owner);
    panel->setWindowTitle(request.caption);
    runPanel(*panel, request);
}

} // namespace

void OpenGenericPanel(const devices::PanelRequest& request) {
    // The record is built from the request's type code each time a panel opens.
    const auto panel = std::make_unique<TForm_TestPanel>(catalogue::BuildGenericCardCaps(request.typeCode),
                                                         request.cardNumber, request.owner);
    panel->setWindowTitle(request.caption);
    runPanel(*panel, request);
}

// Same steps as the generic panel, but without setting a window title.
void OpenVirtualDevicePanel(const devices::PanelRequest& request) {
    // The panel keeps its own caption.
    const auto panel = std::make_unique<TForm_TestPanel_VirDev>(
        catalogue::BuildGenericCardCaps(request.typeCode), request.cardNumber, request.owner);
    runPanel(*panel, request);
}

void OpenMxxxPanel(const devices::PanelRequest& request) {
    // The Mxxx panel gets the AI record of the type code and reads its own task type code from
    // that record.
    const auto panel = std::make_unique<TForm_TestPanelMxxx>(catalogue::BuildAiCardCaps(request.typeCode),
                                                             request.cardNumber, request.owner);
    panel->setWindowTitle(request.caption);
    runPanel(*panel, request);
}

void OpenM680Panel(const devices::PanelRequest& request) {
    openByTypeCode<TForm_TestPanelM680>(request);
}

void OpenAxxxPanel(const devices::PanelRequest& request) {
    openByTypeCode<TForm_TestPanelAxxx>(request);
}

void OpenA110Panel(const devices::PanelRequest& request) {
    openByTypeCode<TForm_TestPanelA110>(request);
}

void OpenD210Panel(const devices::PanelRequest& request) {
    openByTypeCode<TForm_TestPanelD210>(request);
}

void OpenD260Panel(const devices::PanelRequest& request) {
    openByTypeCode<TForm_TestPanelD260>(request);
}

void OpenDxxxPanel(const devices::PanelRequest& request) {
    // Gets both the record of request.typeCode and request.taskTypeCode(), which may differ, so
    // the lists and the tasks can come from different codes.
    const auto panel =
        std::make_unique<TForm_TestPanelDxxx>(catalogue::BuildDioCardCaps(request.typeCode),
                                              request.taskTypeCode(), request.cardNumber, request.owner);
    panel->setWindowTitle(request.caption);
    runPanel(*panel, request);
}

void OpenT310Panel(const devices::PanelRequest& request) {
    openByTypeCode<TForm_TestPanelT310>(request);
}

} // namespace doz::testpanels
