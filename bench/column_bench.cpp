// Micro-benchmarks of a column's design answer: the minimum reflux, the
// minimum stages and the stages with their profile at a reflux, for a
// 20-stage column (12 -> 85 mol %, bottoms 1 mol %, L/D = 2.9, one
// atmosphere): on a curve built once, through the C library (which builds
// the curve for every answer), the minimum alone, and by the enthalpy
// balance with its duties.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "column.hpp"
#include "equilibrium_curve.hpp"
#include "phase_data.hpp"
#include "vlekit.h"

namespace {

constexpr ColumnDuty duty{12.0, 85.0, 1.0, 1.0, 2.9, 1.0};

void design_on_a_curve(benchmark::State& state) {
    const EquilibriumCurve curve = equilibrium_curve(*find_phase_data("fine"), 101.325);
    auto answer = std::make_unique<ColumnAnswer>();
    for (auto _ : state) {
        design_column(curve, duty, *answer);
        benchmark::DoNotOptimize(answer->stages);
    }
    if (answer->stages_whole != 20) state.SkipWithError("not a 20-stage column");
    state.SetItemsProcessed(state.iterations());
}

void design_through_the_library(benchmark::State& state) {
    vlekit_column_answer answer{};
    double temperature[32], liquid[32], vapour[32];
    for (auto _ : state) {
        vlekit_column("fine", 101.325, duty.feed, duty.distillate, duty.bottoms, duty.q, duty.reflux,
                      duty.efficiency, &answer, 32, temperature, liquid, vapour);
        benchmark::DoNotOptimize(answer.stages);
        benchmark::DoNotOptimize(liquid[19]);
    }
    if (answer.stages_whole != 20) state.SkipWithError("not a 20-stage column");
    state.SetItemsProcessed(state.iterations());
}

void minimum_only(benchmark::State& state) {
    const EquilibriumCurve curve = equilibrium_curve(*find_phase_data("fine"), 101.325);
    auto answer = std::make_unique<ColumnAnswer>();
    ColumnDuty without = duty;
    without.reflux = std::nan("");
    for (auto _ : state) {
        design_column(curve, without, *answer);
        benchmark::DoNotOptimize(answer->minimum_reflux);
    }
    state.SetItemsProcessed(state.iterations());
}

void design_by_the_enthalpy_balance(benchmark::State& state) {
    const EquilibriumCurve curve = equilibrium_curve(*find_phase_data("fine"), 101.325);
    auto answer = std::make_unique<ColumnAnswer>();
    ColumnDuty by_enthalpy = duty;
    by_enthalpy.method = ColumnMethod::enthalpy;
    for (auto _ : state) {
        design_column(curve, by_enthalpy, *answer);
        benchmark::DoNotOptimize(answer->energy.reboiler);
    }
    if (answer->status != ColumnStatus::ok) state.SkipWithError("no design");
    state.SetItemsProcessed(state.iterations());
}

void curve_at_a_pressure(benchmark::State& state) {
    const PhaseData& fine = *find_phase_data("fine");
    for (auto _ : state) benchmark::DoNotOptimize(equilibrium_curve(fine, 101.325).azeotrope);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(design_on_a_curve);
BENCHMARK(design_through_the_library);
BENCHMARK(minimum_only);
BENCHMARK(design_by_the_enthalpy_balance);
BENCHMARK(curve_at_a_pressure);

}  // namespace
