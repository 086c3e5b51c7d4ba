#include "equilibrium_curve.hpp"

#include <cmath>
#include <iterator>
#include <limits>

#include "bracketed_solver.hpp"
#include "monotone_cubic.hpp"

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// ---- The smooth curve through a linear data set's nodes ---------------------

// The segment [nodes[k], nodes[k + 1]] holding a liquid (0 <= k < count - 1).
int segment_of(const double* nodes, int count, double value) {
    int low = 0;
    int high = count - 2;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (nodes[middle] <= value) low = middle;
        else high = middle - 1;
    }
    return low;
}

double hermite(const EquilibriumCurve& curve, int k, double liquid) {
    return monotone_cubic_value(curve.nodes, curve.node_vapours, curve.node_slopes, k, liquid);
}

double hermite_slope(const EquilibriumCurve& curve, int k, double liquid) {
    return monotone_cubic_derivative(curve.nodes, curve.node_vapours, curve.node_slopes, k, liquid);
}

bool within_percent(double value) { return 0.0 <= value && value <= 100.0; }

// ---- The azeotrope -----------------------------------------------------------

// How far the vapour is richer than the liquid: positive below the azeotrope,
// negative between it and pure ethanol.
double enrichment(const EquilibriumCurve& curve, double liquid) {
    return vapour_over(curve, liquid) - liquid;
}

// The liquids where a smooth curve's enrichment is looked at for a change of
// sign: every mol %, and closer towards pure ethanol, where the azeotrope
// moves as the pressure falls.
int smooth_samples(double* liquids, int capacity) {
    int count = 0;
    for (int percent = 0; percent < 99 && count < capacity; ++percent) liquids[count++] = percent;
    for (const double liquid : {99.0, 99.5, 99.8, 99.9, 99.95, 99.98, 99.99, 99.995, 99.999})
        if (count < capacity) liquids[count++] = liquid;
    return count;
}

}  // namespace

double vapour_over(const EquilibriumCurve& curve, double liquid) {
    if (curve.node_count == 0) return curve.data->bubble(liquid, curve.pressure).vapour;
    if (!within_percent(liquid)) return not_a_number;
    return hermite(curve, segment_of(curve.nodes, curve.node_count, liquid), liquid);
}

double liquid_under(const EquilibriumCurve& curve, double vapour) {
    if (curve.node_count == 0) return curve.data->dew(vapour, curve.pressure).liquid;
    if (!within_percent(vapour)) return not_a_number;
    const int k = segment_of(curve.node_vapours, curve.node_count, vapour);
    return solve_bracketed([&](double liquid) { return hermite(curve, k, liquid) - vapour; },
                           curve.nodes[k], curve.nodes[k + 1]);
}

double slope_over(const EquilibriumCurve& curve, double liquid) {
    if (curve.node_count == 0) return curve.data->bubble_slope(liquid, curve.pressure);
    if (!within_percent(liquid)) return not_a_number;
    return hermite_slope(curve, segment_of(curve.nodes, curve.node_count, liquid), liquid);
}

CurvePoint bubble_on(const EquilibriumCurve& curve, double liquid) {
    const BubblePoint bubble = curve.data->bubble(liquid, curve.pressure);
    if (curve.node_count == 0) return {bubble.temperature, liquid, bubble.vapour};
    return {bubble.temperature, liquid, vapour_over(curve, liquid)};
}

CurvePoint dew_on(const EquilibriumCurve& curve, double vapour) {
    if (curve.node_count == 0) {
        const DewPoint dew = curve.data->dew(vapour, curve.pressure);
        return {dew.temperature, dew.liquid, vapour};
    }
    const double liquid = liquid_under(curve, vapour);
    return {curve.data->bubble(liquid, curve.pressure).temperature, liquid, vapour};
}

EquilibriumCurve equilibrium_curve(const PhaseData& data, double pressure) {
    EquilibriumCurve curve{&data, pressure, 0, {}, {}, {}, not_a_number};
    if (!(data.pressure_low <= pressure && pressure <= data.pressure_high)) return curve;
    const int count = data.curve_nodes(pressure, curve.nodes, EquilibriumCurve::max_nodes);
    if (count >= 3) {
        for (int k = 0; k < count; ++k) curve.node_vapours[k] = data.bubble(curve.nodes[k], pressure).vapour;
        curve.node_count = count;
        double secant[EquilibriumCurve::max_nodes];
        double width[EquilibriumCurve::max_nodes];
        monotone_cubic_slopes(curve.nodes, curve.node_vapours, count, curve.node_slopes, secant, width);
    }
    // Room for every smooth sample (99 whole percents and 9 towards ethanol).
    double samples[128];
    const int sample_count = smooth_samples(samples, static_cast<int>(std::size(samples)));
    // The first sampled liquid whose vapour is leaner, short of pure ethanol
    // (where vapour and liquid are one), ends the bracket.
    for (int i = 1; i < sample_count; ++i) {
        if (enrichment(curve, samples[i]) < 0.0) {
            curve.azeotrope = solve_bracketed(
                [&](double liquid) { return enrichment(curve, liquid); }, samples[i - 1], samples[i]);
            break;
        }
    }
    return curve;
}
