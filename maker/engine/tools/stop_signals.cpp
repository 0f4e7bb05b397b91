/*
 * A C-linkage handler sets a process-wide atomic flag. The constructor clears the flag, installs
 * the handler for SIGINT and SIGTERM and saves the previous actions, the destructor restores them,
 * and requested() reads the flag.
 */
#include "maker/engine/tools/stop_signals.h"

#include <atomic>

namespace doz::enginetools {

namespace {

// Lock-free, so the handler may set it whatever thread the signal interrupts.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onStopSignal(int) {
    stopRequested.store(true);
}

} // namespace

StopSignals::StopSignals() {
    // Clearing the flag first means a signal left over from an earlier object does not stop the
    // new run.
    stopRequested.store(false);
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    // No other signals are blocked while the handler runs.
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool StopSignals::requested() {
    return stopRequested.load();
}

} // namespace doz::enginetools
