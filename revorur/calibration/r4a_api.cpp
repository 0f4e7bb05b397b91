/*
 * Opens the E400 driver library once per process and binds its functions by ordinal through the
 * library's single exported lookup, and maps each driver card type to the ordinals that read its
 * bank and board temperatures. LoadedR4aApi builds the binding on first use. A missing library or
 * lookup yields an empty R4aApi. Any ordinal the lookup does not resolve is left out of the map,
 * so entry() returns null for it. The temperature table is a fixed list searched in order.
 */
#include "revorur/calibration/r4a_api.h"

#include "common/platform/runtime_library.h"

#include <dlfcn.h>

#include <algorithm>
#include <iterator>

namespace doz::calibration {
namespace {

constexpr const char* kLibraryName = "libr4azizev.so";
constexpr const char* kLookupName = "R4A_EntryOfOrdinal";

// Every ordinal the dialog calls.
constexpr int kUsedOrdinals[] = {
    R4A_ORD_REGISTER_CARD,
    R4A_ORD_RELEASE_CARD,
    R4A_ORD_LOAD_CONSTANTS,
    R4A_ORD_SAVE_CONSTANTS,
    R4A_ORD_BANK_TEMPERATURE,
    R4A_ORD_BANK_TEMPERATURE_E440,
    R4A_ORD_BANK_DATE,
    R4A_ORD_BOARD_TEMPERATURE_E410,
    R4A_ORD_BOARD_TEMPERATURE_E415,
    R4A_ORD_BOARD_TEMPERATURE_E425,
    R4A_ORD_BOARD_TEMPERATURE_E430,
    R4A_ORD_BOARD_TEMPERATURE_E440,
    R4A_ORD_BOARD_TEMPERATURE_E450,
    R4A_ORD_CURRENT_DATE,
    R4A_ORD_AUTO_CALIBRATE,
};

// Driver card type -> bank- and board-temperature ordinal.
constexpr TemperatureOrdinals kTemperatureOrdinals[] = {
    {1, R4A_ORD_BANK_TEMPERATURE, R4A_ORD_BOARD_TEMPERATURE_E410},
    {2, R4A_ORD_BANK_TEMPERATURE, R4A_ORD_BOARD_TEMPERATURE_E415},
    {3, R4A_ORD_BANK_TEMPERATURE, R4A_ORD_BOARD_TEMPERATURE_E415},
    {4, R4A_ORD_BANK_TEMPERATURE, R4A_ORD_BOARD_TEMPERATURE_E425},
    {5, R4A_ORD_BANK_TEMPERATURE, R4A_ORD_BOARD_TEMPERATURE_E430},
    {6, R4A_ORD_BANK_TEMPERATURE, R4A_ORD_BOARD_TEMPERATURE_E425},
    {7, R4A_ORD_BANK_TEMPERATURE_E440, R4A_ORD_BOARD_TEMPERATURE_E440},
    {8, R4A_ORD_BANK_TEMPERATURE_E440, R4A_ORD_BOARD_TEMPERATURE_E440},
    {9, R4A_ORD_BANK_TEMPERATURE, R4A_ORD_BOARD_TEMPERATURE_E450},
    {10, R4A_ORD_BANK_TEMPERATURE, R4A_ORD_BOARD_TEMPERATURE_E415},
    {11, R4A_ORD_BANK_TEMPERATURE, R4A_ORD_BOARD_TEMPERATURE_E415},
    {12, R4A_ORD_BANK_TEMPERATURE, R4A_ORD_BOARD_TEMPERATURE_E425},
};

R4aApi loadR4aApi() {
    void* library = platform::openLibraryBesideProgram(kLibraryName);
    if (!library)
        return {};
    // Only the lookup is resolved by name; every other function comes from calling it with an
    // ordinal.
    const auto lookup = reinterpret_cast<OrdinalLookup>(::dlsym(library, kLookupName));
    // The library stays loaded for the process: the bound functions point into it.
    return lookup ? R4aApi(lookup) : R4aApi();
}

} // namespace

R4aApi::R4aApi(OrdinalLookup lookup) {
    // Only the ordinals in kUsedOrdinals are asked for, and a null answer adds no map entry, so
    // entry() finds nothing and returns null for it.
    for (const int ordinal : kUsedOrdinals)
        if (const R4A_Entry function = lookup(ordinal))
            entries_[ordinal] = function;
}

const R4aApi& LoadedR4aApi() {
    // A function-local static: the library is opened on the first call only, and every later call
    // returns the same binding, even an empty one, without trying again.
    static const R4aApi api = loadR4aApi();
    return api;
}

const TemperatureOrdinals* TemperatureOrdinalsOf(std::uint16_t driverCardType) {
    const auto row = std::find_if(
        std::begin(kTemperatureOrdinals), std::end(kTemperatureOrdinals),
        [driverCardType](const TemperatureOrdinals& r) { return r.driverCardType == driverCardType; });
    // Card types 1 to 12 each have one row; type 7 gives the E440 bank and board ordinals, while
    // type 0 or 13 gives null.
    return row == std::end(kTemperatureOrdinals) ? nullptr : row;
}

} // namespace doz::calibration
