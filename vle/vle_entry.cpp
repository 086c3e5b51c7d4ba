// The command line of vle. Options and commands are parsed by CLI11, whose
// errors arrive as exceptions: they are caught here, at the one place that
// calls it, and become a usage error (status 2). Everything below the parse
// is plain functions over the answers of answers.hpp.
#include "vle_entry.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "answers.hpp"
#include "formats.hpp"
#include "help.hpp"
#include "units.hpp"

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

// ---- messages -------------------------------------------------------------

void write_quoted_byte(OutputBuffer& err, char byte) {
    static constexpr char hex[] = "0123456789abcdef";
    const unsigned char c = static_cast<unsigned char>(byte);
    const char escaped[4] = {'\\', 'x', hex[c >> 4], hex[c & 15]};
    output_bytes(err, escaped, 4);
}

// Length of the printable UTF-8 character at text[0 .. length) (a code
// point from U+00A0 up, well formed and shortest), 0 when there is none.
std::size_t printable_utf8_length(const unsigned char* text, std::size_t length) {
    const unsigned char lead = text[0];
    std::size_t count = 0;
    std::uint32_t code = 0;
    if (lead >= 0xc2 && lead <= 0xdf) count = 2, code = lead & 0x1fu;
    else if (lead >= 0xe0 && lead <= 0xef) count = 3, code = lead & 0x0fu;
    else if (lead >= 0xf0 && lead <= 0xf4) count = 4, code = lead & 0x07u;
    else return 0;
    if (count > length) return 0;
    for (std::size_t k = 1; k < count; ++k) {
        if ((text[k] & 0xc0u) != 0x80u) return 0;
        code = (code << 6) | (text[k] & 0x3fu);
    }
    constexpr std::uint32_t shortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    if (code < shortest[count] || code < 0xa0 || surrogate || code > 0x10ffff) return 0;
    return count;
}

// A value as typed, for a message: at most 40 bytes, anything but printable
// ASCII and printable UTF-8 (as in "°C") as \xHH, so that hostile input
// cannot reach the terminal.
void write_quoted(OutputBuffer& err, const char* text, std::size_t length) {
    constexpr std::size_t shown = 40;
    const std::size_t end = length < shown ? length : shown;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    output_bytes(err, "'", 1);
    for (std::size_t i = 0; i < end;) {
        const unsigned char c = bytes[i];
        std::size_t run = 0;
        if (c >= 0x20 && c < 0x7f && c != '\'' && c != '\\') run = 1;
        else if (c >= 0x80) run = printable_utf8_length(bytes + i, end - i);
        if (run == 0) {
            write_quoted_byte(err, text[i]);
            run = 1;
        } else {
            output_bytes(err, text + i, run);
        }
        i += run;
    }
    if (length > shown) output_text(err, "...");
    output_bytes(err, "'", 1);
}

void begin_message(OutputBuffer& err, long line) {
    output_text(err, "vle: ");
    if (line > 0) {
        char number[32];
        const int length = std::snprintf(number, sizeof number, "line %ld: ", line);
        output_bytes(err, number, static_cast<std::size_t>(length));
    }
}

// Why a value could not be read; status 2.
void report_bad_value(OutputBuffer& err, long line, const CommandDef& command, int position,
                      const char* text, std::size_t length, const ValueRead& read) {
    const char* what = command.value_name[position];
    const Quantity quantity = command.quantity[position];
    begin_message(err, line);
    switch (read.status) {
    case ValueStatus::ok: break;
    case ValueStatus::empty:
        output_text(err, "the ");
        output_text(err, what);
        output_text(err, " is empty");
        break;
    case ValueStatus::not_number:
        output_text(err, what);
        output_bytes(err, " ", 1);
        write_quoted(err, text, length);
        output_text(err, " is not a number");
        break;
    case ValueStatus::decimal_comma:
        output_text(err, what);
        output_bytes(err, " ", 1);
        write_quoted(err, text, length);
        output_text(err, ": the decimal point is \".\", as in ");
        {
            // The value as typed with its comma a point (write_quoted shows at
            // most 40 bytes of it).
            std::string fixed(text, length);
            fixed[read.unit_offset] = '.';
            write_quoted(err, fixed.data(), fixed.size());
        }
        break;
    case ValueStatus::unit_alone:
        output_text(err, what);
        output_bytes(err, " ", 1);
        write_quoted(err, text, length);
        output_text(err, " has no number: write the unit right after its number, as in ");
        output_text(err, quantity == Quantity::temperature ? "'80C'"
                         : quantity == Quantity::pressure  ? "'101.325kPa'"
                                                           : "'40mass%'");
        break;
    case ValueStatus::unknown_unit:
        output_text(err, what);
        output_bytes(err, " ", 1);
        write_quoted(err, text, length);
        output_text(err, ": unknown unit ");
        write_quoted(err, text + read.unit_offset, length - read.unit_offset);
        output_text(err, "; known units: ");
        output_text(err, unit_list(quantity));
        break;
    case ValueStatus::ambiguous_percent:
        output_text(err, what);
        output_bytes(err, " ", 1);
        write_quoted(err, text, length);
        output_text(err, ": say which percent: mol%, mass% or vol%");
        break;
    }
    output_bytes(err, "\n", 1);
}

