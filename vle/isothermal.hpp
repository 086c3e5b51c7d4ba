// The questions at a temperature, as people who distil under vacuum or use a
// rotary evaporator ask them ("at what pressure does my 10 % wash boil at
// 40 °C?"): `--temperature T` on bubble, dew, boiling and azeotrope turns
// each into a question answered by a pressure, from any phase data set. Each
// is a command of its own (its values, answer, fields and help lines) that
// vle runs in place of the one at a pressure.
#pragma once

#include <string>

#include "answers.hpp"

// The command that answers `name` at a temperature, or null for a command
// that has none.
const CommandDef* isothermal_command(const char* name);

// The temperature of --temperature (°C by default; C, F or K) into
// `options` (its temperature in °C, and as read); false with the reason in
// `message` for a text that is not one.
bool read_isothermal_temperature(const std::string& text, QueryOptions& options,
                                 std::string& message);

// What --temperature does, for the option's help.
extern const char* const isothermal_option_help;
