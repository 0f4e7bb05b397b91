/*
 * Passes diagnostic lines to a replaceable sink, by default standard error with a "dedozovaz: "
 * prefix. trace reads the environment variable on every call, so tracing follows its current
 * value, and lines are dropped when it is unset, empty or "0".
 */
#include "dedozovaz/trace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace dedozovaz {
namespace {

// One write per line, so lines of concurrent writers do not interleave.
void writeToStandardError(std::string_view line) {
    const std::string text = "dedozovaz: " + std::string(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

TraceSink currentSink = writeToStandardError;

} // namespace

bool traceRequested(const char* value) {
    return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

TraceSink setTraceSink(TraceSink sink) {
    const TraceSink previous = currentSink;
    currentSink = sink;
    return previous;
}

void trace(std::string_view line) {
    if (traceRequested(std::getenv(TraceVariable)))
        currentSink(line);
}

} // namespace dedozovaz