// ---- one query ------------------------------------------------------------

struct QueryRun {
    const CommandDef* command;
    QueryOptions options;
    OutputFormat format;
    RunStreams streams;
    int answers;  // written so far
};

struct Token {
    const char* text;
    std::size_t length;
};

// Reads, answers or explains one query; returns its status.
int run_query(QueryRun& run, const Token* tokens, long line) {
    const CommandDef& command = *run.command;
    QueryValues values{};
    for (int i = 0; i < command.arity; ++i) {
        values.value[i] = read_value(tokens[i].text, tokens[i].length, command.quantity[i]);
        if (values.value[i].status != ValueStatus::ok) {
            report_bad_value(*run.streams.err, line, command, i, tokens[i].text, tokens[i].length,
                             values.value[i]);
            return status_usage;
        }
    }
    Answer answer{};
    Explanation why{};
    if (command.answer(values, run.options, answer, why) != QueryOutcome::answered) {
        begin_message(*run.streams.err, line);
        output_text(*run.streams.err, why.text);
        output_bytes(*run.streams.err, "\n", 1);
        return status_unanswered;
    }
    write_answer(run.format, command, answer, run.answers++, *run.streams.out);
    return status_answered;
}

void report_value_count(OutputBuffer& err, long line, const CommandDef& command, std::size_t found) {
    begin_message(err, line);
    output_text(err, "expected ");
    output_text(err, command.value_name[0]);
    if (command.arity == 2) {
        output_text(err, " and ");
        output_text(err, command.value_name[1]);
    }
    char count[64];
    const int length = std::snprintf(count, sizeof count, ", found %zu value%s", found,
                                     found == 1 ? "" : "s");
    output_bytes(err, count, static_cast<std::size_t>(length));
    output_bytes(err, "\n", 1);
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
            begin_message(*run.streams.err, number);
            char text[64];
            const int length_text = std::snprintf(text, sizeof text,
                                                  "line longer than %zu bytes, not read\n",
                                                  max_line_length);
            output_bytes(*run.streams.err, text, static_cast<std::size_t>(length_text));
            status = status_usage;
            continue;
        }
        Token tokens[2];
        std::size_t found = 0;
        std::size_t i = 0;
        while (i < length && line[i] != '#') {
            if (is_blank(line[i])) {
                ++i;
                continue;
            }
            const std::size_t start = i;
            while (i < length && !is_blank(line[i]) && line[i] != '#') ++i;
            if (found < 2) tokens[found] = Token{line + start, i - start};
            ++found;
        }
        if (found == 0) continue;  // a blank or comment line
        int query_status = status_usage;
        if (found != static_cast<std::size_t>(run.command->arity))
            report_value_count(*run.streams.err, number, *run.command, found);
        else
            query_status = run_query(run, tokens, number);
        if (query_status > status) status = query_status;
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
    std::string data = "fine";
    std::string to;
    std::string help_topic;
    std::vector<std::string> values;
    bool version = false;
};

void add_format_option(CLI::App& command, Choices& choices) {
    command
        .add_option("--format", choices.format,
                    "text (for people, the default), csv, json, or raw (the small program's lines)")
        ->type_name("FORMAT")
        ->check(CLI::IsMember({"text", "csv", "json", "raw"}));
}

