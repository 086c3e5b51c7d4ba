// Bubble-point model of the fine liquid-and-vapour grid: modified Raoult's
// law with Antoine vapour pressures shifted by a small temperature offset, and
// activity coefficients pinned at each concentration node by the 101.3 kPa
// row and carried to other temperatures by an excess-enthalpy expansion.
// Everything in double precision; temperatures in kelvin unless named _c.
#pragma once

#include <array>
#include <vector>

#include "grid_facts.hpp"
#include "physical_constants.hpp"

// Celsius to kelvin of the model (the pure-component columns use 273.16, see
// physical_constants.hpp).
constexpr double kelvin_offset = celsius_zero_k;
constexpr double pure_column_kelvin_offset = pure_column_celsius_zero_k;

// Vapour pressure in bar.
double vapour_pressure_bar(const AntoineBarKelvin& k, double temperature_k);
// d ln p / dT, 1/K.
double vapour_pressure_log_slope(const AntoineBarKelvin& k, double temperature_k);

// Boiling temperature (°C) of a pure component at `pressure_kpa`, by the
// inverted Antoine equation with the given kelvin offset.
double pure_boiling_point_c(const AntoineBarKelvin& k, double pressure_kpa, double offset);

// Temperature shift d(T) of both vapour pressures, K, and its slope.
double vapour_pressure_shift(double temperature_c);
double vapour_pressure_shift_slope(double temperature_c);

// A further shift subtracted from d at an interior node, with its slope in
// temperature: the hook by which a variant of the model moves the liquid's
// volatility. Zero for the fine grid.
struct ExtraShift {
    double value;
    double slope;
};
using ExtraShiftFunction = ExtraShift (*)(double x, double temperature_c);

// An interior concentration node with its activity anchors at 101.3 kPa.
struct ConcentrationNode {
    double x;
    double anchor_temperature_k;  // T_j of the 101.3 kPa row
    double ln_gamma_ethanol;      // L_1j
    double ln_gamma_water;        // L_2j
};

// Builds the node of liquid mole fraction `x` from its listed 101.3 kPa bubble
// temperature (°C) and vapour fraction.
ConcentrationNode make_node(double x, double anchor_temperature_c, double anchor_vapour);

// ln γ of both components at the node and temperature, and their slopes.
struct ActivityLogs {
    double ethanol;
    double water;
    double ethanol_slope;  // d/dT, 1/K
    double water_slope;
};
ActivityLogs activity_logs(const ConcentrationNode& node, double temperature_k);

struct BubblePoint {
    double temperature_c;
    double vapour;
    int iterations;
    bool converged;
};

// Newton on the bubble temperature of the node at `pressure_kpa`.
BubblePoint solve_bubble_point(const ConcentrationNode& node, double pressure_kpa,
                               ExtraShiftFunction extra_shift);

// Pressures of the fine index (kPa, exact decimals as doubles) and the
// 43-point concentration index as doubles.
constexpr int fine_pressure_count = 1241;
double fine_pressure_kpa(int i);
constexpr int fine_concentration_count = 43;
double fine_concentration(int j);

// The fine liquid-and-vapour data set: unrounded solutions and the six
// significant-digit decimals that the grid stores.
struct FineDataSet {
    std::vector<double> pressures_kpa;        // one per row
    std::vector<double> exact_temperature_c;  // row-major, 1241 × 43
    std::vector<double> exact_vapour;
    std::vector<double> temperature_c;  // rounded values
    std::vector<double> vapour;
    int max_iterations;
};

// Solves every node; `extra_shift` null for the fine grid. The rows are
// evaluated at the pressures given.
FineDataSet build_fine_data_set(const std::vector<double>& pressures_kpa,
                                const std::vector<int>& node_columns,
                                ExtraShiftFunction extra_shift);

// Significant digits of the liquid-and-vapour grids.
constexpr int grid_significant_digits = 6;
