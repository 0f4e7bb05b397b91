// What the panel benchmarks measure alike: thread CPU time, the busy share of the user-interface
// thread while its event loop runs, the process's resident memory, and one acquisition of an
// analog-input page.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace doz::testpanels {
class AiPage;
}

namespace doz::testpanels::bench {

double threadCpuSeconds();
// Runs the event loop for `ms` milliseconds; the share of that time the thread was busy.
double busyShareWhilePumping(int ms);
// Resident memory of the process in MiB.
double residentMiB();

// Starts continuous acquisition at `rate` on each page (shown offscreen), measures the idle share
// first (two seconds) and then `ms` milliseconds of acquisition, stops, and sets the counters
// frames_per_s (of the first page), ui_busy_share, idle_busy_share, overruns and blocks_dropped
// (all pages) and rss_growth_mib. False (with the benchmark's error set) when a start was refused.
bool measureAcquisition(benchmark::State& state, const std::vector<AiPage*>& pages, long rate, int ms);

// Puts the demo machine in place once; false (with the benchmark's error set) when it is missing.
bool useDemoMachine(benchmark::State& state);
// The main of a panel benchmark: the benchmarks run inside a QApplication.
int runPanelBenchmarks(int argc, char** argv);

} // namespace doz::testpanels::bench
