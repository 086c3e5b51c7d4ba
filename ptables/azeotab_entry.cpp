/*
 * Describes azeotab to the shared selector program: t selects the temperature and c the ethanol
 * concentration, with temperature printed first whichever way round the two letters are given;
 * azeotab_run passes this record on.
 */
#include "azeotab_entry.hpp"

#include "azeotrope_table.hpp"

// Pressures are accepted over the table's whole range.
constinit const SelectorProgram azeotab_program{
    .fallback_name = "azeotab",
    .first_letter = 't',
    .second_letter = 'c',
    .first_column = TableColumn::col0,   // temperature
    .second_column = TableColumn::col1,  // ethanol concentration
    .usage_format = "Usage: %s what{t|c} [values ...]\n",
    .gate_low = azeotrope_pressure_low,
    .gate_high = azeotrope_pressure_high,
    .table = &azeotrope_table,
};

int azeotab_run(int argc, char** argv, const ProgramIo& io) {
    return run_selector_program(argc, argv, io, azeotab_program);
}
