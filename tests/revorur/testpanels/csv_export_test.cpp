// The CSV text of the panels' exports and the hand-over of the last block between the threads.
#include "revorur/testpanels/csv_export.h"
#include "revorur/testpanels/last_block.h"

#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <locale>
#include <thread>
#include <vector>

using namespace doz::testpanels;

namespace {

// A decimal comma for every stream of the process while it lives.
struct CommaDecimals : std::numpunct<char> {
    // The point is replaced by a comma, so a formatter that used the stream's locale would visibly
    // write "0,1".
    char do_decimal_point() const override { return ','; }
};

class ScopedCommaLocale {
public:
    // std::locale::global returns the locale it replaced, which the destructor puts back. The new
    // locale owns the facet created with new.
    ScopedCommaLocale()
        : previous_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimals))) {}
    ~ScopedCommaLocale() { std::locale::global(previous_); }

private:
    std::locale previous_;
};

// Makes the C library read TZ again when it ends.
struct RereadTimeZone {
    // tzset runs again so the C library drops the zone the test set. Without it, later tests would
    // keep converting times in that zone.
    ~RereadTimeZone() { tzset(); }
};

// The local time zone named by TZ for the object's life.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& zone) : env_("TZ", zone) { tzset(); }

private:
    // Members are destroyed in reverse order of declaration, so env_ restores TZ before reread_
    // calls tzset.
    RereadTimeZone reread_; // ends after env_ has restored TZ
    doz::test::ScopedEnv env_;
};

// Builds a system_clock instant from Unix seconds plus milliseconds. For example, at(0, 250) is
// 250 ms after the epoch.
std::chrono::system_clock::time_point at(std::int64_t unixSeconds, int milliseconds = 0) {
    return std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds) +
                                                 std::chrono::milliseconds(milliseconds));
}

struct Numbers {
    // The task field is filled by LastBlock; the test reads it back to tell whose block it holds.
    Radezuvi_Handle task = 0;
    std::vector<int> values;
};

} // namespace

// The comma locale is in force, yet every number is written with a point. The header lines come
// first, then "# samples", then the column line. Very large and very small values use exponent
// form.
TEST(CsvExport, AnalogHeaderThenColumnsThenOneRowPerSampleWithAPointInAnyLocale) {
    const ScopedCommaLocale comma;
    const std::vector<CsvField> header{{"card", "PCI-M610 0"}, {"channel", "AI3"}, {"rate", "1000 S/s"}};
    const std::vector<double> samples{0.1, -2.5, 1e300, -2.5e-7, 0.0};
    EXPECT_EQ(AnalogCsv(header, {"AI3"}, samples), "# card: PCI-M610 0\n"
                                                   "# channel: AI3\n"
                                                   "# rate: 1000 S/s\n"
                                                   "# samples: 5\n"
                                                   "AI3\n"
                                                   "0.1\n"
                                                   "-2.5\n"
                                                   "1e+300\n"
                                                   "-2.5e-07\n"
                                                   "0\n");
}

TEST(CsvExport, SamplesReadBackToTheSameValue) {
    // Each value needs 16 or 17 significant digits to survive a round trip.
    const std::vector<double> samples{1.0 / 3.0, 9.999999999999998, -0.30000000000000004};
    const std::string text = AnalogCsv({}, {"AI0"}, samples);
    // The rows start right after the column line; 4 is the length of "AI0\n".
    const std::string rows = text.substr(text.find("AI0\n") + 4);
    EXPECT_EQ(rows, "0.3333333333333333\n9.999999999999998\n-0.30000000000000004\n");
    EXPECT_EQ(std::stod("0.3333333333333333"), 1.0 / 3.0);
}

TEST(CsvExport, InterleavedChannelsFillOneColumnEachAndAShortLastRowEndsEarly) {
    const std::vector<double> samples{1, 2, 3, 4, 5};
    // The five samples alternate between two columns and give three rows. The last row holds only
    // "5", with no trailing comma. "# samples" counts rows, not values.
    EXPECT_EQ(AnalogCsv({}, {"AI0", "AI1"}, samples), "# samples: 3\nAI0,AI1\n1,2\n3,4\n5\n");
    // With no samples, the header and column line are still written.
    EXPECT_EQ(AnalogCsv({}, {"AI0", "AI1"}, {}), "# samples: 0\nAI0,AI1\n");
}

