/*
 * Describes boiltab to the shared selector program: w selects water and e ethanol, and with both
 * letters water is printed first although the table stores ethanol in its first column;
 * boiltab_run passes this record on.
 */
#include "boiltab_entry.hpp"

#include "boiling_point_table.hpp"

// Pressures are accepted over the table's whole range.
constinit const SelectorProgram boiltab_program{
    .fallback_name = "boiltab",
    .first_letter = 'w',
    .second_letter = 'e',
    .first_column = TableColumn::col1,   // water
    .second_column = TableColumn::col0,  // ethanol
    .usage_format = "Usage: %s compound{w|e} [values ...]\n",
    .gate_low = boiling_point_pressure_low,
    .gate_high = boiling_point_pressure_high,
    .table = &boiling_point_table,
};

int boiltab_run(int argc, char** argv, const ProgramIo& io) {
    return run_selector_program(argc, argv, io, boiltab_program);
}
