// What every command-line tool of the suite answers the same way: --help (the usage on standard
// output, exit 0), --version (the program and the suite's version, exit 0) and a wrong command
// line (what is wrong and the usage on standard error, exit 2).
#pragma once

#include <optional>
#include <ostream>
#include <string_view>

namespace doz::platform {

inline constexpr int kExitHelpOrVersion = 0;
inline constexpr int kExitUsage = 2;

// A tool as its help and its messages present it.
struct CliTool {
    std::string_view name;  // the program's name as typed: "dozreg"
    std::string_view usage; // the whole usage text, "usage: NAME ..." to its last newline
};

// The suite's version as the build gives it (CMake's PROJECT_VERSION), e.g. "1.52".
std::string_view suiteVersion();

enum class CliRequest { Help, Version };

// --help and -h ask for the usage, --version for the version; any other argument asks nothing.
std::optional<CliRequest> cliRequestOf(std::string_view argument);

// Writes the usage, or "NAME (Dozazar) VERSION", to `out`; the exit code.
int answerCliRequest(const CliTool& tool, CliRequest request, std::ostream& out);

// When `argument` is one of the requests above, answers it and gives the exit code.
std::optional<int> answerIfCliRequest(const CliTool& tool, std::string_view argument, std::ostream& out);

// Writes "NAME: PROBLEM" (when a problem is given) and the usage to `err`; the exit code.
int reportUsageError(const CliTool& tool, std::ostream& err, std::string_view problem = {});

} // namespace doz::platform
