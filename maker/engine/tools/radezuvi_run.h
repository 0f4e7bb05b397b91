// radezuvi-run: the whole program but its main(), so the tests run it in their own process.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace doz::enginetools {

// Runs the command (the words after the program name); readings and --help/--version go to
// `out`, messages to `err`. While it runs, SIGINT and SIGTERM stop the task cleanly. Returns
// the exit code: 0 done, 1 the task could not be loaded or run (or its CSV not written), 2 a
// wrong command line.
int runRadezuviRun(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace doz::enginetools
