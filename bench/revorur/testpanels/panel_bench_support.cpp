/*
 * Gathers the measurements the panel benchmarks share: thread CPU time over wall time while a
 * nested event loop runs gives the user-interface thread's busy share, /proc/self/statm gives
 * resident memory, and measureAcquisition combines both around starting and stopping each page.
 */
#include "panel_bench_support.h"

#include "revorur/testpanels/ai_page.h"

#include "maker/controls/adv_graph.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <ctime>
#include <fstream>
#include <unistd.h>

namespace doz::testpanels::bench {

double threadCpuSeconds() {
    timespec t{};
    // Counts only the calling thread, so work on acquisition threads stays out of the share; 2 s
    // and 500000000 ns read 2.5.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double busyShareWhilePumping(int ms) {
    const double cpuBefore = threadCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    // Divides by the time actually pumped, which can exceed `ms`: 0.3 s of CPU over 2.0 s reads
    // 0.15.
    return (threadCpuSeconds() - cpuBefore) / (static_cast<double>(clock.elapsed()) / 1000.0);
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The second field counts resident pages: 25600 pages of 4096 bytes read 100 MiB.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool measureAcquisition(benchmark::State& state, const std::vector<AiPage*>& pages, long rate, int ms) {
    // Lets pending show and layout events run first so they stay out of the idle baseline.
    QCoreApplication::processEvents();
    const double idle = busyShareWhilePumping(2000);
    const std::uint64_t framesBefore = pages.front()->AdvGraph1->framesPainted();
    for (AiPage* page : pages) {
        page->Edit_AiSampRate->setText(QString::number(rate));
        page->Btn_AiStart->click();
        if (!page->AiTask) {
            state.SkipWithError("start refused");
            return false;
        }
    }
    // The first second fills the graphs' buffers; growth is counted from there.
    busyShareWhilePumping(1000);
    const double memoryBefore = residentMiB();
    const double busy = busyShareWhilePumping(ms);
    const double memoryAfter = residentMiB();
    double overruns = 0;
    double dropped = 0;
    for (AiPage* page : pages) {
        overruns += static_cast<double>(page->shownSummary().overruns);
        dropped += static_cast<double>(page->shownSummary().dropped);
        page->Btn_AiStop->click();
    }
    // framesBefore was taken before the warm-up second, so that second is counted too: 5000 ms
    // gives 6.0 s.
    const double seconds = (ms + 1000) / 1000.0;
    state.counters["frames_per_s"] =
        static_cast<double>(pages.front()->AdvGraph1->framesPainted() - framesBefore) / seconds;
    state.counters["ui_busy_share"] = busy;
    state.counters["idle_busy_share"] = idle;
    state.counters["overruns"] = overruns;
    state.counters["blocks_dropped"] = dropped;
    state.counters["rss_growth_mib"] = memoryAfter - memoryBefore;
    return true;
}

bool useDemoMachine(benchmark::State& state) {
    // Static, so the profile is chosen once per process and later benchmarks reuse the result.
    static const bool machine = Radezuvi_UseMachineProfile(RADEZUVI_DEMO_PROFILE) == 0;
    if (!machine)
        state.SkipWithError("demo machine missing");
    return machine;
}

int runPanelBenchmarks(int argc, char** argv) {
    // Built before the benchmark library reads its flags so the panels find an application; the
    // exit code is 0 whatever the benchmarks report.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace doz::testpanels::bench
