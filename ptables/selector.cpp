/*
 * Runs a table program from its SelectorProgram record. The first operand is parsed into flags,
 * and the remaining ones go to the value stream with print_selected as the action. The SelectorRun
 * passed as context carries the record and flags to that action.
 */
#include "selector.hpp"

#include "value_stream.hpp"

namespace {

bool is_text(const char* text, char first, char second) {
    // The tests run left to right and stop at the first mismatch, so nothing past the terminator
    // is read. A `second` of '\0' asks for a one-letter text.
    return text[0] == first && text[1] == second && (second == '\0' || text[2] == '\0');
}

float column_value(const PressureRow& row, TableColumn column) {
    return column == TableColumn::col0 ? row.col0 : row.col1;
}

}  // namespace

bool parse_selector(const char* selector, const SelectorProgram& program, SelectorFlags& flags) {
    flags = SelectorFlags{0, 0};
    if (selector == nullptr) return false;
    const char a = program.first_letter;
    const char b = program.second_letter;
    if (is_text(selector, a, '\0')) {
        flags.show_first = 1;
    } else if (is_text(selector, b, '\0')) {
        flags.show_second = 1;
    } else if (is_text(selector, a, b) || is_text(selector, b, a)) {
        // Both orders set the same flags, so "we" and "ew" print alike; "wet" matches nothing.
        flags.show_first = 1;
        flags.show_second = 1;
    }
    return flags.show_first != 0 || flags.show_second != 0;
}

void print_selected(double pressure, OutputBuffer& out, const void* context) {
    // The cast is unchecked: the context must point to a SelectorRun.
    const SelectorRun& run = *static_cast<const SelectorRun*>(context);
    const SelectorProgram& program = *run.program;
    const PressureRow row = value_at_pressure(*program.table, pressure);
    if (run.flags.show_first != 0)
        output_fixed6_line(out, static_cast<double>(column_value(row, program.first_column)));
    if (run.flags.show_second != 0)
        output_fixed6_line(out, static_cast<double>(column_value(row, program.second_column)));
}

int run_selector_program(int argc, char** argv, const ProgramIo& io,
                         const SelectorProgram& program) {
    // Static, so successive calls share it; both paths call output_init before writing.
    static OutputBuffer out;
    const char* name = program_name(argc, argv, program.fallback_name);
    SelectorRun run{&program, SelectorFlags{0, 0}};
    if (argc < 2 || !parse_selector(argv[1], program, run.flags)) {
        output_init(out, io.err_fd);
        output_usage(out, program.usage_format, name);
        return finish_run(out, io.err_fd, name, 1);
    }
    output_init(out, io.out_fd);
    run_value_stream(argc - 2, argc > 2 ? argv + 2 : nullptr, program.gate_low,
                     program.gate_high, print_selected, &run, io, out);
    return finish_run(out, io.err_fd, name, 0);
}
