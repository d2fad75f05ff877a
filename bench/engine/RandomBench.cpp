/*
 * Draws integers below 162 in a loop from one fixed-seed generator.
 */
#include "engine/core/Random.h"

#include <benchmark/benchmark.h>

static void BM_RandomRange(benchmark::State& state) {
    engine::RandomGenerator gen(42);
    for (auto _ : state) benchmark::DoNotOptimize(gen.Range(0, 162));
}
BENCHMARK(BM_RandomRange);
