// Ctrl-C (SIGINT) and SIGTERM end a run cleanly: while a StopSignals object lives, they only
// set a flag that the run checks between reads, so the task is stopped and ended as usual.
#pragma once

#include <csignal>

namespace doz::enginetools {

class StopSignals {
public:
    // Installs the handlers and clears the flag; the handlers before are put back at the end.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Whether SIGINT or SIGTERM arrived since the object was made.
    static bool requested();

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

} // namespace doz::enginetools
