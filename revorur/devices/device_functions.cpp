// The three device functions: test panel, configuration and calibration.

#include "revorur/devices/device_manager.h"

#include "common/platform/launcher.h"
#include "revorur/devices/catalogue/card_types.h"
#include "revorur/devices/panel_openers.h"
#include "revorur/devices/subtype_dialogs.h"
#include "revorur/shell/main_form.h"
#include "revorur/shell/notebook.h"

#include <QTreeWidget>

namespace doz::devices {
namespace {

// The S720-group panel opens at its own default position.
constexpr int UnplacedGroupHead = 470;

// A kind without an opener opens nothing.
void open(PanelOpener opener, const PanelRequest& request) {
    if (opener)
        opener(request);
}

} // namespace

// The tree that acts is the one on the visible notebook page: the Alias tree on Page_DeviceAlias,
// else the Installed tree.
QTreeWidgetItem* DeviceManager::actingNode() const {
    const bool aliasView = shell::CurrentNotebookPage(form_.Notebook_DeviceTree) == "Page_DeviceAlias";
    QTreeWidgetItem* item =
        (aliasView ? form_.TreeView_DeviceAlias : form_.TreeView_InstalledDevice)->currentItem();
    if (!item)
        return nullptr;
    const NodeRecord record = RecordOf(item);
    // The Alias tree also lists cards that are only remembered by their alias.
    if (aliasView && record.kind == CardNode &&
        !engine_.IsCardInstalled(form_.DeviceEntryCount, record.typeCode, record.cardNumber))
        return nullptr;
    return item;
}

void DeviceManager::BitBtn_DevTestPanelClick() {
    const QTreeWidgetItem* item = actingNode();
    if (!item)
        return;
    const NodeRecord record = RecordOf(item);
    // The request starts with the node's own code, card and caption; the branches below change the
    // code that opens.
    PanelRequest request{
        &form_, record.typeCode, record.cardNumber, record.driverCardType, item->text(0) + " Test Panel",
        true};

    // Virtual device nodes open the virtual-device panel with the virtual device type code.
    if (record.kind == VirtualDeviceNode) {
        request.typeCode = catalogue::VirtualDeviceType;
        open(OpenerOfPanel(catalogue::PanelKind::VirtualDevice), request);
        return;
    }
    // Any other node kind opens nothing.
    if (record.kind != CardNode)
        return;
    // An unknown type, or a type with no panel, opens nothing.
    const catalogue::CardType* type = catalogue::FindCardType(record.typeCode);
    if (!type || type->panel == catalogue::PanelKind::None)
        return;
    // Group cards ask the user for a sub-type, and a returned 0 opens nothing.
    if (type->subTypeGroup != 0) {
        request.typeCode = ChooseSubType(&form_, type->subTypeGroup, true);
        if (request.typeCode == 0)
            return;
        // Only the group headed by 470 opens unplaced.
        request.placed = type->subTypeGroup != UnplacedGroupHead;
    } else {
        // Other cards open with their capability code, and keep their own code in cardTypeCode for
        // the panel's tasks.
        request.typeCode = catalogue::CapabilityCodeOfType(record.typeCode);
        request.cardTypeCode = record.typeCode;
    }
    open(OpenerOfPanel(type->panel), request);
}

void DeviceManager::BitBtn_DevConfigurationClick() {
    // A missing configuration tool is not reported.
    platform::launcher().start({"Deradiz.exe", {}});
}

void DeviceManager::BitBtn_DevCalibrationClick() {
    const QTreeWidgetItem* item = actingNode();
    if (!item)
        return;
    const NodeRecord record = RecordOf(item);
    // Only card nodes whose type has calibration open the calibration dialog.
    if (record.kind != CardNode || !catalogue::HasCalibration(record.typeCode))
        return;
    open(CalibrationOpener(), {&form_, record.typeCode, record.cardNumber, record.driverCardType,
                               item->text(0) + " Calibration", true});
}

} // namespace doz::devices
