// `vle column` and `vle diagram`: one question per invocation from the
// operands and options (no stream of queries), answered from a phase data
// set's equilibrium curve at a pressure, with an optional SVG picture.
#pragma once

#include <string>
#include <vector>

#include "command_unit.hpp"
#include "numio.hpp"
#include "unit_options.hpp"

namespace CLI {
class App;
}

// The options as typed; read and checked when the command runs.
struct ProcessChoices {
    std::vector<std::string> values;
    std::string format = "text";
    std::string pressure;  // empty: one atmosphere, or --altitude's
    std::string data = "reference";
    std::string q;  // empty: 1, a saturated liquid
    std::string feed_temperature;
    std::string feed_rate;
    std::string method;
    std::string reflux;
    std::string reflux_factor;
    std::string efficiency = "1";
    std::string stages;
    std::string feed_stage;
    std::string distillate_rate;
    std::string plot;
    bool enthalpy = false;  // vle diagram --enthalpy
    std::string basis;      // with it: mol or mass; empty for mol
    UnitOptions units;
};

// `vle column` and `vle diagram` as commands of their own: their help and
// their options.
const CommandHelp* column_help();
const CommandHelp* diagram_help();
CommandAnswer add_column_command(CLI::App& app);
CommandAnswer add_diagram_command(CLI::App& app);
// The units their operands take.
CommandUnitsHelp column_units();
CommandUnitsHelp diagram_units();
