// The reference data set: the kit's own model (reference_model/), its
// answers turned into °C and mol %.
#pragma once

#include "phase_data.hpp"

extern const PhaseData reference_phase_data;

// The model's own quantities of a liquid of `liquid` mol % ethanol at
// `temperature` °C: the activity coefficients of ethanol and water, and the
// excess enthalpy (J/mol; the pure liquids at the same temperature and
// pressure are its zero). NaN outside 0 to 100 mol % and the temperatures
// below, those at which the data set's liquids boil between 1 and 500 kPa.
struct ActivityCoefficients {
    double ethanol;
    double water;
};
ActivityCoefficients reference_activity_coefficients(double liquid, double temperature);
double reference_excess_enthalpy(double liquid, double temperature);
inline constexpr double reference_temperature_low = -10.0;  // °C: ethanol boils at −6 °C at 1 kPa
inline constexpr double reference_temperature_high = 160.0;  // water boils at 152 °C at 500 kPa
