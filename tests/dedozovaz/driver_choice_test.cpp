// The choice of the driver device on Windows: which one each kind of process opens, what the
// choice asks of the system, and the trace line of an open.
#include "dedozovaz/driver_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace dedozovaz {
namespace {

const std::string Dio = R"(\\.\dio)";
const std::string Vevadi64 = R"(\\.\vevadi64)";

// Answers as configured and counts the questions.
class FakeFacts : public WindowsFacts {
public:
    FakeFacts(bool nt, bool wow64) : nt_(nt), wow64_(wow64) {}
    bool ntFamily() override {
        ++ntQuestions;
        return nt_;
    }
    bool wow64() override {
        ++wow64Questions;
        return wow64_;
    }

    int ntQuestions = 0;
    int wow64Questions = 0;

private:
    bool nt_;
    bool wow64_;
};

struct Case {
    bool sixtyFourBitBuild;
    bool nt;
    bool wow64;
    WindowsKind kind;
    std::string device;
    PortPath ports;
};

// Every combination of build and system answers. A 64-bit build runs only on 64-bit Windows,
// whatever the system would say; a 32-bit one opens the 64-bit Windows device exactly when
// IsWow64Process says it runs there, and nothing outside the NT family.
const Case Cases[] = {
    {true, true, true, WindowsKind::Native64, Vevadi64, PortPath::DriverRequests},
    {true, true, false, WindowsKind::Native64, Vevadi64, PortPath::DriverRequests},
    {true, false, true, WindowsKind::Native64, Vevadi64, PortPath::DriverRequests},
    {true, false, false, WindowsKind::Native64, Vevadi64, PortPath::DriverRequests},
    {false, true, true, WindowsKind::Wow64, Vevadi64, PortPath::DriverRequests},
    {false, true, false, WindowsKind::Native32, Dio, PortPath::Direct},
    {false, false, true, WindowsKind::Legacy, "", PortPath::Direct},
    {false, false, false, WindowsKind::Legacy, "", PortPath::Direct},
};

class DriverChoiceCase : public ::testing::TestWithParam<Case> {};

TEST_P(DriverChoiceCase, OpensTheDeviceOfItsKindOfProcess) {
    const Case& c = GetParam();
    FakeFacts facts(c.nt, c.wow64);
    const WindowsKind kind = windowsKindOf(c.sixtyFourBitBuild, facts);
    EXPECT_EQ(kind, c.kind);
    const DriverChoice& choice = driverChoiceFor(kind);
    EXPECT_EQ(choice.device, c.device);
    EXPECT_EQ(choice.ports, c.ports);
}

TEST_P(DriverChoiceCase, AsksOnlyWhatDecides) {
    const Case& c = GetParam();
    FakeFacts facts(c.nt, c.wow64);
    windowsKindOf(c.sixtyFourBitBuild, facts);
    EXPECT_EQ(facts.ntQuestions, c.sixtyFourBitBuild ? 0 : 1);
    EXPECT_EQ(facts.wow64Questions, !c.sixtyFourBitBuild && c.nt ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EveryBuildAndSystem, DriverChoiceCase, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             const Case& c = info.param;
                             return std::string(c.sixtyFourBitBuild ? "Build64" : "Build32") +
                                    (c.nt ? "Nt" : "NotNt") + (c.wow64 ? "Wow64" : "NoWow64");
                         });

TEST(DriverOpenReport, NamesTheDeviceTheSituationAndTheOutcome) {
    EXPECT_EQ(driverOpenReport(WindowsKind::Native64, std::nullopt),
              R"(driver \\.\vevadi64 (64-bit process): opened; ports through driver requests)");
    EXPECT_EQ(driverOpenReport(WindowsKind::Wow64, 2u),
              R"(driver \\.\vevadi64 (32-bit process on 64-bit Windows): cannot open (error 2); no scan)");
    EXPECT_EQ(
        driverOpenReport(WindowsKind::Native32, std::nullopt),
        R"(driver \\.\dio (32-bit process on 32-bit Windows): opened; the process reads the ports itself)");
    EXPECT_EQ(driverOpenReport(WindowsKind::Native32, 5u),
              R"(driver \\.\dio (32-bit process on 32-bit Windows): cannot open (error 5); no scan)");
    EXPECT_EQ(driverOpenReport(WindowsKind::Legacy, std::nullopt),
              "no driver opened (Windows outside the NT family); the process reads the ports itself");
}

} // namespace
} // namespace dedozovaz
