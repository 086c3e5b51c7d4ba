// The operating curve of a column section whose flows change from stage to
// stage (Ponchon–Savarit): each section's mass and enthalpy balances, with
// no constant molar overflow.
//
// Between two stages of a section the vapour rising (V, y, H_V) and the
// liquid falling (L, x, h_L) differ by the section's net flow, the same at
// every level: above the feed the distillate with the heat the condenser
// takes from it, V − L = D at x_D and h_D + Q_C/D per mole; below it the
// bottoms less the heat the reboiler gives, L − V = B at x_B and
// h_B − Q_R/B. On the enthalpy–composition diagram the liquid, the vapour and
// that net flow (the section's difference point) lie on one straight line: the
// vapour meeting a liquid is where the line from the difference point through
// the saturated liquid meets the saturated vapour's curve.
//
// Where the saturated enthalpies are linear in composition with one latent
// heat, every such line gives McCabe–Thiele's straight operating lines.
//
// Compositions in ethanol mol %, enthalpies in J/mol.
#pragma once

#include "equilibrium_curve.hpp"

// The enthalpies a heat balance takes, as a record of functions so that the
// balances can run on any model of them: the data set's own
// (phase_enthalpies.hpp) or one made up for a test. A liquid at its bubble
// point, a vapour at its dew point, both on `curve`.
struct SaturatedEnthalpies {
    double (*liquid)(const EquilibriumCurve& curve, double liquid);
    double (*vapour)(const EquilibriumCurve& curve, double vapour);
};

// A section's net flow on the enthalpy–composition diagram: its composition
// and its enthalpy per mole of it, the heat taken out or put in counted;
// above the saturated vapour's curve (a rectifying section's, whose vapour
// lies between the liquid and the point) or below the liquid's (a stripping
// section's, whose liquid lies between the point and the vapour).
struct DifferencePoint {
    double composition;
    double enthalpy;
    bool above;
};

// Both sections of a column: `upper` the rectifying section's point (the
// distillate's), `lower` the stripping section's (the bottoms'), on the
// equilibrium curve and enthalpies they were made for (which must outlive
// it).
struct EnthalpyBalance {
    const EquilibriumCurve* equilibrium;
    SaturatedEnthalpies enthalpies;
    DifferencePoint upper;
    DifferencePoint lower;
};

// The vapour rising to meet a saturated liquid in the section of `point`:
// where the line from the point through the liquid meets the saturated
// vapour's curve, solved to the last bit. The liquid itself at the point's
// composition; held at 0 or 100 where the line leaves the composition range
// first (a liquid outside the section's stages, as a solver's trial takes).
double difference_point_vapour(const EquilibriumCurve& equilibrium,
                               const SaturatedEnthalpies& enthalpies, const DifferencePoint& point,
                               double liquid);

// A liquid's tie line: the liquid at its bubble point and the vapour over it
// at the same temperature, with their enthalpies.
struct TieLine {
    double liquid;
    double vapour;
    double liquid_enthalpy;
    double vapour_enthalpy;
};

TieLine tie_line(const EquilibriumCurve& equilibrium, const SaturatedEnthalpies& enthalpies,
                 double liquid);

// The tie line's enthalpy, extended, at a composition. A rectifying
// difference point at or above it at the distillate's composition (a
// stripping one at or below it at the bottoms') gives the liquid a vapour
// from below no richer than the one over it: the operating curve meets the
// equilibrium curve there at the least.
double tie_line_at(const TieLine& tie, double composition);
