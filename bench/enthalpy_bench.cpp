// Micro-benchmarks of the enthalpy model: a liquid's and a vapour's enthalpy
// per call over compositions and temperatures across the range, in process
// and through libvlekit's array call in mol % and °C, its range checks and
// statuses included (the goal: a million point enthalpies a second).
#include <benchmark/benchmark.h>

#include <vector>

#include "enthalpy_model.hpp"
#include "vlekit.h"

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

void BM_liquid_enthalpy_library_array(benchmark::State& state) {
    const std::size_t n = queries.fraction.size();
    std::vector<double> percent(n), celsius(n), kj_per_mol(n), kj_per_kg(n);
    std::vector<int> status(n);
    for (std::size_t i = 0; i < n; ++i) {
        percent[i] = queries.fraction[i] * 100.0;
        celsius[i] = queries.kelvin[i] - 273.15;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(vlekit_phase_liquid_enthalpy_array(
            "reference", n, percent.data(), celsius.data(), kj_per_mol.data(), kj_per_kg.data(),
            status.data()));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}
BENCHMARK(BM_liquid_enthalpy_library_array);

}  // namespace
