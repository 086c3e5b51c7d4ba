// The options every vle command that takes a pressure or writes a
// temperature has: --temperature-unit and --pressure-unit (the units of its
// answer, tables and csv/json keys), and --altitude (the pressure of the
// standard atmosphere at a site's height, in place of a pressure). The
// commands that read queries and the command units add and read them here,
// with the same messages and statuses.
#pragma once

#include <string>

#include "numio.hpp"
#include "pressure_choice.hpp"
#include "units.hpp"

namespace CLI {
class App;
}

// The options as typed.
struct UnitOptions {
    std::string temperature_unit = "C";
    std::string pressure_unit = "kPa";
    std::string altitude;  // empty: none given
    std::string strength_unit;  // empty: none given
};

// Adds --temperature-unit and --pressure-unit to `command`, and --altitude
// when the command takes a pressure.
void add_unit_options(CLI::App& command, UnitOptions& options, bool takes_pressure);

// Adds --strength-unit: compositions and strengths also in US proof (the
// commands whose answers formats.cpp writes).
void add_strength_unit_option(CLI::App& command, UnitOptions& options);

// The answer's units, and the pressure of a question that gives none: one
// atmosphere, or the standard atmosphere's at --altitude. Returns 0; 2 for a
// unit or height that cannot be read (a usage error, its last line "vle: see
// '<see>'"), 1 for a height outside the standard atmosphere's troposphere;
// the message on `err`.
int read_unit_options(const UnitOptions& options, OutputBuffer& err, const char* see,
                      OutputUnits& units, PressureChoice& pressure);

// The pressure of a command with one pressure for its whole answer (a
// column's, a still's, a diagram's): `typed` when given, read as `what`
// ("--pressure") names it in messages; else `pressure` as read_unit_options
// chose it. `typed` and --altitude both given is a usage error naming both
// ("--pressure and --altitude given", or for a value "both a pressure and
// --altitude given"); so is a pressure that cannot be read.
// Returns 0 or 2.
int choose_pressure(const UnitOptions& options, const std::string& typed, const char* what,
                    OutputBuffer& err, const char* see, PressureChoice& pressure);
