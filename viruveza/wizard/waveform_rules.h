#pragma once
// The DMA and FIFO rules of the E465 waveform page, without Qt: whether the running group, the
// data loading, the double buffer mode and the groups' channel and update counts go together,
// given that the card's output FIFO holds 8192 samples.

#include <cstdint>
#include <optional>
#include <string_view>

namespace doz::wizard {

inline constexpr std::uint64_t kAoFifoSamples = 8192;

// The "Running Group :" codes (list position × 4), as the record's `adRange` keeps them.
enum class RunningGroup : std::uint16_t { GroupA = 0, GroupB = 4, GroupAB = 8, GroupAPlusB = 12 };
// The "Data Loading :" positions; the record's AO entry 0 carries them as its voltage.
enum class DataLoading : std::uint16_t { FifoPolling = 0, Dma = 1 };

// What the rules look at.
struct WaveformLoad {
    bool doubleBuffer = false;
    RunningGroup group = RunningGroup::GroupA;
    DataLoading loading = DataLoading::FifoPolling;
    std::uint16_t channelsA = 0;
    std::uint16_t channelsB = 0;
    std::uint32_t updatesA = 0;
    std::uint32_t updatesB = 0;
};

enum class RuleVerdict : std::uint8_t { Pass, SwitchToDma, Refuse };

struct RuleOutcome {
    RuleVerdict verdict = RuleVerdict::Pass;
    // Shown in a box when not empty: the reason of a refusal or the announcement of a switch.
    std::string_view message;
    // Whether the "Data Loading :" list stays open to the user (after a pass or a switch).
    bool loadingListEnabled = true;

    friend bool operator==(const RuleOutcome&, const RuleOutcome&) = default;
};

// The samples the running group moves: group A alone, group B alone, both groups as one with
// group A's update count, or both groups side by side. Computed in 64 bits.
std::uint64_t totalSamples(const WaveformLoad& load);

// The one check run after every change of the double buffer box, the data loading, the running
// group and the update counts, and on Finish.
RuleOutcome checkDmaAndFifo(const WaveformLoad& load);

// Finish refuses a running group without an enabled output channel.
std::optional<std::string_view> missingChannels(const WaveformLoad& load);

// The refusals Finish adds for the groups run together or side by side.
std::optional<std::string_view> finishRefusal(const WaveformLoad& load);

} // namespace doz::wizard
