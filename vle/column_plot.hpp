// The pictures of `vle column --plot` and `vle diagram --plot`, as SVG text:
// the McCabe-Thiele diagram of a column, and the T-x-y and x-y diagrams of
// an equilibrium curve.
#pragma once

#include <string>

#include "column.hpp"
#include "equilibrium_curve.hpp"

// The curve, the diagonal, the q-line, both operating lines (those at the
// minimum reflux when the answer has no reflux), the steps and the pinch.
std::string mccabe_thiele_svg(const EquilibriumCurve& curve, const ColumnAnswer& answer);

// Bubble and dew temperatures against composition, and vapour against
// liquid, on both sides of the azeotrope, which is marked.
std::string phase_diagram_svg(const EquilibriumCurve& curve);

// Liquids (mol %) at which the curve is drawn or tabulated: every half mol %
// and every node, rising; returns how many (at most `capacity`).
int curve_liquids(const EquilibriumCurve& curve, double step, double* liquids, int capacity);
