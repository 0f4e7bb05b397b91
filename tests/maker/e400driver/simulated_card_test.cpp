// The simulated card: a believable board temperature that drifts, a factory bank of its own,
// and what auto-calibration makes.
#include "bank_store.h"
#include "simulated_card.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace r4azizev {
namespace {

using namespace std::chrono_literals;

TEST(SimulatedCard, TheBoardIsALittleWarmerThanTheRoomAndDriftsSlowly) {
    const Clock::time_point start = Clock::now();
    float lowest = 1000;
    float highest = -1000;
    // The loop takes 120 samples, 5 s apart over ten minutes, and pairs each with a reading one
    // second later, so both the overall drift and the step between neighbouring seconds are
    // checked.
    for (int second = 0; second < 600; second += 5) {
        const float degrees = boardTemperature(3, 0, start + std::chrono::seconds(second));
        lowest = std::min(lowest, degrees);
        highest = std::max(highest, degrees);
        const float later = boardTemperature(3, 0, start + std::chrono::seconds(second + 1));
        EXPECT_LT(std::abs(later - degrees), 0.1F) << "a board warms and cools slowly";
    }
    // Every sample stays within 30 to 35 °C.
    EXPECT_GE(lowest, 30.0F);
    EXPECT_LE(highest, 35.0F);
    EXPECT_GT(highest - lowest, 0.2F) << "it varies over ten minutes";
    EXPECT_LT(highest - lowest, 2.0F) << "but only a little";
}

TEST(SimulatedCard, EachCardHasAFactoryBankOfItsOwn) {
    const Bank first = factoryBank(3, 0);
    EXPECT_TRUE(isBankDate(first.date)) << first.date;
    EXPECT_GE(first.temperature, 25.0F);
    EXPECT_LT(first.temperature, 26.0F);
    // Asking again for the same card and bank gives an equal bank.
    EXPECT_EQ(factoryBank(3, 0), first) << "the same card, the same factory bank";
    // Changing either the second argument or the card type changes the constants.
    EXPECT_NE(factoryBank(3, 1).constants, first.constants);
    EXPECT_NE(factoryBank(4, 0).constants, first.constants);
}

TEST(SimulatedCard, AutoCalibrationCorrectsTheFactoryTrimsForTheTemperature) {
    const Clock::time_point now = Clock::now();
    const Bank factory = factoryBank(5, 0);
    const Bank atFactoryTemperature = autoCalibratedBank(5, 0, factory.temperature, now);
    // At the factory temperature, calibration leaves the constants unchanged.
    EXPECT_EQ(atFactoryTemperature.constants, factory.constants);
    const Bank warm = autoCalibratedBank(5, 0, factory.temperature + 8.0F, now);
    EXPECT_EQ(warm.temperature, factory.temperature + 8.0F);
    EXPECT_EQ(warm.date, dateText(now));
    // With 8 °C of warming, the offset steps by 8/2 = 4. The gain moves by 3 the other way, so 8/3
    // ≈ 2.67 is rounded, not truncated.
    EXPECT_EQ(warm.constants[0], factory.constants[0] + 4) << "offsets: a step per 2 'C";
    EXPECT_EQ(warm.constants[1] + 3, factory.constants[1]) << "gains: a step per 3 'C the other way";
}

} // namespace
} // namespace r4azizev
