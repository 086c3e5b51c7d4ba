#include "units_help.hpp"

#include <algorithm>
#include <cstring>

#include <CLI/CLI.hpp>

#include "answers.hpp"
#include "enthalpy_answers.hpp"
#include "help.hpp"
#include "isothermal.hpp"
#include "units.hpp"

namespace {

// The options several commands share, and the units each takes.
struct SharedOption {
    const char* name;
    Quantity quantity;
};
constexpr SharedOption value_options[] = {
    {"--pressure", Quantity::pressure},
    {"--altitude", Quantity::altitude},
    {"--temperature", Quantity::temperature},
};
constexpr SharedOption answer_options[] = {
    {"--temperature-unit", Quantity::temperature},
    {"--pressure-unit", Quantity::pressure},
};

// Whether the answers of a command that reads queries hold a quantity, at a
// pressure, at a temperature or with the enthalpies: a unit option that
// changes nothing in its answer is not listed.
bool answers_hold(const CommandDef& command, FieldKind kind) {
    const CommandDef* forms[] = {&command, isothermal_command(command.name),
                                 enthalpy_command(command)};
    for (const CommandDef* form : forms)
        for (int i = 0; form != nullptr && i < form->field_count; ++i)
            if (form->fields[i].kind == kind) return true;
    return false;
}

// The operands of a command that reads queries, named as its usage names
// them ("LIQUID [PRESSURE]"), each with its quantity's units.
std::vector<UnitsLine> operand_lines(const CommandDef& command, const CommandHelp& help) {
    std::vector<UnitsLine> lines;
    const std::string operands = help.operands;
    std::size_t start = 0;
    for (int k = 0; k < command.arity; ++k) {
        const std::size_t end = operands.find(' ', start);
        lines.push_back({operands.substr(start, end == std::string::npos ? end : end - start),
                         unit_list(command.quantity[k])});
        start = end + 1;
    }
    return lines;
}

const UnitsLine* find_line(const std::vector<UnitsLine>& lines, const std::string& name) {
    for (const UnitsLine& line : lines)
        if (line.name == name) return &line;
    return nullptr;
}

// A block under its title, the units in a column two spaces after the
// longest name (13 at least, as the values' have always been).
std::string block(const char* title, const std::vector<UnitsLine>& lines) {
    if (lines.empty()) return "";
    std::size_t width = 13;
    for (const UnitsLine& line : lines) width = std::max(width, line.name.size() + 2);
    std::string text = std::string(title) + "\n";
    for (const UnitsLine& line : lines) {
        std::string name = line.name;
        name.resize(width, ' ');
        std::string units = line.units;
        for (std::size_t at = units.find('\n'); at != std::string::npos; at = units.find('\n', at + 1))
            units.insert(at + 1, width + 2, ' ');
        text += "  " + name + units + "\n";
    }
    return text + "\n";
}

}  // namespace

std::string units_help(const CLI::App& command, const CommandUnitsHelp* own) {
    const std::string name = command.get_name();
    const CommandDef* queries = find_command(name.c_str());
    const CommandHelp* help = command_help(name.c_str());
    if (help == nullptr || (queries == nullptr && own == nullptr)) return "";
    // The operands first, then the options in the order the help lists them.
    std::vector<UnitsLine> values;
    if (queries != nullptr) values = operand_lines(*queries, *help);
    else
        for (const UnitsLine& line : own->values)
            if (line.name.rfind("--", 0) != 0) values.push_back(line);
    std::vector<UnitsLine> answer;
    for (const CLI::Option* option : command.get_options()) {
        const std::string option_name = option->get_name();
        if (own != nullptr) {
            if (const UnitsLine* line = find_line(own->values, option_name)) {
                values.push_back(*line);
                continue;
            }
            if (const UnitsLine* line = find_line(own->answer, option_name)) {
                answer.push_back(*line);
                continue;
            }
        }
        for (const SharedOption& shared : value_options)
            if (option_name == shared.name) values.push_back({option_name, unit_list(shared.quantity)});
        for (const SharedOption& shared : answer_options) {
            if (option_name != shared.name) continue;
            const FieldKind kind =
                shared.quantity == Quantity::temperature ? FieldKind::temperature : FieldKind::pressure;
            if (queries == nullptr || answers_hold(*queries, kind))
                answer.push_back({option_name, answer_unit_list(shared.quantity)});
        }
    }
    return block("Units, right after the number:", values) + block("Units of the answer:", answer);
}
