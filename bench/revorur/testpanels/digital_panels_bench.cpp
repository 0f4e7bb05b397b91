// The digital and timer/counter panels running through their real pages, shown offscreen.
//
// BM_HighSpeedInput: the D260 at 20 MS/s for each width (80 MB/s at 32 bits) and the D210 at
// 3 MS/s, five seconds each. Counters: overrun events (2029) the relay saw, blocks it received
// that a newer one replaced before the screen showed them, blocks drawn a second, frames painted
// a second, the user-interface thread's busy share beside its share with the same panel idle just
// before, and the resident memory's growth over the measured span.
//
// BM_T310Timer: the timer at 1 ms for ten seconds: the count shown at the end against the
// elapsed milliseconds (count_per_ms), and the count box's updates a second.
#include "panel_bench_support.h"

#include "revorur/testpanels/form_test_panel_d210.h"
#include "revorur/testpanels/form_test_panel_t310.h"

#include "maker/controls/adv_digital_graph.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

using namespace doz::testpanels;
using doz::testpanels::bench::busyShareWhilePumping;
using doz::testpanels::bench::residentMiB;
using doz::testpanels::bench::useDemoMachine;

constexpr int kMilliseconds = 5000;

std::unique_ptr<HighSpeedDioPanel> panelOf(int typeCode) {
    if (typeCode == 60)
        return std::make_unique<TForm_TestPanelD210>(typeCode, 0, nullptr);
    return std::make_unique<TForm_TestPanelD260>(typeCode, 0, nullptr);
}

// Arguments: type code, rate, width item.
void BM_HighSpeedInput(benchmark::State& state) {
    if (!useDemoMachine(state))
        return;
    for (auto _ : state) {
        const auto panel = panelOf(static_cast<int>(state.range(0)));
        panel->show();
        PatternPage& di = *panel->TabSheet1;
        QCoreApplication::processEvents();
        const double idle = busyShareWhilePumping(2000);
        di.Cmb_PortWith->setCurrentText(QString::number(state.range(2)));
        di.Edit_UpdateRate->setText(QString::number(state.range(1)));
        di.Btn_Start->click();
        if (!di.running()) {
            state.SkipWithError("start refused");
            return;
        }
        const std::uint64_t framesBefore = di.AdvDigitalGraph1->framesPainted();
        const std::uint64_t blocksBefore = di.AdvDigitalGraph1->feed()->blocksPlotted();
        busyShareWhilePumping(1000);
        const double memoryBefore = residentMiB();
        const double busy = busyShareWhilePumping(kMilliseconds);
        const double memoryAfter = residentMiB();
        const double overruns = static_cast<double>(di.shownSummary().overruns);
        const double dropped = static_cast<double>(di.shownSummary().dropped);
        di.Btn_Stop->click();
        const double seconds = (kMilliseconds + 1000) / 1000.0;
        state.counters["frames_per_s"] =
            static_cast<double>(di.AdvDigitalGraph1->framesPainted() - framesBefore) / seconds;
        state.counters["blocks_per_s"] =
            static_cast<double>(di.AdvDigitalGraph1->feed()->blocksPlotted() - blocksBefore) / seconds;
        state.counters["ui_busy_share"] = busy;
        state.counters["idle_busy_share"] = idle;
        state.counters["overruns"] = overruns;
        state.counters["blocks_dropped"] = dropped;
        state.counters["rss_growth_mib"] = memoryAfter - memoryBefore;
        panel->close();
    }
}
BENCHMARK(BM_HighSpeedInput)
    ->Args({240, 20'000'000, 8})
    ->Args({240, 20'000'000, 16})
    ->Args({240, 20'000'000, 32})
    ->Args({60, 3'000'000, 32})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_T310Timer(benchmark::State& state) {
    if (!useDemoMachine(state))
        return;
    for (auto _ : state) {
        TForm_TestPanelT310 panel(320, 0, nullptr);
        panel.show();
        TimerPage& timer = *panel.TabSheet_Timer;
        std::uint64_t updates = 0;
        QObject::connect(timer.Edit_TimerCount, &QLineEdit::textChanged, [&updates] { ++updates; });
        timer.Edit_Interval->setText("1");
        QElapsedTimer clock;
        clock.start();
        timer.Btn_TimerStart->click();
        if (!timer.TimerTask) {
            state.SkipWithError("start refused");
            return;
        }
        busyShareWhilePumping(10'000);
        timer.Btn_TimerStop->click();
        const double elapsedMs = static_cast<double>(clock.elapsed());
        const double shown = timer.Edit_TimerCount->text().toDouble();
        state.counters["count_shown"] = shown;
        state.counters["count_per_ms"] = shown / elapsedMs;
        state.counters["updates_per_s"] = static_cast<double>(updates) / (elapsedMs / 1000.0);
        panel.close();
    }
}
BENCHMARK(BM_T310Timer)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    return doz::testpanels::bench::runPanelBenchmarks(argc, argv);
}
