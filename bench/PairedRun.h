#pragma once
// Our code and its baseline measured side by side: each iteration runs both, alternating which goes
// first, and adds up the CPU time of each. On a busy machine both sides then see the same conditions,
// so their ratio holds where two separately timed benchmarks would drift apart.
#include <benchmark/benchmark.h>
#include <ctime>

inline double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Counters: ours_us and baseline_us (CPU time per iteration) and ratio (ours / baseline).
template <typename Ours, typename Baseline> void runPair(benchmark::State& state, Ours&& ours, Baseline&& baseline)
{
    double oursTotal = 0.0;
    double baselineTotal = 0.0;
    bool oursFirst = true;
    for (auto _ : state) {
        const double t0 = threadCpuSeconds();
        oursFirst ? ours() : baseline();
        const double t1 = threadCpuSeconds();
        oursFirst ? baseline() : ours();
        const double t2 = threadCpuSeconds();
        oursTotal += oursFirst ? t1 - t0 : t2 - t1;
        baselineTotal += oursFirst ? t2 - t1 : t1 - t0;
        oursFirst = !oursFirst;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_us"] = oursTotal * 1e6 / n;
    state.counters["baseline_us"] = baselineTotal * 1e6 / n;
    state.counters["ratio"] = baselineTotal > 0.0 ? oursTotal / baselineTotal : 0.0;
}
