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

constexpr double strength_of(double p) { return 100.0 * (p * (density_at_20(p) / ethanol_density_20)); }

// The mass fractions of the strengths 0, 100/strength_steps, ..., 100 % vol,
// solved to the last bit when the kit is compiled: the starting guesses of
// the inverse, which then needs a single step and a check of its last bit
// instead of a dozen steps of the solver (vol2mass's stream speed).
constexpr int strength_steps = 1024;
struct StrengthNodes {
    double mass_fraction[strength_steps + 1];
};
constexpr StrengthNodes make_strength_nodes() {
    StrengthNodes nodes{};
    for (int k = 0; k <= strength_steps; ++k) {
        const double q = 100.0 * k / strength_steps;
        nodes.mass_fraction[k] = solve_bracketed([q](double p) { return strength_of(p) - q; }, 0.0, 1.0);
    }
    return nodes;
}
constexpr StrengthNodes strength_nodes = make_strength_nodes();

// A mass fraction near the one of strength q (0..100), and dp/dq there: the
// cubic through the four nodes around q (within 2e-10 relative of the root).
struct Guess {
    double mass_fraction;
    double slope;  // per % vol
};
Guess guess_mass_fraction(double q) {
    constexpr double steps_per_percent = strength_steps / 100.0;
    const double s = q * steps_per_percent;
    int first = static_cast<int>(s) - 1;
    if (first < 0) first = 0;
    if (first > strength_steps - 3) first = strength_steps - 3;
    const double* y = &strength_nodes.mass_fraction[first];
    // Newton's form on the nodes 0, 1, 2, 3 at t, and its derivative.
    const double t = s - first;
    const double d1 = y[1] - y[0];
    const double d2 = (y[2] - 2.0 * y[1] + y[0]) / 2.0;
    const double d3 = (y[3] - 3.0 * y[2] + 3.0 * y[1] - y[0]) / 6.0;
    const double p = y[0] + t * (d1 + (t - 1.0) * (d2 + (t - 2.0) * d3));
    const double dp_dt = d1 + d2 * (2.0 * t - 1.0) + d3 * ((3.0 * t - 6.0) * t + 2.0);
    return {p < 0.0 ? 0.0 : (p > 1.0 ? 1.0 : p), dp_dt * steps_per_percent};
}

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

double volume_percent_of_mass_fraction(double p) { return strength_of(p); }

double mass_fraction_of_volume_percent(double volume_percent) {
    if (!is_percent(volume_percent)) return not_a_number;
    // The strength rises with p over 0..1 (tests/alcohol/alcoholometry_test.cpp).
    const auto excess = [volume_percent](double p) { return strength_of(p) - volume_percent; };
    // One Newton step from the guess, with the guess's own slope, lands
    // within a few last bits of a sign change where the strength is computed
    // cleanly. Where the rounding of the formula's large alternating
    // coefficients makes it jitter over hundreds of last bits (high
    // strengths), the solver takes over on a bracket around the step, some
    // 1e-9 wide, or on [0, 1] should that not hold the root.
    const Guess guess = guess_mass_fraction(volume_percent);
    double p = guess.mass_fraction - excess(guess.mass_fraction) * guess.slope;
    p = p < 0.0 ? 0.0 : (p > 1.0 ? 1.0 : p);
    const double near = root_near<2>(excess, p, 0.0, 1.0);
    if (near == near) return near;  // not NaN
    const double margin = p * 0x1p-30;
    const double bracketed = solve_bracketed(excess, p - margin, p + margin < 1.0 ? p + margin : 1.0);
    if (bracketed == bracketed) return bracketed;
    return solve_bracketed(excess, 0.0, 1.0);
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
