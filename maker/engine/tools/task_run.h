// Runs one task file on the engine without a window, as the task manager's test panel runs it:
// load, open the card, start, read (or write) until the run ends, stop, end.
#pragma once

#include "maker/engine/tools/readings.h"
#include "maker/engine/tools/run_options.h"

#include <ostream>

namespace doz::enginetools {

// The run ends after options.seconds or options.count, when a one-shot task finishes, or when
// `stopRequested` returns true (it is asked between reads). Readings go to `writer`; what went
// wrong goes to `err` as "radezuvi-run: ...". Returns the exit code: 0 done, 1 the task could
// not be loaded or run, 2 options the task cannot take (with the usage).
int runTask(const RunOptions& options, ReadingWriter& writer, std::ostream& err, bool (*stopRequested)());

} // namespace doz::enginetools
