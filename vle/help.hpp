// The texts of `vle --help`, `vle help COMMAND` and `vle --version`.
#pragma once

#include "numio.hpp"

// What `vle --help` says before and after the list of commands.
extern const char* const vle_description;
extern const char* const vle_footer;
// What `vle help web` says: where the web page is.
extern const char* const vle_web_help;

// One command's help: a line for the list of commands, the usage's value
// names, and what follows the options (units, ranges, data, accuracy,
// examples).
struct CommandHelp {
    const char* name;
    const char* summary;
    const char* operands;
    const char* details;
};

// Null for a name that is no command.
const CommandHelp* command_help(const char* name);

// The kit's version and the identity of each data set compiled in.
void write_version(OutputBuffer& out);
