#include "column_energy.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bracketed_solver.hpp"
#include "highest_need.hpp"
#include "phase_enthalpies.hpp"

const SaturatedEnthalpies data_set_enthalpies{saturated_liquid_enthalpy, saturated_vapour_enthalpy};

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// The vapour the reboiler boils up per mole of feed: its vapour, over the
// bottoms, and the liquid falling into it lie on one line through the
// stripping section's difference point; the liquid is where that line meets
// the saturated liquid's curve. V/B = (x_in − x_B)/(y_B − x_in).
double reboiler_boil_up(const EnthalpyBalance& balance, double bottoms_per_feed) {
    const EquilibriumCurve& curve = *balance.equilibrium;
    const DifferencePoint& point = balance.lower;
    const double bottoms = point.composition;
    const double vapour = vapour_over(curve, bottoms);
    const double vapour_enthalpy = balance.enthalpies.vapour(curve, vapour);
    const auto above_line = [&](double liquid) {
        const double line = point.enthalpy + (vapour_enthalpy - point.enthalpy) *
                                                 (liquid - bottoms) / (vapour - bottoms);
        return balance.enthalpies.liquid(curve, liquid) - line;
    };
    const double falling = solve_bracketed(above_line, bottoms, vapour);
    return bottoms_per_feed * (falling - bottoms) / (vapour - falling);
}

}  // namespace

ColumnEnds column_ends(const EquilibriumCurve& curve, const SaturatedEnthalpies& enthalpies,
                       double feed, double distillate, double bottoms, double q) {
    const double feed_vapour = enthalpies.vapour(curve, feed);
    const double feed_liquid = enthalpies.liquid(curve, feed);
    return {feed_vapour - q * (feed_vapour - feed_liquid), enthalpies.liquid(curve, distillate),
            enthalpies.vapour(curve, distillate), enthalpies.liquid(curve, bottoms)};
}

EnthalpyBalance column_balance(const EquilibriumCurve& curve, const SaturatedEnthalpies& enthalpies,
                               const ColumnEnds& ends, double distillate, double bottoms,
                               double d, double reflux) {
    // Q_C/D = (R + 1)(H_V − h_D); the feed lies on the line through both points.
    const double upper = ends.distillate + (reflux + 1.0) * (ends.top_vapour - ends.distillate);
    const double lower = (ends.feed - d * upper) / (1.0 - d);
    return {&curve, enthalpies, {distillate, upper, true}, {bottoms, lower, false}};
}

double balance_split(const EnthalpyBalance& balance) {
    const DifferencePoint& top = balance.upper;
    const DifferencePoint& bottom = balance.lower;
    const auto above_line = [&](double liquid) {
        const double line = bottom.enthalpy + (top.enthalpy - bottom.enthalpy) *
                                                  (liquid - bottom.composition) /
                                                  (top.composition - bottom.composition);
        return balance.enthalpies.liquid(*balance.equilibrium, liquid) - line;
    };
    return solve_bracketed(above_line, bottom.composition, top.composition);
}

MinimumReflux enthalpy_minimum_reflux(const EquilibriumCurve& curve,
                                      const SaturatedEnthalpies& enthalpies, const ColumnEnds& ends,
                                      double feed, double distillate, double bottoms) {
    const double d = (feed - bottoms) / (distillate - bottoms);
    const double b = 1.0 - d;
    // A liquid's needs, as the rectifying point's enthalpy: on or above its
    // tie line extended to the distillate, or (through the feed) with the
    // stripping point on or below it at the bottoms.
    const auto needs_at = [&](double liquid) {
        const TieLine tie = tie_line(curve, enthalpies, liquid);
        return SectionNeeds{tie_line_at(tie, distillate), (ends.feed - b * tie_line_at(tie, bottoms)) / d};
    };
    const HighestNeed need = highest_need(needs_at, bottoms, distillate);
    const auto reflux_of = [&](double upper) {
        return (upper - ends.distillate) / (ends.top_vapour - ends.distillate) - 1.0;
    };
    MinimumReflux least{std::max(0.0, reflux_of(need.value)), need.pinch, need.section, need.liquid};
    // Below this the reboiler would boil nothing up (Q_R = 0): a vapour feed
    // so lean that it fills the stripping section by itself.
    const double boils_up = (ends.feed - b * ends.bottoms) / d;
    if (boils_up > need.value && reflux_of(boils_up) > least.reflux)
        least = {reflux_of(boils_up), Pinch::feed, ColumnSection::stripping, bottoms};
    return least;
}

ColumnEnergy column_energy(const ColumnEnds& ends, double q, double d, double reflux,
                           const EnthalpyBalance* balance) {
    ColumnEnergy energy{};
    energy.reflux = reflux;
    energy.feed_enthalpy = ends.feed;
    energy.distillate_enthalpy = ends.distillate;
    energy.top_vapour_enthalpy = ends.top_vapour;
    energy.bottoms_enthalpy = ends.bottoms;
    energy.distillate = d;
    energy.bottoms = 1.0 - d;
    energy.reflux_flow = reflux * d;
    energy.top_vapour = (reflux + 1.0) * d;
    energy.condenser = energy.top_vapour * (ends.top_vapour - ends.distillate);
    energy.reboiler =
        d * ends.distillate + energy.bottoms * ends.bottoms + energy.condenser - ends.feed;
    energy.boil_up = balance != nullptr ? reboiler_boil_up(*balance, energy.bottoms)
                                        : energy.top_vapour - (1.0 - q);
    energy.reboiler_liquid = energy.boil_up + energy.bottoms;
    energy.answered = std::isfinite(energy.condenser) && std::isfinite(energy.reboiler) &&
                      std::isfinite(energy.boil_up);
    return energy;
}

double feed_q_at_temperature(const EquilibriumCurve& curve, double feed, double temperature) {
    if (!(temperature >= enthalpy_temperature_low && temperature <= enthalpy_temperature_high))
        return not_a_number;
    const PhaseData& data = *curve.data;
    const CurvePoint bubble = bubble_on(curve, feed);
    const CurvePoint dew = dew_on(curve, feed);
    const double saturated_liquid = liquid_enthalpy_of(data, feed, bubble.temperature);
    const double saturated_vapour = vapour_enthalpy_of(feed, dew.temperature);
    double own = not_a_number;
    if (temperature <= bubble.temperature) {
        own = liquid_enthalpy_of(data, feed, temperature);
    } else if (temperature >= dew.temperature) {
        own = vapour_enthalpy_of(feed, temperature);
    } else {
        // Part boiled: the curve's liquid that boils at the temperature
        // (leaner than the feed) and its vapour (richer), in the shares the
        // feed's composition sets.
        const double liquid = solve_bracketed(
            [&](double x) { return bubble_on(curve, x).temperature - temperature; }, 0.0, feed);
        const double vapour = vapour_over(curve, liquid);
        const double share = (feed - liquid) / (vapour - liquid);
        own = (1.0 - share) * liquid_enthalpy_of(data, liquid, temperature) +
              share * vapour_enthalpy_of(vapour, temperature);
    }
    return (saturated_vapour - own) / (saturated_vapour - saturated_liquid);
}
