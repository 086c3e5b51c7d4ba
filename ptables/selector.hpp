// The command line shared by boiltab and azeotab: a selector operand naming
// which of the table's two columns to print, then pressures read by the value
// stream, each answered with the selected columns in a fixed order.
#pragma once

#include "numio.hpp"
#include "pressure_step_table.hpp"
#include "program.hpp"

enum class TableColumn { col0, col1 };

// What tells the two programs apart.
struct SelectorProgram {
    const char* fallback_name;  // when the system passes no program name
    char first_letter;          // sets show_first
    char second_letter;         // sets show_second
    TableColumn first_column;   // printed first when show_first is set
    TableColumn second_column;  // printed next when show_second is set
    const char* usage_format;   // one "%s", the program's name; written to standard error
    double gate_low;            // kPa, inclusive
    double gate_high;           // kPa, inclusive
    const PressureStepTable* table;
};

// Set once from the selector, before any pressure is read; read-only afterwards.
struct SelectorFlags {
    int show_first;
    int show_second;
};

// Everything print_selected needs for one run.
struct SelectorRun {
    const SelectorProgram* program;
    SelectorFlags flags;
};

// Compares the whole selector, exactly and case-sensitively, with the first
// letter, the second letter, and both letters in either order. Sets the flags
// accordingly (neither for any other text) and returns whether one is set.
bool parse_selector(const char* selector, const SelectorProgram& program, SelectorFlags& flags);

// Value-stream action; `context` is the run's SelectorRun. Writes the
// show_first column, then the show_second column, of the table at `pressure`.
void print_selected(double pressure, OutputBuffer& out, const void* context);

// The whole program: usage text on standard error and status 1 for a missing
// or unknown selector; otherwise the value stream over the operands after the
// selector (or standard input) and status 0.
int run_selector_program(int argc, char** argv, const ProgramIo& io,
                         const SelectorProgram& program);
