#pragma once
// The E400 driver library as the calibration dialog calls it: its functions bound by ordinal
// when the library is loaded, so a missing library (or a missing function) fails the calls
// that need it instead of stopping the program.

#include "maker/e400driver/r4azizev.h"

#include <cstdint>
#include <map>

namespace doz::calibration {

using OrdinalLookup = R4A_Entry (*)(std::int32_t ordinal);

class R4aApi {
public:
    R4aApi() = default; // no library: every function is missing
    // Binds every ordinal the dialog uses through the library's lookup.
    explicit R4aApi(OrdinalLookup lookup);

    // The function of an ordinal as its type, or null when the library lacks it.
    template <typename Function> Function entry(int ordinal) const {
        const auto it = entries_.find(ordinal);
        return it == entries_.end() ? nullptr : reinterpret_cast<Function>(it->second);
    }

private:
    std::map<int, R4A_Entry> entries_;
};

// Loads the library once (beside the program in ../lib/, then by name); empty when missing.
const R4aApi& LoadedR4aApi();

// The temperature functions that serve a driver card type; null outside 1 to 12.
struct TemperatureOrdinals {
    std::uint16_t driverCardType;
    int bankTemperature;
    int boardTemperature;
};
const TemperatureOrdinals* TemperatureOrdinalsOf(std::uint16_t driverCardType);

} // namespace doz::calibration
