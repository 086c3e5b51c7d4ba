// Mole and mass fractions of ethanol in ethanol-water mixtures, in double
// precision, operation by operation.
#pragma once

// The molar masses of ethanol and water, g/mol, with their sources.
#include "physical_constants.hpp"

// w = Me·x / ((Me − Mw)·x + Mw)
double mole_to_mass_fraction(double x);
// x = Mw·w / (Me − (Me − Mw)·w)
double mass_to_mole_fraction(double w);
