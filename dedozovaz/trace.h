// Diagnostics of the access paths, for finding out why a machine's cards are not found. The
// library stays silent unless DEDOZOVAZ_TRACE asks for them.
#pragma once

#include <string_view>

namespace dedozovaz {

inline constexpr const char* TraceVariable = "DEDOZOVAZ_TRACE";

// Whether a value of DEDOZOVAZ_TRACE turns tracing on: anything but unset, empty or "0".
bool traceRequested(const char* value);

// Receives each trace line, without the "dedozovaz: " prefix and the line end.
using TraceSink = void (*)(std::string_view line);

// Standard error is the sink unless a test installs another; returns the one it replaces.
TraceSink setTraceSink(TraceSink sink);

// Hands the line to the sink when DEDOZOVAZ_TRACE is on.
void trace(std::string_view line);

} // namespace dedozovaz
