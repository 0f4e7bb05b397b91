// Helpers of the radezuvi-run tests: the tool run in the test's own process against the
// engine's test machine, task files written from a few fields, and the printed lines taken
// apart.
#pragma once

#include "tests/support/machine_profile.h"
#include "tests/support/task_file.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace doz::enginetools::test {

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::vector<std::string> lines() const;
};

// runRadezuviRun with these words after the program name.
ToolRun runTool(const std::vector<std::string>& args);

// A task file of the test's own folder.
std::filesystem::path writeTask(const doz::test::TempFolder& folder, const std::string& name,
                                const doz::test::TaskRecord& task);

// One printed line of a value: "AI0 1.234567 V at 0.300 s" -> channel, number text, unit, time;
// "DI PORT1 0x5A (90) at 0.300 s" -> "DI PORT1", "0x5A (90)"; "written" after the unit is allowed.
struct ValueLine {
    std::string channel;
    std::string value;
    std::string unit; // may be empty
    double seconds = 0;
};
std::optional<ValueLine> valueLine(const std::string& line);

// One printed block summary: "AI0 min A mean B max C V (N samples) at T s".
struct BlockLine {
    std::string channel;
    double min = 0;
    double mean = 0;
    double max = 0;
    std::string unit;
    unsigned long samples = 0;
    double seconds = 0;
};
std::optional<BlockLine> blockLine(const std::string& line);

// The machine every test of this folder runs on: the virtual device and one card of each
// family the tests use, under their engine names.
inline constexpr const char* kTestMachine = "card PCI-A120 0\n"
                                            "card PCI-A130 0\n"
                                            "card PCI-D230 0\n"
                                            "card PCI-D260A 0\n"
                                            "card PCI-T310 0\n";

// Type codes of those cards (the engine's device table).
inline constexpr int kVirtualDevice = 1;
inline constexpr int kPciA120 = 10;
inline constexpr int kPciA130 = 40;
inline constexpr int kPciD230 = 120;
inline constexpr int kPciD260A = 240;
inline constexpr int kPciT310 = 320;

} // namespace doz::enginetools::test
