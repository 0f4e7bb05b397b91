#pragma once
// The openers the device manager's panel table calls, one per panel: each builds what its panel
// is handed (a capability record or the type code), creates the form, places it, runs it modally
// and destroys it when it closes.

#include "revorur/devices/panel_request.h"

namespace doz::testpanels {

void OpenGenericPanel(const devices::PanelRequest& request);
void OpenVirtualDevicePanel(const devices::PanelRequest& request);
void OpenMxxxPanel(const devices::PanelRequest& request);
void OpenM680Panel(const devices::PanelRequest& request);
void OpenAxxxPanel(const devices::PanelRequest& request);
void OpenA110Panel(const devices::PanelRequest& request);
void OpenD210Panel(const devices::PanelRequest& request);
void OpenD260Panel(const devices::PanelRequest& request);
void OpenDxxxPanel(const devices::PanelRequest& request);
void OpenT310Panel(const devices::PanelRequest& request);

} // namespace doz::testpanels
