/*
 * Wraps the generated boiling point rows in a step table, whose lookup relies on one row per tenth
 * of a kPa.
 */
#include "boiling_point_table.hpp"

#include <iterator>

#include "pressure_table_facts.hpp"

namespace {

// Written by tools/ptables_tables (target regenerate-data).
constexpr PressureRow boiling_point_rows[] = {
#include "boiling_point_table.inc"
};

constexpr int row_count = boiling_point_last_tenths - boiling_point_first_tenths + 1;
// Regenerated rows that do not match the pressure limits stop the build.
static_assert(std::size(boiling_point_rows) == row_count);

}  // namespace

constinit const PressureStepTable boiling_point_table{boiling_point_first_tenths, row_count, boiling_point_rows};
