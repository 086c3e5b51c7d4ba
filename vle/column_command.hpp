// `vle column` and `vle diagram`: one question per invocation from the
// operands and options (no stream of queries), answered from a phase data
// set's equilibrium curve at a pressure, with an optional SVG picture.
#pragma once

#include <string>
#include <vector>

#include "numio.hpp"

namespace CLI {
class App;
}

// The options as typed; read and checked when the command runs.
struct ProcessChoices {
    std::vector<std::string> values;
    std::string format = "text";
    std::string pressure = "101.325";
    std::string data = "reference";
    std::string q = "1";
    std::string reflux;
    std::string reflux_factor;
    std::string efficiency = "1";
    std::string stages;
    std::string feed_stage;
    std::string distillate_rate;
    std::string plot;
};

// The commands' names, for the list of commands in messages.
extern const char* const process_command_names[2];
bool is_process_command(const char* name);

// Adds `column` and `diagram` (with their help from help.cpp) to vle; with
// `only`, just the one of them so named (none if it names neither).
void add_process_commands(CLI::App& app, ProcessChoices& choices, const char* only = nullptr);

// Answers the command chosen; returns the exit status.
int run_process_command(const char* name, const ProcessChoices& choices, OutputBuffer& out,
                        OutputBuffer& err);
