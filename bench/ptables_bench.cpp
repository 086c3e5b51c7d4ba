// Micro-benchmarks of value_at_pressure: an exact hit on a row and an
// interpolation between two rows, on both compiled-in tables.
#include <benchmark/benchmark.h>

#include "azeotrope_table.hpp"
#include "boiling_point_table.hpp"

namespace {

void lookup(benchmark::State& state, const PressureStepTable& table, double pressure) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(pressure);
        benchmark::DoNotOptimize(value_at_pressure(table, pressure));
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(lookup, boiling_point_row, boiling_point_table, 101.3);
BENCHMARK_CAPTURE(lookup, boiling_point_between_rows, boiling_point_table, 101.35);
BENCHMARK_CAPTURE(lookup, azeotrope_row, azeotrope_table, 101.3);
BENCHMARK_CAPTURE(lookup, azeotrope_between_rows, azeotrope_table, 101.35);

}  // namespace
