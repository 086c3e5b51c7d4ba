// The units lines of a command's help: the units each of its values and of
// its options that take a value with a unit accept ("Units, right after the
// number:"), and those its answer can be written in ("Units of the
// answer:"), from the lists of units.hpp. A unit added there shows in every
// command's help, and on the web page, which reads these lines for the hints
// under its inputs and the choices of its lists of units.
#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

// One line: what takes the units ("LIQUID", "[PRESSURE]", "--step") and
// which; a "\n" in `units` starts another line under the first.
struct UnitsLine {
    std::string name;
    std::string units;
};

// A command's own lines, for a command unit (command_unit.hpp): its
// operands' and its own options' units, and its options that choose the
// units of its answer. The options every command shares (--pressure,
// --altitude, --temperature, --temperature-unit, --pressure-unit) need no
// line of their own.
struct CommandUnitsHelp {
    std::vector<UnitsLine> values;
    std::vector<UnitsLine> answer;
};

// The units lines of the help of `command` (a subcommand of vle's), for the
// operands and options it has, in the order of its options; `own` the
// command unit's lines, null for the commands that read queries. Empty for a
// command without any; else it ends with a blank line.
std::string units_help(const CLI::App& command, const CommandUnitsHelp* own);
