// The pressure-step table: two single-precision columns in rows 0.1 kPa apart,
// from a first pressure up to 125.0 kPa, and its interpolating lookup.
#pragma once

// The two values of one row; what they mean is the table's business.
struct PressureRow {
    float col0;
    float col1;
};

// Row i holds the values at (first_tenths + i) / 10 kPa; the pressure itself is
// never stored. The last row is at 125.0 kPa: first_tenths + row_count - 1 == 1250.
struct PressureStepTable {
    int first_tenths;
    int row_count;
    const PressureRow* rows;
};

// Both columns at `pressure` (kPa): the stored row when the pressure falls on a
// row, otherwise the single-precision linear interpolation between the two
// rows around it. Callers keep the pressure within first_tenths / 10 .. 125.0;
// a pressure outside (or NaN) gets the nearer end row, so no row outside the
// table is ever read.
PressureRow value_at_pressure(const PressureStepTable& table, double pressure);
