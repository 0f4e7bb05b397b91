/*
 * Stands in for the calibration driver library. FakeEntryOfOrdinal maps each ordinal to a free
 * function cast to R4A_Entry. Each of those functions first records its ordinal, handle and bank
 * on the single FakeR4a, then answers from fields the test set. Bank reads for banks 0 to 3 return
 * the fake's arrays unless readsFail is set. Dates come out either terminated or as 16
 * unterminated X bytes. The auto-calibrate entry parks its caller in blockAutoCalibration until
 * the test calls finishAutoCalibration; until then autoCalibrating() reports true. resetFake swaps
 * in a new instance, which fake() returns from then on.
 */
#include "fake_r4a.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace doz::calibration::testing {
namespace {

// Holding the fake in a unique_ptr lets resetFake replace the whole object, mutex and condition
// variable included, instead of resetting each field.
std::unique_ptr<FakeR4a>& instance() {
    static std::unique_ptr<FakeR4a> fake = std::make_unique<FakeR4a>();
    return fake;
}

// Type and card number go into the handle and bank slots of the record. Tests read them back
// there.
std::int16_t registerCard(std::uint16_t type, std::uint16_t number) {
    fake().record(
        {R4A_ORD_REGISTER_CARD, static_cast<std::int16_t>(type), static_cast<std::int16_t>(number)});
    return fake().registerResult;
}

// Handle-only calls record -1 as their bank. The ordinal test is fixed per instantiation, so only
// the auto-calibrate entry ever blocks.
template <int Ordinal> std::int32_t handleCall(std::int16_t handle) {
    fake().record({Ordinal, handle, -1});
    if (Ordinal == R4A_ORD_AUTO_CALIBRATE)
        fake().blockAutoCalibration();
    return R4A_OK;
}

template <int Ordinal> std::int32_t bankCall(std::int16_t handle, std::int16_t bank) {
    fake().record({Ordinal, handle, bank});
    return R4A_OK;
}

// Banks outside 0 to 3 fail with a store error. This keeps the array index below in range.
bool answerable(std::int16_t bank) {
    return !fake().readsFail && bank >= 0 && bank < 4;
}

template <int Ordinal> std::int32_t bankTemperature(std::int16_t handle, std::int16_t bank, float* degrees) {
    fake().record({Ordinal, handle, bank});
    if (!answerable(bank))
        return R4A_ERR_STORE;
    *degrees = fake().bankDegrees[static_cast<std::size_t>(bank)];
    return R4A_OK;
}

// memcpy copies size()+1 bytes, so the terminator comes along.
void writeDate(const std::string& date, char* out) {
    if (fake().datesUnterminated)
        std::memset(out, 'X', R4A_DATE_BYTES);
    else
        std::memcpy(out, date.c_str(), date.size() + 1);
}

std::int32_t bankDate(std::int16_t handle, std::int16_t bank, char* date) {
    fake().record({R4A_ORD_BANK_DATE, handle, bank});
    if (!answerable(bank))
        return R4A_ERR_STORE;
    writeDate(fake().bankDates[static_cast<std::size_t>(bank)], date);
    return R4A_OK;
}

// Board reads take no bank and fail with a card-type error when readsFail is set.
template <int Ordinal> std::int32_t boardTemperature(std::int16_t handle, float* degrees) {
    fake().record({Ordinal, handle, -1});
    if (fake().readsFail)
        return R4A_ERR_CARD_TYPE;
    *degrees = fake().boardDegrees;
    return R4A_OK;
}

std::int32_t currentDate(char* date) {
    fake().record({R4A_ORD_CURRENT_DATE, -1, -1});
    if (fake().readsFail)
        return R4A_ERR_ARGUMENT;
    writeDate(fake().today, date);
    return R4A_OK;
}

// Every function is cast to the single entry type. The caller must cast back to the matching
// signature before calling through it.
template <typename Function> R4A_Entry entry(Function function) {
    return reinterpret_cast<R4A_Entry>(function);
}

} // namespace

