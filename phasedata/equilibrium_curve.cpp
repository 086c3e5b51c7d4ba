#include "equilibrium_curve.hpp"

#include <iterator>
#include <limits>

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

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

// Between a liquid `low` where the vapour is at least as rich and `high`
// where it is leaner: on a linear piece the crossing itself, on a smooth
// curve bisected until the bracket cannot shrink.
double crossing(const EquilibriumCurve& curve, double low, double high) {
    const double at_low = enrichment(curve, low);
    const double at_high = enrichment(curve, high);
    if (curve.node_count > 0) return low + (high - low) * at_low / (at_low - at_high);
    for (;;) {
        const double middle = low + (high - low) / 2.0;
        if (middle <= low || middle >= high) return low;
        (enrichment(curve, middle) >= 0.0 ? low : high) = middle;
    }
}

}  // namespace

EquilibriumCurve equilibrium_curve(const PhaseData& data, double pressure) {
    EquilibriumCurve curve{&data, pressure, 0, {}, not_a_number};
    if (!(data.pressure_low <= pressure && pressure <= data.pressure_high)) return curve;
    curve.node_count = data.curve_nodes(pressure, curve.nodes, EquilibriumCurve::max_nodes);
    // Room for every sample smooth_samples takes (99 mol % steps and 9 more).
    double samples[128];
    const double* liquids = curve.nodes;
    int count = curve.node_count;
    if (count == 0) {
        count = smooth_samples(samples, static_cast<int>(std::size(samples)));
        liquids = samples;
    }
    // The first sampled liquid whose vapour is leaner, short of pure ethanol
    // (where vapour and liquid are one), ends the bracket.
    for (int i = 1; i < count; ++i) {
        if (liquids[i] >= 100.0) break;
        if (enrichment(curve, liquids[i]) < 0.0) {
            curve.azeotrope = crossing(curve, liquids[i - 1], liquids[i]);
            break;
        }
    }
    return curve;
}
