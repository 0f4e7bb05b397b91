/*
 * Maps the process's Windows situation to the driver device a scan opens and to how it then
 * reaches the ports, and renders the trace line for that open. windowsKindOf asks WindowsFacts
 * only what the build's bitness leaves open. driverChoiceFor indexes Choices by the enum value,
 * and driverOpenReport combines the chosen row with the outcome of the open.
 */
#include "dedozovaz/driver_choice.h"

#include <array>

namespace dedozovaz {
namespace {

constexpr std::string_view DioDevice = "\\\\.\\dio";
constexpr std::string_view Vevadi64Device = "\\\\.\\vevadi64";

// Indexed by WindowsKind. Only 32-bit NT systems let the process touch the ports itself once the
// driver is open; 64-bit Windows lets no process do so.
constexpr std::array<DriverChoice, 4> Choices{{
    {{}, PortPath::Direct, "Windows outside the NT family"},
    {DioDevice, PortPath::Direct, "32-bit process on 32-bit Windows"},
    {Vevadi64Device, PortPath::DriverRequests, "32-bit process on 64-bit Windows"},
    {Vevadi64Device, PortPath::DriverRequests, "64-bit process"},
}};

// Indexed by PortPath: Direct is 0 and DriverRequests is 1.
constexpr std::array<std::string_view, 2> PortPathTexts{
    "the process reads the ports itself",
    "ports through driver requests",
};

} // namespace

WindowsKind windowsKindOf(bool sixtyFourBitBuild, WindowsFacts& facts) {
    if (sixtyFourBitBuild)
        return WindowsKind::Native64;
    // ntFamily is asked only in 32-bit builds, and wow64 only inside the NT family.
    if (!facts.ntFamily())
        return WindowsKind::Legacy;
    return facts.wow64() ? WindowsKind::Wow64 : WindowsKind::Native32;
}

const DriverChoice& driverChoiceFor(WindowsKind kind) {
    return Choices[static_cast<std::size_t>(kind)];
}

std::string driverOpenReport(WindowsKind kind, std::optional<std::uint32_t> openError) {
    const DriverChoice& choice = driverChoiceFor(kind);
    const std::string ports(PortPathTexts[static_cast<std::size_t>(choice.ports)]);
    const std::string situation = " (" + std::string(choice.situation) + ")";
    // Legacy gives "no driver opened (Windows outside the NT family); the process reads the ports
    // itself".
    if (choice.device.empty())
        return "no driver opened" + situation + "; " + ports;
    const std::string device = "driver " + std::string(choice.device) + situation;
    // For Wow64 with error 2: "driver \\.\vevadi64 (32-bit process on 64-bit Windows): cannot open
    // (error 2); no scan".
    if (openError)
        return device + ": cannot open (error " + std::to_string(*openError) + "); no scan";
    return device + ": opened; " + ports;
}

} // namespace dedozovaz
