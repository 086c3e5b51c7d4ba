#include "standard_atmosphere.hpp"

#include <cmath>
#include <limits>

#include "physical_constants.hpp"
#include "portable_math.hpp"

double standard_atmosphere_kpa(double height_m) {
    if (!(height_m >= standard_atmosphere_lowest_m && height_m <= standard_atmosphere_highest_m))
        return std::numeric_limits<double>::quiet_NaN();
    // Gravity weakens with height: the standard measures heights in the
    // geopotential metres of constant gravity g0.
    const double geopotential_m = standard_atmosphere_earth_radius_m * height_m /
                                  (standard_atmosphere_earth_radius_m + height_m);
    // The air's temperature falls linearly with height; the pressure follows
    // from the hydrostatic balance of an ideal gas at that temperature.
    const double temperature_k =
        standard_atmosphere_sea_level_k - standard_atmosphere_lapse_k_per_m * geopotential_m;
    const double exponent = standard_gravity_m_per_s2 * standard_atmosphere_air_molar_mass /
                            (standard_atmosphere_gas_constant * standard_atmosphere_lapse_k_per_m);
    return kpa_per_atm * portable_power(temperature_k / standard_atmosphere_sea_level_k, exponent);
}
