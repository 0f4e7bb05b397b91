/*
 * Maps each panel kind to its opener and hands out the calibration opener, with overrides that
 * take precedence over both. The overrides live in function-local statics. ScopedPanelOpener sets
 * one when it is built, remembers the override it hides, and restores or erases it when it is
 * destroyed, so nested scopes unwind in reverse order.
 */
#include "revorur/devices/panel_openers.h"

#include "revorur/calibration/calibration_opening.h"
#include "revorur/testpanels/panel_opening.h"

#include <map>

namespace doz::devices {

namespace {

using catalogue::PanelKind;

// A panel joins by adding its row here.
const std::map<PanelKind, PanelOpener>& panelTable() {
    // Kinds without a row here, PanelKind::None among them, get a null opener.
    static const std::map<PanelKind, PanelOpener> table{
        {PanelKind::Generic, testpanels::OpenGenericPanel},
        {PanelKind::VirtualDevice, testpanels::OpenVirtualDevicePanel},
        {PanelKind::Mxxx, testpanels::OpenMxxxPanel},
        {PanelKind::M680, testpanels::OpenM680Panel},
        {PanelKind::Axxx, testpanels::OpenAxxxPanel},
        {PanelKind::A110, testpanels::OpenA110Panel},
        {PanelKind::D210, testpanels::OpenD210Panel},
        {PanelKind::D260, testpanels::OpenD260Panel},
        {PanelKind::Dxxx, testpanels::OpenDxxxPanel},
        {PanelKind::T310, testpanels::OpenT310Panel},
    };
    return table;
}

PanelOpener calibrationOpener() {
    return calibration::OpenCalibration;
}

// Openers that tests put in place of the table's.
std::map<PanelKind, PanelOpener>& panelOverrides() {
    static std::map<PanelKind, PanelOpener> overrides;
    return overrides;
}

std::optional<PanelOpener>& calibrationOverride() {
    static std::optional<PanelOpener> opener;
    return opener;
}

} // namespace

PanelOpener OpenerOfPanel(PanelKind kind) {
    // An override for the kind wins over the table.
    if (const auto o = panelOverrides().find(kind); o != panelOverrides().end())
        return o->second;
    const auto& table = panelTable();
    const auto it = table.find(kind);
    return it == table.end() ? nullptr : it->second;
}

PanelOpener CalibrationOpener() {
    // A calibration override, once set, wins, even when it holds a null opener.
    return calibrationOverride() ? *calibrationOverride() : calibrationOpener();
}

ScopedPanelOpener::ScopedPanelOpener(PanelKind kind, PanelOpener opener) : kind_(kind) {
    auto& overrides = panelOverrides();
    // Only an existing override is remembered; the table's own opener is never stored in
    // previous_.
    if (const auto it = overrides.find(kind); it != overrides.end())
        previous_ = it->second;
    overrides[kind] = opener;
}

// previous_ copies the calibration override whether or not one is set, so an unset one is restored
// as unset.
ScopedPanelOpener::ScopedPanelOpener(PanelOpener calibrationOpener) : previous_(calibrationOverride()) {
    calibrationOverride() = calibrationOpener;
}

ScopedPanelOpener::~ScopedPanelOpener() {
    // No kind means that this scope replaced the calibration opener.
    if (!kind_)
        calibrationOverride() = previous_;
    else if (previous_)
        panelOverrides()[*kind_] = *previous_;
    else
        panelOverrides().erase(*kind_);
}

} // namespace doz::devices
