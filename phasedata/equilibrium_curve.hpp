// The equilibrium curve of a phase data set at one pressure, as the
// processes (a column's stages, a still's run) step on it: the vapour over a
// liquid with its temperature (the bubble point), the liquid under a vapour
// (the dew point, the exact inverse of the bubble point on this curve), and
// the curve's own azeotrope.
//
// A data set whose bubble point is linear in the liquid between nodes (the
// fine grid, read as its programs read it) has corners at every node: a
// tangent to it can touch only at a node, and a still's integrand jumps in
// slope there. The processes step instead on the smooth monotone curve
// through the same nodes (a monotone cubic Hermite interpolant of the
// vapour, Fritsch and Carlson, SIAM J. Numer. Anal. 17 (1980) 238): it passes
// through every node's vapour, keeps the vapour rising with the liquid, and
// lets the pinch lie between nodes, where ethanol–water's tangent pinch does.
// Temperatures are the data set's own bubble points of the liquid.
#pragma once

#include "phase_data.hpp"

// A point of the curve: the liquid, the vapour over it, their temperature.
struct CurvePoint {
    double temperature;  // °C
    double liquid;       // mol %
    double vapour;       // mol %
};

struct EquilibriumCurve {
    static constexpr int max_nodes = 64;
    const PhaseData* data;
    double pressure;  // kPa, within the data set's range
    // The smooth curve through a linear data set's nodes (liquids rising from
    // 0 to 100), their vapours and the interpolant's slopes dy/dx; none for
    // a data set whose curve is smooth already.
    int node_count;
    double nodes[max_nodes];
    double node_vapours[max_nodes];
    double node_slopes[max_nodes];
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

// The vapour in equilibrium with a liquid, and the liquid with a vapour (mol
// %): exact inverses of each other on the curve. NaN outside 0 to 100.
double vapour_over(const EquilibriumCurve& curve, double liquid);
double liquid_under(const EquilibriumCurve& curve, double vapour);

// The curve's slope dy/dx at a liquid.
double slope_over(const EquilibriumCurve& curve, double liquid);

// The same with the temperature: a liquid's bubble point, a vapour's dew
// point (the bubble point of the liquid under it).
CurvePoint bubble_on(const EquilibriumCurve& curve, double liquid);
CurvePoint dew_on(const EquilibriumCurve& curve, double vapour);
