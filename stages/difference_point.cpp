#include "difference_point.hpp"

#include <limits>

#include "bracketed_solver.hpp"

double difference_point_vapour(const EquilibriumCurve& equilibrium,
                               const SaturatedEnthalpies& enthalpies, const DifferencePoint& point,
                               double liquid) {
    if (!(liquid >= 0.0 && liquid <= 100.0)) return std::numeric_limits<double>::quiet_NaN();
    if (liquid == point.composition) return liquid;
    const double liquid_enthalpy = enthalpies.liquid(equilibrium, liquid);
    const double slope = (point.enthalpy - liquid_enthalpy) / (point.composition - liquid);
    // How far the saturated vapour lies above the line at a vapour: positive
    // at the liquid (by its latent heat), negative beyond the crossing.
    const auto above_line = [&](double vapour) {
        return enthalpies.vapour(equilibrium, vapour) - liquid_enthalpy - slope * (vapour - liquid);
    };
    // A point above the vapour's curve (the rectifying section's) has the
    // vapour between the liquid and itself; one below (the stripping
    // section's, under the liquid's curve) has the liquid between itself and
    // the vapour, which lies on towards the far end of the range.
    const double far = point.above ? point.composition : (point.composition > liquid ? 0.0 : 100.0);
    if (!(above_line(far) < 0.0)) return far;
    return far > liquid ? solve_bracketed(above_line, liquid, far)
                        : solve_bracketed(above_line, far, liquid);
}

TieLine tie_line(const EquilibriumCurve& equilibrium, const SaturatedEnthalpies& enthalpies,
                 double liquid) {
    const double vapour = vapour_over(equilibrium, liquid);
    return {liquid, vapour, enthalpies.liquid(equilibrium, liquid),
            enthalpies.vapour(equilibrium, vapour)};
}

double tie_line_at(const TieLine& tie, double composition) {
    return tie.liquid_enthalpy + (tie.vapour_enthalpy - tie.liquid_enthalpy) *
                                     (composition - tie.liquid) / (tie.vapour - tie.liquid);
}
