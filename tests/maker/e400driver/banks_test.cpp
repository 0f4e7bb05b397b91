// Loading and saving banks: what a saved bank holds, where it is kept, and the store under bad
// input (bad banks and handles, a damaged file, a folder that cannot be written).
#include "driver_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <regex>

namespace r4azizev::test {
namespace {

using BanksTest = DriverTest;

// Matches month, day and a year from 2000 to 2099 as MM.DD.YYYY; days are not checked against
// their month.
bool isDate(const std::string& text) {
    return std::regex_match(text, std::regex(R"((0[1-9]|1[0-2])\.(0[1-9]|[12][0-9]|3[01])\.20[0-9]{2})"));
}

// The zeroed buffer gives the date up to its first NUL; a failed call gives an empty string.
std::string today() {
    char date[R4A_DATE_BYTES] = {};
    EXPECT_EQ(CalReadCurrentDate(date), R4A_OK);
    return date;
}

TEST_F(BanksTest, EveryBankStartsWithTheFactoryCalibrationAndTheFactoryBankIsNeverSavedTo) {
    const std::int16_t handle = registered(4);
    const std::string factoryDate = bankDate(handle, 0);
    EXPECT_TRUE(isDate(factoryDate)) << factoryDate;
    EXPECT_NEAR(bankTemperature(handle, 0), 25.5, 1.0);
    // Banks 1 to R4A_BANK_COUNT-1 were never saved, so they read the factory date and temperature.
    for (std::int16_t bank = 1; bank < R4A_BANK_COUNT; ++bank) {
        EXPECT_EQ(bankDate(handle, bank), factoryDate);
        EXPECT_EQ(bankTemperature(handle, bank), bankTemperature(handle, 0));
    }
    // Saving to bank 0 is refused with R4A_ERR_FACTORY and creates no store file.
    EXPECT_EQ(CalSaveConstants(handle, 0), R4A_ERR_FACTORY);
    EXPECT_FALSE(std::filesystem::exists(storeOf("DAQ-E425", 0)));
}

TEST_F(BanksTest, AnAutoCalibrationSavedToABankReadsBackAfterARegistrationAndLivesOnDisk) {
    // Type 3 card 1 keeps its banks in DAQ-E420-1.banks, which is read below.
    const std::int16_t handle = registered(3, 1);
    ASSERT_EQ(CalAutoCalibrate(handle), R4A_OK);
    ASSERT_EQ(CalSaveConstants(handle, 1), R4A_OK);
    EXPECT_EQ(bankDate(handle, 1), today());
    const float saved = bankTemperature(handle, 1);
    EXPECT_GT(saved, 28.0F) << "made at the warm board's temperature, not the factory's";
    EXPECT_NE(bankDate(handle, 2), today()) << "other banks keep what they held";

    const std::string onDisk = doz::test::ReadFile(storeOf("DAQ-E420", 1));
    // The bank line starts a line after the first, so other text such as a header comes before it.
    EXPECT_NE(onDisk.find("\nbank 1 "), std::string::npos) << onDisk;
    EXPECT_NE(onDisk.find(today()), std::string::npos) << onDisk;

    // Releasing and registering again shows that the saved bank comes from the store, not from the
    // old handle.
    ASSERT_EQ(CalReleaseCard(handle), R4A_OK);
    const std::int16_t again = registered(3, 1);
    // Loading the factory bank leaves the saved bank 1 as it was.
    ASSERT_EQ(CalLoadConstants(again, 0), R4A_OK);
    EXPECT_EQ(bankTemperature(again, 1), saved);
    // Loading bank 1 and saving to bank 3 copies the bank, its temperature and date with it.
    ASSERT_EQ(CalLoadConstants(again, 1), R4A_OK);
    ASSERT_EQ(CalSaveConstants(again, 3), R4A_OK);
    EXPECT_EQ(bankTemperature(again, 3), saved);
    EXPECT_EQ(bankDate(again, 3), today());
}

TEST_F(BanksTest, BadBanksHandlesAndOutputsAreRefusedAndChangeNothing) {
    const std::int16_t handle = registered(3);
    // Negative, just past the last bank, and both int16 limits; the outputs must keep their
    // sentinels.
    for (const std::int16_t bank : {-1, 4, 32767, -32768}) {
        float degrees = -1000;
        char date[R4A_DATE_BYTES] = "unchanged";
        EXPECT_EQ(CalLoadConstants(handle, bank), R4A_ERR_BANK) << bank;
        EXPECT_EQ(CalSaveConstants(handle, bank), R4A_ERR_BANK) << bank;
        EXPECT_EQ(CalReadBankTemperature(handle, bank, &degrees), R4A_ERR_BANK) << bank;
        EXPECT_EQ(CalReadBankDate(handle, bank, date), R4A_ERR_BANK) << bank;
        EXPECT_EQ(degrees, -1000);
        EXPECT_STREQ(date, "unchanged");
    }
    for (const std::int16_t stray : {-1, 9999}) {
        EXPECT_EQ(CalSaveConstants(stray, 1), R4A_ERR_HANDLE);
        EXPECT_EQ(CalLoadConstants(stray, 1), R4A_ERR_HANDLE);
    }
    EXPECT_EQ(CalReadBankTemperature(handle, 1, nullptr), R4A_ERR_ARGUMENT);
    EXPECT_EQ(CalReadBankDate(handle, 1, nullptr), R4A_ERR_ARGUMENT);
    EXPECT_EQ(CalReadBoardTemperatureE415(handle, nullptr), R4A_ERR_ARGUMENT);
    EXPECT_EQ(CalReadCurrentDate(nullptr), R4A_ERR_ARGUMENT);
    EXPECT_FALSE(std::filesystem::exists(bankFolder())) << "no failed call touched the disk";
}

TEST_F(BanksTest, ADamagedStoreIsNeverUsedNorWrittenOver) {
    const std::int16_t handle = registered(3, 2);
    // Bank 1's line is valid, but the line "bank 2 hot" damages the whole store.
    const std::string damaged = "r4a-banks 1\nbank 1 30.5 12.01.2026 1 2 3 4 5 6 7 8\nbank 2 hot\n";
    std::filesystem::create_directories(bankFolder());
    doz::test::WriteFile(storeOf("DAQ-E420", 2), damaged);

    float degrees = -1000;
    char date[R4A_DATE_BYTES] = "unchanged";
    // Every saved bank fails, even bank 1 with its valid line and bank 3, which is absent from the
    // file.
    EXPECT_EQ(CalReadBankTemperature(handle, 1, &degrees), R4A_ERR_STORE);
    EXPECT_EQ(CalReadBankDate(handle, 3, date), R4A_ERR_STORE);
    EXPECT_EQ(degrees, -1000);
    EXPECT_STREQ(date, "unchanged");
    EXPECT_EQ(CalLoadConstants(handle, 1), R4A_ERR_STORE);
    // The save is refused rather than writing a fresh store over the damaged one, which stays byte
    // for byte.
    EXPECT_EQ(CalSaveConstants(handle, 3), R4A_ERR_STORE);
    EXPECT_EQ(doz::test::ReadFile(storeOf("DAQ-E420", 2)), damaged);
    // The factory bank lives on the card.
    EXPECT_EQ(CalReadBankTemperature(handle, 0, &degrees), R4A_OK);
    EXPECT_EQ(CalLoadConstants(handle, 0), R4A_OK);

    // Mended by hand, the store is used again.
    doz::test::WriteFile(storeOf("DAQ-E420", 2), "r4a-banks 1\nbank 1 30.5 12.01.2026 1 2 3 4 5 6 7 8\n");
    // The store is read again on each call, so the same handle sees the mended file without
    // registering anew.
    EXPECT_EQ(bankTemperature(handle, 1), 30.5F);
    EXPECT_EQ(bankDate(handle, 1), "12.01.2026");
}

TEST_F(BanksTest, AStoreThatCannotBeWrittenRefusesTheSaveAndKeepsItsBanks) {
    const std::int16_t handle = registered(5);
    // Saving bank 2 of type 5 creates DAQ-E430-0.banks with content.
    ASSERT_EQ(CalLoadConstants(handle, 0), R4A_OK);
    ASSERT_EQ(CalSaveConstants(handle, 2), R4A_OK);
    const auto store = storeOf("DAQ-E430", 0);
    const std::string before = doz::test::ReadFile(store);
    ASSERT_FALSE(before.empty());

    // The lock beside the store cannot be taken: a folder stands in its place.
    std::filesystem::remove(store.string() + ".lock");
    std::filesystem::create_directory(store.string() + ".lock");
    // A fresh auto-calibration before the save gives the refused save new constants to write.
    ASSERT_EQ(CalAutoCalibrate(handle), R4A_OK);
    EXPECT_EQ(CalSaveConstants(handle, 2), R4A_ERR_STORE);
    EXPECT_EQ(doz::test::ReadFile(store), before);
    std::filesystem::remove(store.string() + ".lock");

    // A folder that cannot be written (the superuser writes anywhere but in /proc).
    if (::geteuid() != 0) {
        // The folder is made read-only, then restored right after the save, whatever it returned.
        ASSERT_EQ(::chmod(bankFolder().c_str(), 0555), 0);
        EXPECT_EQ(CalSaveConstants(handle, 2), R4A_ERR_STORE);
        ::chmod(bankFolder().c_str(), 0755);
        EXPECT_EQ(doz::test::ReadFile(store), before);
    }
    // Points the store at a path under /proc, which cannot be made; the variable takes effect at
    // the next call.
    doz::test::ScopedEnv unwritable("R4AZIZEV_BANKS", "/proc/r4a-banks");
    EXPECT_EQ(CalSaveConstants(handle, 1), R4A_ERR_STORE);
    EXPECT_NE(bankDate(handle, 1), "") << "a store that is not there reads as never saved";
}

} // namespace
} // namespace r4azizev::test
