// The enthalpies of ethanol–water liquids and vapours, as heat balances over
// a still, a column or a mixing take them.
//
// Reference state: pure liquid water and pure liquid ethanol at 0 °C
// (273.15 K) and the pressure asked have zero enthalpy. A liquid's enthalpy
// is taken on its saturation line whatever the pressure: its change with the
// pressure, v (1 − αT) Δp, is under 2 J/mol per 100 kPa and neglected, so
// every pressure has the same numbers. 0 °C is the zero of the textbook enthalpy–composition
// charts of ethanol–water (the Ponchon–Savarit diagrams), so those charts
// and this model read alike, and water's IAPWS enthalpy, whose zero lies at
// the triple point 0.01 K above, needs only a shift of 0.04 kJ/kg.
//
//   liquid  h_L(x, T) = x h_E,L(T) + (1 − x) h_W,L(T) + H^E(x, T),
//   vapour  H_V(y, T) = y (h_E,L(T) + ΔH_vap,E(T)) + (1 − y) (h_W,L(T) + ΔH_vap,W(T)),
//
// H^E the reference model's excess enthalpy (Gibbs–Helmholtz on its fitted
// activity coefficients); the vapour an ideal mixture of ideal gases, each
// pure vapour as it is saturated at T. Water: h′ and h″ of the IAPWS
// auxiliary equations; ethanol: the liquid's heat capacity integrated from
// 0 °C, and its heat of vaporisation by Watson's equation with Perry's
// exponent, through the calorimetric 38.56 kJ/mol at the normal boiling point
// (facts/enthalpy_facts.hpp).
//
// Temperatures in K, compositions as ethanol mole fractions (0 to 1),
// enthalpies in J/mol; NaN outside 0 ≤ x ≤ 1 and the temperatures below.
#pragma once

#include "physical_constants.hpp"

// The reference state's temperature, K.
inline constexpr double enthalpy_reference_k = celsius_zero_k;

// The temperatures the model answers at, K: from the reference state to the
// hottest a liquid of the reference data set boils at (160 °C; pure water at
// 500 kPa boils at 152 °C). Water's equations hold to the critical point;
// ethanol's heat capacity is Perry's to 390 K and extrapolated above.
inline constexpr double enthalpy_coldest_k = enthalpy_reference_k;
inline constexpr double enthalpy_hottest_k = 433.15;

// Water's saturated liquid and vapour (J/kg) in the IAPWS zero (the liquid's
// internal energy and entropy at the triple point), from the auxiliary
// equations; NaN outside 273.15 K (0.01 K below their triple point) to the
// critical point.
struct WaterSaturationEnthalpies {
    double liquid;  // h′
    double vapour;  // h″
};
WaterSaturationEnthalpies water_saturation_enthalpies(double kelvin);
// h′ at the reference state (J/kg), the zero of the model's water: the
// equations at 273.15 K, 0.01 K below the triple point where the IAPWS zero
// lies, written out (the library's objects run no initialisers); a unit test
// checks it against them.
inline constexpr double water_liquid_at_reference = -41.592671855931208;

// The pure components, J/mol from the reference state.
double water_liquid_enthalpy(double kelvin);
double water_vapour_enthalpy(double kelvin);
double ethanol_liquid_enthalpy(double kelvin);
double ethanol_vaporisation_enthalpy(double kelvin);
double ethanol_vapour_enthalpy(double kelvin);

// The mixtures, J/mol from the reference state: a liquid of ethanol mole
// fraction x at T (saturated or subcooled alike), a vapour of y at T
// (saturated or superheated alike).
double liquid_enthalpy(double liquid, double kelvin);
double vapour_enthalpy(double vapour, double kelvin);
// The liquid's ideal part, Σ x_i h_i,L(T), to which a data set adds its own
// excess enthalpy.
double ideal_liquid_enthalpy(double liquid, double kelvin);

// The molar mass (g/mol) of a mixture of ethanol mole fraction x, with the
// kit's molar masses; a molar enthalpy divided by it is in kJ/kg.
double mixture_molar_mass(double fraction);
