/*
 * Sets up each E400 driver test with a temporary folder holding a machine file that lists every
 * E400 model plus PCI-M610. It points RADEZUVI_MACHINE at that file and R4AZIZEV_BANKS at a banks
 * path inside the folder, which is not created yet, and cuts auto-calibration to 20 ms. Members
 * are built in declaration order, folder first, so the file exists before the variables name it;
 * they are destroyed in reverse, so the variables are restored before the folder goes.
 * registered() records each handle for TearDown to release.
 */
#pragma once
// A machine of the test's own with every E400 model installed, a bank folder of its own and a
// short auto-calibration; handles the test registers are released when it ends.

#include "r4azizev.h"
#include "tests/support/files.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace r4azizev::test {

// One card line per model with its card numbers; DAQ-E420 alone has three, 0 to 2, so tests can
// register it as several cards.
inline constexpr const char* kAllE400 = "card DAQ-E410 0\ncard DAQ-E415 0\ncard DAQ-E420 0 1 2\n"
                                        "card DAQ-E425 0\ncard DAQ-E430 0\ncard DAQ-E435 0\n"
                                        "card DAQ-E440 0\ncard DAQ-E445 0\ncard DAQ-E450 0\n"
                                        "card DAQ-E455 0\ncard DAQ-E460 0\ncard DAQ-E465 0\n"
                                        "card PCI-M610 0\n";

class DriverTest : public ::testing::Test {
protected:
    // Releases every recorded handle, including failed or already released ones, and ignores the
    // result.
    void TearDown() override {
        for (const std::int16_t handle : handles_)
            CalReleaseCard(handle);
    }

    // A handle of an installed card; fails the test when registration fails.
    std::int16_t registered(std::uint16_t type, std::uint16_t number = 0) {
        // A failed registration is only an EXPECT: the handle is still recorded and returned, so
        // the test goes on with it.
        const std::int16_t handle = CalRegisterCard(type, number);
        EXPECT_GE(handle, 0) << "type " << type << " card " << number;
        handles_.push_back(handle);
        return handle;
    }

    std::filesystem::path bankFolder() const { return folder_.file("banks"); }
    std::filesystem::path storeOf(const std::string& device, int number) const {
        // For example, storeOf("DAQ-E420", 1) is banks/DAQ-E420-1.banks in the test's folder.
        return bankFolder() / (device + '-' + std::to_string(number) + ".banks");
    }
    void useMachine(const std::string& text) const { doz::test::WriteFile(machineFile_, text); }

    std::string bankDate(std::int16_t handle, std::int16_t bank) const {
        // One byte beyond R4A_DATE_BYTES, zeroed, so the text ends in NUL even if the call fills
        // all its bytes.
        char date[R4A_DATE_BYTES + 1] = {};
        EXPECT_EQ(CalReadBankDate(handle, bank, date), R4A_OK);
        return date;
    }
    float bankTemperature(std::int16_t handle, std::int16_t bank) const {
        float degrees = -1000;
        EXPECT_EQ(CalReadBankTemperature(handle, bank, &degrees), R4A_OK);
        return degrees;
    }

private:
    doz::test::TempFolder folder_;
    std::filesystem::path machineFile_ = folder_.write("test.machine", kAllE400);
    doz::test::ScopedEnv machine_{"RADEZUVI_MACHINE", machineFile_.string()};
    doz::test::ScopedEnv banks_{"R4AZIZEV_BANKS", bankFolder().string()};
    // A derived fixture can set a longer time with its own ScopedEnv, which is built after this
    // one and so wins.
    doz::test::ScopedEnv autoCalTime_{"R4AZIZEV_AUTOCAL_MS", "20"};
    std::vector<std::int16_t> handles_;
};

} // namespace r4azizev::test
