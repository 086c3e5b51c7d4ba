// What the gauging functions share inside the library: exact decimal
// arithmetic (whole units of a decimal place, rounded as the rules round) and
// the mixture at 60 °F by the density formula of the alcoholometric tables.
#pragma once

#include <cmath>

namespace gauging_arithmetic {

using Wide = __int128;

// 10^places for 0 <= places <= 18.
constexpr long long power_of_ten(int places) {
    long long power = 1;
    for (int i = 0; i < places; ++i) power *= 10;
    return power;
}

// n / d rounded to a whole number, halves away from zero (d > 0): the rules'
// "if it is five or over, a unit will be added".
constexpr Wide divide_half_up(Wide n, Wide d) {
    return n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d));
}

// The decimal with `places` places (0..6) of a value typed as a decimal:
// first the nearest millionth, which recovers any decimal of six places or
// fewer from its double, then rounded to `places` with halves away from zero.
// |value| must stay below 1e12.
inline long long decimal_units(double value, int places) {
    const long long millionths = std::llround(value * 1e6);
    return static_cast<long long>(divide_half_up(millionths, power_of_ten(6 - places)));
}

// The double nearest to units / 10^places.
constexpr double decimal_value(Wide units, int places) {
    return static_cast<double>(units) / static_cast<double>(power_of_ten(places));
}

// Whether every one of the values is finite.
template <typename... Values>
bool all_finite(Values... values) {
    return (std::isfinite(values) && ...);
}

// ---- The mixture at 60 °F by the density formula (OIML R 22) ----

// °C of a temperature in °F.
double celsius_of_fahrenheit(double fahrenheit);
// The formula's range of temperatures, °F (its -20..+40 °C).
inline constexpr double formula_lowest_fahrenheit = -4.0;
inline constexpr double formula_highest_fahrenheit = 104.0;

// Proof (twice the % vol at 60 °F) of an ethanol mass fraction p (0..1).
double proof_of_mass_fraction(double p);
// The mass fraction of a proof 0..200; NaN outside.
double mass_fraction_of_proof(double proof);
// Density, kg/m³, of the mixture of mass fraction p at `fahrenheit`.
double density_at_fahrenheit(double p, double fahrenheit);

}  // namespace gauging_arithmetic
