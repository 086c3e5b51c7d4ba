// Mole and mass fractions of ethanol in ethanol-water mixtures, in double
// precision, operation by operation.
#pragma once

// The molar masses of ethanol and water, g/mol, with their sources.
#include "physical_constants.hpp"

// w = Me·x / ((Me − Mw)·x + Mw)
double mole_to_mass_fraction(double x);
// x = Mw·w / (Me − (Me − Mw)·w)
double mass_to_mole_fraction(double w);

// The percentages the converters accept, both inclusive.
constexpr double composition_percent_low = 0.0;
constexpr double composition_percent_high = 100.0;

// The converters' answers: percent in, fraction converted, percent out (a
// division by 100.0 and a multiplication by 100.0, each rounded on its own).
double mole_to_mass_percent(double mole_percent);
double mass_to_mole_percent(double mass_percent);
