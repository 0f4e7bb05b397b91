// The command line of radezuvi-run:
//   radezuvi-run TASK.tsk [--seconds N] [--count N] [--interval S] [--value V] [--csv FILE]
#pragma once

#include "common/platform/cli_options.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace doz::enginetools {

extern const platform::CliTool kRunTool;

struct RunOptions {
    std::string taskPath;
    std::optional<double> seconds;      // stop after this long
    std::optional<std::uint64_t> count; // stop after this many reads, blocks or ticks
    double interval = 0.3;              // seconds between reads of polled tasks
    bool intervalGiven = false;
    std::optional<std::string> value;   // what an output task of one value writes
    std::optional<std::string> csvPath; // CSV in place of lines; "-" is standard output
};

// What the words after the program name ask for: a run, --help or --version, or a mistake
// (the text says what is wrong).
struct UsageProblem {
    std::string text;
};
using ParsedCommandLine = std::variant<RunOptions, platform::CliRequest, UsageProblem>;

ParsedCommandLine parseRunOptions(std::span<const std::string> args);

} // namespace doz::enginetools
