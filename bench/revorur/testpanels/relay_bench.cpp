// The panels' relays on the engine's data path.
//
// BM_RelayAgainstFeed: what the analog relay's callback costs per block (tag check, the block
// handed to the graph's feed, its summary with the copy kept for an export made in the same pass,
// the queued update) against handing the same block to the feed directly, both measured in the
// same run; the ratio is the counter "relay_per_feed".
//
// BM_DigitalRelayAgainstFeed: the same for the digital relay (the feed, the copy kept for an
// export, the summary, the queued update) with 32-bit samples.
//
// BM_PanelAcquisition: the E400 panel itself, shown offscreen, acquiring continuously at the
// card's maximum for five seconds: overrun events (2029) the relay saw, blocks it replaced before
// the screen showed them, frames painted per second, and the share of the user-interface thread
// spent busy, beside the share of the same panel shown idle for two seconds just before (the
// baseline of the same run).
#include "panel_bench_support.h"

#include "revorur/testpanels/analog_relay.h"
#include "revorur/testpanels/digital_relay.h"
#include "revorur/testpanels/form_test_panel.h"

#include "maker/controls/adv_digital_graph.h"
#include "maker/controls/adv_graph.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace doz::testpanels;
using doz::testpanels::bench::measureAcquisition;
using doz::testpanels::bench::threadCpuSeconds;
using doz::testpanels::bench::useDemoMachine;

std::vector<double> sineBlock(std::size_t count) {
    std::vector<double> block(count);
    for (std::size_t i = 0; i < count; ++i)
        block[i] = 8.0 * std::sin(static_cast<double>(i) * 0.001);
    return block;
}

// Thread CPU time of each way, taken in turn first so neither always finds the block in cache;
// sets "relay_per_feed" and the bytes processed.
template <typename ThroughRelay, typename ThroughFeed>
void measureAgainstFeed(benchmark::State& state, std::size_t bytes, ThroughRelay&& throughRelay,
                        ThroughFeed&& throughFeed) {
    double viaRelay = 0;
    double direct = 0;
    bool relayFirst = true;
    const auto timed = [](auto& way, double& total) {
        const double start = threadCpuSeconds();
        way();
        benchmark::ClobberMemory();
        total += threadCpuSeconds() - start;
    };
    for (auto _ : state) {
        if (relayFirst) {
            timed(throughRelay, viaRelay);
            timed(throughFeed, direct);
        } else {
            timed(throughFeed, direct);
            timed(throughRelay, viaRelay);
        }
        relayFirst = !relayFirst;
        QCoreApplication::processEvents();
    }
    state.counters["relay_per_feed"] = direct > 0 ? viaRelay / direct : 0.0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Argument: samples per block.
void BM_RelayAgainstFeed(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<double> block = sineBlock(count);
    // The feed of a graph on screen, as on the panel.
    doz::controls::TAdvGraph graph;
    graph.resize(400, 300);
    graph.show();
    const auto feed = graph.feed();
    AnalogRelay relay(feed, [](const AnalogBlockSummary&) {});
    const Radezuvi_Handle task = Radezuvi_CreateTask(RADEZUVI_OP_AI_CONTINUOUS, 1, 0, 1);
    relay.attach(task);
    Radezuvi_AiRecord record{block.data(), static_cast<std::uint32_t>(count), 1};
    measureAgainstFeed(
        state, count * sizeof(double),
        [&] {
            benchmark::DoNotOptimize(CallbackRelay::Callback(static_cast<std::int32_t>(task),
                                                             RADEZUVI_EVENT_DATA, &relay, &record));
        },
        [&] { feed->PlotGraphs(block, 1, 1); });
    relay.forget();
    Radezuvi_EndTask(task);
}
BENCHMARK(BM_RelayAgainstFeed)->Arg(1000)->Arg(300'000)->Arg(6'000'000)->Unit(benchmark::kMicrosecond);

// Argument: 32-bit samples per block (the D260's blocks at 20 MS/s hold 2 million).
void BM_DigitalRelayAgainstFeed(benchmark::State& state) {
    if (!useDemoMachine(state))
        return;
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<std::uint32_t> block(count);
    for (std::size_t i = 0; i < count; ++i)
        block[i] = static_cast<std::uint32_t>(i * 2654435761u);
    doz::controls::TAdvDigitalGraph graph;
    graph.resize(400, 400);
    graph.show();
    const auto feed = graph.feed();
    DigitalRelay relay(feed, [](const DigitalBlockSummary&) {});
    const Radezuvi_Handle task = Radezuvi_CreateTask(RADEZUVI_OP_DI_CONTINUOUS, 240, 0, 1);
    relay.attach(task);
    Radezuvi_DiRecord record{static_cast<std::uint32_t>(count), 0, 0, block.data(), 32};
    measureAgainstFeed(
        state, count * sizeof(std::uint32_t),
        [&] {
            benchmark::DoNotOptimize(CallbackRelay::Callback(static_cast<std::int32_t>(task),
                                                             RADEZUVI_EVENT_DATA, &relay, &record));
        },
        [&] {
            feed->PlotDigitalGraphs({block.data(), count}, 32);
        });
    relay.forget();
    Radezuvi_EndTask(task);
}
BENCHMARK(BM_DigitalRelayAgainstFeed)->Arg(1000)->Arg(2'000'000)->Unit(benchmark::kMicrosecond);

// Arguments: type code, rate.
void BM_PanelAcquisition(benchmark::State& state) {
    if (!useDemoMachine(state))
        return;
    for (auto _ : state) {
        TForm_TestPanel panel(doz::catalogue::BuildGenericCardCaps(static_cast<int>(state.range(0))), 0,
                              nullptr);
        panel.show();
        if (!measureAcquisition(state, {panel.TabSheet_Ai}, static_cast<long>(state.range(1)), 5000))
            return;
        panel.close();
    }
}
BENCHMARK(BM_PanelAcquisition)
    ->Args({1550, 3'000'000})
    ->Args({1530, 2'000'000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    return doz::testpanels::bench::runPanelBenchmarks(argc, argv);
}
