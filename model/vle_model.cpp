/*
 * Solves for the liquid composition at which the ethanol and water partial pressures add up to the
 * system pressure. vle_equilibrium checks the pressure range, converts to mmHg, lets
 * bisect_bubble_point search the fractions 0 to 1 for a zero of bubble_residual, and derives the
 * vapour fraction from that root. A failed search travels as a negative sentinel until
 * vle_equilibrium_percent turns it into a flag. The boiling-point functions bypass the solver and
 * invert the Antoine equation directly.
 */
#include "vle_model.hpp"

#include <cmath>

namespace {

// Antoine equation in its base-10 form, in single precision.
float antoine_pressure(float a, float b, float c, float temperature) {
    const float s = c + temperature;
    const float q = b / s;
    const float g = a - q;
    return pow_single(antoine_base, g);
}

// (lo + hi) · 0.5: the single sum, widened, times the double 0.5, rounded.
float bracket_middle(float lo, float hi) {
    const float sum = lo + hi;
    return static_cast<float>(static_cast<double>(sum) * 0.5);
}

// T = B / (A − log10 p) − C, p in mmHg converted as vle_equilibrium does.
double antoine_temperature(float a, float b, float c, float pressure_kpa) {
    const float pressure_mmhg = static_cast<float>(static_cast<double>(pressure_kpa) * kpa_to_mmhg);
    const double log_p = std::log10(static_cast<double>(pressure_mmhg));
    // Pressure is not range-checked here: zero makes log_p minus infinity, so the quotient
    // vanishes and the result is −C.
    return static_cast<double>(b) / (static_cast<double>(a) - log_p) - static_cast<double>(c);
}

}  // namespace

float pow_single(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

float psat_ethanol(float temperature) {
    return antoine_pressure(antoine_a_ethanol, antoine_b_ethanol, antoine_c_ethanol, temperature);
}

float psat_water(float temperature) {
    return antoine_pressure(antoine_a_water, antoine_b_water, antoine_c_water, temperature);
}

// ln γ1 = A12 · (A21·x2 / (A12·x1 + A21·x2))²
float gamma_ethanol(float x) {
    // At x = 1, w and n are 0, so the coefficient is 1; at x = 0, n equals d, z is 1 and the
    // exponent is van_laar_ethanol itself.
    const double w = 1.0 - static_cast<double>(x);
    const double n = w * static_cast<double>(van_laar_water);
    const double a = static_cast<double>(van_laar_ethanol * x);
    const double d = static_cast<double>(van_laar_water) * w + a;
    const float z = static_cast<float>(n / d);
    const float t = (van_laar_ethanol * z) * z;
    return pow_single(euler_single, t);
}

// ln γ2 = A21 · (A12·x1 / (A12·x1 + A21·x2))²
float gamma_water(float x) {
    const double a = static_cast<double>(van_laar_ethanol * x);
    const double w = 1.0 - static_cast<double>(x);
    const double d = static_cast<double>(van_laar_water) * w + a;
    const float z = static_cast<float>(a / d);
    const float t = (van_laar_water * z) * z;
    return pow_single(euler_single, t);
}

float bubble_residual(float x, float temperature, float pressure_mmhg) {
    const float s1 = psat_ethanol(temperature);
    // vle_equilibrium repeats this product in the same order and precision for the vapour
    // fraction, so change both together.
    const double p1 = static_cast<double>((s1 * x) * gamma_ethanol(x));
    const double s2 = static_cast<double>(psat_water(temperature));
    const double p2 = ((1.0 - static_cast<double>(x)) * s2) * static_cast<double>(gamma_water(x));
    const double r = (p1 + p2) - static_cast<double>(pressure_mmhg);
    return static_cast<float>(r);
}

float bisect_bubble_point(float a, float b, float tol, float max_iter, float temperature,
                          float pressure_mmhg) {
    float lo;
    float hi;
    if (a >= b) {
        hi = a;
        lo = b;
    } else {
        lo = a;
        hi = b;
    }
    float f_lo = bubble_residual(lo, temperature, pressure_mmhg);
    const float f_hi = bubble_residual(hi, temperature, pressure_mmhg);
    // A positive product means no sign change between the bounds, hence no root to close in on.
    if (f_lo * f_hi > 0.0f) return no_result;
    int i = 0;
    // From bounds 0 and 1 with tolerance 1e-7, the width is still about 1.19e-7 after 23 halvings
    // and about 6.0e-8 after 24, so the search ends well before 40 iterations.
    while (!(static_cast<float>(i) >= max_iter) && hi - lo > tol) {
        const float mid = bracket_middle(lo, hi);
        const float f_mid = bubble_residual(mid, temperature, pressure_mmhg);
        // A residual of exactly zero at the midpoint moves the lower bound.
        if (f_mid * f_lo >= 0.0f) {
            lo = mid;
            f_lo = f_mid;
        } else {
            // The upper bound moves without storing its residual, because later steps compare
            // signs only with f_lo.
            hi = mid;
        }
        ++i;
    }
    return bracket_middle(lo, hi);
}

VlePoint vle_equilibrium(float temperature, float pressure_kpa) {
    const VlePoint none{no_result, no_result};
    const double pressure = static_cast<double>(pressure_kpa);
    // The negated comparison also refuses a NaN pressure, which a plain "less than" would let
    // through.
    if (!(pressure >= p_min_kpa) || pressure > p_max_kpa) return none;
    const float pressure_mmhg = static_cast<float>(pressure * kpa_to_mmhg);
    const float x =
        bisect_bubble_point(0.0f, 1.0f, bisect_tol, bisect_max_iter, temperature, pressure_mmhg);
    // Bisection stays between 0 and 1, so a negative x can only be the sentinel.
    if (x < 0.0f) return VlePoint{x, no_result};
    const float y = ((psat_ethanol(temperature) * x) * gamma_ethanol(x)) / pressure_mmhg;
    return VlePoint{x, y};
}

EquilibriumPercent vle_equilibrium_percent(float temperature, float pressure_kpa) {
    const VlePoint point = vle_equilibrium(temperature, pressure_kpa);
    // Negated tests reject NaN fractions along with the −1 sentinel.
    if (!(point.x >= 0.0f) || !(point.y >= 0.0f)) return EquilibriumPercent{false, 0.0, 0.0};
    return EquilibriumPercent{true, static_cast<double>(point.x * 100.0f),
                              static_cast<double>(point.y * 100.0f)};
}

double model_boiling_point_ethanol(float pressure_kpa) {
    return antoine_temperature(antoine_a_ethanol, antoine_b_ethanol, antoine_c_ethanol,
                               pressure_kpa);
}

double model_boiling_point_water(float pressure_kpa) {
    return antoine_temperature(antoine_a_water, antoine_b_water, antoine_c_water, pressure_kpa);
}
