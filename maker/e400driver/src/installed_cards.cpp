/*
 * Decides whether a card is installed by reading the engine's machine profile on each call and
 * looking for a card entry with the model's device index and the card number.
 */
#include "installed_cards.h"

#include "device_table.h"
#include "machine_profile.h"
#include "profile_location.h"

#include <algorithm>
#include <sstream>

namespace r4azizev {

bool isInstalled(const CardModel& model, std::uint16_t cardNumber) {
    const auto entry = radezuvi::entryIndexOfName(model.device);
    const auto path = radezuvi::machineProfilePath();
    // A device name the engine does not list, or no profile path, means not installed.
    if (!entry || path.empty())
        return false;
    // The engine reports the profile's problems itself; the driver only needs its cards.
    std::ostringstream ignored;
    // The profile is read afresh on each call, and its diagnostics go into a discarded stream; an
    // unreadable profile means not installed.
    const auto profile = radezuvi::readMachineProfile(path, ignored);
    return profile &&
           std::any_of(profile->cards.begin(), profile->cards.end(), [&](const radezuvi::CardSpec& card) {
               return card.entry == *entry && card.cardNumber == cardNumber;
           });
}

} // namespace r4azizev
