/*
 * Holds the page's per-card data as constant tables: sub-type lists, clock lists per card and
 * direction, one row per card, and A/D range code lists keyed by intervals of card types. The
 * three lookup functions only select from these namespace-scope arrays, so the rows and spans they
 * return stay valid for the whole run. cfgCardRow finds a row by card index, cfgRangeList by
 * sub-type card type, and cfgClocks by operation.
 */
#include "viruveza/wizard/card_cfg_tables.h"

#include <algorithm>
#include <array>

namespace doz::wizard {

namespace {

using cardpages::ClassicPage;

// Each sub-type gives its name and card type code. An omitted third value is 0, which means the
// card row's maximum rate applies; only the M660 sub-types set their own, and the HR one is
// limited to 100000.
constexpr std::array<CfgSubType, 1> kD210Types = {{{"PCI-D210", 5}}};
constexpr std::array<CfgSubType, 1> kD260Types = {{{"PCI-D260A", 15}}};
constexpr std::array<CfgSubType, 2> kM610Types = {{{"PCI-M610DG", 20}, {"PCI-M610HR", 21}}};
constexpr std::array<CfgSubType, 1> kM620Types = {{{"PCI-M620", 22}}};
constexpr std::array<CfgSubType, 1> kM630Types = {{{"PCI-M630A", 23}}};
constexpr std::array<CfgSubType, 2> kM640Types = {{{"PCI-M640DG", 24}, {"PCI-M640HG", 25}}};
constexpr std::array<CfgSubType, 1> kM650Types = {{{"cPCI-M650", 32}}};
constexpr std::array<CfgSubType, 3> kM660Types = {
    {{"PCI-M660DG", 26, 330000}, {"PCI-M660HG", 27, 330000}, {"PCI-M660HR", 28, 100000}}};
constexpr std::array<CfgSubType, 2> kS720Types = {{{"PCI-S720", 30}, {"PCI-S710", 29}}};

// The third value is this clock's maximum rate. The D210 output list below drops the external
// signal trigger (code 2) and keeps the other two codes.
constexpr std::array<CfgClock, 3> kD210InputClocks = {{
    {"Programmable pacer trigger", 1, 2000000},
    {"External signal trigger", 2, 3000000},
    {"Handshaking", 3, 3000000},
}};
constexpr std::array<CfgClock, 2> kD210OutputClocks = {{
    {"Programmable pacer trigger", 1, 2000000},
    {"Handshaking", 3, 3000000},
}};
constexpr std::array<CfgClock, 5> kD260InputClocks = {{
    {"On-board programmable pacer", 1, 5000000},
    {"External signal trigger", 2, 20000000},
    {"Handshaking", 3, 20000000},
    {"10MHz clock", 4, 10000000},
    {"20MHz clock", 5, 20000000},
}};
constexpr std::array<CfgClock, 7> kD260OutputClocks = {{
    {"On-board programmable pacer", 1, 5000000},
    {"Handshaking", 3, 20000000},
    {"10MHz clock", 4, 10000000},
    {"20MHz clock", 5, 20000000},
    {"On-board Programmable pacer with ACK", 6, 5000000},
    {"10MHz clock with ACK", 7, 10000000},
    {"20MHz clock with ACK", 8, 20000000},
}};
// Shared by M610, M620 and M640 for both directions. No maximum rate is given, so the card row's
// maximum applies.
constexpr std::array<CfgClock, 2> kPacerOrExternal = {{
    {"Programmable pacer trigger", 1},
    {"External signal trigger", 2},
}};
constexpr std::array<CfgClock, 1> kPacerOnly = {{{"Programmable pacer trigger", 1}}};
// These codes start at 0 instead of 1. The M650 and S720 rows accordingly use 0 as their default
// and on-board clock code, which matches their first entry.
constexpr std::array<CfgClock, 2> kM650Clocks = {{{"Internal time base", 0}, {"External time base", 256}}};
constexpr std::array<CfgClock, 2> kM660Clocks = {{
    {"Programmable pacer trigger", 1},
    {"External signal trigger", 8},
}};
constexpr std::array<CfgClock, 3> kS720Clocks = {{
    {"Programmable pacer trigger", 0},
    {"External digit clock", 512},
    {"External sine wave", 256},
}};

// Values follow the field order of CfgCardRow. For example, the M650 row has card index 25, a
// maximum rate of 65535, channel limits 63, 31 and 63, unipolar word 4 and minimum typing rate 96.
// Card indexes are not contiguous (2, 14, then 21 to 27). Only D210 and D260 are digital, so both
// of their polarity radios are off.
constexpr std::array<CfgCardRow, 9> kCards = {{
    {2,
     CfgCard::D210,
     "PCI-D210",
     "PD210d",
     kD210Types,
     kD210InputClocks,
     kD210OutputClocks,
     1,
     1,
     2000000,
     32,
     32,
     32,
     true,
     true,
     false,
     false,
     1,
     ClassicPage::D210,
     false,
     false,
     0},
    {14,
     CfgCard::D260,
     "PCI-D260A",
     "PD260d",
     kD260Types,
     kD260InputClocks,
     kD260OutputClocks,
     1,
     1,
     5000000,
     32,
     32,
     32,
     true,
     true,
     false,
     false,
     1,
     ClassicPage::D260,
     false,
     false,
     0},
    {21,
     CfgCard::M610,
     "PCI-M610",
     "PM610d",
     kM610Types,
     kPacerOrExternal,
     kPacerOrExternal,
     1,
     1,
     100000,
     15,
     15,
     15,
     false,
     false,
     true,
     false,
     1,
     ClassicPage::M610,
     true,
     true,
     0},
    {22,
     CfgCard::M620,
     "PCI-M620",
     "PM620d",
     kM620Types,
     kPacerOrExternal,
     kPacerOrExternal,
     1,
     1,
     110000,
     15,
     15,
     15,
     false,
     false,
     true,
     true,
     1,
     std::nullopt,
     false,
     true,
     0},
    {23,
     CfgCard::M630,
     "PCI-M630",
     "PM630d",
     kM630Types,
     kPacerOnly,
     kPacerOnly,
     1,
     1,
     100000,
     31,
     31,
     31,
     false,
     false,
     true,
     true,
     1,
     std::nullopt,
     true,
     true,
     0},
    {24,
     CfgCard::M640,
     "PCI-M640",
     "PM640d",
     kM640Types,
     kPacerOrExternal,
     kPacerOrExternal,
     1,
     1,
     250000,
     31,
     31,
     31,
     false,
     false,
     true,
     false,
     1,
     std::nullopt,
     true,
     true,
     0},
    {25,
     CfgCard::M650,
     "cPCI-M650",
     "cPM650d",
     kM650Types,
     kM650Clocks,
     kM650Clocks,
     0,
     0,
     65535,
     63,
     31,
     63,
     false,
     false,
     true,
     true,
     4,
     ClassicPage::M650,
     false,
     false,
     96},
    {26,
     CfgCard::M660,
     "PCI-M660",
     "PM660d",
     kM660Types,
     kM660Clocks,
     kM660Clocks,
     1,
     1,
     330000,
     15,
     7,
     15,
     false,
     false,
     true,
     true,
     1,
     ClassicPage::M660,
     false,
     true,
     0},
    {27,
     CfgCard::S720,
     "PCI-S720",
     "PS720d",
     kS720Types,
     kS720Clocks,
     kS720Clocks,
     0,
     0,
     20000000,
     3,
     3,
     0,
     false,
     false,
     true,
     false,
     1,
     ClassicPage::S720,
     false,
     false,
     0},
}};

// Range codes in the order the list shows them. kM620Unipolar is reused by the M660DG, M660HR and
// M650 range rows.
constexpr std::array<std::uint16_t, 5> kM610Bipolar = {1, 2, 3, 4, 5};
constexpr std::array<std::uint16_t, 4> kM620Unipolar = {15, 16, 17, 18};
constexpr std::array<std::uint16_t, 6> kM630Bipolar = {1, 2, 10, 7, 11, 8};
constexpr std::array<std::uint16_t, 3> kM630Unipolar = {15, 19, 20};
constexpr std::array<std::uint16_t, 4> kM640DgBipolar = {1, 2, 3, 4};
constexpr std::array<std::uint16_t, 4> kM640HgBipolar = {1, 10, 11, 12};
constexpr std::array<std::uint16_t, 4> kM660DgBipolar = {2, 3, 4, 5};
constexpr std::array<std::uint16_t, 4> kM660HgBipolar = {2, 7, 8, 9};
constexpr std::array<std::uint16_t, 4> kM660HgUnipolar = {15, 19, 20, 21};
constexpr std::array<std::uint16_t, 2> kS720Bipolar = {10, 2};

// An inclusive interval of card types that share one range list.
struct RangeRow {
    std::uint16_t firstType;
    std::uint16_t lastType;
    CfgRangeList list;
};

// The intervals do not overlap, so the first match is the only match. S710 (29) and S720 (30)
// share one bipolar-only list with default 10. The digital types 5 and 15 have no row.
constexpr std::array<RangeRow, 10> kRanges = {{
    {20, 21, {kM610Bipolar, {}, 1, 1}},
    {22, 22, {kM610Bipolar, kM620Unipolar, 1, 15}},
    {23, 23, {kM630Bipolar, kM630Unipolar, 1, 15}},
    {24, 24, {kM640DgBipolar, {}, 1, 1}},
    {25, 25, {kM640HgBipolar, {}, 1, 1}},
    {26, 26, {kM660DgBipolar, kM620Unipolar, 2, 15}},
    {27, 27, {kM660HgBipolar, kM660HgUnipolar, 2, 15}},
    {28, 28, {kM660DgBipolar, kM620Unipolar, 2, 15}},
    {29, 30, {kS720Bipolar, {}, 10, 10}},
    {32, 32, {kM660DgBipolar, kM620Unipolar, 2, 15}},
}};

} // namespace

// Linear search over the nine rows; returns a pointer into the static table. An index with no row,
// such as 3, gives nullptr.
const CfgCardRow* cfgCardRow(int cardIndex) {
    const auto found = std::find_if(kCards.begin(), kCards.end(), [cardIndex](const CfgCardRow& row) {
        return row.cardIndex == cardIndex;
    });
    return found == kCards.end() ? nullptr : &*found;
}

// Example: card type 27 returns the HG lists with bipolar default 2 and unipolar default 15. A
// type in no interval (digital or unknown) gets empty spans and zero defaults.
CfgRangeList cfgRangeList(std::uint16_t cardType) {
    for (const RangeRow& row : kRanges)
        if (cardType >= row.firstType && cardType <= row.lastType)
            return row.list;
    return {{}, {}, 0, 0};
}

// Only kContinuousDo selects the output list; every other operation uses the input list. The
// analog rows point both spans at the same array, so the choice only matters for D210 and D260.
std::span<const CfgClock> cfgClocks(const CfgCardRow& row, std::uint16_t operation) {
    return operation == kContinuousDo ? row.outputClocks : row.inputClocks;
}

} // namespace doz::wizard
