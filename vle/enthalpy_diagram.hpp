// `vle diagram --enthalpy`: the enthalpy–composition (H–x–y) diagram of an
// equilibrium curve at its pressure, the chart Ponchon–Savarit steps a
// column on. Each row is a tie line: a liquid at its bubble point and the
// vapour over it at the same temperature, with their enthalpies from the pure
// liquids at 0 °C (phase_enthalpies.hpp), on the curve the column steps on
// (bubble_on). The dew points are the same tie lines read from the vapour's
// end, so one table holds both curves.
//
// On a molar basis (mol %, kJ/mol) or on a mass basis (mass %, kJ/kg), the
// textbook form of the chart.
#pragma once

#include <string>

#include "equilibrium_curve.hpp"
#include "phase_enthalpies.hpp"

enum class CompositionBasis { mol, mass };

// "mol" or "mass"; false for another name.
bool read_composition_basis(const std::string& name, CompositionBasis& basis);

// A composition of `mol` mol % on the basis (NaN stays NaN).
double on_basis(double mol, CompositionBasis basis);

// A tie line on the basis (phase_enthalpies.hpp): compositions in mol % or
// mass %, enthalpies in kJ/mol or kJ/kg.
using EnthalpyTieLine = TieLineEnthalpies;

// The tie line of the liquid of `liquid` mol %.
EnthalpyTieLine enthalpy_tie_line(const EquilibriumCurve& curve, CompositionBasis basis,
                                  double liquid);

// The table's tie lines: liquids at 0, 2, 5 and every 10 % on the basis to
// 100, and at the curve's azeotrope in its place; how many (at most 16).
constexpr int max_enthalpy_rows = 16;
int enthalpy_diagram_rows(const EquilibriumCurve& curve, CompositionBasis basis,
                          EnthalpyTieLine (&rows)[max_enthalpy_rows]);

// The chart as SVG text: the saturated liquid's and the saturated vapour's
// enthalpy against composition, a tie line every 10 % on the basis, the
// azeotrope marked.
std::string enthalpy_diagram_svg(const EquilibriumCurve& curve, CompositionBasis basis);

// The words of a basis's units: "mol %" / "mass %", "kJ/mol" / "kJ/kg", and
// the csv and json keys' endings "mol_percent" / "mass_percent",
// "kJ_mol" / "kJ_kg" (as the point answers' enthalpy keys).
const char* basis_percent(CompositionBasis basis);
const char* basis_enthalpy_unit(CompositionBasis basis);
const char* basis_percent_key(CompositionBasis basis);
const char* basis_enthalpy_key(CompositionBasis basis);
