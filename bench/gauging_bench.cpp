// Micro-benchmarks of the gauging library's Table 1 lookup: true proof of a
// hydrometer reading on a cell, interpolated as §30.23 does, and over a
// spread of readings and temperatures across the table.
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "us_gauging.hpp"

namespace {

void true_proof_lookup(benchmark::State& state, double reading, double fahrenheit,
                       InstrumentCorrections corrections) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(reading);
        benchmark::DoNotOptimize(true_proof(reading, fahrenheit, corrections));
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(true_proof_lookup, cell, 193.0, 75.0, InstrumentCorrections{});
BENCHMARK_CAPTURE(true_proof_lookup, interpolated, 192.85, 72.10, (InstrumentCorrections{-0.03, 0.05}));

// 4096 seeded readings 80..200 proof read to 0.05 at 40..100 °F read to 0.1,
// all inside the table's cells.
void BM_true_proof_spread(benchmark::State& state) {
    std::mt19937_64 random(3);
    std::vector<double> readings(4096), temperatures(4096);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        readings[i] = 80.0 + static_cast<double>(random() % 2401) * 0.05;
        temperatures[i] = 40.0 + static_cast<double>(random() % 601) * 0.1;
    }
    for (auto _ : state)
        for (std::size_t i = 0; i < readings.size(); ++i)
            benchmark::DoNotOptimize(true_proof(readings[i], temperatures[i]).true_proof);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * readings.size()));
}
BENCHMARK(BM_true_proof_spread);

}  // namespace
