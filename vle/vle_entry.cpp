// The command line of vle. Options and commands are parsed by CLI11, whose
// errors arrive as exceptions: they are caught here, at the one place that
// calls it, and become a usage error (status 2). Everything below the parse
// is plain functions over the answers of answers.hpp.
#include "vle_entry.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "answers.hpp"
#include "dilute_answer.hpp"
#include "enthalpy_answers.hpp"
#include "formats.hpp"
#include "help.hpp"
#include "isothermal.hpp"
#include "pressure_choice.hpp"
#include "proof_convert.hpp"
#include "unit_options.hpp"
#include "units.hpp"
#include "value_messages.hpp"
#include "command_unit.hpp"

namespace {

constexpr int status_answered = 0;
constexpr int status_unanswered = 1;
constexpr int status_usage = 2;

// The streams of one run: answers on standard output, explanations on
// standard error, both flushed before the run waits for input.
struct RunStreams {
    OutputBuffer* out;
    OutputBuffer* err;
};


struct Token {
    const char* text;
    std::size_t length;
};

// Why a value could not be read; status 2. `tokens` are the query's values,
// for a message that suggests another command.
std::string bad_value_message(const CommandDef& command, int position, const Token* tokens,
                              int count, const ValueRead& read) {
    const char* what = command.value_name[position];
    const Quantity quantity = command.quantity[position];
    const char* text = tokens[position].text;
    const std::size_t length = tokens[position].length;
    if (read.status == ValueStatus::unknown_unit && quantity == Quantity::composition &&
        is_unit_of(Quantity::temperature, text + read.unit_offset, length - read.unit_offset)) {
        // "vle dew 85C 1atm": a thermometer's reading where a composition belongs.
        const int pressure = pressure_operand(command);
        const std::string pressure_text =
            pressure >= 0 && pressure < count
                ? std::string(tokens[pressure].text, tokens[pressure].length)
                : std::string("1atm");
        // In °C the number alone is the temperature vle equilibrium takes.
        const std::string unit(text + read.unit_offset, length - read.unit_offset);
        const bool celsius = unit == "C" || unit == "c" || unit == "°C" || unit == "°c";
        const std::string number(text, read.unit_offset);
        const std::string typed(text, length);
        std::string message = std::string(what) + " ";
        append_quoted(message, text, length);
        message += " is a temperature: 'vle " + std::string(command.name) + "' takes the " +
                   what + "'s composition (mol%, mass%, vol%) and answers the temperature. "
                   "For the liquid and vapour that boil at a temperature (\"my still head "
                   "reads " + (celsius ? number + " °C" : typed) + "\"), ask 'vle equilibrium " +
                   (celsius ? number : typed) + " " + pressure_text + "'";
        return message;
    }
    return unread_value_message(what, quantity, text, length, read);
}

std::string value_count_message(const CommandDef& command, std::size_t found) {
    const int required = required_operands(command);
    std::string message = "expected ";
    for (int k = 0; k < required; ++k) {
        if (k > 0) message += k + 1 == required ? " and " : ", ";
        message += command.value_name[k];
    }
    for (int k = required; k < command.arity; ++k) {
        message += k == 0 ? "" : k == required ? ", and optionally " : " and ";
        message += command.value_name[k];
        if (command.quantity[k] == Quantity::pressure)
            message += " (one atmosphere when none is given)";
    }
    char count[64];
    std::snprintf(count, sizeof count, ", found %zu value%s", found, found == 1 ? "" : "s");
    return message + count;
}

// ---- one query ------------------------------------------------------------

struct QueryRun {
    const CommandDef* command;
    QueryOptions options;
    OutputFormat format;
    OutputUnits units;
    PressureChoice pressure;
    RunStreams streams;
    int answers;  // written so far
};

int status_of(RowStatus status) {
    switch (status) {
    case RowStatus::answered: return status_answered;
    case RowStatus::no_answer:
    case RowStatus::out_of_range: return status_unanswered;
    case RowStatus::usage: break;
    }
    return status_usage;
}

// A query without an answer: explained on standard error, and given its row
// in csv and json. Returns the run's status for it.
int report_query(QueryRun& run, long line, RowStatus status, const std::string& message) {
    write_message(*run.streams.err, line, message);
    write_row(run.format, *run.command, run.units,
              QueryRow{line, status, nullptr, message.c_str(), nullptr}, run.answers,
              *run.streams.out);
    return status_of(status);
}

// Reads, answers or explains one query of `count` values; returns its status.
int run_query(QueryRun& run, const Token* tokens, int count, long line) {
    const CommandDef& command = *run.command;
    if (count < required_operands(command) || count > command.arity)
        return report_query(run, line, RowStatus::usage,
                            value_count_message(command, static_cast<std::size_t>(count)));
    QueryValues values{};
    values.given = count;
    for (int i = 0; i < count; ++i) {
        values.value[i] = read_value(tokens[i].text, tokens[i].length, command.quantity[i]);
        if (values.value[i].status != ValueStatus::ok)
            return report_query(run, line, RowStatus::usage,
                                bad_value_message(command, i, tokens, count, values.value[i]));
    }
    ValueRead compositions[max_values]{};
    int composition_count = 0;
    for (int i = 0; i < count; ++i)
        if (command.quantity[i] == Quantity::composition || command.quantity[i] == Quantity::strength)
            compositions[composition_count++] = values.value[i];
    if (const std::string note = fraction_note(compositions, composition_count); !note.empty())
        write_message(*run.streams.err, line, note);
    const char* pressure_note = nullptr;
    const int pressure = pressure_operand(command);
    if (pressure >= 0 && pressure < count && run.pressure.altitude_given)
        return report_query(run, line, RowStatus::usage,
                            std::string("both a ") + command.value_name[pressure] +
                                " and --altitude given: give one of them");
    if (pressure >= count) {
        values.value[pressure] =
            ValueRead{ValueStatus::ok, run.pressure.kpa, Scale::mol, Basis::none, 0};
        pressure_note = run.pressure.note.c_str();
    }
    Answer answer{};
    answer.amount_unit = VolumeUnit{"L", 1.0};
    for (int i = 0; i < count; ++i)
        if (command.quantity[i] == Quantity::volume)
            answer.amount_unit = volume_unit(tokens[i].text + values.value[i].unit_offset,
                                             tokens[i].length - values.value[i].unit_offset);
    Explanation why{};
    switch (command.answer(values, run.options, answer, why)) {
    case QueryOutcome::answered: break;
    case QueryOutcome::unanswered: return report_query(run, line, RowStatus::no_answer, why.text);
    case QueryOutcome::out_of_range:
        return report_query(run, line, RowStatus::out_of_range, why.text);
    }
    write_row(run.format, command, run.units,
              QueryRow{line, RowStatus::answered, &answer, nullptr, pressure_note}, run.answers++,
              *run.streams.out);
    return status_answered;
}

// ---- queries from standard input -----------------------------------------

// Lines longer than this are explained, not read: memory stays bounded
// whatever the input.
constexpr std::size_t max_line_length = 4096;

struct LineInput {
    int fd;
    RunStreams streams;
    std::size_t position;
    std::size_t length;
    bool at_end;
    char data[1 << 16];
};

// Refills the buffer; every answer and explanation so far is written out
// first, as the read may wait. A read error counts as the end.
bool refill(LineInput& in) {
    output_flush(*in.streams.out);
    output_flush(*in.streams.err);
    for (;;) {
        const ssize_t got = read(in.fd, in.data, sizeof in.data);
        if (got > 0) {
            in.position = 0;
            in.length = static_cast<std::size_t>(got);
            return true;
        }
        if (got < 0 && errno == EINTR) continue;
        in.at_end = true;
        return false;
    }
}

// The next line without its end into line[0 .. length); `too_long` when it
// had more than max_line_length bytes (the rest is skipped). False at the end
// of the input.
bool read_line(LineInput& in, char* line, std::size_t& length, bool& too_long) {
    length = 0;
    too_long = false;
    bool any = false;
    for (;;) {
        if (in.position == in.length && (in.at_end || !refill(in))) return any;
        any = true;
        const char c = in.data[in.position++];
        if (c == '\n') return true;
        if (length < max_line_length) line[length++] = c;
        else too_long = true;
    }
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

int run_lines(QueryRun& run, int in_fd) {
    static LineInput in;
    in.fd = in_fd;
    in.streams = run.streams;
    in.position = in.length = 0;
    in.at_end = false;
    static char line[max_line_length];
    std::size_t length = 0;
    bool too_long = false;
    long number = 0;
    int status = status_answered;
    while (run.streams.out->error == 0 && read_line(in, line, length, too_long)) {
        ++number;
        if (too_long) {
            char text[64];
            std::snprintf(text, sizeof text, "line longer than %zu bytes, not read",
                          max_line_length);
            status = std::max(status, report_query(run, number, RowStatus::usage, text));
            continue;
        }
        Token tokens[max_values];
        std::size_t found = 0;
        std::size_t i = 0;
        while (i < length && line[i] != '#') {
            if (is_blank(line[i])) {
                ++i;
                continue;
            }
            const std::size_t start = i;
            while (i < length && !is_blank(line[i]) && line[i] != '#') ++i;
            if (found < max_values) tokens[found] = Token{line + start, i - start};
            ++found;
        }
        if (found == 0) continue;  // a blank or comment line: no query, no row
        status = std::max(status, run_query(run, tokens, static_cast<int>(found), number));
    }
    return status;
}

// ---- the command line -------------------------------------------------------

// Usage lines name the command's values instead of CLI11's generic ones.
class VleFormatter : public CLI::Formatter {
public:
    std::string make_usage(const CLI::App* app, std::string name) const override {
        const CommandHelp* help = command_help(app->get_name().c_str());
        std::string usage = "Usage: " + name;
        if (help == nullptr) return usage + " COMMAND [OPTIONS] [VALUES]\n";
        return usage + " [OPTIONS] " + help->operands + "\n";
    }
    std::string make_positionals(const CLI::App*) const override { return ""; }
    std::string make_description(const CLI::App* app) const override {
        return CLI::Formatter::make_description(app) + "\n";
    }
};

// The option values of the command chosen.
struct Choices {
    std::string format = "text";
    std::string data = "reference";
    std::string to;
    UnitOptions units;
    std::string temperature;  // --temperature: the question at a temperature
    std::string help_topic;
    std::vector<std::string> values;
    bool version = false;
    bool enthalpy = false;  // --enthalpy
    // The answers of the commands that answer from their operands alone
    // (command_unit.hpp), each with its name, as many as were built.
    std::vector<std::pair<std::string, CommandAnswer>> answers;
};

void add_format_option(CLI::App& command, Choices& choices) {
    command
        .add_option("--format", choices.format,
                    "text (for people, the default), csv or json (a row for every query), or raw "
                    "(the small program's lines, answered queries only)")
        ->type_name("FORMAT")
        ->check(CLI::IsMember({"text", "csv", "json", "raw"}));
}

OutputFormat format_of(const std::string& name) {
    if (name == "csv") return OutputFormat::csv;
    if (name == "json") return OutputFormat::json;
    if (name == "raw") return OutputFormat::raw;
    return OutputFormat::text;
}

// The commands whose --data names any phase data set (phase_data.hpp).
bool takes_phase_data(const char* command) {
    for (const char* name : {"bubble", "dew", "boiling", "azeotrope"})
        if (std::strcmp(command, name) == 0) return true;
    return false;
}

// A phase data set named by --data that answers through its interface; null
// for "fine", which each command answers from its own grid or table (the
// same numbers), and for the names of the grids and the model.
const PhaseData* phase_data_of(const std::string& name) {
    if (name == "fine") return nullptr;
    return find_phase_data(name.c_str());
}

EquilibriumData data_of(const std::string& name) {
    if (name == "compact") return EquilibriumData::compact;
    if (name == "liquid") return EquilibriumData::liquid;
    if (name == "liquid-compact") return EquilibriumData::liquid_compact;
    if (name == "model") return EquilibriumData::model;
    return EquilibriumData::fine;
}

Scale scale_of(const std::string& name) {
    if (name == "mass") return Scale::mass;
    if (name == "vol") return Scale::vol;
    return Scale::mol;
}

// The units each of a command's values takes, before its own help text.
std::string values_help(const CommandDef& command, const CommandHelp& help) {
    std::string text = "Units, right after the number:\n";
    const std::string operands = help.operands;
    std::size_t start = 0;
    for (int k = 0; k < command.arity; ++k) {
        const std::size_t end = operands.find(' ', start);
        std::string name = operands.substr(start, end == std::string::npos ? end : end - start);
        name.resize(std::max<std::size_t>(name.size(), 13), ' ');
        text += "  " + name + unit_list(command.quantity[k]) + "\n";
        start = end + 1;
    }
    return text + "\n";
}

// The whole program, or with `only` the one command it names: a run that
// names its command needs no other, and building the options of every
// command is most of a short run's time (a page recalculates with several
// runs per frame).
void build_app(CLI::App& app, Choices& choices, const char* only) {
    const auto wanted = [only](const char* name) {
        return only == nullptr || std::strcmp(only, name) == 0;
    };
    auto formatter = std::make_shared<VleFormatter>();
    formatter->column_width(24);
    app.formatter(formatter);
    app.description(vle_description);
    app.footer(vle_footer);
    app.add_flag("--version", choices.version, "the kit's version and the data sets compiled in");
    app.require_subcommand(0, 1);
    for (std::size_t i = 0; i < command_count; ++i) {
        if (!wanted(commands[i].name)) continue;
        const CommandHelp* help = command_help(commands[i].name);
        CLI::App* command = app.add_subcommand(commands[i].name, help->summary);
        command->group("Commands");
        command->footer(values_help(commands[i], *help) + help->details);
        add_format_option(*command, choices);
        add_unit_options(*command, choices.units, pressure_operand(commands[i]) >= 0);
        add_strength_unit_option(*command, choices.units);
        command->add_option("values", choices.values, help->operands);
        if (std::strcmp(commands[i].name, "equilibrium") == 0) {
            std::vector<std::string> names = {"fine", "compact", "liquid", "liquid-compact",
                                              "model"};
            for (int k = 0; k < phase_data_set_count; ++k)
                if (std::find(names.begin(), names.end(), phase_data_sets[k]->name) == names.end())
                    names.emplace_back(phase_data_sets[k]->name);
            command
                ->add_option("--data", choices.data,
                             "the data that answers (below); reference by default")
                ->type_name("DATA")
                ->check(CLI::IsMember(names));
        } else if (takes_phase_data(commands[i].name)) {
            std::vector<std::string> names;
            for (int k = 0; k < phase_data_set_count; ++k)
                names.emplace_back(phase_data_sets[k]->name);
            command
                ->add_option("--data", choices.data,
                             "the data that answers (below); reference by default")
                ->type_name("DATA")
                ->check(CLI::IsMember(names));
            command->add_option("--temperature", choices.temperature, isothermal_option_help)
                ->type_name("T");
        }
        if (std::strcmp(commands[i].name, "dilute") == 0)
            command->add_option("--temperature", choices.temperature, dilute_temperature_help)
                ->type_name("T");
        if (enthalpy_command(commands[i]) != nullptr)
            command->add_flag("--enthalpy", choices.enthalpy, enthalpy_option_help);
        if (std::strcmp(commands[i].name, "convert") == 0) {
            command->add_option("--to", choices.to, "the scale to convert to (all three if none)")
                ->type_name("SCALE")
                ->check(CLI::IsMember({"mol", "mass", "vol", "proof"}));
        }
    }
    for (std::size_t i = 0; i < command_unit_count; ++i)
        if (wanted(command_units[i].help()->name))
            choices.answers.emplace_back(command_units[i].help()->name, command_units[i].add(app));
    if (!wanted("help")) return;
    CLI::App* help = app.add_subcommand("help", "what a command answers, with examples");
    help->group("Commands");
    help->add_option("command", choices.help_topic, "the command");
}

int usage_error(OutputBuffer& err, const std::string& message) {
    return report_usage(err, message, "vle --help");
}

// "vle: reading liquid [pressure] per line; Ctrl-D ends", as an interpreter
// says at a terminal what it waits for.
std::string reading_hint(const CommandDef& command) {
    std::string values;
    for (int i = 0; i < command.arity; ++i) {
        if (i > 0) values += ' ';
        const bool optional = operand_optional(command, i);
        values += optional ? std::string("[") + command.value_name[i] + "]"
                           : std::string(command.value_name[i]);
    }
    return "vle: reading " + values + " per line; Ctrl-D ends\n";
}

int run_parsed(CLI::App& app, Choices& choices, const ProgramIo& io, RunStreams streams) {
    OutputBuffer& out = *streams.out;
    if (choices.version) {
        write_version(out);
        return status_answered;
    }
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    if (chosen.empty()) return usage_error(*streams.err, "no command given");
    CLI::App* command_app = chosen.front();
    if (command_app->get_name() == "help") {
        if (choices.help_topic.empty()) {
            // The whole program's help; App::help would show the help command's own.
            write_string(out, app.get_formatter()->make_help(&app, "vle", CLI::AppFormatMode::Normal));
            return status_answered;
        }
        if (choices.help_topic == "web") {
            output_text(out, vle_web_help);
            return status_answered;
        }
        if (command_help(choices.help_topic.c_str()) == nullptr)
            return usage_error(*streams.err, "no command '" + choices.help_topic + "'");
        write_string(out, app.get_subcommand(choices.help_topic)->help("vle"));
        return status_answered;
    }
    for (const auto& [name, answer] : choices.answers)
        if (name == command_app->get_name()) return answer(CommandStreams{out, *streams.err, io.in_fd});
    const CommandDef* chosen_command = find_command(command_app->get_name().c_str());
    QueryOptions options{data_of(choices.data), scale_of(choices.to), phase_data_of(choices.data)};
    options.every_scale = choices.to.empty();
    if (!choices.temperature.empty()) {
        if (!choices.units.altitude.empty())
            return usage_error(*streams.err,
                               "--temperature and --altitude given: at a temperature the answer "
                               "is a pressure; give one of them");
        std::string message;
        if (!read_isothermal_temperature(choices.temperature, options, message))
            return usage_error(*streams.err, message);
        // vle dilute's --temperature is that of its spirit and water: it stays.
        const CommandDef* at_temperature = isothermal_command(chosen_command->name);
        if (at_temperature != nullptr) chosen_command = at_temperature;
        if (at_temperature != nullptr &&
            choices.values.size() > static_cast<std::size_t>(chosen_command->arity))
            return usage_error(*streams.err,
                               std::string("at a --temperature the pressure is the answer: '") +
                                   chosen_command->name + "' takes " +
                                   (chosen_command->arity == 0
                                        ? std::string("no values")
                                        : std::string("the ") + chosen_command->value_name[0] +
                                              " alone"));
    }
    if (choices.enthalpy) chosen_command = enthalpy_command(*chosen_command);
    if (choices.to == "proof") chosen_command = proof_convert_command();
    const CommandDef& command = *chosen_command;
    OutputUnits units{};
    PressureChoice pressure{};
    if (const int status = read_unit_options(choices.units, *streams.err, "vle --help", units, pressure))
        return status;
    units.proof = units.proof || choices.to == "proof";
    QueryRun run{&command, options, format_of(choices.format), units, pressure, streams, 0};
    write_preamble(run.format, command, units, out);
    // Without values, each line of standard input is a query; with
    // --altitude or --temperature a command that needs only that has its
    // query, and so has one typed at a terminal (its pressure one atmosphere).
    const bool at_terminal = isatty(io.in_fd) == 1;
    const bool query_complete =
        (pressure.altitude_given || !choices.temperature.empty() || at_terminal) &&
        required_operands(command) == 0;
    if (choices.values.empty() && !query_complete) {
        // At a terminal, say what is read rather than wait in silence.
        if (at_terminal) write_string(*streams.err, reading_hint(command));
        return run_lines(run, io.in_fd);
    }
    const std::size_t count = choices.values.size();
    Token tokens[max_values];
    for (std::size_t i = 0; i < count && i < max_values; ++i)
        tokens[i] = Token{choices.values[i].c_str(), choices.values[i].size()};
    const int status = run_query(run, tokens, static_cast<int>(std::min<std::size_t>(count, 1000)), 0);
    if (count < static_cast<std::size_t>(required_operands(command)) ||
        count > static_cast<std::size_t>(command.arity))
        output_text(*streams.err, ("vle: see 'vle help " + std::string(command.name) + "'\n").c_str());
    return status;
}

// The run's end: both streams written out; an output that failed is
// reported as every program of the kit reports it.
int finish(RunStreams streams, const ProgramIo& io, int status) {
    output_flush(*streams.err);
    return finish_run(*streams.out, io.err_fd, "vle", status);
}

// The command's options may come before it ("vle --format csv bubble 10
// 1atm"): they are moved after the command, where CLI11 reads them. vle's
// own --help and --version stay where they are.
// A command of vle: one that reads queries or one that answers from its
// operands alone.
bool is_command(const char* name) {
    return find_command(name) != nullptr || find_command_unit(name) != nullptr;
}

std::vector<char*> command_first(int argc, char** argv) {
    static constexpr const char* with_value[] = {"--format", "--data", "--to",
                                                 "--temperature-unit", "--pressure-unit",
                                                 "--altitude", "--temperature"};
    std::vector<char*> arguments(argv, argv + argc);
    int i = 1;
    while (i < argc && argv[i][0] == '-' && argv[i][1] == '-' && argv[i][2] != '\0') {
        const std::string option = argv[i];
        const std::string name = option.substr(0, option.find('='));
        const bool known = std::find_if(std::begin(with_value), std::end(with_value),
                                        [&](const char* o) { return name == o; }) !=
                           std::end(with_value);
        if (!known) return arguments;
        i += name == option ? 2 : 1;
    }
    if (i == 1 || i >= argc) return arguments;
    if (!is_command(argv[i])) return arguments;
    std::vector<char*> moved{argv[0], argv[i]};
    moved.insert(moved.end(), argv + 1, argv + i);
    moved.insert(moved.end(), argv + i + 1, argv + argc);
    return moved;
}

}  // namespace

int vle_run(int argc, char** argv, const ProgramIo& io) {
    static OutputBuffer out;
    static OutputBuffer err;
    output_init(out, io.out_fd);
    output_init(err, io.err_fd);
    const RunStreams streams{&out, &err};
    if (argc < 2 || argv == nullptr)
        return finish(streams, io, usage_error(err, "no command given"));
    std::vector<char*> arguments = command_first(argc, argv);
    // An unknown command is named as such, not as an unexpected argument.
    const char* first = arguments[1];
    if (first[0] != '-' && !is_command(first) && std::strcmp(first, "help") != 0) {
        std::string message = "unknown command ";
        append_quoted(message, first, std::strlen(first));
        output_text(err, "vle: ");
        write_string(err, message);
        std::string commands_known = "; the commands are:";
        for (std::size_t i = 0; i < command_count; ++i) {
            commands_known += ' ';
            commands_known += commands[i].name;
        }
        for (std::size_t i = 0; i < command_unit_count; ++i) {
            commands_known += ' ';
            commands_known += command_units[i].help()->name;
        }
        output_text(err, commands_known.c_str());
        output_text(err, "\nvle: see 'vle --help'\n");
        return finish(streams, io, status_usage);
    }
    CLI::App app{"", "vle"};
    Choices choices;
    int status = status_answered;
    try {
        // A run that starts with its command builds that command alone;
        // help, and a run that starts with an option, the whole program.
        build_app(app, choices, first[0] != '-' && is_command(first) ? first : nullptr);
        app.parse(static_cast<int>(arguments.size()), arguments.data());
        status = run_parsed(app, choices, io, streams);
    } catch (const CLI::Success&) {  // --help, at any level
        write_string(out, app.help());
        status = status_answered;
    } catch (const CLI::ParseError& error) {
        std::string message = error.what();
        // An option before the command that was not moved after it: one
        // vle does not know there.
        const bool command_follows =
            first[0] == '-' && std::any_of(arguments.begin() + 2, arguments.end(), [](char* a) {
                return is_command(a);
            });
        if (command_follows)
            message += "; put options after the command, as in 'vle bubble --format csv 10 1atm'";
        status = usage_error(err, message);
    }
    return finish(streams, io, status);
}
