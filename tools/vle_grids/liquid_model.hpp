// The liquid-only data set of `vletab-liquid` (and, restricted to the compact
// axes, of `vletab-liquid-compact`): bubble temperatures only, four decimals.
//
// Three columns carry the set: pure water (x = 0), x = 0.9 (the row's
// smallest temperature) and pure ethanol (x = 1), each an Antoine boiling
// point plus a smooth correction through the listed values. Between x = 0
// and 0.9 a row is a blend of two shapes scaled between its x = 0 and 0.9
// entries: the listed 101.3 kPa row and the fine liquid-and-vapour row at the
// same pressure; from 0.9 to 1 it is the straight line between its ends.
#pragma once

#include <array>
#include <vector>

#include "fine_model.hpp"

constexpr int liquid_concentration_count = 44;
// Decimal places of every stored temperature.
constexpr int liquid_decimal_places = 4;

static_assert(liquid_listed_row.size() == liquid_concentration_count);

double liquid_concentration(int j);
// Column of the 43-point index holding the same concentration, or −1 (0.995).
int fine_column_of_liquid_column(int j);
// Columns of the 44-point index of x = 0.9 and of the 31 compact concentrations.
constexpr int liquid_column_09 = 29;
extern const std::array<int, 31> liquid_compact_columns;

// Boiling temperatures (°C) of the three carrying columns at `pressure_kpa`.
struct LiquidEdges {
    double water;    // x = 0
    double x09;      // x = 0.9
    double ethanol;  // x = 1
};
LiquidEdges liquid_edges(double pressure_kpa);

// Weight of the fine row's shape at `pressure_kpa` for the weight `w0` at 1 kPa.
double shape_weight(double w0, double pressure_kpa);

struct LiquidDataSet {
    std::vector<double> pressures_kpa;        // the fine pressure index
    std::vector<double> exact_temperature_c;  // row-major, 1241 × 44
    std::vector<double> temperature_c;        // rounded to four decimals
    double weight;                            // w0
};

// The set for weight `w0`, against the rounded fine set `fine` (1241 × 43).
LiquidDataSet build_liquid_data_set(const FineDataSet& fine, double w0);

// Largest |liquid-only − liquid-and-vapour| temperature over the shared nodes,
// of the unrounded (exact) or the rounded liquid values.
double largest_fine_difference(const LiquidDataSet& liquid, const FineDataSet& fine, bool rounded);

// The smallest weight, on a grid of 1e-6, whose largest difference between
// the stored liquid-only and fine temperatures is at most `limit`.
double smallest_shape_weight(const FineDataSet& fine, double limit);
