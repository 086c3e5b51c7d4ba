#include "alcoholometry.hpp"

#include <limits>

#include "bracketed_solver.hpp"
#include "oiml_r22_coefficients.hpp"
#include "physical_constants.hpp"

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// c[0] + x·(c[1] + x·(... + x·c[n-1])), each product and sum rounded on its own.
template <int n>
constexpr double horner(const double (&c)[n], double x) {
    double sum = c[n - 1];
    for (int k = n - 2; k >= 0; --k) sum = sum * x + c[k];
    return sum;
}

constexpr double density_at_20(double p) { return horner(oiml_r22::a, p); }

// Pure ethanol at 20 °C, kg/m³: the divisor of every strength by volume.
constexpr double ethanol_density_20 = density_at_20(1.0);

bool is_percent(double value) { return 0.0 <= value && value <= 100.0; }  // false for NaN

}  // namespace

double mixture_density(double p, double celsius) {
    const double d = celsius - alcoholometric_reference_celsius;
    // Σ B_k d^k = d·(B_1 + d·(B_2 + ...)).
    const double water_term = horner(oiml_r22::b, d) * d;
    // Σ_i d^i Σ_k C_ik p^k = d·(c1(p) + d·(c2(p) + ... + d·c5(p))), ci(p) = p·(C_i1 + p·(...)).
    double mixture_term = horner(oiml_r22::c5, p) * p;
    mixture_term = mixture_term * d + horner(oiml_r22::c4, p) * p;
    mixture_term = mixture_term * d + horner(oiml_r22::c3, p) * p;
    mixture_term = mixture_term * d + horner(oiml_r22::c2, p) * p;
    mixture_term = mixture_term * d + horner(oiml_r22::c1, p) * p;
    mixture_term = mixture_term * d;
    return density_at_20(p) + water_term + mixture_term;
}

double mixture_density_at_20(double p) { return density_at_20(p); }

double volume_percent_of_mass_fraction(double p) {
    return 100.0 * (p * (density_at_20(p) / ethanol_density_20));
}

double mass_fraction_of_volume_percent(double volume_percent) {
    if (!is_percent(volume_percent)) return not_a_number;
    // The strength rises with p over 0..1 (tests/unit/alcoholometry_test.cpp).
    return solve_bracketed(
        [volume_percent](double p) { return volume_percent_of_mass_fraction(p) - volume_percent; },
        0.0, 1.0);
}

double mass_to_volume_percent(double mass_percent) {
    if (!is_percent(mass_percent)) return not_a_number;
    return volume_percent_of_mass_fraction(mass_percent / 100.0);
}

double volume_to_mass_percent(double volume_percent) {
    return mass_fraction_of_volume_percent(volume_percent) * 100.0;
}

double alcoholometer_strength(double reading, double celsius) {
    if (!is_percent(reading) ||
        !(alcoholometer_celsius_low <= celsius && celsius <= alcoholometer_celsius_high))
        return not_a_number;
    const double reading_fraction = mass_fraction_of_volume_percent(reading);
    const double glass_factor =
        1.0 - alcoholometer_glass_expansion * (celsius - alcoholometric_reference_celsius);
    const double density = density_at_20(reading_fraction) * glass_factor;
    // The density falls as p rises over 0..1 at every temperature from -20 to
    // +40 °C (tests/unit/alcoholometry_test.cpp); NaN when it lies outside
    // ρ(1, t)..ρ(0, t).
    const double p = solve_bracketed(
        [density, celsius](double x) { return mixture_density(x, celsius) - density; }, 0.0, 1.0);
    return volume_percent_of_mass_fraction(p);
}

Dilution dilute(double strength, double target) {
    if (!(0.0 < target && target < strength && strength <= 100.0)) return {not_a_number, not_a_number};
    const double spirit_fraction = mass_fraction_of_volume_percent(strength);
    const double target_fraction = mass_fraction_of_volume_percent(target);
    // Per litre of spirit, masses in kg/m³ of spirit: the ethanol stays, the
    // mixture's mass is the ethanol's over its mass fraction, and the water
    // added is the rest.
    const double spirit_mass = density_at_20(spirit_fraction);
    const double ethanol_mass = spirit_fraction * spirit_mass;
    const double mixture_mass = ethanol_mass / target_fraction;
    const double water_mass = mixture_mass - spirit_mass;
    return {water_mass / density_at_20(0.0), mixture_mass / density_at_20(target_fraction)};
}
