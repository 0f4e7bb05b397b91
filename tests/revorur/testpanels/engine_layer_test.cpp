// The task slot and the callback relay, against the real engine and with records made here.
#include "panel_fixture.h"

#include "revorur/testpanels/analog_relay.h"
#include "revorur/testpanels/task_slot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace doz::testpanels;
using namespace doz::testpanels::test;

namespace {

// The target that every test here creates tasks on; the engine accepts it, as the nonzero handles
// checked below show.
constexpr TaskTarget kVirtual{1, 0};

// A task counts as ended only when reading its operation property answers RADEZUVI_ERR_HANDLE; any
// other answer, including other errors, counts as alive.
bool alive(Radezuvi_Handle task) {
    return Radezuvi_GetPropertyI4(task, RADEZUVI_PROP_OPERATION) != RADEZUVI_ERR_HANDLE;
}

// `feed` and `shown` are declared before `relay` because members are built in declaration order,
// and the relay is constructed with both.
struct RelayProbe {
    std::shared_ptr<doz::controls::AnalogFeed> feed = std::make_shared<doz::controls::AnalogFeed>();
    std::vector<AnalogBlockSummary> shown;
    AnalogRelay relay{feed, [this](const AnalogBlockSummary& s) { shown.push_back(s); }};
};

// Wraps `samples` in a record the way the engine would and passes the relay as the callback's user
// pointer. The record points into `samples`, so the vector must outlive the call. Returns the
// callback's answer: 1 when a relay takes the event, 0 otherwise.
std::int32_t deliver(AnalogRelay& relay, Radezuvi_Handle task, std::int32_t event,
                     std::vector<double>& samples, std::uint32_t channels = 1) {
    Radezuvi_AiRecord record{samples.data(), static_cast<std::uint32_t>(samples.size()), channels};
    return CallbackRelay::Callback(static_cast<std::int32_t>(task), event, &relay, &record);
}

} // namespace

TEST(TaskSlot, OwnsOneTaskEndingTheOldOnCreateResetMoveAndDestruction) {
    LiveTasks live;
    Radezuvi_Handle first = 0;
    Radezuvi_Handle second = 0;
    {
        TaskSlot slot;
        EXPECT_FALSE(slot);
        // `reset` reports whether it ended a task, so an empty slot gives false.
        EXPECT_FALSE(slot.reset()) << "an empty slot ends nothing";
        first = slot.create(RADEZUVI_OP_AI_POLLING, kVirtual, 1);
        ASSERT_NE(first, 0u);
        second = slot.create(RADEZUVI_OP_AI_POLLING, kVirtual, 1);
        ASSERT_NE(second, 0u);
        EXPECT_FALSE(alive(first)) << "a new create ends the old task first";
        EXPECT_TRUE(alive(second));

        TaskSlot moved(std::move(slot));
        EXPECT_FALSE(slot);
        EXPECT_EQ(moved.get(), second);
        TaskSlot assigned;
        assigned.create(RADEZUVI_OP_AI_POLLING, kVirtual, 1);
        const Radezuvi_Handle replaced = assigned.get();
        // Move-assigning ends the task the target held before taking over the source's handle,
        // which leaves `second` as the only live task of the three slots.
        assigned = std::move(moved);
        EXPECT_FALSE(alive(replaced)) << "assigning over a slot ends its task";
        EXPECT_EQ(assigned.get(), second);
        EXPECT_EQ(live.count(), 1);
    }
    EXPECT_FALSE(alive(second)) << "destruction ends the task";
    EXPECT_EQ(live.count(), 0);

    TaskSlot refused;
    // A refused create returns 0 and leaves the slot empty.
    EXPECT_EQ(refused.create(RADEZUVI_OP_AI_POLLING, TaskTarget{1530, 7}, 1), 0u)
        << "card 7 is not installed";
    EXPECT_FALSE(refused);
    TaskSlot running;
    running.create(RADEZUVI_OP_AI_POLLING, kVirtual, 1);
    EXPECT_TRUE(running.reset());
    EXPECT_FALSE(running);
}

