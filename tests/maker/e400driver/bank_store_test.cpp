// The bank store's text: what it reads, what it refuses as damaged, and that what it writes
// reads back as the same banks.
#include "bank_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace r4azizev {
namespace {

// A bank is a temperature, a month-first date and eight constants; the last, 65535, is the widest
// a constant takes.
const Bank kBank{31.25F, "12.11.2026", {2032, 2047, 2071, 2052, 2019, 2066, 2049, 65535}};

TEST(BankStoreText, ReadsTheBanksOfAStoreWithCommentsBlanksAndCrLf) {
    // Comments, blank lines, CRLF endings, an indented version line and a tab between fields are
    // all accepted; only bank 3 is given.
    const auto store = parseBankStore("# banks\r\n\r\n  r4a-banks 1\r\n"
                                      "bank 3\t31.25 12.11.2026 2032 2047 2071 2052 2019 2066 2049 65535\r\n"
                                      "# bank 1 is not saved yet\n");
    ASSERT_TRUE(store);
    // Banks absent from the text stay empty.
    EXPECT_FALSE(store->banks[0]);
    EXPECT_FALSE(store->banks[1]);
    EXPECT_FALSE(store->banks[2]);
    ASSERT_TRUE(store->banks[3]);
    EXPECT_EQ(*store->banks[3], kBank);

    // Text with no bank line is an empty store even without the version line, which a bank line
    // does need.
    EXPECT_EQ(parseBankStore(""), BankStore{});
    EXPECT_EQ(parseBankStore("# nothing saved\n\n"), BankStore{});
}

TEST(BankStoreText, AnyLineItDoesNotUnderstandMakesTheStoreDamaged) {
    const char* const damaged[] = {
        "bank 1 31.25 12.11.2026 1 2 3 4 5 6 7 8\n",               // no version line
        "r4a-banks 2\n",                                           // another version
        "r4a-banks 1\nbank 0 25 01.01.2025 1 2 3 4 5 6 7 8\n",     // the factory bank
        "r4a-banks 1\nbank 4 25 01.01.2025 1 2 3 4 5 6 7 8\n",     // no such bank
        "r4a-banks 1\nbank 1 25 13.01.2025 1 2 3 4 5 6 7 8\n",     // month 13
        "r4a-banks 1\nbank 1 25 01.32.2025 1 2 3 4 5 6 7 8\n",     // day 32
        "r4a-banks 1\nbank 1 25 1.1.2025 1 2 3 4 5 6 7 8\n",       // not MM.DD.YYYY
        "r4a-banks 1\nbank 1 nan 01.01.2025 1 2 3 4 5 6 7 8\n",    // no temperature
        "r4a-banks 1\nbank 1 900 01.01.2025 1 2 3 4 5 6 7 8\n",    // no board gets so hot
        "r4a-banks 1\nbank 1 25 01.01.2025 1 2 3 4 5 6 7\n",       // a constant missing
        "r4a-banks 1\nbank 1 25 01.01.2025 1 2 3 4 5 6 7 8 9\n",   // one too many
        "r4a-banks 1\nbank 1 25 01.01.2025 1 2 3 4 5 6 7 65536\n", // wider than a trim
        "r4a-banks 1\nbank 1 25 01.01.2025 1 2 3 4 5 6 7 -8\n",    // negative
        "r4a-banks 1\nbank 1 25x 01.01.2025 1 2 3 4 5 6 7 8\n",    // trailing text
        "r4a-banks 1\nbank 1 25 01.01.2025 1 2 3 4 5 6 7 8\n"
        "bank 1 26 01.01.2025 1 2 3 4 5 6 7 8\n",               // a bank twice
        "r4a-banks 1\nbanks 1 25 01.01.2025 1 2 3 4 5 6 7 8\n", // unknown key
    };
    // Each text must give an empty result, not a store.
    for (const char* text : damaged)
        EXPECT_FALSE(parseBankStore(text)) << text;
    // A single comment line of 70000 characters also makes the store damaged.
    EXPECT_FALSE(parseBankStore("r4a-banks 1\n" + std::string(70000, '#')));
}

TEST(BankStoreText, WhatItWritesReadsBackAsTheSameBanks) {
    BankStore store;
    store.banks[1] = kBank;
    // An awkward float and the float just above 25 check that the written text keeps temperatures
    // exact; the empty braces give all-zero constants.
    store.banks[2] = Bank{-12.3456789F, "01.31.2025", {0, 1, 2, 3, 4, 5, 6, 7}};
    store.banks[3] = Bank{std::nextafter(25.0F, 26.0F), "02.28.2026", {}};
    const std::string text = serializeBankStore(store);
    // rfind from position 0 only matches at the start, so this checks that the text begins with #.
    EXPECT_EQ(text.rfind("#", 0), 0u) << "the file says what it is";
    EXPECT_EQ(parseBankStore(text), store);
    // The empty store round-trips too.
    EXPECT_EQ(parseBankStore(serializeBankStore(BankStore{})), BankStore{});
}

TEST(BankStoreText, DatesAndTemperatures) {
    // Dates are month first, with two zero-padded digits each, a four-digit year and dots between.
    EXPECT_TRUE(isBankDate("01.01.2025"));
    EXPECT_TRUE(isBankDate("12.31.1999"));
    for (const char* date :
         {"00.10.2025", "10.00.2025", "1.10.2025", "10/10/2025", "10.10.25", "ab.cd.efgh", ""})
        EXPECT_FALSE(isBankDate(date)) << date;
    // The range is inclusive at both ends, -55 and 150; infinity and NaN are out.
    EXPECT_TRUE(isBankTemperature(-55.0F));
    EXPECT_TRUE(isBankTemperature(150.0F));
    EXPECT_FALSE(isBankTemperature(150.5F));
    EXPECT_FALSE(isBankTemperature(std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(isBankTemperature(std::numeric_limits<float>::quiet_NaN()));
}

} // namespace
} // namespace r4azizev
