// `vle still CHARGE STRENGTH`: a batch distillation from charge to cut, one
// run per invocation, as a table, CSV, JSON or the raw numbers.
#pragma once

#include <string>
#include <vector>

#include "command_unit.hpp"
#include "numio.hpp"
#include "unit_options.hpp"

// The options of `vle still` as typed; read and checked by run_still. An
// option left empty was not given.
struct StillOptions {
    std::string pressure;  // empty: one atmosphere, or --altitude's
    std::string data = "reference";
    std::string stages;      // empty: 0, a pot still
    std::string reflux;      // empty: 0
    std::string efficiency;  // empty: 1, theoretical stages
    std::string until;       // empty: the default
    std::string step;        // empty: a twentieth of the run
    std::string jars;        // empty: no jars
    std::string volume_unit; // empty: the charge's (L for kg or mol)
    std::string plot;        // empty: no picture
    // The heat: none asked without --power.
    std::string power;                   // empty: no heat
    std::string heat_loss;               // empty: 0 kW
    std::string charge_temperature;      // empty: 20 °C
    std::string distillate_temperature;  // empty: 20 °C
    std::string coolant_rise;            // empty: 10 K
    UnitOptions units;
};

// The stopping condition when none is given.
constexpr const char* still_default_until = "distillate=1abv";

// Runs `vle still` on its operands; returns the exit status (0 answered, 1 no
// answer or out of range, 2 a usage error), messages on `err`.
int run_still(const std::vector<std::string>& operands, const StillOptions& options,
              const std::string& format, OutputBuffer& out, OutputBuffer& err);

// `vle still` as a command of its own: its help and its options.
const CommandHelp* still_help();
CommandAnswer add_still_command(CLI::App& app);
