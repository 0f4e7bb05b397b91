#pragma once
// The command `ruzidavidez-gen RECORD.json -o OUT [--print-record]` (and --help, --version).

#include <iosfwd>
#include <span>
#include <string>

namespace doz::generators {

inline constexpr int ExitWritten = 0;  // also --help and --version
inline constexpr int ExitBadInput = 1; // a bad record, or an input or output that cannot be used
inline constexpr int ExitNothingGenerated = 2;
inline constexpr int ExitUsage = 2; // a wrong command line: the usage follows on standard error

// Runs the command with its arguments (the program name left out); returns the exit code.
int RunGenCommand(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace doz::generators
