/*
 * Computes molar enthalpies of ethanol, water and their mixtures in J/mol, counted from the pure
 * liquids at the reference temperature. Water goes through one temperature-dependent bundle of
 * terms, from which the liquid and the vapour each add their own density; ethanol comes from an
 * integrated heat capacity plus a heat of vaporisation. The public functions check their range
 * first and then combine these helpers, which check nothing themselves. Nothing is stored between
 * calls.
 */
#include "enthalpy_model.hpp"

#include <cmath>
#include <limits>

#include "enthalpy_facts.hpp"
#include "portable_math.hpp"
#include "reference_model.hpp"
#include "saturation_pressure_facts.hpp"

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// Both ends are inclusive, and a NaN temperature fails the comparisons, so it is refused like one
// out of range.
bool temperature_within(double kelvin) {
    return enthalpy_coldest_k <= kelvin && kelvin <= enthalpy_hottest_k;
}
bool fraction_within(double x) { return 0.0 <= x && x <= 1.0; }

// J/kg of water to J/mol.
constexpr double water_kilograms_per_mole = molar_mass_water / 1000.0;

// ---- Water: the IAPWS auxiliary equations ------------------------------------

// The fractional powers of τ as products of τ^(1/6), τ^(1/3) and integer
// powers: one square and one cube root per temperature.
double liquid_density_ratio(double tau) {
    const double* b = water_saturation_enthalpy.liquid_density;
    const double third = portable_cube_root(tau);
    const double third2 = third * third;
    const double tau2 = tau * tau;
    const double tau4 = tau2 * tau2;
    const double tau5 = tau4 * tau;
    const double tau14 = tau5 * tau5 * tau4;
    // 14 + 14 + 4 + 4 = 36; the last term multiplies this by τ^(2/3) to reach the exponent 110/3.
    const double tau36 = tau14 * tau14 * tau4 * tau4;
    return 1.0 + b[0] * third + b[1] * third2 + b[2] * tau * third2 + b[3] * tau5 * third +
           b[4] * tau14 * third + b[5] * tau36 * third2;
}

// Gives the logarithm of the ratio, so the caller must exponentiate it. The square root needs τ ≥
// 0, that is, a temperature not above the critical one.
double vapour_density_log_ratio(double tau) {
    const double* c = water_saturation_enthalpy.vapour_density;
    const double third = portable_cube_root(tau);
    const double sixth = std::sqrt(third);
    const double tau2 = tau * tau;
    const double tau3 = tau2 * tau;
    const double tau6 = tau3 * tau3;
    // 6 + 3 + 2 = 11; with the sixth and two thirds below, the exponent is 11 + 5/6 = 71/6.
    const double tau11 = tau6 * tau3 * tau2;
    return c[0] * third + c[1] * third * third + c[2] * tau * third + c[3] * tau3 +
           c[4] * tau6 * sixth + c[5] * tau11 * sixth * third * third;
}

// α (J/kg), θ = T/Tc.
double alpha(double theta) {
    const IapwsSaturationEnthalpyEquations& w = water_saturation_enthalpy;
    const double root = std::sqrt(theta);
    const double theta2 = theta * theta;
    const double theta4 = theta2 * theta2;
    const double theta5 = theta4 * theta;
    const double theta19 = theta5 * theta5 * theta5 * theta4;
    // 19 + 19 + 5 + 5 + 4 + 2 = 54; the square root of θ supplies the remaining half power.
    const double theta54 = theta19 * theta19 * theta5 * theta5 * theta4 * theta2;
    return w.alpha_unit * (w.alpha_offset + w.alpha[0] / theta19 + w.alpha[1] * theta +
                           w.alpha[2] * theta4 * root + w.alpha[3] * theta5 +
                           w.alpha[4] * theta54 * root);
}

// T dp/dT in Pa, α in J/kg at T (both phases take them).
struct WaterSaturationTerms {
    double tau;
    double alpha;
    double t_dp_dt;  // Pa
};

WaterSaturationTerms water_terms(double kelvin) {
    const double tc = water_saturation.critical_temperature_k;
    const SaturationSlope slope = water_saturation_slope(kelvin);
    // The factor 1000 turns a slope per kPa into Pa, so that dividing by kg/m³ later yields J/kg.
    return {1.0 - kelvin / tc, alpha(kelvin / tc), kelvin * slope.slope * 1000.0};
}

// Wider than the model's own range: 500 K passes here, but the molar functions answer NaN for it.
// The lower end is the reference temperature, not the equations' valid_from_k, which lies 0.01 K
// higher.
bool water_within(double kelvin) {
    return enthalpy_coldest_k <= kelvin && kelvin <= water_saturation_enthalpy.valid_to_k;
}

