// Bubble point of a known liquid and dew point of a known vapour at a given
// pressure, read from vletab's fine liquid-and-vapour grid over the whole
// composition range, on both sides of the azeotrope (docs/phase-points.md).
#pragma once

// The boiling temperature (°C) of a liquid, and its vapour's ethanol mol %.
struct BubblePoint {
    double temperature;
    double vapour;
};

// The temperature (°C) at which a vapour starts to condense, and the ethanol
// mol % of the liquid that condenses.
struct DewPoint {
    double temperature;
    double liquid;
};

// The pressures answered (kPa), both inclusive: the fine grid's rows that
// vletab reads.
constexpr double phase_point_pressure_low = 1.0;
constexpr double phase_point_pressure_high = 120.0;

// Liquid / vapour in ethanol mol % (0 to 100), pressure in kPa within the
// range above; both fields NaN for an input outside its range (or NaN).
BubblePoint bubble_point(double liquid, double pressure);
DewPoint dew_point(double vapour, double pressure);

// The fine grid's columns: their liquids (ethanol mol %, rising from 0 to
// 100), between which both answers at a pressure are linear in the
// composition along each row.
constexpr int fine_column_count = 43;
double fine_column_liquid(int column);

// The row of vletab's fine grid at or below `pressure` (kPa, in single
// precision, 1.0 to 120.0): the last entry of its pressure index not above
// the pressure, the row vletab's lookup reads first.
int fine_row_at_or_below(float pressure);
