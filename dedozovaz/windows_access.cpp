// Windows access through the maker's digital I/O driver.
#include "dedozovaz/config_address.h"
#include "dedozovaz/driver_choice.h"
#include "dedozovaz/pci_access.h"
#include "dedozovaz/trace.h"

#include <intrin.h>
#include <windows.h>

namespace dedozovaz {
namespace {

#if defined(_WIN64)
constexpr bool SixtyFourBitBuild = true;
#else
constexpr bool SixtyFourBitBuild = false;
#endif

constexpr DWORD ReadPortRequest = 0x223400;  // device type 0x22, function 0xD00, buffered
constexpr DWORD WritePortRequest = 0x223404; // device type 0x22, function 0xD01, buffered

// In and out buffer of both driver requests.
struct PortRequest {
    std::uint32_t zero;
    std::uint32_t port;
    std::uint16_t zero2;
    std::uint16_t accessSize;
    std::uint32_t value; // to write; on return of a read, the value read
};
// The driver request is exactly this layout: 4 + 4 + 2 + 2 + 4 bytes with no padding.
static_assert(sizeof(PortRequest) == 16);

// Owns one driver handle and closes it on destruction unless it is INVALID_HANDLE_VALUE; copying
// is deleted so the handle is closed only once.
class DriverHandle {
public:
    explicit DriverHandle(HANDLE handle) : handle_(handle) {}
    ~DriverHandle() {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    DriverHandle(const DriverHandle&) = delete;
    DriverHandle& operator=(const DriverHandle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// 64-bit Windows: the driver performs every port access.
class DriverRequestAccess : public PciAccess {
public:
    explicit DriverRequestAccess(HANDLE driver) : driver_(driver) {}

    std::uint32_t readConfig(PciSlot slot, std::uint8_t offset) override {
        // The address write must come first to select the register; the same variable then
        // receives the data read, and a failure of either request reads as NoDevice.
        std::uint32_t value = configAddress(slot, offset);
        if (!request(WritePortRequest, ConfigAddressPort, value) ||
            !request(ReadPortRequest, ConfigDataPort, value))
            return NoDevice;
        return value;
    }

    std::uint32_t readPort(std::uint32_t port) override {
        std::uint32_t value = 0;
        return request(ReadPortRequest, port, value) ? value : 0;
    }

private:
    bool request(DWORD code, std::uint32_t port, std::uint32_t& value) {
        // accessSize 4 asks for a dword access; one buffer is both input and output, and value is
        // copied back only when the request succeeds.
        PortRequest buffer{0, port, 0, 4, value};
        DWORD returned = 0;
        if (!DeviceIoControl(driver_.get(), code, &buffer, sizeof buffer, &buffer, sizeof buffer, &returned,
                             nullptr))
            return false;
        value = buffer.value;
        return true;
    }

    DriverHandle driver_;
};

// 32-bit Windows: the process does its own port input and output, which the opened driver permits.
class DirectPortAccess : public PciAccess {
public:
    // The handle is held, not used, for as long as this object exists.
    explicit DirectPortAccess(HANDLE driver) : driver_(driver) {}

    std::uint32_t readConfig(PciSlot slot, std::uint8_t offset) override {
        // No failure can be detected on this path: the address write selects the register whose
        // dword the data port then returns.
        __outdword(ConfigAddressPort, configAddress(slot, offset));
        return __indword(ConfigDataPort);
    }

    std::uint32_t readPort(std::uint32_t port) override {
        // Port numbers are 16-bit here, so a larger number is truncated.
        return __indword(static_cast<unsigned short>(port));
    }

private:
    DriverHandle driver_;
};

class SystemFacts : public WindowsFacts {
public:
    bool ntFamily() override {
        OSVERSIONINFOA version{};
        version.dwOSVersionInfoSize = sizeof version;
        // True only when the call succeeds and reports the NT platform.
        return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
    }

    // Looked up at run time since old systems lack the call.
    bool wow64() override {
        using IsWow64ProcessFn = BOOL(WINAPI*)(HANDLE, PBOOL);
        const HMODULE kernel = GetModuleHandleA("kernel32");
        if (kernel == nullptr)
            return false;
        const auto isWow64Process = reinterpret_cast<IsWow64ProcessFn>(
            reinterpret_cast<void*>(GetProcAddress(kernel, "IsWow64Process")));
        BOOL wow64 = FALSE;
        // A missing kernel32 or a system without IsWow64Process counts as not WOW64.
        return isWow64Process != nullptr && isWow64Process(GetCurrentProcess(), &wow64) && wow64;
    }
};

} // namespace

std::unique_ptr<PciAccess> openPlatformAccess() {
    SystemFacts facts;
    // The build width and the running system's facts give the kind, and the kind selects the
    // device name and the port path.
    const WindowsKind kind = windowsKindOf(SixtyFourBitBuild, facts);
    const DriverChoice& choice = driverChoiceFor(kind);
    // An empty device name means no driver is opened, so direct port access runs with
    // INVALID_HANDLE_VALUE as its handle.
    if (choice.device.empty()) {
        trace(driverOpenReport(kind, std::nullopt));
        return std::make_unique<DirectPortAccess>(INVALID_HANDLE_VALUE);
    }
    const std::string device(choice.device);
    const HANDLE driver =
        CreateFileA(device.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (driver == INVALID_HANDLE_VALUE) {
        // A driver that cannot be opened yields no access object at all; its error code goes to
        // the trace first.
        trace(driverOpenReport(kind, GetLastError()));
        return nullptr;
    }
    trace(driverOpenReport(kind, std::nullopt));
    if (choice.ports == PortPath::DriverRequests)
        return std::make_unique<DriverRequestAccess>(driver);
    return std::make_unique<DirectPortAccess>(driver);
}

} // namespace dedozovaz