// Returns a copy taken under the lock, so callers can iterate while a worker keeps recording.
std::vector<FakeCall> FakeR4a::calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<int> FakeR4a::ordinals() const {
    std::vector<int> ordinals;
    for (const FakeCall& call : calls())
        ordinals.push_back(call.ordinal);
    return ordinals;
}

std::size_t FakeR4a::count(int ordinal) const {
    const auto all = ordinals();
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), ordinal));
}

void FakeR4a::record(FakeCall call) {
    const std::lock_guard lock(mutex_);
    calls_.push_back(call);
}

void FakeR4a::clear() {
    const std::lock_guard lock(mutex_);
    calls_.clear();
}

bool FakeR4a::autoCalibrating() const {
    const std::lock_guard lock(mutex_);
    return running_;
}

void FakeR4a::finishAutoCalibration() {
    const std::lock_guard lock(mutex_);
    mayFinish_ = true;
    finished_.notify_all();
}

// The predicate wait copes with spurious wakeups and with a finish that arrived before the wait
// began. mayFinish_ is never reset, so after one finish any later auto-calibration returns at
// once.
void FakeR4a::blockAutoCalibration() {
    std::unique_lock lock(mutex_);
    running_ = true;
    finished_.wait(lock, [this] { return mayFinish_; });
    running_ = false;
}

FakeR4a& fake() {
    return *instance();
}

void resetFake() {
    instance() = std::make_unique<FakeR4a>();
}

// An unknown ordinal gives nullptr, the same as a lookup that finds no function.
R4A_Entry FakeEntryOfOrdinal(std::int32_t ordinal) {
    switch (ordinal) {
    case R4A_ORD_REGISTER_CARD:
        return entry(&registerCard);
    case R4A_ORD_RELEASE_CARD:
        return entry(&handleCall<R4A_ORD_RELEASE_CARD>);
    case R4A_ORD_AUTO_CALIBRATE:
        return entry(&handleCall<R4A_ORD_AUTO_CALIBRATE>);
    case R4A_ORD_LOAD_CONSTANTS:
        return entry(&bankCall<R4A_ORD_LOAD_CONSTANTS>);
    case R4A_ORD_SAVE_CONSTANTS:
        return entry(&bankCall<R4A_ORD_SAVE_CONSTANTS>);
    case R4A_ORD_BANK_TEMPERATURE:
        return entry(&bankTemperature<R4A_ORD_BANK_TEMPERATURE>);
    case R4A_ORD_BANK_TEMPERATURE_E440:
        return entry(&bankTemperature<R4A_ORD_BANK_TEMPERATURE_E440>);
    case R4A_ORD_BANK_DATE:
        return entry(&bankDate);
    case R4A_ORD_BOARD_TEMPERATURE_E410:
        return entry(&boardTemperature<R4A_ORD_BOARD_TEMPERATURE_E410>);
    case R4A_ORD_BOARD_TEMPERATURE_E415:
        return entry(&boardTemperature<R4A_ORD_BOARD_TEMPERATURE_E415>);
    case R4A_ORD_BOARD_TEMPERATURE_E425:
        return entry(&boardTemperature<R4A_ORD_BOARD_TEMPERATURE_E425>);
    case R4A_ORD_BOARD_TEMPERATURE_E430:
        return entry(&boardTemperature<R4A_ORD_BOARD_TEMPERATURE_E430>);
    case R4A_ORD_BOARD_TEMPERATURE_E440:
        return entry(&boardTemperature<R4A_ORD_BOARD_TEMPERATURE_E440>);
    case R4A_ORD_BOARD_TEMPERATURE_E450:
        return entry(&boardTemperature<R4A_ORD_BOARD_TEMPERATURE_E450>);
    case R4A_ORD_CURRENT_DATE:
        return entry(&currentDate);
    default:
        return nullptr;
    }
}

} // namespace doz::calibration::testing
