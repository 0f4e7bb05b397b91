/*
 * Keeps one process-wide journal. start clears the entries under the lock and then switches
 * recording on. record appends only while recording, and entries returns a copy taken under the
 * lock.
 */
#include "call_journal.h"

namespace radezuvi {

CallJournal& CallJournal::instance() {
    static CallJournal journal;
    return journal;
}

void CallJournal::start() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    recording_.store(true, std::memory_order_release);
}

void CallJournal::stop() {
    recording_.store(false, std::memory_order_release);
}

void CallJournal::record(const RadezuviTest_Call& call) {
    std::lock_guard lock(mutex_);
    if (recording()) {
        entries_.push_back(call);
    }
}

std::vector<RadezuviTest_Call> CallJournal::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

} // namespace radezuvi
