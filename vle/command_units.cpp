/*
 * Pairs each one-question command's help with the function that adds it, and gives those commands
 * their shared way to register a subcommand and its --format option.
 */
#include "command_unit.hpp"

#include <cstring>

#include <CLI/CLI.hpp>

#include "column_command.hpp"
#include "gauging_commands.hpp"
#include "still_command.hpp"

// In the order `vle --help` lists them, after the commands that read queries.
const CommandUnit command_units[] = {
    {column_help, add_column_command},
    {diagram_help, add_diagram_command},
    {still_help, add_still_command},
    {proof_help, add_proof_command}, {gauge_help, add_gauge_command}, {blend_help, add_blend_command},
};
const std::size_t command_unit_count = sizeof command_units / sizeof command_units[0];

const CommandUnit* find_command_unit(const char* name) {
    // Compares whole names, case included; the result points into the static table, so nobody
    // frees it.
    for (const CommandUnit& unit : command_units)
        if (std::strcmp(unit.help()->name, name) == 0) return &unit;
    return nullptr;
}

CLI::App& add_command_of(CLI::App& app, const CommandHelp& help) {
    CLI::App* command = app.add_subcommand(help.name, help.summary);
    command->group("Commands");
    command->footer(help.details);
    return *command;
}

// The parse writes into `format` by reference, so the string must outlive it; the check refuses
// other names during the parse.
void add_format_of(CLI::App& command, std::string& format) {
    command
        .add_option("--format", format,
                    "text (for people, the default), csv, json, or raw (the numbers alone)")
        ->type_name("FORMAT")
        ->check(CLI::IsMember({"text", "csv", "json", "raw"}));
}
