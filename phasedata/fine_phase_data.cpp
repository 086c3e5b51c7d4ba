// The fine grid as a phase data set: bubble and dew points read from the
// liquid's and the vapour's side, the boiling liquid looked up as vletab
// does, the pure components' boiling points and the azeotrope from the
// pressure-step tables of boiltab and azeotab.
#include "fine_phase_data.hpp"

#include <cmath>
#include <limits>

#include "azeotrope_table.hpp"
#include "boiling_point_table.hpp"
#include "edition_grids.hpp"
#include "equilibrium_lookup.hpp"
#include "pressure_search.hpp"
#include "reference_phase_data.hpp"

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

bool within(double value, double low, double high) { return low <= value && value <= high; }

// Single precision, as vletab reads its operands.
BoilingLiquids fine_equilibrium(double temperature, double pressure) {
    const EquilibriumResult result =
        lookup_equilibrium(fine_grid, static_cast<float>(temperature), static_cast<float>(pressure));
    if (!(result.liquid >= 0.0f)) return {0, {}};
    return {1, {{static_cast<double>(result.liquid), static_cast<double>(result.vapour)}}};
}

BoilingPoints fine_boiling(double pressure) {
    if (!within(pressure, boiling_point_pressure_low, boiling_point_pressure_high))
        return {not_a_number, not_a_number};
    const PressureRow row = value_at_pressure(boiling_point_table, pressure);
    return {static_cast<double>(row.col1), static_cast<double>(row.col0)};
}

AzeotropePoint fine_azeotrope(double pressure) {
    if (!within(pressure, azeotrope_pressure_low, azeotrope_pressure_high))
        return {not_a_number, not_a_number};
    const PressureRow row = value_at_pressure(azeotrope_table, pressure);
    return {static_cast<double>(row.col0), static_cast<double>(row.col1)};
}

// At a temperature: the pressure at which the grid's bubble (dew) temperature
// of the liquid (vapour), or the tables' boiling points and azeotrope, reach
// that temperature, found over the data set's pressures (1 to 120 kPa, the
// azeotrope table from 4); each rises with the pressure.
BubblePressure fine_bubble_pressure(double liquid, double temperature) {
    const double pressure = pressure_reaching(
        [liquid](double p) { return bubble_point(liquid, p).temperature; }, temperature,
        phase_point_pressure_low, phase_point_pressure_high);
    if (std::isnan(pressure)) return {not_a_number, not_a_number};
    return {pressure, bubble_point(liquid, pressure).vapour};
}

DewPressure fine_dew_pressure(double vapour, double temperature) {
    const double pressure = pressure_reaching(
        [vapour](double p) { return dew_point(vapour, p).temperature; }, temperature,
        phase_point_pressure_low, phase_point_pressure_high);
    if (std::isnan(pressure)) return {not_a_number, not_a_number};
    return {pressure, dew_point(vapour, pressure).liquid};
}

BoilingPressures fine_boiling_pressures(double temperature) {
    const double water = pressure_reaching(
        [](double p) { return fine_boiling(p).water; }, temperature, phase_point_pressure_low,
        phase_point_pressure_high);
    const double ethanol = pressure_reaching(
        [](double p) { return fine_boiling(p).ethanol; }, temperature, phase_point_pressure_low,
        phase_point_pressure_high);
    if (std::isnan(water) || std::isnan(ethanol)) return {not_a_number, not_a_number};
    return {water, ethanol};
}

AzeotropePressure fine_azeotrope_pressure(double temperature) {
    const double pressure = pressure_reaching(
        [](double p) { return fine_azeotrope(p).temperature; }, temperature,
        azeotrope_pressure_low, phase_point_pressure_high);
    if (std::isnan(pressure)) return {not_a_number, not_a_number};
    return {pressure, fine_azeotrope(pressure).ethanol};
}

// Every column of the grid: the bubble point is linear in the liquid between
// neighbouring columns on each row, and so on the blend of two rows.
int fine_curve_nodes(double, double* liquids, int capacity) {
    int count = 0;
    for (; count < fine_column_count && count < capacity; ++count)
        liquids[count] = fine_column_liquid(count);
    return count;
}

double fine_bubble_slope(double liquid, double pressure) {
    if (!within(liquid, 0.0, 100.0)) return not_a_number;
    int k = 0;
    while (k + 2 < fine_column_count && fine_column_liquid(k + 1) <= liquid) ++k;
    const double low = fine_column_liquid(k);
    const double high = fine_column_liquid(k + 1);
    return (bubble_point(high, pressure).vapour - bubble_point(low, pressure).vapour) / (high - low);
}

}  // namespace

const PhaseData fine_phase_data = {
    "fine",           "the fine grid (vletab)", phase_point_pressure_low,
    phase_point_pressure_high, bubble_point,    dew_point,
    fine_equilibrium, fine_boiling,             fine_azeotrope,
    fine_bubble_pressure, fine_dew_pressure,    fine_boiling_pressures,
    fine_azeotrope_pressure, fine_curve_nodes,       fine_bubble_slope,
    // The grid holds no enthalpies: its liquids take the reference model's
    // heat of mixing, as every data set's pure components take the same
    // enthalpy model.
    reference_excess_enthalpy,
};
