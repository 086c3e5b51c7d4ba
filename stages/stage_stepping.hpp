// Stepping from stage to stage on an equilibrium curve. Between two stages
// the vapour rising from the lower meets the liquid falling from the upper on
// an operating line (with an enthalpy balance, an operating curve); on each
// stage the vapour leaving is (for an equilibrium stage) the one over the
// liquid leaving. Constant molar overflow makes the operating lines
// straight, the rectifying section's y = (R x + x_D)/(R + 1), the stripping
// section's y = (L' x − B x_B)/V'; a column steps down from the top on the
// dew points, a still's column is shot upward from the pot on the bubble
// points, the stable direction near the azeotrope.
//
// Compositions in ethanol mol %, temperatures in °C.
#pragma once

#include "difference_point.hpp"
#include "equilibrium_curve.hpp"

// The vapour rising to meet a liquid: slope · liquid + intercept.
struct OperatingLine {
    double slope;
    double intercept;
};

inline double line_vapour(const OperatingLine& line, double liquid) {
    return line.slope * liquid + line.intercept;
}

// The rectifying section's line at a reflux L/D under a distillate (mol %):
// y = R/(R+1)·x + x_D/(R+1).
inline OperatingLine rectifying_line_of(double reflux, double distillate) {
    return {reflux / (reflux + 1.0), distillate / (reflux + 1.0)};
}

// The line of a whole column: `upper` for liquids above `split` (the
// rectifying section, above the lines' intersection), `lower` at and below.
// One section alone: the same line twice. Where the flows change from stage
// to stage (an enthalpy balance on every stage, no constant molar overflow)
// `balance` is set and each section's vapour comes from its difference point
// instead of a line (difference_point.hpp), split at `split` alike.
struct OperatingCurve {
    OperatingLine upper;
    OperatingLine lower;
    double split;
    const EnthalpyBalance* balance = nullptr;
};

inline OperatingCurve one_line(const OperatingLine& line) { return {line, line, 0.0}; }

inline double operating_curve_vapour(const OperatingCurve& curve, double liquid) {
    const bool above = liquid > curve.split;
    if (curve.balance != nullptr) {
        const EnthalpyBalance& balance = *curve.balance;
        return difference_point_vapour(*balance.equilibrium, balance.enthalpies,
                                       above ? balance.upper : balance.lower, liquid);
    }
    return line_vapour(above ? curve.upper : curve.lower, liquid);
}

// Total reflux: the diagonal.
constexpr OperatingLine diagonal_line{1.0, 0.0};

// The vapour a stage of Murphree vapour efficiency E makes over its liquid:
// the vapour from below (`from_below`, the one the operating line sets
// against that liquid) brought the share E of the way to the vapour over the
// liquid, y = y_below + E (y* − y_below); an equilibrium stage (E = 1) makes
// y* itself. Stepping down a column and up a still's both go through it.
inline double murphree_vapour(const EquilibriumCurve& equilibrium, double liquid,
                              double from_below, double efficiency) {
    const double over = vapour_over(equilibrium, liquid);
    if (efficiency >= 1.0) return over;
    return from_below + efficiency * (over - from_below);
}

// The vapour leaving a stage of Murphree vapour efficiency E whose liquid
// leaves at `liquid`: the vapour rising from below (by `line`, through the
// stage's liquid) brought E of the way to the curve's, line + E (curve −
// line). Drawn against the liquid it is the pseudo-equilibrium curve that
// such stages step on; E = 1 gives the curve itself.
inline double stage_vapour(const EquilibriumCurve& equilibrium, const OperatingCurve& line,
                           double liquid, double efficiency) {
    return murphree_vapour(equilibrium, liquid, operating_curve_vapour(line, liquid), efficiency);
}

// The stage whose vapour leaves at `vapour`, stepped down: the liquid
// leaving it and its temperature. An equilibrium stage (efficiency 1) holds
// the dew point of its vapour; a stage of Murphree vapour efficiency E the
// liquid whose vapour = line + E (curve − line), the vapour from below given
// by `line` through its own liquid. NaN outside the composition range.
CurvePoint stage_below(const EquilibriumCurve& equilibrium, const OperatingCurve& line,
                       double vapour, double efficiency);

// The vapour leaving a stage of Murphree vapour efficiency E (1: an
// equilibrium stage) above a vapour `from_below`: the stage's liquid is the
// one `line` sets against it (held within 0 to 100, where a trial top has run
// the stage off the curve), its vapour murphree_vapour's over that liquid.
// `line` must rise (a reflux above 0).
double vapour_above(const EquilibriumCurve& equilibrium, const OperatingLine& line,
                    double from_below, double efficiency);
