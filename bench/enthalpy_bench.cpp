// Micro-benchmarks of the enthalpy model: a liquid's and a vapour's enthalpy
// per call over compositions and temperatures across the range (the goal: a
// million point enthalpies a second).
#include <benchmark/benchmark.h>

#include <vector>

#include "enthalpy_model.hpp"

namespace {

// 1000 compositions (0 to 1) at temperatures from 0 to 150 °C.
struct Queries {
    std::vector<double> fraction, kelvin;
    Queries() {
        for (int i = 0; i < 1000; ++i) {
            fraction.push_back((i % 101) / 100.0);
            kelvin.push_back(273.15 + (i * 7919 % 1000) * 0.15);
        }
    }
};
const Queries queries;

void BM_liquid_enthalpy(benchmark::State& state) {
    for (auto _ : state)
        for (std::size_t i = 0; i < queries.fraction.size(); ++i)
            benchmark::DoNotOptimize(liquid_enthalpy(queries.fraction[i], queries.kelvin[i]));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(queries.fraction.size()));
}
BENCHMARK(BM_liquid_enthalpy);

void BM_vapour_enthalpy(benchmark::State& state) {
    for (auto _ : state)
        for (std::size_t i = 0; i < queries.fraction.size(); ++i)
            benchmark::DoNotOptimize(vapour_enthalpy(queries.fraction[i], queries.kelvin[i]));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(queries.fraction.size()));
}
BENCHMARK(BM_vapour_enthalpy);

}  // namespace
