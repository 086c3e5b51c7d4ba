// `--enthalpy` on bubble, dew and equilibrium (at a pressure or at
// --temperature): the command's answer with the enthalpies of its liquid and
// its vapour at their temperature, in kJ/mol and kJ/kg from the pure liquids
// at 0 °C (docs/energy.md). Each is a command of its own that vle runs in
// place of the one it extends.
#pragma once

#include "answers.hpp"

// The command that answers as `base` does with the enthalpies added, or null
// for one whose answer has no liquid, vapour and temperature.
const CommandDef* enthalpy_command(const CommandDef& base);

// What --enthalpy does, for the option's help.
extern const char* const enthalpy_option_help;
