// The enthalpies of a phase data set's liquids and vapours, and of its
// saturated ones at a pressure: the enthalpy model (enthalpy/) with the data
// set's own excess enthalpy, in J/mol from the pure liquids at 0 °C (and
// kJ/kg). Compositions in ethanol mol %, temperatures in °C, as the data sets
// answer; NaN where the data set or the enthalpy model (0 to 160 °C) has
// none.
//
// The heat balances of the processes take them from here: a liquid's
// enthalpy at its bubble point and a vapour's at its dew point on the
// curve the process steps on, a subcooled liquid's or a superheated
// vapour's at any temperature.
#pragma once

#include "enthalpy_model.hpp"
#include "equilibrium_curve.hpp"
#include "phase_data.hpp"

// A liquid's and a vapour's enthalpy: J/mol, or kJ/kg.
struct PhaseEnthalpies {
    double liquid;
    double vapour;
};

// A liquid of `liquid` mol % at `temperature` °C, with the data set's excess
// enthalpy; a vapour of `vapour` mol % (an ideal mixture of the pure
// saturated vapours, the same for every data set).
double liquid_enthalpy_of(const PhaseData& data, double liquid, double temperature);
double vapour_enthalpy_of(double vapour, double temperature);

// A liquid and a vapour at one temperature: a tie line's two ends.
PhaseEnthalpies phase_enthalpies(const PhaseData& data, double temperature, double liquid,
                                 double vapour);

// A point of the curve (bubble_on, dew_on): its liquid and its vapour at its
// temperature.
PhaseEnthalpies enthalpies_on(const EquilibriumCurve& curve, const CurvePoint& point);

// The saturated liquid at its bubble point and the saturated vapour at its
// dew point, on the curve.
double saturated_liquid_enthalpy(const EquilibriumCurve& curve, double liquid);
double saturated_vapour_enthalpy(const EquilibriumCurve& curve, double vapour);

// A tie line of the curve: the liquid of `liquid` mol % at its bubble point
// and the vapour over it at the same temperature (bubble_on), with their
// enthalpies: mol % and kJ/mol, or by mass, mass % and kJ/kg; NaN
// enthalpies where the temperature lies outside the enthalpy model's.
struct TieLineEnthalpies {
    double temperature;  // °C
    double liquid;
    double vapour;
    double liquid_enthalpy;
    double vapour_enthalpy;
};
TieLineEnthalpies tie_line_enthalpies(const EquilibriumCurve& curve, double liquid, bool by_mass);

// A molar enthalpy (J/mol) of a phase of `percent` mol % as a specific one
// (kJ/kg), by the kit's molar masses.
double specific_enthalpy(double molar, double percent);

// The temperatures (°C) the enthalpies are answered at: the enthalpy model's.
inline constexpr double enthalpy_temperature_low = enthalpy_coldest_k - celsius_zero_k;
inline constexpr double enthalpy_temperature_high = enthalpy_hottest_k - celsius_zero_k;
