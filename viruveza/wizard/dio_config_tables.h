#pragma once
// The per-card tables of the digital I/O, counter and interrupt page: sub-types with their card
// types and ports, interrupt sources and what the interrupt mode shows besides, by the classic
// card type index; and the fixed lists every card shares.

#include <cstdint>
#include <span>
#include <string_view>

namespace doz::wizard::dio {

// How the digital modes choose a port on a sub-type.
struct PortChoice {
    // Named port groups (P1, P2, ...): 0 means the port is typed as a number.
    int groups = 0;
    // The whole-port lists ("Channel_P1", "Channel_P1E") instead of the half-port lists.
    bool wholePorts = false;
};

struct SubType {
    std::string_view name;
    std::uint16_t cardType;
    PortChoice ports;
};

// What the interrupt mode shows besides the sources.
enum class InterruptExtra {
    None,
    // The change-of-state control value, only for the first source.
    CosValueOnFirstSource,
    // The change-of-state control value for every source, and "Event Manual Reset".
    CosValueAndManualReset,
    // The change-of-state groups, for the two change-of-state sources.
    CosGroups,
};

struct Card {
    std::span<const SubType> subTypes;
    std::span<const std::string_view> interruptSources;
    InterruptExtra interruptExtra = InterruptExtra::None;
    // The counter mode has the clock source and CK1 source lists.
    bool counterClocks = false;
    // Choosing a sub-type in counter mode returns the counter type to "BIN".
    bool subTypeResetsCounterType = false;
};

// The row of a classic card type index; nothing outside the table.
const Card* classicCard(int cardIndex);

// The named ports of a choice in a digital mode (input or output), in list order.
std::span<const std::string_view> namedPorts(PortChoice ports, bool output);

std::span<const std::string_view> portChannelModes();
std::span<const std::string_view> counterModes();
std::span<const std::string_view> counterTypes();
std::span<const std::string_view> clockSources();
std::span<const std::string_view> ck1Sources();
std::span<const std::string_view> interruptMethods();

// The positions of the sources the change-of-state groups follow ("INT1_COS", "INT2_COS").
inline constexpr int kFirstCosSource = 0;
inline constexpr int kSecondCosSource = 4;
// The clock source position whose CK1 source list is in force ("CK1").
inline constexpr int kCk1ClockSource = 2;

} // namespace doz::wizard::dio
