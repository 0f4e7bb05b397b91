/*
 * Runs the card's auto-calibration. autoCalibrate first claims the card through CalibratingMark.
 * It then sleeps for the time autoCalibrationTime gives, asks the simulated card for constants at
 * the board temperature of that moment, and installs them as the card's current bank. The mark
 * holds Card::calibratingHandle under the card's mutex until autoCalibrate returns. So a second
 * calibration of the same card gets R4A_ERR_BUSY, and CardTable::release refuses the calibrating
 * handle meanwhile.
 */
#include "auto_calibration.h"

#include "r4azizev.h"
#include "simulated_card.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace r4azizev {
namespace {

constexpr std::chrono::milliseconds kDefaultTime{3000};
// The largest accepted value of the environment variable, in milliseconds: 600000 ms is ten
// minutes.
constexpr long kLongestTime = 600'000;

// Marks the card as calibrating for the life of the object, so loads, saves, a second
// calibration and the release of its handle wait their turn.
class CalibratingMark {
public:
    CalibratingMark(Card& card, std::int16_t handle) : card_(card) {
        const std::lock_guard lock(card_.mutex);
        // Only the first mark claims the card; a later one keeps marked_ false, so its destructor
        // leaves the owner's handle in place.
        marked_ = card_.calibratingHandle < 0;
        if (marked_)
            card_.calibratingHandle = handle;
    }
    ~CalibratingMark() {
        if (!marked_)
            return;
        const std::lock_guard lock(card_.mutex);
        card_.calibratingHandle = -1;
    }
    CalibratingMark(const CalibratingMark&) = delete;
    CalibratingMark& operator=(const CalibratingMark&) = delete;
    bool marked() const { return marked_; }

private:
    Card& card_;
    bool marked_ = false;
};

} // namespace

std::chrono::milliseconds autoCalibrationTime() {
    const char* text = std::getenv("R4AZIZEV_AUTOCAL_MS");
    if (!text)
        return kDefaultTime;
    long value = -1;
    const char* end = text + std::strlen(text);
    // from_chars takes no leading '+' or spaces, and the ptr check rejects trailing text, so
    // "+500", " 500" and "500ms" all fall back to the default, as do "-5" and anything above
    // 600000.
    const auto parsed = std::from_chars(text, end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end || value < 0 || value > kLongestTime)
        return kDefaultTime;
    return std::chrono::milliseconds(value);
}

std::int32_t autoCalibrate(Card& card, std::int16_t handle) {
    const CalibratingMark mark(card, handle);
    if (!mark.marked())
        return R4A_ERR_BUSY;
    // The sleep holds no mutex, so other calls on the card go on meanwhile; only the mark keeps
    // the card claimed.
    std::this_thread::sleep_for(autoCalibrationTime());
    const Clock::time_point now = Clock::now();
    // The temperature and the date are both taken from the same moment after the wait, so the bank
    // is dated when its temperature was read.
    const Bank found = autoCalibratedBank(card.model.cardType, card.number,
                                          boardTemperature(card.model.cardType, card.number, now), now);
    // Locals are destroyed in reverse order, so this lock is released before the mark's destructor
    // takes the same mutex again.
    const std::lock_guard lock(card.mutex);
    card.current = found;
    return R4A_OK;
}

} // namespace r4azizev
