/*
 * Looks up the gauging tables compiled in from federal_tables.inc: each function checks its
 * arguments against the table's bounds, turns them into array indices and returns the stored
 * integers, leaving scaling and interpolation to the caller.
 */
#include "federal_tables.hpp"

#include <cstdint>

namespace federal_tables {

namespace {

#include "federal_tables.inc"

constexpr int table1_reading_count = table1_highest_reading - table1_lowest_reading + 1;
constexpr int table1_column_count = table1_highest_fahrenheit - table1_lowest_fahrenheit + 1;
// The + 1 counts both ends: 200 / 5 + 1 = 41 rows and, below, (100 − 18) / 2 + 1 = 42 columns.
constexpr int table7_row_count = 200 / table7_proof_step + 1;
constexpr int table7_column_count =
    (table7_highest_fahrenheit - table7_lowest_fahrenheit) / table7_fahrenheit_step + 1;
// A bound changed without its data stops the build here, before a lookup could index past the
// array.
static_assert(sizeof table1_cells == sizeof(std::int16_t) * table1_reading_count * table1_column_count);
static_assert(sizeof table4_rows ==
              sizeof(std::int32_t) * 2 * (table4_highest_tenths - table4_lowest_tenths + 1));
static_assert(sizeof table7_cells == sizeof(std::int16_t) * table7_row_count * table7_column_count);

}  // namespace

int table1_tenths(int reading, int fahrenheit) {
    if (reading < table1_lowest_reading || reading > table1_highest_reading ||
        fahrenheit < table1_lowest_fahrenheit || fahrenheit > table1_highest_fahrenheit)
        return not_tabulated;
    // Returned as stored, so an empty cell must itself hold not_tabulated.
    return table1_cells[reading - table1_lowest_reading][fahrenheit - table1_lowest_fahrenheit];
}

GallonsPerPound table4(int proof_tenths) {
    if (proof_tenths < table4_lowest_tenths || proof_tenths > table4_highest_tenths)
        return {not_tabulated, not_tabulated};
    // 100.0 proof comes as 1000 and reads row 990.
    const std::int32_t* row = table4_rows[proof_tenths - table4_lowest_tenths];
    return {row[0], row[1]};
}

PoundsPerGallon table5(int proof) {
    if (proof < 1 || proof > 200) return {not_tabulated, not_tabulated};
    const std::int32_t* row = table5_rows[proof - 1];
    return {row[0], row[1]};
}

VolumesAndGravity table6(int proof) {
    // Must precede the range check, which refuses 0; interpolation below 1 proof starts from this
    // row.
    if (proof == 0) return {0, 10000, 100000, 100000};
    if (proof < 1 || proof > 200) return {not_tabulated, not_tabulated, not_tabulated, not_tabulated};
    const std::int32_t* row = table6_rows[proof - 1];
    return {row[0], row[1], row[2], row[3]};
}

int table7_thousandths(int proof, int fahrenheit) {
    // Off-step values are refused because the divisions below would truncate them: 62 proof would
    // read the row of 60.
    if (proof < 0 || proof > 200 || proof % table7_proof_step != 0 ||
        fahrenheit < table7_lowest_fahrenheit || fahrenheit > table7_highest_fahrenheit ||
        (fahrenheit - table7_lowest_fahrenheit) % table7_fahrenheit_step != 0)
        return not_tabulated;
    return table7_cells[proof / table7_proof_step]
                       [(fahrenheit - table7_lowest_fahrenheit) / table7_fahrenheit_step];
}

}  // namespace federal_tables
