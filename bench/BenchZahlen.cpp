/*
 * Times Plattform::CStr on a double that changes every iteration.
 */
#include <benchmark/benchmark.h>

#include "platform/Zahlen.h"

static void BM_CStr(benchmark::State& state)
{
    double x = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Plattform::CStr(x));
        // Each call gets a different value rather than the same one.
        x += 1.37;
    }
}
BENCHMARK(BM_CStr);
