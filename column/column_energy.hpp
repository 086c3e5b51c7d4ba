// The column's heat balances (column.hpp): the enthalpies at its ends, the
// duties and flows at a reflux, and the enthalpy method (Ponchon-Savarit):
// the sections' difference points at a reflux, where they meet, and the
// least reflux. Used by column.cpp; per mole of feed, J/mol, mol %.
#pragma once

#include "column.hpp"
#include "difference_point.hpp"
#include "equilibrium_curve.hpp"

// The enthalpies at the column's ends: the feed (as its q says), the
// distillate and the bottoms (saturated liquids), the top vapour (the
// saturated vapour of the distillate's composition). NaN where the
// enthalpies have none.
struct ColumnEnds {
    double feed;
    double distillate;
    double top_vapour;
    double bottoms;
};

ColumnEnds column_ends(const EquilibriumCurve& curve, const SaturatedEnthalpies& enthalpies,
                       double feed, double distillate, double bottoms, double q);

// The sections' difference points at a reflux, D/F = d: the rectifying one
// at (x_D, h_D + Q_C/D), the stripping one at (x_B, h_B − Q_R/B), on the
// line through the feed.
EnthalpyBalance column_balance(const EquilibriumCurve& curve, const SaturatedEnthalpies& enthalpies,
                               const ColumnEnds& ends, double distillate, double bottoms,
                               double d, double reflux);

// The least reflux by the enthalpy balance: the lowest rectifying difference
// point above every extended tie line of the rectifying section and (through
// the feed) the stripping point below every one of the stripping section. A
// feed pinch where the tie line through the feed sets it, a tangent pinch
// where another does; no less than 0 and than the reflux at which the
// reboiler starts to boil up.
MinimumReflux enthalpy_minimum_reflux(const EquilibriumCurve& curve,
                                      const SaturatedEnthalpies& enthalpies, const ColumnEnds& ends,
                                      double feed, double distillate, double bottoms);

// The heat and flows at a reflux, per mole of feed. With the enthalpy
// method `balance` is that reflux's (the boil-up from the reboiler's own
// balance), else null (the boil-up of constant molar overflow).
ColumnEnergy column_energy(const ColumnEnds& ends, double q, double d, double reflux,
                           const EnthalpyBalance* balance);
