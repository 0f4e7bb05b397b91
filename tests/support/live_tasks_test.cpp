// The live-task count: tasks made after the mark count until they end.
#include "tests/support/live_tasks.h"

#include <gtest/gtest.h>

namespace doz::test {
namespace {

TEST(LiveTasks, CountsTasksMadeAfterTheMarkUntilTheyEnd) {
    const Radezuvi_Handle before = Radezuvi_CreateTask(RADEZUVI_OP_AI_POLLING, 1, 0, 0);
    const LiveTasks live;
    EXPECT_EQ(live.count(), 0) << "a task older than the mark is not counted";
    const Radezuvi_Handle first = Radezuvi_CreateTask(RADEZUVI_OP_AI_POLLING, 1, 0, 0);
    const Radezuvi_Handle second = Radezuvi_CreateTask(RADEZUVI_OP_AI_CONTINUOUS, 1, 0, 0);
    EXPECT_EQ(live.count(), 2);
    Radezuvi_EndTask(first);
    EXPECT_EQ(live.count(), 1);
    Radezuvi_EndTask(second);
    EXPECT_EQ(live.count(), 0);
    Radezuvi_EndTask(before);
}

} // namespace
} // namespace doz::test
