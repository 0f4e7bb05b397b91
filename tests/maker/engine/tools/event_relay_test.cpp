// The callback side of a run: blocks reduced to min, mean and max per channel, ticks counted,
// and a queue that cannot grow without end.
#include "maker/engine/tools/event_relay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace doz::enginetools::test {
namespace {

using namespace std::chrono_literals;

// The callback is called the way the engine would call it, with the relay as user pointer. The
// tests expect 1 for an accepted event and 0 for a refused one.
std::int32_t deliver(EventRelay& relay, std::int32_t event, void* record) {
    return EventRelay::callback(1, event, &relay, record);
}

// takeUntil(now) hands over what is queued without waiting for more.
std::vector<EngineEvent> taken(EventRelay& relay) {
    return relay.takeUntil(Clock::now());
}

TEST(EventRelay, AnalogBlocksAreSummedUpPerChannelInEnabledOrder) {
    EventRelay relay(RecordKind::Analog, Clock::now());
    // Two channels interleaved: AI a = 1, 3, 2; AI b = -1, -5, 0.
    double samples[] = {1, -1, 3, -5, 2, 0};
    // Six interleaved samples over 2 channels give three per channel. Channel a: (1+3+2)/3 = 2,
    // range 1..3. Channel b: (-1-5+0)/3 = -2, range -5..0.
    Radezuvi_AiRecord record{samples, 6, 2};
    EXPECT_EQ(deliver(relay, RADEZUVI_EVENT_DATA, &record), 1);
    const std::vector<EngineEvent> events = taken(relay);
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].channels.size(), 2u);
    EXPECT_EQ(events[0].channels[0].min, 1);
    EXPECT_EQ(events[0].channels[0].mean, 2);
    EXPECT_EQ(events[0].channels[0].max, 3);
    EXPECT_EQ(events[0].channels[0].samples, 3u);
    EXPECT_EQ(events[0].channels[1].min, -5);
    EXPECT_EQ(events[0].channels[1].mean, -2);
    EXPECT_EQ(events[0].channels[1].max, 0);
    // A plain DATA event is neither the last nor after a gap. Seconds are counted from the time
    // given to the constructor, so they are never negative.
    EXPECT_FALSE(events[0].last);
    EXPECT_FALSE(events[0].afterGap);
    EXPECT_GE(events[0].seconds, 0);
}

TEST(EventRelay, DigitalBlocksOfEachWidth) {
    EventRelay relay(RecordKind::Digital, Clock::now());
    // Byte block mean: (1+2+4+9)/4 = 4.
    std::uint8_t bytes[] = {1, 2, 4, 9};
    std::uint16_t words[] = {0x100, 0x8000};
    std::uint32_t longs[] = {0x80000000u, 0, 2};
    // Each record gives its count and a buffer of the matching width: bytes, words or longs.
    Radezuvi_DiRecord byteRecord{4, 0, 0, bytes, 8};
    Radezuvi_DiRecord wordRecord{2, 0, 1, words, 16};
    Radezuvi_DiRecord longRecord{3, 0, 2, longs, 32};
    deliver(relay, RADEZUVI_EVENT_DATA, &byteRecord);
    deliver(relay, RADEZUVI_EVENT_DATA, &wordRecord);
    deliver(relay, RADEZUVI_EVENT_DATA_LAST, &longRecord);
    const std::vector<EngineEvent> events = taken(relay);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].channels.at(0).min, 1);
    EXPECT_EQ(events[0].channels.at(0).mean, 4);
    EXPECT_EQ(events[0].channels.at(0).max, 9);
    EXPECT_EQ(events[1].channels.at(0).min, 0x100);
    EXPECT_EQ(events[1].channels.at(0).max, 0x8000);
    // 0x80000000 comes out as 2147483648 and not a negative value, so 32-bit samples are read as
    // unsigned.
    EXPECT_EQ(events[2].channels.at(0).max, 2147483648.0);
    EXPECT_EQ(events[2].channels.at(0).samples, 3u);
    // Only DATA_LAST sets last.
    EXPECT_TRUE(events[2].last);
}

TEST(EventRelay, TicksAndGapsAreKeptUnknownEventsRefused) {
    EventRelay relay(RecordKind::Timer, Clock::now());
    Radezuvi_TimerRecord tick{7, 0};
    // STARTED is accepted but queues nothing, which is why only the tick's event is taken below.
    EXPECT_EQ(deliver(relay, RADEZUVI_EVENT_STARTED, nullptr), 1);
    EXPECT_EQ(deliver(relay, RADEZUVI_EVENT_TIMER, &tick), 1);
    // An unknown event code is refused.
    EXPECT_EQ(deliver(relay, 9999, &tick), 0);
    // DATA is refused on a Timer relay even though the code is known.
    EXPECT_EQ(deliver(relay, RADEZUVI_EVENT_DATA, nullptr), 0) << "a timer task has no data blocks";
    const std::vector<EngineEvent> events = taken(relay);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].tick, 7u);

    EventRelay analog(RecordKind::Analog, Clock::now());
    double samples[] = {0.5};
    Radezuvi_AiRecord record{samples, 1, 1};
    // An overrun still delivers its block, flagged afterGap.
    deliver(analog, RADEZUVI_EVENT_DATA_OVERRUN, &record);
    EXPECT_TRUE(taken(analog).at(0).afterGap);
}

TEST(EventRelay, WaitingEndsAtTheTimeGivenWhenNothingComes) {
    EventRelay relay(RecordKind::Analog, Clock::now());
    // With nothing queued, takeUntil returns empty once the deadline passes instead of waiting for
    // ever.
    EXPECT_TRUE(relay.takeUntil(Clock::now() + 20ms).empty());
}

TEST(EventRelay, AFullQueueCountsWhatItDropsButKeepsTheLastBlock) {
    EventRelay relay(RecordKind::Analog, Clock::now());
    double samples[] = {1};
    Radezuvi_AiRecord record{samples, 1, 1};
    // 5000 blocks overflow the bounded queue. Each one is either queued or counted in dropped(),
    // so the two add up to 5001 with the last block.
    constexpr int kDelivered = 5000;
    for (int i = 0; i < kDelivered; ++i)
        deliver(relay, RADEZUVI_EVENT_DATA, &record);
    deliver(relay, RADEZUVI_EVENT_DATA_LAST, &record);
    const std::vector<EngineEvent> events = taken(relay);
    EXPECT_EQ(events.size() + relay.dropped(), kDelivered + 1u);
    EXPECT_GT(relay.dropped(), 0u);
    // Even with the queue full, the final block is kept at the back.
    EXPECT_TRUE(events.back().last);
}

} // namespace
} // namespace doz::enginetools::test
