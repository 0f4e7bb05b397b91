/*
 * Maps the wizard's advanced words to the PCI-D210 and PCI-D260A pages and back, picks each page's
 * DI or DO form from SheetWords, and decides which controls are enabled. The D260A labels come
 * from two parallel rows indexed by D260Label, so both rows must stay in enum order and hold
 * kD260LabelCount entries.
 */
#include "viruveza/cardpages/classic_digital_pages.h"

namespace doz::cardpages {

namespace {

// The wizard's clock codes: 1 programmable pacer, 2 external signal, 3 handshaking.
constexpr std::uint16_t kProgrammablePacer = 1;
constexpr std::uint16_t kExternalSignal = 2;
constexpr std::uint16_t kHandshaking = 3;

using LabelRow = std::array<std::string_view, kD260LabelCount>;

constexpr LabelRow kD260InputLabels = {
    "Wait I_TRG to start DI",
    "PortA terminator ON",
    "DIREQ polarity",
    "DIREQ signal is rising edge active",
    "DIREQ signal is falling edge active",
    "DIACK polarity",
    "DIACK signal is rising edge active",
    "DIACK signal is falling edge active",
    "DITRIG signal is rising edge active",
    "DITRIG signal is falling edge active",
};
constexpr LabelRow kD260OutputLabels = {
    "Wait O_TRG to start DO",
    "PortB terminator ON",
    "DOREQ polarity",
    "DOREQ signal is rising edge active",
    "DOREQ signal is falling edge active",
    "DOACK polarity",
    "DOACK signal is rising edge active",
    "DOACK signal is falling edge active",
    "DOTRIG signal is rising edge active",
    "DOTRIG signal is falling edge active",
};

} // namespace

D210Page d210SetUp(const AdvancedValues& values) {
    return {values.wait, values.trigger, values.reqPolarity};
}

void d210Result(const D210Page& page, AdvancedValues& values) {
    values.wait = page.wait;
    values.trigger = page.itrgPolarity;
    values.reqPolarity = page.ireqPolarity;
}

D210Controls d210Controls(const D210Page& page, const SheetWords& words) {
    // The DO form, which any card but the D210 also gets, offers only the output request box.
    const bool input = words.cardIndex == kPcid210 && words.operation() != kContinuousDo;
    if (!input)
        return {false, false, false, true};
    // The ITRG polarity needs the wait trigger (2); the IREQ polarity is editable for any clock
    // but the programmable pacer.
    return {true, page.wait == kD210WaitTrigger, words.clockCode != kProgrammablePacer, false};
}

D260Page d260SetUp(const AdvancedValues& values) {
    return {values.wait,      values.terminator,   values.reqPolarity,
            values.clearFifo, values.disableInput, values.interval};
}

void d260Result(const D260Page& page, AdvancedValues& values) {
    values.wait = page.wait;
    values.terminator = page.terminator;
    // Only the three falling-edge bits are kept, so polarityBits 0x0D is written as 5.
    values.reqPolarity = page.polarityBits & (kD260RequestFalling | kD260AckFalling | kD260TriggerFalling);
    values.clearFifo = page.clearFifo;
    values.disableInput = page.disableInput;
    values.interval = page.threshold;
}

bool d260InputForm(const SheetWords& words) {
    return words.cardIndex == kPcid260a && words.operation() != kContinuousDo;
}

std::string_view d260Label(D260Label label, bool inputForm) {
    const LabelRow& row = inputForm ? kD260InputLabels : kD260OutputLabels;
    return row[static_cast<std::size_t>(label)];
}

D260Controls d260Controls(const D260Page& page, const SheetWords& words) {
    const bool input = d260InputForm(words);
    // The request polarity needs an external signal or handshaking clock and the acknowledge
    // polarity only handshaking. The trigger polarity needs a wait. FIFO clear and input disable
    // are enabled only in the DI form, the threshold only in the DO form.
    return {
        words.clockCode == kExternalSignal || words.clockCode == kHandshaking,
        words.clockCode == kHandshaking,
        page.wait != 0,
        input,
        input,
        !input,
    };
}

} // namespace doz::cardpages