OutputFormat format_of(const std::string& name) {
    if (name == "csv") return OutputFormat::csv;
    if (name == "json") return OutputFormat::json;
    if (name == "raw") return OutputFormat::raw;
    return OutputFormat::text;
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

void build_app(CLI::App& app, Choices& choices) {
    auto formatter = std::make_shared<VleFormatter>();
    formatter->column_width(24);
    app.formatter(formatter);
    app.description(vle_description);
    app.footer(vle_footer);
    app.add_flag("--version", choices.version, "the kit's version and the data sets compiled in");
    app.require_subcommand(0, 1);
    for (std::size_t i = 0; i < command_count; ++i) {
        const CommandHelp* help = command_help(commands[i].name);
        CLI::App* command = app.add_subcommand(commands[i].name, help->summary);
        command->group("Commands");
        command->footer(values_help(commands[i], *help) + help->details);
        add_format_option(*command, choices);
        command->add_option("values", choices.values, help->operands);
        if (std::strcmp(commands[i].name, "equilibrium") == 0) {
            command
                ->add_option("--data", choices.data, "the data that answers (below); fine by default")
                ->type_name("DATA")
                ->check(CLI::IsMember({"fine", "compact", "liquid", "liquid-compact", "model"}));
        }
        if (std::strcmp(commands[i].name, "convert") == 0) {
            command->add_option("--to", choices.to, "the scale to convert to")
                ->type_name("SCALE")
                ->required()
                ->check(CLI::IsMember({"mol", "mass", "vol"}));
        }
    }
    CLI::App* help = app.add_subcommand("help", "what a command answers, with examples");
    help->group("Commands");
    help->add_option("command", choices.help_topic, "the command");
}

void write_string(OutputBuffer& out, const std::string& text) {
    output_bytes(out, text.data(), text.size());
}

// A usage error; the message may quote the command line, so anything
// unprintable in it is escaped.
int usage_error(OutputBuffer& err, const std::string& message) {
    output_text(err, "vle: ");
    for (const char c : message) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            write_quoted_byte(err, c);
        else
            output_bytes(err, &c, 1);
    }
    output_text(err, "\nvle: see 'vle --help'\n");
    return status_usage;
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
    QueryRun run{find_command(command_app->get_name().c_str()),
                 QueryOptions{data_of(choices.data), scale_of(choices.to)},
                 format_of(choices.format), streams, 0};
    write_preamble(run.format, *run.command, out);
    if (choices.values.empty()) return run_lines(run, io.in_fd);
    if (choices.values.size() != static_cast<std::size_t>(run.command->arity)) {
        report_value_count(*streams.err, 0, *run.command, choices.values.size());
        output_text(*streams.err, "vle: see 'vle help ");
        output_text(*streams.err, run.command->name);
        output_text(*streams.err, "'\n");
        return status_usage;
    }
    Token tokens[2];
    for (int i = 0; i < run.command->arity; ++i)
        tokens[i] = Token{choices.values[static_cast<std::size_t>(i)].c_str(),
                          choices.values[static_cast<std::size_t>(i)].size()};
    return run_query(run, tokens, 0);
}

// The run's end: both streams written out; an output that failed is
// reported as every program of the kit reports it.
int finish(RunStreams streams, const ProgramIo& io, int status) {
    output_flush(*streams.err);
    return finish_run(*streams.out, io.err_fd, "vle", status);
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
    // An unknown command is named as such, not as an unexpected argument.
    const char* first = argv[1];
    if (first[0] != '-' && find_command(first) == nullptr && std::strcmp(first, "help") != 0) {
        output_text(err, "vle: unknown command ");
        write_quoted(err, first, std::strlen(first));
        std::string commands_known = "; the commands are:";
        for (std::size_t i = 0; i < command_count; ++i) {
            commands_known += ' ';
            commands_known += commands[i].name;
        }
        output_text(err, commands_known.c_str());
        output_text(err, "\nvle: see 'vle --help'\n");
        return finish(streams, io, status_usage);
    }
    CLI::App app{"", "vle"};
    Choices choices;
    int status = status_answered;
    try {
        build_app(app, choices);
        app.parse(argc, argv);
        status = run_parsed(app, choices, io, streams);
    } catch (const CLI::Success&) {  // --help, at any level
        write_string(out, app.help());
        status = status_answered;
    } catch (const CLI::ParseError& error) {
        status = usage_error(err, error.what());
    }
    return finish(streams, io, status);
}
