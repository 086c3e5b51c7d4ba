#include "pressure_step_table.hpp"

namespace {

// One column between two rows, each operation rounded to single on its own:
// (upper - lower) * weight + lower.
float interpolate_column(float lower, float upper, float weight) {
    const float rise = upper - lower;
    const float part = rise * weight;
    return part + lower;
}

}  // namespace

PressureRow value_at_pressure(const PressureStepTable& table, double pressure) {
    const double s = pressure * 10.0;
    // Outside the table (never the case behind the programs' gates): the end
    // rows, before any conversion to an index could overflow.
    if (!(s > static_cast<double>(table.first_tenths))) return table.rows[0];
    const int last_tenths = table.first_tenths + table.row_count - 1;
    if (!(s < static_cast<double>(last_tenths))) return table.rows[table.row_count - 1];

    const int k = static_cast<int>(s);  // truncation; s > 0, so also the floor
    const int i = k - table.first_tenths;
    const PressureRow& lower = table.rows[i];
    if (s == static_cast<double>(k)) return lower;  // a pressure on a row

    const float weight = static_cast<float>(s - static_cast<double>(k));
    const PressureRow& upper = table.rows[i + 1];
    return PressureRow{interpolate_column(lower.col0, upper.col0, weight),
                       interpolate_column(lower.col1, upper.col1, weight)};
}
