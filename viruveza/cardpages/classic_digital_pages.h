#pragma once
// The classic digital pages of the advanced device settings sheet without Qt: values, set-up,
// result, the form and which controls the user can act on.

#include "viruveza/cardpages/advanced_values.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace doz::cardpages {

// "PCI-D210"
inline constexpr std::uint16_t kD210WaitTrigger = 2;
inline constexpr std::uint16_t kD210OutputRequest = 16;
struct D210Page {
    std::uint16_t wait = 0;
    std::uint16_t itrgPolarity = 4; // 4 rising, 0 falling
    std::uint16_t ireqPolarity = 8; // 8 rising, 0 falling
};
D210Page d210SetUp(const AdvancedValues& values);
void d210Result(const D210Page& page, AdvancedValues& values);
struct D210Controls {
    bool waitTrigger = false;
    bool itrgRadios = false;
    bool ireqRadios = false;
    bool outputRequest = false;
};
D210Controls d210Controls(const D210Page& page, const SheetWords& words);

// "PCI-D260A"
inline constexpr std::uint16_t kD260RequestFalling = 1;
inline constexpr std::uint16_t kD260AckFalling = 2;
inline constexpr std::uint16_t kD260TriggerFalling = 4;
struct D260Page {
    std::uint16_t wait = 0;
    std::uint16_t terminator = 0;
    std::uint16_t polarityBits = 0;
    std::uint16_t clearFifo = 0;
    std::uint16_t disableInput = 0;
    std::uint32_t threshold = 0;
};
D260Page d260SetUp(const AdvancedValues& values);
void d260Result(const D260Page& page, AdvancedValues& values);

// The page's labels in its DI or DO form, in the order of `D260Labels::texts`.
enum class D260Label {
    Wait,
    Terminator,
    RequestGroup,
    RequestRising,
    RequestFalling,
    AckGroup,
    AckRising,
    AckFalling,
    TriggerRising,
    TriggerFalling,
};
inline constexpr std::size_t kD260LabelCount = 10;
// DI form when the sheet is for the D260A and the operation is not Continuous DO.
bool d260InputForm(const SheetWords& words);
std::string_view d260Label(D260Label label, bool inputForm);

struct D260Controls {
    bool requestRadios = false;
    bool ackRadios = false;
    bool triggerRadios = false;
    bool clearFifo = false;
    bool disableInput = false;
    bool threshold = false;
};
D260Controls d260Controls(const D260Page& page, const SheetWords& words);

} // namespace doz::cardpages
