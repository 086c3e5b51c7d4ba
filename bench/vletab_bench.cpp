// Micro-benchmark of one edition's lookup_equilibrium: a query on a grid row,
// one between two rows (two row scans and a blend), and one without answer.
#include <benchmark/benchmark.h>

#include "vletab_edition.hpp"

namespace {

void lookup(benchmark::State& state, float temperature, float pressure) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(temperature);
        benchmark::DoNotOptimize(lookup_equilibrium(temperature, pressure));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(VLETAB_EDITION);
}

BENCHMARK_CAPTURE(lookup, on_a_row, 80.0f, 101.0f);
BENCHMARK_CAPTURE(lookup, between_rows, 80.0f, 101.35f);
BENCHMARK_CAPTURE(lookup, no_answer, 110.0f, 101.0f);

}  // namespace
