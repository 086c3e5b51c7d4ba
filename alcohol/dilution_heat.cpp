/*
 * Converts both volumes to moles, totals the two liquids' enthalpies at the starting temperature,
 * then solves for the temperature at which the mixture holds that same total.
 */
#include "dilution_heat.hpp"

#include <cmath>
#include <limits>

#include "alcoholometry.hpp"
#include "bracketed_solver.hpp"
#include "composition.hpp"
#include "enthalpy_model.hpp"
#include "physical_constants.hpp"

double temperature_after_mixing(double strength, double water, double celsius) {
    constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
    // Negating the whole conjunction makes a NaN argument fail too; infinite water would pass the
    // lower bound alone.
    if (!(0.0 <= strength && strength <= 100.0 && water >= 0.0 && std::isfinite(water) &&
          mixing_celsius_low <= celsius && celsius <= mixing_celsius_high))
        return not_a_number;
    // Moles per litre of spirit: its mass (kg/m³ = g/L) over its molar mass,
    // and the water's likewise.
    const double spirit_fraction = mass_fraction_of_volume_percent(strength);
    const double spirit_mole_fraction = mass_to_mole_fraction(spirit_fraction);
    const double spirit = mixture_density_at_20(spirit_fraction) / mixture_molar_mass(spirit_mole_fraction);
    const double added = water * mixture_density_at_20(0.0) / molar_mass_water;
    const double mixture = spirit + added;
    // The added water brings no ethanol, so the spirit's ethanol moles spread over the larger
    // total.
    const double mixed_fraction = spirit * spirit_mole_fraction / mixture;
    const double kelvin = celsius + celsius_zero_k;
    const double before =
        spirit * liquid_enthalpy(spirit_mole_fraction, kelvin) + added * liquid_enthalpy(0.0, kelvin);
    // Solved in kelvin; a NaN from the solver survives the subtraction. At strength 0 both liquids
    // are water, so the root is the starting temperature.
    return solve_bracketed(
               [&](double t) { return mixture * liquid_enthalpy(mixed_fraction, t) - before; },
               enthalpy_coldest_k, enthalpy_hottest_k) -
           celsius_zero_k;
}
