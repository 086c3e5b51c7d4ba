/*
 * Wraps the generated azeotrope rows in a step table, whose lookup relies on one row per tenth of
 * a kPa.
 */
#include "azeotrope_table.hpp"

#include <iterator>

#include "pressure_table_facts.hpp"

namespace {

// Written by tools/ptables_tables (target regenerate-data).
constexpr PressureRow azeotrope_rows[] = {
#include "azeotrope_table.inc"
};

constexpr int row_count = azeotrope_last_tenths - azeotrope_first_tenths + 1;
// A missing or surplus generated row stops the build.
static_assert(std::size(azeotrope_rows) == row_count);

}  // namespace

constinit const PressureStepTable azeotrope_table{azeotrope_first_tenths, row_count, azeotrope_rows};
