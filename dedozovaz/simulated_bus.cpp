/*
 * Reads a text description of PCI devices and serves it as a PciAccess. parseSimulatedBus turns
 * each line that has fields into a SimDevice, or records why it skipped the line. A line holds
 * slot bus:device.function, vendor:device, subsystem vendor:subsystem, two base address registers
 * and an optional gpio=value, and # starts a comment. SimulatedBus builds a configuration header
 * per slot and one port value per device. readConfig and readPort answer from those maps and give
 * NoDevice for an unknown slot or port.
 */
#include "dedozovaz/simulated_bus.h"

#include "dedozovaz/card_switches.h"
#include "dedozovaz/hex_text.h"
#include "dedozovaz/trace.h"

#include <fstream>
#include <sstream>
#include <variant>

namespace dedozovaz {
namespace {

// Hex with or without a leading "0x".
std::optional<std::uint32_t> parseNumber(std::string_view text, std::uint32_t max) {
    if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2);
    return parseHex(text, max);
}

// Parses "first<separator>second" as two hex numbers.
std::optional<std::pair<std::uint32_t, std::uint32_t>>
parseNumberPair(std::string_view text, char separator, std::uint32_t maxFirst, std::uint32_t maxSecond) {
    // Splits at the first separator: "10b5:9050" with ':' gives "10b5" and "9050", each checked
    // against its own maximum.
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return std::nullopt;
    const auto first = parseNumber(text.substr(0, at), maxFirst);
    const auto second = parseNumber(text.substr(at + 1), maxSecond);
    if (!first || !second)
        return std::nullopt;
    return std::pair{*first, *second};
}

std::optional<PciSlot> parseSlot(std::string_view text) {
    // The last dot separates the function: "01:0a.2" gives bus 0x01, device 0x0A and function 2,
    // against limits 0xFF, 0x1F and 0x07, the widths of PCI bus, device and function numbers.
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const auto busDevice = parseNumberPair(text.substr(0, dot), ':', 0xFF, 0x1F);
    const auto function = parseNumber(text.substr(dot + 1), 0x07);
    if (!busDevice || !function)
        return std::nullopt;
    return PciSlot{static_cast<std::uint8_t>(busDevice->first), static_cast<std::uint8_t>(busDevice->second),
                   static_cast<std::uint8_t>(*function)};
}

std::optional<std::uint32_t> parseGpio(std::string_view text) {
    constexpr std::string_view Prefix = "gpio=";
    if (!text.starts_with(Prefix))
        return std::nullopt;
    return parseNumber(text.substr(Prefix.size()), 0xFFFFFFFF);
}

// The device a line describes, or why the line is malformed.
std::variant<SimDevice, std::string> parseDevice(const std::vector<std::string>& fields) {
    // Five fields without gpio, six with it; any other count skips the line.
    if (fields.size() != 5 && fields.size() != 6)
        return std::string("expected 5 or 6 fields");
    const auto slot = parseSlot(fields[0]);
    if (!slot)
        return "bad slot '" + fields[0] + "'";
    const auto ids = parseNumberPair(fields[1], ':', 0xFFFF, 0xFFFF);
    if (!ids)
        return "bad vendor:device '" + fields[1] + "'";
    const auto subsystem = parseNumberPair(fields[2], ':', 0xFFFF, 0xFFFF);
    if (!subsystem)
        return "bad subsystem vendor:subsystem '" + fields[2] + "'";
    const auto bar1 = parseNumber(fields[3], 0xFFFFFFFF);
    const auto bar2 = parseNumber(fields[4], 0xFFFFFFFF);
    if (!bar1 || !bar2)
        return "bad base address register";
    // With five fields gpio stays 0. With six, the assignment inside the condition replaces it
    // with parseGpio's result, and a failed parse skips the line.
    std::optional<std::uint32_t> gpio = 0;
    if (fields.size() == 6 && !(gpio = parseGpio(fields[5])))
        return "bad gpio '" + fields[5] + "'";
    return SimDevice{*slot,
                     static_cast<std::uint16_t>(ids->first),
                     static_cast<std::uint16_t>(ids->second),
                     static_cast<std::uint16_t>(subsystem->first),
                     static_cast<std::uint16_t>(subsystem->second),
                     *bar1,
                     *bar2,
                     *gpio};
}

std::vector<std::string> fieldsOf(const std::string& line) {
    // Everything from # on is dropped before splitting on whitespace, so a comment-only or blank
    // line has no fields and is ignored without being reported.
    std::istringstream words(line.substr(0, line.find('#')));
    std::vector<std::string> fields;
    for (std::string word; words >> word;)
        fields.push_back(word);
    return fields;
}

SimulatedBus::ConfigHeader headerOf(const SimDevice& device) {
    SimulatedBus::ConfigHeader header{};
    // Words are indexed by byte offset divided by 4. Vendor 0x1234 with device 0x5678 gives word 0
    // = 0x56781234. Unset words stay 0.
    header[0x00 / 4] = static_cast<std::uint32_t>(device.device) << 16 | device.vendor;
    header[0x14 / 4] = device.bar1;
    header[0x18 / 4] = device.bar2;
    header[0x2C / 4] = static_cast<std::uint32_t>(device.subsystem) << 16 | device.subsystemVendor;
    return header;
}

} // namespace