double liquid_specific(const WaterSaturationTerms& t) {
    const double density = water_saturation_enthalpy.critical_density * liquid_density_ratio(t.tau);
    return t.alpha + t.t_dp_dt / density;
}

double vapour_specific(const WaterSaturationTerms& t) {
    const double density =
        water_saturation_enthalpy.critical_density * portable_exp(vapour_density_log_ratio(t.tau));
    return t.alpha + t.t_dp_dt / density;
}

// ---- Ethanol ----------------------------------------------------------------

// ∫ Cp dT (J/kmol) from 0 to T of Perry's polynomial.
double ethanol_heat_integral(double kelvin) {
    const double* c = ethanol_liquid_heat_capacity;
    // Nested form of c0·T + c1·T²/2 + c2·T³/3 + c3·T⁴/4. Only differences of it are used, so the
    // lower limit of 0 K cancels out.
    return kelvin * (c[0] + kelvin * (c[1] / 2.0 + kelvin * (c[2] / 3.0 + kelvin * c[3] / 4.0)));
}

// Watson's ΔH_vap(T) = ΔH_vap(Tb) ((Tc − T)/(Tc − Tb))^n: Perry's equation
// scaled by 38.56/38.93 to the calorimetric value at the normal boiling
// point, the temperature stills and columns run near.
double watson(double kelvin) {
    const WatsonVaporisation& e = ethanol_vaporisation;
    const double tc = e.critical_temperature_k;
    // At 351.44 K the ratio is 1 and the result is exactly the calorimetric value. The base stays
    // positive because callers stop at 433.15 K, where it is about 80.85/162.56 = 0.50.
    return ethanol_vaporisation_at_normal_boiling *
           portable_power((tc - kelvin) / (tc - ethanol_normal_boiling_k), e.exponent);
}

double ethanol_liquid(double kelvin) {
    // Zero at the reference temperature by construction; the division by 1000 turns J/kmol into
    // J/mol.
    return (ethanol_heat_integral(kelvin) - ethanol_heat_integral(enthalpy_reference_k)) / 1000.0;
}

}  // namespace

WaterSaturationEnthalpies water_saturation_enthalpies(double kelvin) {
    if (!water_within(kelvin)) return {not_a_number, not_a_number};
    const WaterSaturationTerms terms = water_terms(kelvin);
    return {liquid_specific(terms), vapour_specific(terms)};
}

double water_liquid_enthalpy(double kelvin) {
    if (!temperature_within(kelvin)) return not_a_number;
    // The shift is in J/kg, so it must be subtracted before the conversion to J/mol.
    return (liquid_specific(water_terms(kelvin)) - water_liquid_at_reference) * water_kilograms_per_mole;
}

double water_vapour_enthalpy(double kelvin) {
    if (!temperature_within(kelvin)) return not_a_number;
    // The zero is the liquid's, not the vapour's, so the result includes the heat of vaporisation.
    return (vapour_specific(water_terms(kelvin)) - water_liquid_at_reference) * water_kilograms_per_mole;
}

double ethanol_liquid_enthalpy(double kelvin) {
    if (!temperature_within(kelvin)) return not_a_number;
    return ethanol_liquid(kelvin);
}

double ethanol_vaporisation_enthalpy(double kelvin) {
    if (!temperature_within(kelvin)) return not_a_number;
    return watson(kelvin);
}

double ethanol_vapour_enthalpy(double kelvin) {
    if (!temperature_within(kelvin)) return not_a_number;
    return ethanol_liquid(kelvin) + watson(kelvin);
}

double ideal_liquid_enthalpy(double liquid, double kelvin) {
    if (!fraction_within(liquid) || !temperature_within(kelvin)) return not_a_number;
    const double water = (liquid_specific(water_terms(kelvin)) - water_liquid_at_reference) *
                         water_kilograms_per_mole;
    return liquid * ethanol_liquid(kelvin) + (1.0 - liquid) * water;
}

double liquid_enthalpy(double liquid, double kelvin) {
    // Needs no check of its own: outside the range the ideal part is NaN, and the sum stays NaN.
    return ideal_liquid_enthalpy(liquid, kelvin) + excess_enthalpy(liquid, kelvin);
}

double vapour_enthalpy(double vapour, double kelvin) {
    if (!fraction_within(vapour) || !temperature_within(kelvin)) return not_a_number;
    const double water = (vapour_specific(water_terms(kelvin)) - water_liquid_at_reference) *
                         water_kilograms_per_mole;
    // Mole-fraction average of the pure vapours with no excess term, unlike the liquid.
    return vapour * (ethanol_liquid(kelvin) + watson(kelvin)) + (1.0 - vapour) * water;
}

double mixture_molar_mass(double fraction) {
    return fraction * molar_mass_ethanol + (1.0 - fraction) * molar_mass_water;
}
