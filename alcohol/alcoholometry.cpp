#include "alcoholometry.hpp"

#include <cmath>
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

// ---- Starting guesses of the inverse ----
// Where the strength is computed cleanly it crosses a given value within a
// last bit or two of where the exact formula does; where the rounding of the
// large alternating coefficients makes it jitter (high strengths), it crosses
// it many times, and most densely around the exact crossing. A guess within
// a last bit or two of the exact crossing therefore lets vol2mass check a
// handful of neighbouring doubles instead of running the solver (its stream
// speed). The guesses interpolate mass fractions of the exactly evaluated
// formula.

// Exact mass fractions at the strengths 0, 100/strength_steps, ..., 100 % vol:
// the formula evaluated to some 106 bits by tools/alcohol_tables.
constexpr int strength_steps = 2048;
constexpr double strength_nodes[strength_steps + 1] = {
#include "strength_nodes.inc"
};

// The quintic through the six nodes around q (0..100), Lagrange's form with
// the differences from one node, so that no large terms cancel: within a last
// bit or two of the exact crossing for most q.
double guess_mass_fraction(double q) {
    constexpr int points = 6;
    constexpr double steps_per_percent = strength_steps / 100.0;
    // 1 / prod_{m != j} (j - m) for the nodes 0..5.
    constexpr double weights[points] = {-1.0 / 120.0, 1.0 / 24.0, -1.0 / 12.0,
                                        1.0 / 12.0,   -1.0 / 24.0, 1.0 / 120.0};
    const double s = q * steps_per_percent;
    int first = static_cast<int>(s) - 2;
    if (first < 0) first = 0;
    if (first > strength_steps - (points - 1)) first = strength_steps - (points - 1);
    const double* y = &strength_nodes[first];
    const double t = s - first;
    double distance[points], before[points], after[points];
    for (int m = 0; m < points; ++m) distance[m] = t - m;
    before[0] = 1.0;
    for (int j = 1; j < points; ++j) before[j] = before[j - 1] * distance[j - 1];
    after[points - 1] = 1.0;
    for (int j = points - 2; j >= 0; --j) after[j] = after[j + 1] * distance[j + 1];
    double change = 0.0;
    for (int j = 0; j < points; ++j) change += (y[j] - y[2]) * (weights[j] * (before[j] * after[j]));
    const double p = y[2] + change;
    return p < 0.0 ? 0.0 : (p > 1.0 ? 1.0 : p);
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
    // The last bit next to the guess; failing that (some 2 in 100), a wider
    // look around it; failing that too, the solver on a bracket around the
    // guess, some 1e-9 wide, or on [0, 1] should that not hold the root.
    const double p = guess_mass_fraction(volume_percent);
    const double near = root_near<2>(excess, p, 0.0, 1.0);
    if (near == near) return near;  // not NaN
    const double around = root_near<6>(excess, p, 0.0, 1.0);
    if (around == around) return around;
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
    const Dilution result{water_mass / density_at_20(0.0), mixture_mass / density_at_20(target_fraction)};
    // A target so close to 0 that the mixture's mass passes the range of a
    // double has no finite answer: no answer rather than infinite litres.
    if (!std::isfinite(result.water) || !std::isfinite(result.volume)) return {not_a_number, not_a_number};
    return result;
}

StrengthNodes alcoholometric_strength_nodes() { return {strength_nodes, strength_steps + 1}; }
