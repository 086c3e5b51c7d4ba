// Ethanol (1) – water (2) bubble-point model: Antoine vapour pressures, Van
// Laar activity coefficients and modified Raoult's law, solved for the liquid
// composition by bisection. Temperatures in °C; inside the model pressures in
// mmHg. Every operation is single or double precision exactly as written;
// the printed digits depend on it.
#pragma once

#include "physical_constants.hpp"

// Antoine constants, log10(p/mmHg) = A − B / (C + T/°C), in single precision
// (sources in physical_constants.hpp).
constexpr float antoine_a_ethanol = static_cast<float>(ethanol_antoine_mmhg.a);
constexpr float antoine_b_ethanol = static_cast<float>(ethanol_antoine_mmhg.b);
constexpr float antoine_c_ethanol = static_cast<float>(ethanol_antoine_mmhg.c);
constexpr float antoine_a_water = static_cast<float>(water_antoine_mmhg.a);
constexpr float antoine_b_water = static_cast<float>(water_antoine_mmhg.b);
constexpr float antoine_c_water = static_cast<float>(water_antoine_mmhg.c);
// Van Laar constants (dimensionless), ln γ1 at x → 0 and ln γ2 at x → 1.
constexpr float van_laar_ethanol = static_cast<float>(van_laar_ethanol_dilute);
constexpr float van_laar_water = static_cast<float>(van_laar_water_dilute);
// Base of the activity-coefficient power: Euler's number rounded to single.
constexpr float euler_single = 2.71828174591064453125f;
// Base of the Antoine power.
constexpr float antoine_base = 10.0f;

// Pressure range accepted by the solver, kPa, both inclusive.
constexpr double p_min_kpa = 1.0;
constexpr double p_max_kpa = 120.0;
// mmHg per kPa: the model's own factor, not quite 760/101.325.
constexpr double kpa_to_mmhg = model_mmhg_per_kpa;
// Bracket width at or below which the bisection stops.
constexpr float bisect_tol = 1e-7f;
// Iteration limit of the bisection.
constexpr float bisect_max_iter = 40.0f;
// Sentinel of a missing result.
constexpr float no_result = -1.0f;

// Liquid (x) and vapour (y) mole fractions of ethanol; both −1 without result.
struct VlePoint {
    float x;
    float y;
};

// Both single arguments widened, the double power taken, rounded to single.
float pow_single(float base, float exponent);

float psat_ethanol(float temperature);  // mmHg
float psat_water(float temperature);    // mmHg
float gamma_ethanol(float x);
float gamma_water(float x);
// Sum of both partial pressures minus the system pressure, mmHg.
float bubble_residual(float x, float temperature, float pressure_mmhg);

// Bisection for the zero of bubble_residual between the bounds a and b (in
// either order); no_result when the residuals at the bounds share their sign.
float bisect_bubble_point(float a, float b, float tol, float max_iter, float temperature,
                          float pressure_mmhg);

// Boiling liquid and vapour at a temperature (°C) and pressure (kPa).
VlePoint vle_equilibrium(float temperature, float pressure_kpa);

// vlemodel's answer, as printed: the ethanol mole percent of the boiling
// liquid and of its vapour, each the single product of the fraction and 100
// widened to double; `answered` is false (both fields 0) when the model has
// no equilibrium at that temperature and pressure.
struct EquilibriumPercent {
    bool answered;
    double liquid;
    double vapour;
};

EquilibriumPercent vle_equilibrium_percent(float temperature, float pressure_kpa);

// Boiling temperature (°C) of a pure component at a pressure (kPa) by the
// same Antoine constants, the equation solved for T in double precision:
// the ends of the range of temperatures at which the model answers.
double model_boiling_point_ethanol(float pressure_kpa);
double model_boiling_point_water(float pressure_kpa);
