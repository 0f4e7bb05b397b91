/*
 * Supplies the card type for a page that has no settings of its own, and fills a single-channel
 * record when the page completes; the type comes from a fixed table for the classic line or from
 * the E400 card list.
 */
#include "viruveza/wizard/plain_page_model.h"

#include "viruveza/wizard/card_choices.h"
#include "viruveza/wizard/e400_cards.h"

#include <array>

namespace doz::wizard {

namespace {

// The first entry of each card's "Card sub-type :" list, in card list order.
constexpr std::array<std::uint16_t, 28> kClassicFirstSubType = {
    1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 33, 34, 35, 13, 15, 31, 16, 17, 18, 36, 19, 20, 22, 23, 24, 32, 26, 30,
};

} // namespace

// A negative index, an index past the 28 classic entries, or any other line yields NoCardChosen.
// For example, kClassicLine with index 2 gives 5.
std::uint16_t defaultCardType(int line, int cardIndex) {
    if (cardIndex < 0)
        return generators::NoCardChosen;
    const auto index = static_cast<std::size_t>(cardIndex);
    if (line == kClassicLine && index < kClassicFirstSubType.size())
        return kClassicFirstSubType[index];
    if (line == kE400Line)
        if (std::optional<E400Card> card = e400Card(cardIndex))
            return card->cardType;
    return generators::NoCardChosen;
}

std::optional<std::string> PlainPageModel::finishProblem() const {
    return std::nullopt;
}

void PlainPageModel::complete() {
    // Only these four record fields are set: card number and channel are 0, and the channel count
    // is one.
    record_.cardType = defaultCardType(entry_.line, entry_.cardIndex);
    record_.cardNumber = 0;
    record_.channel = 0;
    record_.channelCount = 1;
}

} // namespace doz::wizard
