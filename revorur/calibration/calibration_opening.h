#pragma once
// The opener the device manager calls for the calibration dialog: it creates the dialog for the
// card with the loaded E400 driver library, places it, runs it modally and destroys it when it
// closes.

#include "revorur/devices/panel_request.h"

namespace doz::calibration {

void OpenCalibration(const devices::PanelRequest& request);

} // namespace doz::calibration
