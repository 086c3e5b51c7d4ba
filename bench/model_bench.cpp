// Micro-benchmark of the equilibrium model: one bubble point per call.
#include <benchmark/benchmark.h>

#include "vle_model.hpp"

namespace {

void BM_vle_equilibrium(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(vle_equilibrium(80.0f, 101.3f));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_vle_equilibrium);

// Temperatures across the boiling range, some without an answer.
void BM_vle_equilibrium_sweep(benchmark::State& state) {
    std::int64_t calls = 0;
    for (auto _ : state) {
        for (float temperature = 70.0f; temperature <= 105.0f; temperature += 0.5f) {
            benchmark::DoNotOptimize(vle_equilibrium(temperature, 101.325f));
            ++calls;
        }
    }
    state.SetItemsProcessed(calls);
}
BENCHMARK(BM_vle_equilibrium_sweep);

}  // namespace
