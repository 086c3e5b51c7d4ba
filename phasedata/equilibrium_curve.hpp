// The equilibrium curve of a phase data set at one pressure, as the
// processes (a column's stages, a still's run) step on it: the vapour over a
// liquid (its bubble point), the liquid under a vapour (its dew point), the
// nodes between which it is linear, and its own azeotrope.
#pragma once

#include "phase_data.hpp"

struct EquilibriumCurve {
    static constexpr int max_nodes = 64;
    const PhaseData* data;
    double pressure;  // kPa, within the data set's range
    // Liquids (mol %, rising from 0 to 100) between which the curve is
    // linear; none for a smooth curve.
    int node_count;
    double nodes[max_nodes];
    // Where the curve's vapour equals its liquid below pure ethanol (mol %):
    // no column's distillate passes it. NaN where the curve has none (the
    // vapour richer than the liquid all the way).
    double azeotrope;
};

// The curve at `pressure`; its azeotrope NaN and no nodes where the pressure
// lies outside the data set's range.
EquilibriumCurve equilibrium_curve(const PhaseData& data, double pressure);

// The richest distillate a column can aim at: below the curve's azeotrope,
// or below pure ethanol where the curve has none (at the lowest pressures);
// a product of pure ethanol would need infinitely many stages.
inline double distillate_limit(const EquilibriumCurve& curve) {
    return curve.azeotrope == curve.azeotrope ? curve.azeotrope : 100.0;
}

// The vapour in equilibrium with a liquid, and the liquid with a vapour (mol %).
inline double vapour_over(const EquilibriumCurve& curve, double liquid) {
    return curve.data->bubble(liquid, curve.pressure).vapour;
}
inline double liquid_under(const EquilibriumCurve& curve, double vapour) {
    return curve.data->dew(vapour, curve.pressure).liquid;
}
