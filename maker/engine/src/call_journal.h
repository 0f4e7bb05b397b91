// The journal of C calls a test may switch on: which function was called with what, and what it
// returned, in the order the calls finished. Off unless a test starts it; then every call takes
// one lock more.
#pragma once

#include "radezuvi_engine_testing.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace radezuvi {

class CallJournal {
public:
    static CallJournal& instance();

    // Clears the journal and records from now on.
    void start();
    void stop();
    bool recording() const { return recording_.load(std::memory_order_acquire); }
    void record(const RadezuviTest_Call& call);
    std::vector<RadezuviTest_Call> entries() const;

private:
    std::atomic<bool> recording_{false};
    mutable std::mutex mutex_;
    std::vector<RadezuviTest_Call> entries_;
};

// A journal entry; its result is filled in when it is recorded.
inline RadezuviTest_Call callOf(std::int32_t function, Radezuvi_Handle task, std::int32_t first = 0,
                                std::int32_t second = 0, double value = 0) {
    return RadezuviTest_Call{function, task, {first, second, 0, 0}, value, 0};
}

// Records a call with its result when the journal is on, and hands the result back. Never throws:
// a call the journal has no room for is not recorded.
template <typename Result> Result journaled(RadezuviTest_Call call, Result result) noexcept {
    CallJournal& journal = CallJournal::instance();
    if (journal.recording()) {
        call.result = static_cast<std::int64_t>(result);
        try {
            journal.record(call);
        } catch (...) {
        }
    }
    return result;
}

} // namespace radezuvi
