/*
 * Creates the calibration dialog for the requested card with the loaded R4a library, titles it,
 * places it beside its owner when asked, and runs it modally; the unique_ptr destroys it on
 * return.
 */
#include "revorur/calibration/calibration_opening.h"

#include "revorur/calibration/form_cal_r4a.h"

#include "common/ui/dialogs.h"

#include <memory>

namespace doz::calibration {

void OpenCalibration(const devices::PanelRequest& request) {
    const auto dialog =
        std::make_unique<TForm_Cal_R4a>(LoadedR4aApi(), request.driverCardType,
                                        static_cast<std::uint16_t>(request.cardNumber), request.owner);
    dialog->setWindowTitle(request.caption);
    if (request.placed)
        devices::PlaceBesideOwner(dialog.get(), request.owner);
    ui::dialogs().runModal(dialog.get());
}

} // namespace doz::calibration
