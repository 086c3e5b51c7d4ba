// Boiling temperatures of the pure components from 1.0 to 125.0 kPa.
#pragma once

#include "pressure_step_table.hpp"
#include "pressure_table_facts.hpp"

// col0: ethanol, col1: water, both in °C; rows for 1.0, 1.1, ... 125.0 kPa.
extern const PressureStepTable boiling_point_table;

// The pressures boiltab answers (kPa, both inclusive): the table's whole range.
constexpr double boiling_point_pressure_low = boiling_point_first_tenths / 10.0;
constexpr double boiling_point_pressure_high = boiling_point_last_tenths / 10.0;