SimBusDescription parseSimulatedBus(std::istream& in) {
    SimBusDescription bus;
    // Maps each slot key to the first line that used it, so a duplicate can name that earlier
    // line.
    std::unordered_map<std::uint16_t, int> lineOfSlot;
    int lineNumber = 0;
    // Every line is counted, blank and comment lines included, so reported numbers match the file.
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        const std::vector<std::string> fields = fieldsOf(line);
        if (fields.empty())
            continue;
        auto parsed = parseDevice(fields);
        if (auto* reason = std::get_if<std::string>(&parsed)) {
            bus.skipped.push_back({lineNumber, std::move(*reason)});
            continue;
        }
        const SimDevice& device = std::get<SimDevice>(parsed);
        // The first line for a slot wins; later lines with the same slot are skipped.
        const auto [known, added] = lineOfSlot.emplace(device.slot.key(), lineNumber);
        if (!added) {
            bus.skipped.push_back({lineNumber, "slot already used on line " + std::to_string(known->second)});
            continue;
        }
        bus.devices.push_back(device);
    }
    return bus;
}

std::optional<SimBusDescription> readSimulatedBus(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        return std::nullopt;
    return parseSimulatedBus(in);
}

SimulatedBus::SimulatedBus(std::span<const SimDevice> devices) {
    for (const SimDevice& device : devices) {
        headers_.emplace(device.slot.key(), headerOf(device));
        // The port comes from bar1, or from bar2 when bar1 is 0. emplace keeps the first entry, so
        // devices that share a slot or a port keep the first device's value.
        ports_.emplace(gpioPort(device.bar1 != 0 ? device.bar1 : device.bar2), device.gpio);
    }
}

std::uint32_t SimulatedBus::readConfig(PciSlot slot, std::uint8_t offset) {
    const auto found = headers_.find(slot.key());
    if (found == headers_.end())
        return NoDevice;
    // The offset is rounded down to its 32-bit word, so 0x2E reads the word at 0x2C; offsets past
    // the header read 0.
    const std::size_t index = offset / 4;
    return index < found->second.size() ? found->second[index] : 0;
}

std::uint32_t SimulatedBus::readPort(std::uint32_t port) {
    const auto found = ports_.find(port);
    return found != ports_.end() ? found->second : NoDevice;
}

std::unique_ptr<PciAccess> openSimulatedBus(const std::filesystem::path& file) {
    const std::optional<SimBusDescription> bus = readSimulatedBus(file);
    const std::string where = "simulated bus " + file.string();
    if (!bus) {
        // A null result tells the caller that no scan can run.
        trace(where + ": cannot be read; no scan");
        return nullptr;
    }
    trace(where + ": " + std::to_string(bus->devices.size()) + " devices");
    return std::make_unique<SimulatedBus>(bus->devices);
}

} // namespace dedozovaz
