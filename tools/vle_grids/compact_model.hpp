// The compact liquid-and-vapour data set of `vletab-compact`: the fine model
// on the compact axes, with both vapour pressures of every interior node
// shifted further by a smooth s(x, T). The shift lowers the liquid's
// volatility by nearly the same amount for both components, which lifts the
// bubble temperatures by 0.127 to 0.358 K and barely moves the vapour.
#pragma once

#include <array>

#include "fine_model.hpp"

// Compact pressure index: 632 rows, in tenths of a kPa (1.0 … 52.0 by 0.1,
// 52.5 … 100.0 by 0.5, 101.0 … 125.0 by 1.0).
constexpr int compact_pressure_count = 632;
int compact_pressure_tenths(int i);
// The row's pressure as the same double as the fine row of that pressure.
double compact_pressure_kpa(int i);
// The fine row (index into the fine pressure index) of compact row i.
int fine_row_of_compact_row(int i);

// The 31-point concentration index as columns of the 43-point index.
constexpr int compact_concentration_count = 31;
extern const std::array<int, compact_concentration_count> compact_fine_columns;

// s(x, T_C) in kelvin with its slope in T_C.
ExtraShift compact_shift(double x, double temperature_c);

// Every node of the compact set, unrounded and rounded to six significant
// digits.
FineDataSet build_compact_data_set();
