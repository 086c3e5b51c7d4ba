// Micro-benchmarks of the reference data set's model, solved exactly: a
// bubble point per call over liquids and pressures across the range, and the
// same through libvlekit's array call (the goal: a million bubble points a
// second on one core, the array form as fast per value); dew points and
// equilibria at T and P (the goal: each within twice a bubble point), and
// azeotropes, which solve around bubble points.
#include <benchmark/benchmark.h>

#include <vector>

#include "reference_model.hpp"
#include "vlekit.h"

namespace {

// 1000 liquids (0 to 1) at pressures from 1 to 120 kPa.
struct Queries {
    std::vector<double> liquid, pressure;
    Queries() {
        for (int i = 0; i < 1000; ++i) {
            liquid.push_back((i % 101) / 100.0);
            pressure.push_back(1.0 + (i * 7919 % 1000) * 0.119);
        }
    }
};
const Queries queries;

void BM_reference_bubble(benchmark::State& state) {
    for (auto _ : state)
        for (std::size_t i = 0; i < queries.liquid.size(); ++i)
            benchmark::DoNotOptimize(model_bubble(queries.liquid[i], queries.pressure[i]));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(queries.liquid.size()));
}
BENCHMARK(BM_reference_bubble);

// The library's array form, in mol %: its range checks and statuses included.
void BM_reference_bubble_library_array(benchmark::State& state) {
    const std::size_t n = queries.liquid.size();
    std::vector<double> percent(n), temperature(n), vapour(n);
    std::vector<int> status(n);
    for (std::size_t i = 0; i < n; ++i) percent[i] = queries.liquid[i] * 100.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vlekit_phase_bubble_array("reference", n, percent.data(),
                                                           queries.pressure.data(),
                                                           temperature.data(), vapour.data(),
                                                           status.data()));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}
BENCHMARK(BM_reference_bubble_library_array);

void BM_reference_dew(benchmark::State& state) {
    for (auto _ : state)
        for (std::size_t i = 0; i < queries.liquid.size(); i += 10)
            benchmark::DoNotOptimize(model_dew(queries.liquid[i], queries.pressure[i]));
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_reference_dew);

void BM_reference_equilibrium(benchmark::State& state) {
    for (auto _ : state)
        for (double kelvin = 340.0; kelvin < 375.0; kelvin += 0.35)
            benchmark::DoNotOptimize(model_equilibrium(kelvin, 101.325));
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_reference_equilibrium);

void BM_reference_azeotrope(benchmark::State& state) {
    for (auto _ : state)
        for (std::size_t i = 0; i < queries.pressure.size(); i += 10)
            benchmark::DoNotOptimize(model_azeotrope(queries.pressure[i]));
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_reference_azeotrope);

}  // namespace
