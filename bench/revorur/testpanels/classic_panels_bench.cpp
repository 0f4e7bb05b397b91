// The classic cards' panels acquiring through their real pages, shown offscreen.
//
// BM_MxxxPanelAcquisition: the digitizer (S730) at 60 MS/s and the S720 at 20 MS/s for five
// seconds each on the multifunction panel. BM_M680BothPages: the load-cell panel's ordinary and
// load-cell pages acquiring together at their maximum. Counters: overrun events (2029) the relays
// saw, frames painted per second, the user-interface thread's busy share beside its share with the
// same panel idle just before (the baseline of the same run), and the resident memory's growth
// over the measured span.
#include "panel_bench_support.h"

#include "revorur/testpanels/form_test_panel_m680.h"
#include "revorur/testpanels/form_test_panel_mxxx.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using namespace doz::testpanels;
using doz::testpanels::bench::measureAcquisition;

constexpr int kMilliseconds = 5000;

bool useDemoMachine(benchmark::State& state) {
    static const bool machine = Radezuvi_UseMachineProfile(RADEZUVI_DEMO_PROFILE) == 0;
    if (!machine)
        state.SkipWithError("demo machine missing");
    return machine;
}

// Arguments: type code, rate.
void BM_MxxxPanelAcquisition(benchmark::State& state) {
    if (!useDemoMachine(state))
        return;
    for (auto _ : state) {
        TForm_TestPanelMxxx panel(doz::catalogue::BuildAiCardCaps(static_cast<int>(state.range(0))), 0,
                                  nullptr);
        panel.show();
        if (!measureAcquisition(state, {panel.TabSheet_Ai}, static_cast<long>(state.range(1)), kMilliseconds))
            return;
        panel.close();
    }
}
BENCHMARK(BM_MxxxPanelAcquisition)
    ->Args({1000, 60'000'000})
    ->Args({470, 20'000'000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_M680BothPages(benchmark::State& state) {
    if (!useDemoMachine(state))
        return;
    for (auto _ : state) {
        TForm_TestPanelM680 panel(501, 0, nullptr);
        panel.show();
        if (!measureAcquisition(state, {panel.TabSheet_Ai, panel.TabSheet_Ai_LC},
                                static_cast<long>(TForm_TestPanelM680::kMaxRate), kMilliseconds))
            return;
        panel.close();
    }
}
BENCHMARK(BM_M680BothPages)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    return doz::testpanels::bench::runPanelBenchmarks(argc, argv);
}
