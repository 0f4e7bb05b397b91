/*
 * Checks the E400 card lookup. e400Card maps a card index on the E400 line to a row holding the
 * display name, card type, default data file, channel limits and default AI interval. It returns
 * an empty optional for any index outside 0 to kE400CardCount-1. The second test ties the row
 * table to the wizard's card list and to the generator's AO tables.
 */
#include "viruveza/wizard/e400_cards.h"

#include "viruveza/generators/card_tables.h"
#include "viruveza/wizard/card_choices.h"

#include <gtest/gtest.h>

namespace doz::wizard {
namespace {

namespace card = generators::e400_card;

TEST(E400Cards, RowsByCardIndex) {
    const std::optional<E400Card> e410 = e400Card(0);
    ASSERT_TRUE(e410);
    EXPECT_EQ(e410->displayName, "DAQ-E410");
    EXPECT_EQ(e410->cardType, card::E410);
    EXPECT_EQ(e410->defaultDataFile, "DE410d");
    EXPECT_EQ(e410->maxAiChannel, 3);
    EXPECT_EQ(e410->maxAoChannel, 1);
    EXPECT_EQ(e410->defaultAiInterval, 80u);

    // Index 7 pins a row in the middle of the table, alongside both ends checked through kDaqE460
    // and kDaqE465.
    const std::optional<E400Card> e445 = e400Card(7);
    ASSERT_TRUE(e445);
    EXPECT_EQ(e445->displayName, "DAQ-E445");
    EXPECT_EQ(e445->cardType, card::E445);
    EXPECT_EQ(e445->maxAiChannel, 95);

    const std::optional<E400Card> e460 = e400Card(kDaqE460);
    ASSERT_TRUE(e460);
    EXPECT_EQ(e460->cardType, card::E460);
    EXPECT_EQ(e460->maxAoChannel, 3);
    EXPECT_EQ(e460->defaultAiInterval, 100u);

    const std::optional<E400Card> e465 = e400Card(kDaqE465);
    ASSERT_TRUE(e465);
    EXPECT_EQ(e465->displayName, "DAQ-E465");
    EXPECT_EQ(e465->cardType, card::E465);
    EXPECT_EQ(e465->defaultDataFile, "DE465d");
    EXPECT_EQ(e465->maxAiChannel, 3);
    EXPECT_EQ(e465->maxAoChannel, 7);

    // Indices just below and just above the valid range both yield no row.
    EXPECT_FALSE(e400Card(-1));
    EXPECT_FALSE(e400Card(kE400CardCount));
}

TEST(E400Cards, OneRowForEveryEntryOfTheCardList) {
    const auto names = cardNames(kE400Line);
    // The wizard's E400 card list and the row table must have the same length, because both are
    // indexed by the same combo index.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kE400CardCount));
    for (int index = 0; index < kE400CardCount; ++index) {
        const std::optional<E400Card> row = e400Card(index);
        ASSERT_TRUE(row);
        // Each row's card type must have a non-empty AO table in the generator; the index is
        // streamed into the message to name the failing row.
        EXPECT_NE(generators::E400AoTableSize(row->cardType), 0u) << index;
    }
}

} // namespace
} // namespace doz::wizard
