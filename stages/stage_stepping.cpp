#include "stage_stepping.hpp"

#include "bracketed_solver.hpp"

CurvePoint stage_below(const EquilibriumCurve& equilibrium, const OperatingCurve& line,
                       double vapour, double efficiency) {
    if (efficiency >= 1.0) return dew_on(equilibrium, vapour);
    // The vapour a stage of that efficiency makes rises with its liquid.
    const auto miss = [&](double x) {
        return stage_vapour(equilibrium, line, x, efficiency) - vapour;
    };
    double liquid = solve_bracketed(miss, 0.0, 100.0);
    // A vapour beyond what any liquid makes: the end of the range it lies past.
    if (liquid != liquid && vapour == vapour) liquid = miss(0.0) >= 0.0 ? 0.0 : 100.0;
    const CurvePoint point = bubble_on(equilibrium, liquid);
    return {point.temperature, liquid, vapour};
}

double vapour_above(const EquilibriumCurve& equilibrium, const OperatingLine& line,
                    double from_below, double efficiency) {
    double liquid = (from_below - line.intercept) / line.slope;
    if (liquid < 0.0) liquid = 0.0;
    if (liquid > 100.0) liquid = 100.0;
    return murphree_vapour(equilibrium, liquid, from_below, efficiency);
}
