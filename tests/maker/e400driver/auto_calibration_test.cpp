// Auto-calibration blocks the thread that calls it, may run on a worker, and while it runs the
// card refuses what would disturb it but still answers its reads.
#include "driver_fixture.h"

#include <chrono>
#include <future>
#include <thread>

namespace r4azizev::test {
namespace {

using namespace std::chrono_literals;

class AutoCalibrationTest : public DriverTest {
protected:
    doz::test::ScopedEnv longer_{"R4AZIZEV_AUTOCAL_MS", "400"};
};

// Waits until the card reports its calibration running (a load of bank 0 is refused).
bool waitUntilCalibrating(std::int16_t handle) {
    for (int tries = 0; tries < 200; ++tries) {
        if (CalLoadConstants(handle, 0) == R4A_ERR_BUSY)
            return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

TEST_F(AutoCalibrationTest, RunsOnAWorkerForItsTimeAndRefusesWhatWouldDisturbIt) {
    const std::int16_t handle = registered(7);
    const std::int16_t other = registered(7);
    const auto started = std::chrono::steady_clock::now();
    auto worker = std::async(std::launch::async, [handle] { return CalAutoCalibrate(handle); });
    ASSERT_TRUE(waitUntilCalibrating(other));

    EXPECT_EQ(CalReleaseCard(handle), R4A_ERR_BUSY) << "never released while it calibrates";
    EXPECT_EQ(CalAutoCalibrate(other), R4A_ERR_BUSY);
    EXPECT_EQ(CalSaveConstants(other, 1), R4A_ERR_BUSY);
    float degrees = -1000;
    EXPECT_EQ(CalReadBoardTemperatureE440(other, &degrees), R4A_OK) << "reads go on";
    EXPECT_EQ(CalReadBankTemperatureE440(other, 0, &degrees), R4A_OK);
    EXPECT_EQ(CalReleaseCard(other), R4A_OK) << "a handle that does not calibrate may go";

    EXPECT_EQ(worker.get(), R4A_OK);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 400ms);
    EXPECT_EQ(CalSaveConstants(handle, 1), R4A_OK);
    EXPECT_EQ(CalReleaseCard(handle), R4A_OK);
}

TEST_F(AutoCalibrationTest, CardsCalibrateSideBySide) {
    doz::test::ScopedEnv quick("R4AZIZEV_AUTOCAL_MS", "150");
    const std::int16_t first = registered(9);
    const std::int16_t second = registered(10);
    auto one = std::async(std::launch::async, [first] { return CalAutoCalibrate(first); });
    auto two = std::async(std::launch::async, [second] { return CalAutoCalibrate(second); });
    EXPECT_EQ(one.get(), R4A_OK);
    EXPECT_EQ(two.get(), R4A_OK);
}

} // namespace
} // namespace r4azizev::test
