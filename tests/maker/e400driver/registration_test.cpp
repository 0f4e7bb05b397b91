// Registration, release, the ordinal table and which temperature function serves which card type.
#include "driver_fixture.h"

#include <array>
#include <map>

namespace r4azizev::test {
namespace {

// The functions every ordinal stands for.
const std::map<int, R4A_Entry> kNamedOrdinals = {
    {148, reinterpret_cast<R4A_Entry>(&CalRegisterCard)},
    {150, reinterpret_cast<R4A_Entry>(&CalReleaseCard)},
    {147, reinterpret_cast<R4A_Entry>(&CalLoadConstants)},
    {133, reinterpret_cast<R4A_Entry>(&CalSaveConstants)},
    {214, reinterpret_cast<R4A_Entry>(&CalReadBankTemperature)},
    {354, reinterpret_cast<R4A_Entry>(&CalReadBankTemperatureE440)},
    {212, reinterpret_cast<R4A_Entry>(&CalReadBankDate)},
    {229, reinterpret_cast<R4A_Entry>(&CalReadBoardTemperatureE410)},
    {311, reinterpret_cast<R4A_Entry>(&CalReadBoardTemperatureE415)},
    {196, reinterpret_cast<R4A_Entry>(&CalReadBoardTemperatureE425)},
    {271, reinterpret_cast<R4A_Entry>(&CalReadBoardTemperatureE430)},
    {370, reinterpret_cast<R4A_Entry>(&CalReadBoardTemperatureE440)},
    {329, reinterpret_cast<R4A_Entry>(&CalReadBoardTemperatureE450)},
    {234, reinterpret_cast<R4A_Entry>(&CalReadCurrentDate)},
    {106, reinterpret_cast<R4A_Entry>(&CalAutoCalibrate)},
};

// The six board-temperature ordinals, probed in this order; for each card type, kServed names one
// of them to succeed, and the other five must refuse with R4A_ERR_CARD_TYPE.
constexpr std::array kBoardOrdinals = {229, 311, 196, 271, 370, 329};
// In kServed, card types 7 and 8 name 354 and every other type names 214.
constexpr std::array kBankOrdinals = {214, 354};

// Card type -> the board- and bank-temperature ordinals that serve it.
struct Served {
    // The card type passed to registered(); kServed covers 1 to 12, and the registration test
    // shows that 0 and 13 are refused by type.
    std::uint16_t type;
    int board;
    int bank;
};
// Example: type 7 expects 370 and 354, so reading type 7 through 229 or 214 must fail with
// R4A_ERR_CARD_TYPE. Types 2, 3, 10 and 11 share 311, and types 4, 6 and 12 share 196.
constexpr Served kServed[] = {
    {1, 229, 214}, {2, 311, 214}, {3, 311, 214}, {4, 196, 214},  {5, 271, 214},  {6, 196, 214},
    {7, 370, 354}, {8, 370, 354}, {9, 329, 214}, {10, 311, 214}, {11, 311, 214}, {12, 196, 214},
};

using RegistrationTest = DriverTest;

// Comparing with the exported functions' own addresses proves that each ordinal maps to exactly
// that function, not merely to some non-null entry.
TEST_F(RegistrationTest, EveryOrdinalGivesItsFunctionAndNoOtherOrdinalGivesAny) {
    for (const auto& [ordinal, function] : kNamedOrdinals)
        EXPECT_EQ(R4A_EntryOfOrdinal(ordinal), function) << ordinal;
    // Besides negatives and zero, these are neighbours of real ordinals (105 and 107 around 106,
    // 149 between 148 and 150, 213, 355, 371), so an off-by-one lookup fails here.
    for (const int ordinal : {-1, 0, 1, 105, 107, 149, 213, 355, 371, 1000})
        EXPECT_EQ(R4A_EntryOfOrdinal(ordinal), nullptr) << ordinal;
}

// Under the fixture's profile, card 2 of type 3 is installed and card 3 is not; types 0 and 13
// fail on the type rather than on installation.
TEST_F(RegistrationTest, OnlyTheE400CardsTheMachineInstallsRegister) {
    EXPECT_GE(registered(3, 2), 0);
    EXPECT_EQ(CalRegisterCard(3, 3), R4A_ERR_NOT_INSTALLED);
    EXPECT_EQ(CalRegisterCard(0, 0), R4A_ERR_CARD_TYPE);
    EXPECT_EQ(CalRegisterCard(13, 0), R4A_ERR_CARD_TYPE);

    // The profile is read at every registration, as the engine would read it.
    useMachine("card DAQ-E445 4\n");
    // Card 2 of type 3 registered a moment ago but is now refused, and type 8 registers against
    // the profile's only card, number 4.
    EXPECT_EQ(CalRegisterCard(3, 2), R4A_ERR_NOT_INSTALLED);
    EXPECT_GE(registered(8, 4), 0);
}

TEST_F(RegistrationTest, AHandleIsReleasedOnceAndThenReachesNothing) {
    // Registering the same card twice gives two distinct handles, so each handle can be released
    // on its own.
    const std::int16_t first = registered(3, 0);
    const std::int16_t second = registered(3, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(CalReleaseCard(first), R4A_OK);
    // A second release of the same handle is refused.
    EXPECT_EQ(CalReleaseCard(first), R4A_ERR_HANDLE);

    // These sentinels are values no served read would leave, so the checks below prove the refused
    // calls wrote nothing through their pointers.
    float degrees = -1000;
    char date[R4A_DATE_BYTES] = "unchanged";
    // One call from each family (board temperature, bank date, constants, calibration) is tried
    // with the released handle.
    EXPECT_EQ(CalReadBoardTemperatureE415(first, &degrees), R4A_ERR_HANDLE);
    EXPECT_EQ(CalReadBankDate(first, 0, date), R4A_ERR_HANDLE);
    EXPECT_EQ(CalLoadConstants(first, 0), R4A_ERR_HANDLE);
    EXPECT_EQ(CalAutoCalibrate(first), R4A_ERR_HANDLE);
    EXPECT_EQ(degrees, -1000);
    EXPECT_STREQ(date, "unchanged");

    // The other handle of the same card still reaches it.
    EXPECT_EQ(CalReadBoardTemperatureE415(second, &degrees), R4A_OK);
    // Handles that were never issued, including both int16 extremes, are refused as well.
    for (const std::int16_t stray : {-1, -32768, 32767})
        EXPECT_EQ(CalReleaseCard(stray), R4A_ERR_HANDLE);
}

// For each card type, every board reader and every bank reader is called through the ordinal
// table, and only the pair that kServed names may succeed.
TEST_F(RegistrationTest, EachTemperatureFunctionServesOnlyItsCardTypes) {
    for (const Served& served : kServed) {
        const std::int16_t handle = registered(served.type);
        for (const int ordinal : kBoardOrdinals) {
            // The generic entry is cast back to the board-reader signature, which takes the handle
            // and a float output.
            const auto read = reinterpret_cast<R4A_BoardTemperature>(R4A_EntryOfOrdinal(ordinal));
            float degrees = -1000;
            const std::int32_t result = read(handle, &degrees);
            if (ordinal == served.board) {
                EXPECT_EQ(result, R4A_OK) << "type " << served.type << " ordinal " << ordinal;
                // A believable board temperature lies between 20 and 45 °C.
                EXPECT_GT(degrees, 20.0F);
                EXPECT_LT(degrees, 45.0F);
            } else {
                EXPECT_EQ(result, R4A_ERR_CARD_TYPE) << "type " << served.type << " ordinal " << ordinal;
                EXPECT_EQ(degrees, -1000) << "a refused read leaves its output";
            }
        }
        for (const int ordinal : kBankOrdinals) {
            const auto read = reinterpret_cast<R4A_BankTemperature>(R4A_EntryOfOrdinal(ordinal));
            float degrees = -1000;
            // Bank 0 is read, because bank readers take a bank index between the handle and the
            // output.
            const std::int32_t result = read(handle, 0, &degrees);
            EXPECT_EQ(result, ordinal == served.bank ? R4A_OK : R4A_ERR_CARD_TYPE)
                << "type " << served.type << " ordinal " << ordinal;
            // The sentinel must survive exactly when the read is refused: a served read overwrites
            // it and a refused one does not.
            EXPECT_EQ(degrees == -1000, ordinal != served.bank);
        }
    }
}

} // namespace
} // namespace r4azizev::test