TEST(CsvExport, ColumnNamesWithCommasOrQuotesAreQuotedAndHeaderValuesStayOnOneLine) {
    // The newline inside the header value becomes a space. The column names are quoted when they
    // hold a comma or a quote, and inner quotes are doubled.
    const std::string text =
        AnalogCsv({{"channel", "AI0\nAI1"}}, {"a,b", "say \"hi\"", "plain"}, std::vector<double>{1, 2, 3});
    EXPECT_EQ(text, "# channel: AI0 AI1\n"
                    "# samples: 1\n"
                    "\"a,b\",\"say \"\"hi\"\"\",plain\n"
                    "1,2,3\n");
}

TEST(CsvExport, DigitalSamplesGetOneColumnPerBitLineLowestFirst) {
    // Bit 0 is the first column. For 0xA5 (binary 10100101), reading bits 0 to 7 gives
    // 1,0,1,0,0,1,0,1.
    const std::vector<std::uint8_t> bytes{0x01, 0x80, 0xA5};
    EXPECT_EQ(DigitalCsv({{"width", "8 bits"}}, bytes.data(), bytes.size(), 8), "# width: 8 bits\n"
                                                                                "# samples: 3\n"
                                                                                "D0,D1,D2,D3,D4,D5,D6,D7\n"
                                                                                "1,0,0,0,0,0,0,0\n"
                                                                                "0,0,0,0,0,0,0,1\n"
                                                                                "1,0,1,0,0,1,0,1\n");

    const std::vector<std::uint16_t> words{0x8001};
    const std::string sixteen = DigitalCsv({}, words.data(), words.size(), 16);
    EXPECT_NE(sixteen.find("D0,D1,D2,D3,D4,D5,D6,D7,D8,D9,D10,D11,D12,D13,D14,D15\n"), std::string::npos);
    EXPECT_NE(sixteen.find("\n1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1\n"), std::string::npos);

    // At 32 bits, 0x80000000 sets only D31 (the last column) and 0x2 sets only D1.
    const std::vector<std::uint32_t> wide{0x80000000u, 0x2u};
    const std::string thirtyTwo = DigitalCsv({}, wide.data(), wide.size(), 32);
    EXPECT_NE(thirtyTwo.find("\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1\n"),
              std::string::npos);
    EXPECT_NE(thirtyTwo.find("\n0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"),
              std::string::npos);
}

TEST(CsvExport, DigitalSamplesOfAnUnknownWidthWriteTheHeaderOnly) {
    const std::vector<std::uint8_t> bytes(12, 0xFF);
    // Width 24 is not one of 8, 16 or 32, so none of the four samples is written, and the count
    // reads 0.
    EXPECT_EQ(DigitalCsv({{"card", "PCI-D260A 0"}}, bytes.data(), 4, 24),
              "# card: PCI-D260A 0\n# samples: 0\n");
    // A null data pointer is treated like no data, whatever count is passed.
    EXPECT_EQ(DigitalCsv({}, nullptr, 4, 8), "# samples: 0\n");
}

TEST(CsvExport, TimesAreLocalWithMillisecondsAndTheOffset) {
    {
        // POSIX zones count west of Greenwich as positive: "XYZ-02:30" is 2 h 30 min east.
        const ScopedTimeZone zone("XYZ-02:30");
        // The epoch plus 250 ms, shifted 2:30 east, gives 02:30:00.250. The offset is printed with
        // its sign, hours and minutes.
        EXPECT_EQ(IsoLocalTime(at(0, 250)), "1970-01-01T02:30:00.250+02:30");
        // The space in the card name becomes a dash. The stamp is the local date and time without
        // separators or milliseconds.
        EXPECT_EQ(CsvFileName("PCI-M610 0", "AI0", at(0)), "PCI-M610-0_AI0_19700101-023000.csv");
    }
    const ScopedTimeZone zone("ABC+05");
    // 86400 + 3661 seconds is 01:01:01 on the second UTC day. Five hours west gives 20:01:01 on
    // the first day, and 7 ms prints as ".007".
    EXPECT_EQ(IsoLocalTime(at(86400 + 3661, 7)), "1970-01-01T20:01:01.007-05:00");
    // West of Greenwich, the epoch itself falls on the previous local day.
    EXPECT_EQ(IsoLocalTime(at(0)), "1969-12-31T19:00:00.000-05:00");
}

