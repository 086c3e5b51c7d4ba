// The commands of vle that answer one question per invocation from their
// operands and options, with no stream of queries: `column`, `diagram`,
// `still` and every such command since. Each is a unit of its own (its
// options, help, answer and layout in its own file) that adds its
// subcommand and says how it answers; vle's entry knows them only through
// the list in command_units.cpp.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "help.hpp"
#include "numio.hpp"

namespace CLI {
class App;
}

// What a command answers with: its two streams, and standard input for a
// command that reads one.
struct CommandStreams {
    OutputBuffer& out;
    OutputBuffer& err;
    int in_fd;
};

// The answer of a command whose options the parse has filled; returns the
// exit status (0 answered, 1 no answer or out of range, 2 a usage error).
using CommandAnswer = std::function<int(const CommandStreams&)>;

struct CommandUnit {
    const CommandHelp* (*help)();
    // Adds the command (its help, options and values) to `app`; the answer
    // returned holds the option values the parse writes into.
    CommandAnswer (*add)(CLI::App& app);
};

extern const CommandUnit command_units[];
extern const std::size_t command_unit_count;

// Null for a name that is no such command.
const CommandUnit* find_command_unit(const char* name);

// The subcommand `help` describes, in vle's group of commands, with its
// details after the options.
CLI::App& add_command_of(CLI::App& app, const CommandHelp& help);

// --format: text (for people, the default), csv, json or raw.
void add_format_of(CLI::App& command, std::string& format);
