#pragma once
// A driver library that records every call by ordinal and answers from fields the test sets;
// its auto-calibration blocks until the test lets it finish.

#include "revorur/calibration/r4a_api.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace doz::calibration::testing {

struct FakeCall {
    int ordinal;
    std::int16_t handle;
    std::int16_t bank; // -1 for calls without a bank
};

struct FakeR4a {
    std::int16_t registerResult = 5;
    std::array<float, 4> bankDegrees{25.5F, 26.25F, 27.75F, 28.5F};
    std::array<std::string, 4> bankDates{"01.02.2025", "03.04.2026", "05.06.2026", "07.08.2026"};
    float boardDegrees = 31.25F;
    std::string today = "12.11.2026";
    bool readsFail = false;
    bool datesUnterminated = false; // every byte of the 16 written, none of them a terminator

    // Calls in order; guarded, as auto-calibration records from its worker.
    std::vector<FakeCall> calls() const;
    std::vector<int> ordinals() const;
    std::size_t count(int ordinal) const;
    void record(FakeCall call);
    void clear();

    // Auto-calibration runs until finishAutoCalibration().
    bool autoCalibrating() const;
    void finishAutoCalibration();
    void blockAutoCalibration(); // called by the fake's auto-calibration

private:
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<FakeCall> calls_;
    bool running_ = false;
    bool mayFinish_ = false;
};

// The one fake the lookup's functions answer from; reset for every test.
FakeR4a& fake();
void resetFake();

// The functions of the fake by ordinal, as the library's lookup gives them.
R4A_Entry FakeEntryOfOrdinal(std::int32_t ordinal);

} // namespace doz::calibration::testing