TEST(CsvExport, FileNamesKeepLettersDigitsDashesAndUnderscoresOnly) {
    // UTC0 makes the local stamp equal to UTC, so the name does not depend on the machine's zone.
    const ScopedTimeZone zone("UTC0");
    // Each of "(", ")" and "/" becomes its own dash, with no collapsing, so "AI(LC)/1" turns into
    // "AI-LC--1".
    EXPECT_EQ(CsvFileName("Virtual Device 0", "AI(LC)/1", at(1'700'000'000)),
              "Virtual-Device-0_AI-LC--1_20231114-221320.csv");
}

TEST(CsvExport, CardsAreNamedAsTheEngineListsThem) {
    // A card is a pair of type code and index. An unknown code falls back to "type" followed by
    // both numbers.
    EXPECT_EQ(CardName({1, 0}), "Virtual Device 0");
    EXPECT_EQ(CardName({340, 2}), "PCI-M610 2") << "a sub-type reads as its group's device";
    EXPECT_EQ(CardName({240, 0}), "PCI-D260A 0");
    EXPECT_EQ(CardName({9999, 3}), "type 9999 3");
}

TEST(LastBlock, HandsTheNewestBlockOfTheAskedTaskOnlyAndReusesStorage) {
    LastBlock<Numbers> last;
    // Before any keep, nothing is held and of returns null rather than an empty block.
    EXPECT_FALSE(last.holds(7));
    EXPECT_EQ(last.of(7), nullptr);
    for (int block = 1; block <= 3; ++block)
        last.keep(7, [&](Numbers& kept) { kept.values.assign(100, block); });
    EXPECT_TRUE(last.holds(7));
    EXPECT_FALSE(last.holds(8));
    EXPECT_FALSE(last.holds(0));
    const Numbers* shown = last.of(7);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->task, 7u);
    EXPECT_EQ(shown->values, std::vector<int>(100, 3));
    EXPECT_EQ(last.of(8), nullptr) << "a block of another task";
    // Calling of again with nothing newer returns the same pointer, so the user-interface side can
    // redraw without copying.
    EXPECT_EQ(last.of(7), shown) << "still held when nothing newer came";

    // A new task's blocks replace the old task's; once two blocks were made, each block reuses
    // the storage of an older one.
    int reused = 0;
    // Six keeps are made. If at most the first two find storage without capacity, at least four
    // find 100 slots already reserved, which is what EXPECT_GE checks.
    for (int block = 1; block <= 6; ++block)
        last.keep(9, [&](Numbers& kept) {
            reused += kept.values.capacity() >= 100 ? 1 : 0;
            kept.values.assign(100, -block);
        });
    EXPECT_GE(reused, 4);
    EXPECT_EQ(last.of(7), nullptr);
    ASSERT_NE(last.of(9), nullptr);
    EXPECT_EQ(last.of(9)->values.front(), -6);
}

TEST(LastBlock, TheUserInterfaceThreadNeverSeesABlockHalfWritten) {
    LastBlock<Numbers> last;
    std::atomic<bool> stop{false};
    // The engine thread keeps writing blocks of 4096 copies of an increasing number until stop is
    // set. This makes a torn block show up as mixed values.
    std::thread engine([&] {
        for (int block = 1; !stop.load(); ++block)
            last.keep(3, [&](Numbers& kept) { kept.values.assign(4096, block); });
    });
    int newest = 0;
    int torn = 0;
    int seen = 0;
    // The ten-second limit ends the loop if the reader starves. The final check that 200 blocks
    // were seen then fails instead of the test hanging.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (seen < 200 && std::chrono::steady_clock::now() < giveUp) {
        const Numbers* shown = last.of(3);
        // A null pointer or the same block as last time is skipped, so each block is checked only
        // once.
        if (!shown || shown->values.front() == newest)
            continue;
        for (const int value : shown->values)
            torn += value != shown->values.front() ? 1 : 0;
        EXPECT_GT(shown->values.front(), newest) << "blocks come newest last";
        newest = shown->values.front();
        ++seen;
    }
    // The engine thread is stopped and joined before the counts are checked, so no keep runs while
    // `last` is being destroyed.
    stop = true;
    engine.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(seen, 200);
}
