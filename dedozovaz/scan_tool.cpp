/*
 * Implements the dedozovaz-scan command. It picks an output mode from at most one option. It then
 * either prints the PCI IDs the scan recognises, or runs VIZFindDev into a fixed array and prints
 * the cards found as tab-separated lines or as a JSON array. Before a scan it rereads the
 * simulated bus file named by the environment, if one is named, only to report the lines the
 * library will skip. Cards are numbered from 1 in both outputs.
 */
#include "dedozovaz/scan_tool.h"

#include "common/platform/cli_options.h"
#include "dedozovaz/dedozovaz.h"
#include "dedozovaz/model_ids.h"
#include "dedozovaz/pci_access.h"
#include "dedozovaz/simulated_bus.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dedozovaz {
namespace {

constexpr doz::platform::CliTool Tool{"dedozovaz-scan",
                                      "usage: dedozovaz-scan [--json | --id-table]\n"
                                      "       dedozovaz-scan --help | --version\n"
                                      "  (no option)  one line per card: seq, family, type, card, name\n"
                                      "  --json       the cards as a JSON array\n"
                                      "  --id-table   the PCI IDs the scan recognises the maker's models by\n"
                                      "exit codes: 0 listed, 2 a wrong command line\n"};

std::string hexId(std::uint16_t id) {
    std::array<char, 8> text{};
    // Pads to four upper-case hex digits: 0x1A gives "0x001A". Six characters plus the terminator
    // fit the eight-byte buffer.
    std::snprintf(text.data(), text.size(), "0x%04X", id);
    return text.data();
}

std::string_view nameOf(const VIZDevRecord& record) {
    // strnlen stops at the end of the fixed name buffer when the name fills it without a
    // terminator.
    return {record.name, strnlen(record.name, sizeof record.name)};
}

std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            std::array<char, 8> escape{};
            std::snprintf(escape.data(), escape.size(), "\\u%04x", c);
            quoted += escape.data();
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

void printPlain(std::span<const VIZDevRecord> records, std::ostream& out) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        const VIZDevRecord& r = records[i];
        out << i + 1 << '\t' << r.family << '\t' << r.type << '\t' << r.card_number << '\t' << nameOf(r)
            << '\n';
    }
}

void printJson(std::span<const VIZDevRecord> records, std::ostream& out) {
    out << '[';
    for (std::size_t i = 0; i < records.size(); ++i) {
        const VIZDevRecord& r = records[i];
        // The first element is preceded by a newline only and later ones by a comma and a newline,
        // so no comma trails.
        out << (i == 0 ? "\n" : ",\n") << "  {\"seq\": " << i + 1 << ", \"family\": " << r.family
            << ", \"type\": " << r.type << ", \"card\": " << r.card_number
            << ", \"name\": " << jsonString(nameOf(r)) << '}';
    }
    // No cards prints "[]".
    out << (records.empty() ? "]\n" : "\n]\n");
}

void printIdTable(std::ostream& out) {
    out << "vendor\t" << hexId(MakerVendorId) << '\n';
    for (const ModelId& model : ModelIds)
        out << model.name << '\t' << model.family << '\t' << hexId(model.id) << '\n';
}

// The library skips malformed lines of a simulated bus silently; the tool says which.
void reportSimulatedBusProblems(std::ostream& err) {
    const char* file = std::getenv(SimulatedBusVariable);
    // An unset or empty variable means no simulated bus, so there is nothing to report.
    if (file == nullptr || *file == '\0')
        return;
    const std::optional<SimBusDescription> bus = readSimulatedBus(file);
    if (!bus) {
        err << "dedozovaz-scan: cannot read simulated bus " << file << '\n';
        return;
    }
    for (const SkippedLine& line : bus->skipped)
        err << "dedozovaz-scan: " << file << ':' << line.lineNumber << ": line skipped: " << line.reason
            << '\n';
}

enum class Mode { Plain, Json, IdTable };

std::optional<Mode> modeOf(std::span<const std::string_view> args) {
    if (args.empty())
        return Mode::Plain;
    // More than one argument, or one that is neither option, is a usage error.
    if (args.size() > 1)
        return std::nullopt;
    if (args[0] == "--json")
        return Mode::Json;
    if (args[0] == "--id-table")
        return Mode::IdTable;
    return std::nullopt;
}

} // namespace

int runScanTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    // A lone argument is offered to answerIfCliRequest first, so --help and --version are not
    // rejected by modeOf.
    if (args.size() == 1)
        if (const std::optional<int> answered = doz::platform::answerIfCliRequest(Tool, args[0], out))
            return *answered;
    const std::optional<Mode> mode = modeOf(args);
    if (!mode)
        return doz::platform::reportUsageError(Tool, err);
    // The ID table needs no scan, so it skips the bus report and the device search.
    if (*mode == Mode::IdTable) {
        printIdTable(out);
        return 0;
    }
    reportSimulatedBusProblems(err);
    std::array<VIZDevRecord, VIZ_MAX_DEVICES> records{};
    const std::uint16_t count = VIZFindDev(0, records.data());
    // The returned count bounds the part of the array that is printed; the rest stays
    // value-initialised.
    const std::span<const VIZDevRecord> found(records.data(), count);
    if (*mode == Mode::Json)
        printJson(found, out);
    else
        printPlain(found, out);
    // Returns 0 even when no card is found, matching the usage text's "0 listed".
    return 0;
}

} // namespace dedozovaz
