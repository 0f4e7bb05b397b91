#pragma once
// The classic analog pages of the advanced device settings sheet without Qt: the values each
// page edits, its set-up from the wizard page's advanced values, its result back into them,
// and which of its controls the user can act on.

#include "viruveza/cardpages/advanced_values.h"

#include <cstdint>
#include <optional>
#include <string>

namespace doz::cardpages {

// "PCI-M610"
struct M610Page {
    bool preTrigger = false;
    std::uint16_t dataCount = 0;
};
M610Page m610SetUp(const AdvancedValues& values);
void m610Result(const M610Page& page, AdvancedValues& values);
struct M610Controls {
    bool preTrigger = false;
    bool dataCount = false;
};
M610Controls m610Controls(const M610Page& page, const SheetWords& words);

// "cPCI-M650". The trigger modes are the bit values of the trigger word.
enum class M650Trigger : std::uint16_t { Software = 0, Post = 16, Delay = 32, Pre = 48, Middle = 64 };
struct M650Page {
    bool userCommon = false;
    bool differential = false;
    M650Trigger trigger = M650Trigger::Software;
    bool negativeEdge = false;
    bool delayInSamples = true;
    bool retrigger = false;
    bool mEnable = false;
    std::uint16_t transferBits = 8192;
    std::uint16_t nScans = 1;
    std::uint16_t retriggerNumber = 1;
    std::uint16_t mScans = 1;
    std::uint32_t scanInterval = 96;
    std::uint32_t lowerBound = 96;
};
M650Page m650SetUp(const AdvancedValues& values);
void m650Result(const M650Page& page, AdvancedValues& values);
// The message that keeps the user on the page when it is left (odd M counts), if any.
std::optional<std::string> m650LeaveProblem(const M650Page& page);
struct M650Controls {
    bool page = false; // the card's own page: everything below applies only then
    bool retrigger = false;
    bool mEnable = false;
    bool nScans = false;
    bool delayCounterLabel = false; // the N scans edit reads "Delay counter :"
    bool retriggerNumber = false;
    bool mScans = false;
    bool edgeRadios = false;
    bool delayRadios = false;
};
M650Controls m650Controls(const M650Page& page, const SheetWords& words);

// "PCI-M660". Trigger entries in list order: software, post, pre, about.
struct M660Page {
    bool differential = false;
    bool externalClock = false;
    bool externalGate = false;
    int triggerEntry = 0;
    std::uint16_t postCount = 0;
    bool digitalPositive = true;
    bool externalPositive = true;
    bool burst = false;
    bool sampleHold = false;
    std::uint16_t burstNumber = 0;
};
M660Page m660SetUp(const AdvancedValues& values, const SheetWords& words);
void m660Result(const M660Page& page, AdvancedValues& values);
struct M660Controls {
    bool channelMode = false;
    bool triggerMode = false;
    bool postCount = false;
    bool digitalRadios = false;
    bool externalRadios = false;
    bool gate = false;
    bool burst = false;
    bool sampleHold = false;
    bool burstNumber = false;
};
M660Controls m660Controls(const M660Page& page, const SheetWords& words);

// "PCI-S720". Trigger modes in list order: software, post, pre, delay, middle.
struct S720Page {
    std::uint16_t triggerMode = 0;
    std::uint16_t source = 0; // 0, 8, 16, 24 channels 0 to 3; 32 external digital trigger
    std::uint16_t slope = 0;  // 0 positive, 64 negative
    float level = 0.0F;
    std::uint16_t postCount = 0;
    std::uint16_t clockSelect = 0; // 0 lower, 128 higher than the PCI clock
    float upperLevel = 0.992F;
    float lowerLevel = -1.0F;
};
S720Page s720SetUp(const AdvancedValues& values, std::uint16_t adRange);
void s720Result(const S720Page& page, AdvancedValues& values);
struct S720Controls {
    bool triggerMode = false;
    bool source = false;
    bool postCount = false;
    bool slope = false;
    bool level = false;
    bool clockRadios = false;
};
S720Controls s720Controls(const S720Page& page, const SheetWords& words);

} // namespace doz::cardpages
