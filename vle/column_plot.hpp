// The pictures of `vle column --plot` and `vle diagram --plot`, as SVG text:
// the McCabe-Thiele diagram of a column, and the T-x-y and x-y diagrams of
// an equilibrium curve.
#pragma once

#include <string>
#include <vector>

#include "column.hpp"
#include "equilibrium_curve.hpp"
#include "stage_stepping.hpp"
#include "svg_chart.hpp"

// The curve, the diagonal, the q-line, both operating lines (those at the
// minimum reflux when the answer has no reflux), the steps and the pinch;
// below an efficiency of 1 the pseudo-equilibrium curve the steps touch;
// the stages numbered every fifth, and where the steps are narrower than a
// few pixels an inset that magnifies them.
std::string mccabe_thiele_svg(const EquilibriumCurve& curve, const ColumnAnswer& answer);

// Bubble and dew temperatures against composition, and vapour against
// liquid, on both sides of the azeotrope, which is marked.
std::string phase_diagram_svg(const EquilibriumCurve& curve);

// Liquids (mol %) at which the curve is drawn or tabulated: every half mol %
// and every node, rising; returns how many (at most `capacity`).
int curve_liquids(const EquilibriumCurve& curve, double step, double* liquids, int capacity);

// The pseudo-equilibrium curve of stages of Murphree vapour efficiency E on
// `line`, between two liquids: the vapour such a stage makes over each
// liquid (stage_vapour, the function the stepping solves), named with E for
// the legend. A column's or a still's plot draws it with as_series.
struct PseudoEquilibriumCurve {
    std::vector<double> liquids;
    std::vector<double> vapours;
    std::string label;
    double efficiency;
};

PseudoEquilibriumCurve pseudo_equilibrium_curve(const EquilibriumCurve& curve,
                                                const OperatingCurve& line, double efficiency,
                                                double low, double high);
ChartSeries as_series(const PseudoEquilibriumCurve& pseudo);

// The note under a plot's title: the data set named in full, and for a data
// set read between nodes (the fine grid) that the bends of its curves at the
// nodes are the data set's own.
std::string data_note(const EquilibriumCurve& curve);
