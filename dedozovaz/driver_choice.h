// Which device of the maker's digital I/O driver a scan opens on Windows, and how it then reaches
// the I/O ports. Free of Windows headers, so the choice is built and tested on every platform.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dedozovaz {

// Where the scanning process runs, as far as the driver is concerned.
enum class WindowsKind : std::uint8_t {
    Legacy,   // outside the NT family
    Native32, // 32-bit process on 32-bit Windows
    Wow64,    // 32-bit process on 64-bit Windows
    Native64, // 64-bit process
};

enum class PortPath : std::uint8_t {
    Direct,         // the process does its own port input and output
    DriverRequests, // every port access is a request to the driver
};

struct DriverChoice {
    std::string_view device; // empty: nothing is opened
    PortPath ports;
    std::string_view situation; // for the trace
};

// What the running system says about itself; asked only when the answer matters.
class WindowsFacts {
public:
    virtual ~WindowsFacts() = default;
    virtual bool ntFamily() = 0;
    // IsWow64Process of the current process; false where the call does not exist.
    virtual bool wow64() = 0;
};

// A 64-bit build asks nothing: only 64-bit Windows runs it.
WindowsKind windowsKindOf(bool sixtyFourBitBuild, WindowsFacts& facts);

const DriverChoice& driverChoiceFor(WindowsKind kind);

// The trace line of a driver open: openError is empty when the device opened (or when the
// kind opens none), else the system's error code.
std::string driverOpenReport(WindowsKind kind, std::optional<std::uint32_t> openError);

} // namespace dedozovaz