TEST(CallbackRelay, EachRelayAnswersItsOwnEventsAndNothingElse) {
    // Event 2024 belongs to both sets: the data events are 2024 and 2028 to 2030, and the timer
    // events are 2024 and 2031.
    for (const int event : {2024, 2028, 2029, 2030})
        EXPECT_TRUE(kDataEvents.contains(event)) << event;
    for (const int event : {0, 2023, 2025, 2027, 2031, 2032, 2056, -1})
        EXPECT_FALSE(kDataEvents.contains(event)) << event;
    for (const int event : {2024, 2031})
        EXPECT_TRUE(kTimerEvents.contains(event)) << event;
    for (const int event : {2023, 2028, 2029, 2030, 2032})
        EXPECT_FALSE(kTimerEvents.contains(event)) << event;

    RelayProbe probe;
    EXPECT_EQ(CallbackRelay::Callback(5, RADEZUVI_EVENT_TIMER, &probe.relay, nullptr), 0)
        << "the analog relay does not answer the timer tick";
    // With no relay as user pointer there is nothing to answer, so the result is 0.
    EXPECT_EQ(CallbackRelay::Callback(5, RADEZUVI_EVENT_STARTED, nullptr, nullptr), 0) << "no relay";
    std::vector<double> block(100, 1.0);
    // A relay that follows no task answers too, but draws nothing.
    EXPECT_EQ(deliver(probe.relay, 5, RADEZUVI_EVENT_DATA, block), 1);
    // 2027 is in neither set and is not answered, while STARTED is answered by the relay.
    EXPECT_EQ(CallbackRelay::Callback(5, 2027, &probe.relay, nullptr), 0);
    EXPECT_EQ(CallbackRelay::Callback(5, RADEZUVI_EVENT_STARTED, &probe.relay, nullptr), 1);
    // Nothing was drawn because the relay was attached to no task.
    EXPECT_EQ(probe.feed->blocksPlotted(), 0u);
}

TEST(CallbackRelay, DrawsOnlyBlocksOfTheFollowedTaskAndDropsLateUpdates) {
    TaskSlot task;
    const Radezuvi_Handle followed = task.create(RADEZUVI_OP_AI_CONTINUOUS, kVirtual, 1);
    ASSERT_NE(followed, 0u);
    RelayProbe probe;
    ASSERT_EQ(probe.relay.attach(followed), RADEZUVI_OK);

    std::vector<double> block{-2.0, 0.5, 3.0};
    // A handle 1000 past the followed one stands for another task; its block is answered but not
    // drawn.
    EXPECT_EQ(deliver(probe.relay, followed + 1000, RADEZUVI_EVENT_DATA, block), 1);
    EXPECT_EQ(probe.feed->blocksPlotted(), 0u) << "another task's block is not drawn";

    EXPECT_EQ(deliver(probe.relay, followed, RADEZUVI_EVENT_DATA, block), 1);
    EXPECT_EQ(deliver(probe.relay, followed, RADEZUVI_EVENT_DATA_OVERRUN, block), 1);
    EXPECT_EQ(probe.feed->blocksPlotted(), 2u);
    // The overrun block is drawn too. Because the first update had not yet run, the second block
    // posts none, and the single summary below carries both blocks, one overrun and the minimum
    // and maximum of the latest block.
    EXPECT_EQ(probe.relay.updatesPosted(), 1u) << "one update is posted while one is pending";
    pump(20);
    ASSERT_EQ(probe.shown.size(), 1u);
    EXPECT_EQ(probe.shown[0].task, followed);
    EXPECT_EQ(probe.shown[0].samples, 3u);
    EXPECT_EQ(probe.shown[0].minimum, -2.0);
    EXPECT_EQ(probe.shown[0].maximum, 3.0);
    EXPECT_EQ(probe.shown[0].blocks, 2u);
    EXPECT_EQ(probe.shown[0].overruns, 1u);

    // A block taken just before the task was given up: its queued update shows nothing.
    EXPECT_EQ(deliver(probe.relay, followed, RADEZUVI_EVENT_DATA, block), 1);
    // This block's update is still queued when `forget` runs, so pumping shows no summary for it.
    probe.relay.forget();
    pump(20);
    EXPECT_EQ(probe.shown.size(), 1u);
    EXPECT_EQ(deliver(probe.relay, followed, RADEZUVI_EVENT_DATA, block), 1);
    // Three blocks drawn: the two above and the one delivered before `forget`; the block after
    // `forget` adds none.
    EXPECT_EQ(probe.feed->blocksPlotted(), 3u) << "blocks after forget are not drawn";
}

