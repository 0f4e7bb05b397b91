// DEDOZOVAZ_TRACE: when it turns tracing on, and what the Linux and simulated access paths say.
#include "dedozovaz/trace.h"

#include "dedozovaz/simulated_bus.h"
#include "dedozovaz/sysfs_access.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dedozovaz {
namespace {

// Filled by captureLine and emptied by each TraceTest constructor, so a test sees only its own
// lines.
std::vector<std::string> traced;

// Copies each line into an owned string, since the view passed in need not outlive the call.
void captureLine(std::string_view line) {
    traced.emplace_back(line);
}

// Collects the trace lines of a test instead of writing them to standard error.
class TraceTest : public ::testing::Test {
protected:
    // setTraceSink returns the sink it replaced; the destructor puts that one back, so later tests
    // trace as before.
    TraceTest() : previous_(setTraceSink(captureLine)) { traced.clear(); }
    ~TraceTest() override { setTraceSink(previous_); }

private:
    TraceSink previous_;
};

// Only null, empty and exactly "0" are off, while "00" is on, so the value is compared as text,
// not read as a number.
TEST(TraceRequested, AnyValueButEmptyOrZero) {
    EXPECT_FALSE(traceRequested(nullptr));
    EXPECT_FALSE(traceRequested(""));
    EXPECT_FALSE(traceRequested("0"));
    EXPECT_TRUE(traceRequested("1"));
    EXPECT_TRUE(traceRequested("yes"));
    EXPECT_TRUE(traceRequested("00"));
}

// The variable is read at each trace call: the inner scope restores it, and the later "1" makes
// the second call traced.
TEST_F(TraceTest, SilentUnlessTheVariableAsks) {
    {
        const doz::test::ScopedEnv off(TraceVariable, "0");
        trace("not wanted");
    }
    EXPECT_TRUE(traced.empty());
    const doz::test::ScopedEnv on(TraceVariable, "1");
    trace("wanted");
    EXPECT_EQ(traced, std::vector<std::string>{"wanted"});
}

TEST_F(TraceTest, SysfsTellsHowManyDevicesItListed) {
    const doz::test::ScopedEnv on(TraceVariable, "1");
    const doz::test::TempFolder dir;
    // Two config files are in domain 0000 and one is in 0001; the trace counts only domain 0's
    // two.
    dir.write("devices/0000:00:00.0/config", "");
    dir.write("devices/0000:02:04.0/config", "");
    dir.write("devices/0001:00:01.0/config", "");
    // Constructing the access object lists the devices and traces; nothing else is called.
    const SysfsAccess access(dir.file("devices"), dir.file("port"));
    EXPECT_EQ(traced, std::vector<std::string>{"PCI configuration from " + dir.file("devices").string() +
                                               ": 2 devices in domain 0"});
}

TEST_F(TraceTest, SysfsTellsWhenItCannotList) {
    const doz::test::ScopedEnv on(TraceVariable, "1");
    const doz::test::TempFolder dir;
    const SysfsAccess access(dir.file("missing"), dir.file("port"));
    ASSERT_EQ(traced.size(), 1u);
    const std::string expectedStart =
        "PCI configuration from " + dir.file("missing").string() + ": cannot list (";
    EXPECT_TRUE(traced[0].starts_with(expectedStart)) << traced[0];
    // The reason in parentheses comes from the system, so only the start and the end are fixed.
    EXPECT_TRUE(traced[0].ends_with("); the bus reads as empty")) << traced[0];
}

TEST_F(TraceTest, PortFileOpenIsTracedOnceAtFirstRead) {
    const doz::test::ScopedEnv on(TraceVariable, "1");
    const doz::test::TempFolder dir;
    // The file holds 0x60 zero bytes, so offset 0x54 lies inside it.
    dir.write("port", std::string(0x60, '\0'));
    SysfsAccess withPorts(dir.file("devices"), dir.file("port"));
    SysfsAccess withoutPorts(dir.file("devices"), dir.file("no-port"));
    // Drops what both constructors traced about the devices folder, leaving only the port lines.
    traced.clear();
    withPorts.readPort(0x54);
    withPorts.readPort(0x54);
    withoutPorts.readPort(0x54);
    withoutPorts.readPort(0x54);
    // Each object reads twice but gives one line: opening the port file is traced at its first
    // read only, whether it succeeds or fails.
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[0], "I/O ports through " + dir.file("port").string() + ": opened");
    EXPECT_EQ(traced[1], "I/O ports through " + dir.file("no-port").string() +
                             ": cannot open (No such file or directory); switch registers read 0");
}

TEST_F(TraceTest, SimulatedBusTellsItsDevicesOrThatItCannotBeRead) {
    const doz::test::ScopedEnv on(TraceVariable, "1");
    const doz::test::TempFolder dir;
    // The middle line is broken: it is not counted among the 2 devices, and the bus still opens.
    const auto file = dir.write("bus.txt", "00:01.0 1d2a:6610 1d2a:6610 0xe001 0\n"
                                           "00:02.0 broken\n"
                                           "00:03.0 1d2a:2240 1d2a:2240 0 0xe201\n");
    EXPECT_NE(openSimulatedBus(file), nullptr);
    EXPECT_EQ(openSimulatedBus(dir.file("missing.txt")), nullptr);
    const std::vector<std::string> expected{
        "simulated bus " + file.string() + ": 2 devices",
        "simulated bus " + dir.file("missing.txt").string() + ": cannot be read; no scan",
    };
    EXPECT_EQ(traced, expected);
}

} // namespace
} // namespace dedozovaz
