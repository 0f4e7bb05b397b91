// The engine's test view: the call journal and the read-back of analog outputs, and input ports
// pinned per bank.
#include "engine_test_support.h"

#include "radezuvi_engine_testing.h"
#include "tests/support/engine_journal.h"
#include "tests/support/machine_profile.h"

#include <gtest/gtest.h>

namespace radezuvi::test {
namespace {

TEST(TestView, TheJournalRecordsEachCallWithItsArgumentsAndResultInOrder) {
    doz::test::ScopedMachineProfile machine("card PCI-A110 0\n");
    // This task is created before the journal starts, so its creation is not recorded, but its
    // EndTask at the end is (calls[7]).
    const Radezuvi_Handle before = Radezuvi_CreateTask(RADEZUVI_OP_AO_VOLTAGE, 500, 0, 1);
    // Recording begins when the journal object is constructed.
    doz::test::ScopedEngineJournal journal;
    const Radezuvi_Handle task = Radezuvi_CreateTask(RADEZUVI_OP_DO_PORT, 500, 0, 0);
    EXPECT_EQ(Radezuvi_SetPropertyEnum(task, RADEZUVI_PROP_INPUT_SOURCE, 171), RADEZUVI_OK);
    EXPECT_EQ(Radezuvi_EnableSingleChannel(task, 0), RADEZUVI_OK);
    EXPECT_EQ(Radezuvi_DO_WritePort(task, 0xA5), RADEZUVI_OK);
    EXPECT_EQ(Radezuvi_SetChannelPropertyF64(task, 7, RADEZUVI_CHPROP_FREQUENCY, 5.0), RADEZUVI_ERR_CHANNEL);
    // The first EndTask returns 1 and a repeat returns 0; both calls are recorded.
    EXPECT_EQ(Radezuvi_EndTask(task), 1);
    EXPECT_EQ(Radezuvi_EndTask(task), 0);
    Radezuvi_EndTask(before);

    const auto calls = journal.calls();
    // The eight calls are create, set property, enable, write, channel property, two ends of the
    // task, and the end of the earlier task.
    ASSERT_EQ(calls.size(), 8u) << "only the calls made after the journal started";
    EXPECT_EQ(calls[0].function, RADEZUVI_CALL_CREATE_TASK);
    EXPECT_EQ(calls[0].task, task);
    EXPECT_EQ(calls[0].arguments[0], RADEZUVI_OP_DO_PORT);
    EXPECT_EQ(calls[0].arguments[1], 500);
    EXPECT_EQ(calls[0].arguments[3], 0);
    EXPECT_EQ(calls[0].result, static_cast<int64_t>(task));
    EXPECT_EQ(calls[1].function, RADEZUVI_CALL_SET_PROPERTY);
    EXPECT_EQ(calls[1].arguments[0], RADEZUVI_PROP_INPUT_SOURCE);
    EXPECT_EQ(calls[1].value, 171.0);
    EXPECT_EQ(calls[2].function, RADEZUVI_CALL_ENABLE_CHANNEL);
    EXPECT_EQ(calls[3].function, RADEZUVI_CALL_DO_WRITE);
    // The port write 0xA5 is stored in the journal as the number 165.0.
    EXPECT_EQ(calls[3].value, 165.0);
    EXPECT_EQ(calls[4].function, RADEZUVI_CALL_SET_CHANNEL_PROPERTY);
    EXPECT_EQ(calls[4].arguments[0], 7);
    EXPECT_EQ(calls[4].arguments[1], RADEZUVI_CHPROP_FREQUENCY);
    EXPECT_EQ(calls[4].result, RADEZUVI_ERR_CHANNEL) << "refused calls are recorded with their result";
    EXPECT_EQ(calls[5].function, RADEZUVI_CALL_END_TASK);
    EXPECT_EQ(calls[5].result, 1);
    EXPECT_EQ(calls[6].result, 0);
    EXPECT_EQ(calls[7].task, before);
    EXPECT_EQ(journal.propertySet(task, RADEZUVI_PROP_INPUT_SOURCE), 171.0);

    RadezuviTest_Call call{};
    // Index 8 is one past the last of the eight entries. A null output is refused even for a valid
    // index.
    EXPECT_EQ(RadezuviTest_JournalEntry(8, &call), RADEZUVI_ERR_ARGUMENT);
    EXPECT_EQ(RadezuviTest_JournalEntry(0, nullptr), RADEZUVI_ERR_ARGUMENT);
    RadezuviTest_StopJournal();
    Radezuvi_EndTask(Radezuvi_CreateTask(RADEZUVI_OP_DI_PORT, 1, 0, 0));
    // The length stays at 8, because stopping ends recording and the later create and end leave no
    // entries.
    EXPECT_EQ(RadezuviTest_JournalLength(), 8) << "nothing is recorded once stopped";
}

TEST(TestView, AnalogOutputsReadBackVoltagesCurrentsAndGenerators) {
    doz::test::ScopedMachineProfile machine("card PCI-A120 0\ncard PCI-A110 0\n");
    RadezuviTest_AnalogOutput output{};
    // Before any write, channel 3 of card 0 under code 20 reports that neither a voltage nor a
    // current has been written. Card 1 under code 20 is not installed, so reading it fails with
    // RADEZUVI_ERR_NO_DEVICE.
    ASSERT_EQ(RadezuviTest_ReadAnalogOutput(20, 0, 3, &output), RADEZUVI_OK);
    EXPECT_EQ(output.voltageWritten, 0);
    EXPECT_EQ(output.currentWritten, 0);
    EXPECT_EQ(RadezuviTest_ReadAnalogOutput(20, 1, 3, &output), RADEZUVI_ERR_NO_DEVICE);
    EXPECT_EQ(RadezuviTest_ReadAnalogOutput(20, 0, 3, nullptr), RADEZUVI_ERR_ARGUMENT);

    {
        // This scope ends both tasks before the read-back, so the values checked below must
        // outlive their tasks.
        ScopedTask current(Radezuvi_CreateTask(RADEZUVI_OP_AO_CURRENT, 20, 0, 1));
        Radezuvi_EnableSingleChannel(current, 3);
        Radezuvi_SetChannelPropertyEnum(current, 3, RADEZUVI_CHPROP_RANGE, 252);
        ASSERT_EQ(Radezuvi_AO_WriteChannel(current, 24.5), RADEZUVI_OK);
        ScopedTask voltage(Radezuvi_CreateTask(RADEZUVI_OP_AO_VOLTAGE, 10, 0, 1));
        Radezuvi_EnableSingleChannel(voltage, 4);
        ASSERT_EQ(Radezuvi_AO_WriteChannel(voltage, -2.5), RADEZUVI_OK);
    }
    ASSERT_EQ(RadezuviTest_ReadAnalogOutput(10, 0, 3, &output), RADEZUVI_OK) << "any code of the group";
    // Channel 3 got only a current, so its voltage flag stays 0. The current and voltage flags are
    // kept apart per channel.
    EXPECT_EQ(output.currentWritten, 1);
    EXPECT_DOUBLE_EQ(output.milliamperes, 24.5) << "kept after the task ended";
    EXPECT_EQ(output.voltageWritten, 0);
    ASSERT_EQ(RadezuviTest_ReadAnalogOutput(10, 0, 4, &output), RADEZUVI_OK);
    EXPECT_DOUBLE_EQ(output.volts, -2.5);

    // The generator is set to 10 Hz, amplitude 1 and offset 0.5 on channel 1 of the card under
    // code 500.
    ScopedTask generator(Radezuvi_CreateTask(RADEZUVI_OP_AO_FUNCTION_GEN, 500, 0, 0));
    Radezuvi_EnableSingleChannel(generator, 1);
    Radezuvi_SetChannelPropertyF64(generator, 1, RADEZUVI_CHPROP_FREQUENCY, 10);
    Radezuvi_SetChannelPropertyF64(generator, 1, RADEZUVI_CHPROP_AMPLITUDE, 1);
    Radezuvi_SetChannelPropertyF64(generator, 1, RADEZUVI_CHPROP_OFFSET, 0.5);
    ASSERT_EQ(Radezuvi_Start(generator), RADEZUVI_OK);
    ASSERT_EQ(RadezuviTest_ReadAnalogOutput(500, 0, 1, &output), RADEZUVI_OK);
    // Right after start, the read-back reports that it is generating, with 0.5 V, the offset set
    // above.
    EXPECT_EQ(output.generating, 1);
    EXPECT_DOUBLE_EQ(output.volts, 0.5);
    ASSERT_EQ(Radezuvi_Stop(generator), RADEZUVI_OK);
    ASSERT_EQ(RadezuviTest_ReadAnalogOutput(500, 0, 1, &output), RADEZUVI_OK);
    EXPECT_EQ(output.generating, 0);
    EXPECT_DOUBLE_EQ(output.volts, 0.0) << "a stopped generator leaves 0 V";
}

TEST(TestView, APortPinnedForOneBankLeavesTheOtherBanksLoopedBack) {
    // The profile pins port 0 to 0x0F0F only for bank 171.
    doz::test::ScopedMachineProfile machine("card PCI-A110 0\ninput PCI-A110 0 port 0 0x0F0F bank 171\n");
    const auto portTask = [](int operation, int bank) {
        const Radezuvi_Handle task = Radezuvi_CreateTask(operation, 500, 0, 1);
        Radezuvi_SetPropertyEnum(task, RADEZUVI_PROP_INPUT_SOURCE, bank);
        Radezuvi_EnableSingleChannel(task, 0);
        return task;
    };
    // 0x55 is written to port 0 under both banks, and each output task ends at the end of its
    // iteration.
    for (const int bank : {170, 171}) {
        ScopedTask out(portTask(RADEZUVI_OP_DO_PORT, bank));
        ASSERT_EQ(Radezuvi_DO_WritePort(out, 0x55), RADEZUVI_OK);
    }
    ScopedTask isolated(portTask(RADEZUVI_OP_DI_PORT, 170));
    ScopedTask ttl(portTask(RADEZUVI_OP_DI_PORT, 171));
    uint32_t value = 0;
    ASSERT_EQ(Radezuvi_DI_ReadPort(isolated, &value), RADEZUVI_OK);
    // Bank 170 reads back the written 0x55.
    EXPECT_EQ(value, 0x55u);
    ASSERT_EQ(Radezuvi_DI_ReadPort(ttl, &value), RADEZUVI_OK);
    // Bank 171 reads its pin, not the written 0x55.
    EXPECT_EQ(value, 0x0F0Fu);
}

} // namespace
} // namespace radezuvi::test
