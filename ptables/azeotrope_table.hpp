// The ethanol-water azeotrope from 4.0 to 125.0 kPa.
#pragma once

#include "pressure_step_table.hpp"
#include "pressure_table_facts.hpp"

// col0: boiling temperature (°C), col1: ethanol (mole percent); rows for
// 4.0, 4.1, ... 125.0 kPa.
extern const PressureStepTable azeotrope_table;

// The pressures azeotab answers (kPa, both inclusive): the table's whole range.
constexpr double azeotrope_pressure_low = azeotrope_first_tenths / 10.0;
constexpr double azeotrope_pressure_high = azeotrope_last_tenths / 10.0;