TEST(CallbackRelay, BlocksThatCannotBeDrawnAreStillAnswered) {
    RelayProbe probe;
    TaskSlot task;
    const Radezuvi_Handle followed = task.create(RADEZUVI_OP_AI_CONTINUOUS, kVirtual, 1);
    probe.relay.attach(followed);
    std::vector<double> block(64, 0.0);
    // Each of these blocks is answered with 1 but not drawn: one with 17 channels, an empty last
    // block, a record with null data but a count of 10, and no record at all.
    EXPECT_EQ(deliver(probe.relay, followed, RADEZUVI_EVENT_DATA, block, 17), 1) << "more than 16 channels";
    std::vector<double> empty;
    EXPECT_EQ(deliver(probe.relay, followed, RADEZUVI_EVENT_DATA_LAST, empty), 1);
    Radezuvi_AiRecord nullData{nullptr, 10, 1};
    EXPECT_EQ(CallbackRelay::Callback(static_cast<std::int32_t>(followed), RADEZUVI_EVENT_DATA, &probe.relay,
                                      &nullData),
              1);
    EXPECT_EQ(CallbackRelay::Callback(static_cast<std::int32_t>(followed), RADEZUVI_EVENT_DATA, &probe.relay,
                                      nullptr),
              1);
    EXPECT_EQ(deliver(probe.relay, followed, RADEZUVI_EVENT_DATA, block, 16), 1);
    EXPECT_EQ(probe.feed->blocksPlotted(), 1u) << "only the 16-channel block is drawn";
}

TEST(CallbackRelay, TakesEngineBlocksOnTheEngineThreadWithoutTheUserInterfaceThread) {
    TaskSlot task;
    const Radezuvi_Handle handle = task.create(RADEZUVI_OP_AI_CONTINUOUS, kVirtual, 1);
    RelayProbe probe;
    probe.relay.attach(handle);
    // At 100000 S/s with 1000-sample blocks the engine makes about 100 blocks a second, so the 150
    // ms sleep gives roughly 15; the test asks for at least 5 to leave slack.
    Radezuvi_SetPropertyF64(handle, RADEZUVI_PROP_AI_RATE, 100000);
    Radezuvi_SetPropertyU4(handle, RADEZUVI_PROP_BLOCK_SIZE, 1000);
    Radezuvi_EnableSingleChannel(handle, 0);
    ASSERT_EQ(Radezuvi_Start(handle), RADEZUVI_OK);
    // The user-interface thread does not run meanwhile: the callbacks must not wait on it.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(Radezuvi_Stop(handle), RADEZUVI_OK) << "Stop returns while the update is still queued";
    EXPECT_GE(probe.feed->blocksPlotted(), 5u);
    // The user-interface thread never ran during the acquisition, so the first update stayed
    // pending and no further one was posted.
    EXPECT_EQ(probe.relay.updatesPosted(), 1u);
    pump(20);
    ASSERT_EQ(probe.shown.size(), 1u);
    EXPECT_EQ(probe.shown[0].samples, 1000u);
    EXPECT_GE(probe.shown[0].blocks, 5u);
}
