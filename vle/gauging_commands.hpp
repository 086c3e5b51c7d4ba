// The commands of US federal gauging (27 CFR Part 30; docs/gauging.md), each
// a command unit of its own: `vle proof` (true proof from a hydrometer),
// `vle gauge` (wine and proof gallons by volume or by weight, proofing down)
// and `vle blend` (two lots mixed).
#pragma once

#include "command_unit.hpp"

const CommandHelp* proof_help();
CommandAnswer add_proof_command(CLI::App& app);

const CommandHelp* gauge_help();
CommandAnswer add_gauge_command(CLI::App& app);

const CommandHelp* blend_help();
CommandAnswer add_blend_command(CLI::App& app);

// The units their values and options take, and their --strength-unit's.
CommandUnitsHelp proof_units_help();
CommandUnitsHelp gauge_units_help();
CommandUnitsHelp blend_units_help();
