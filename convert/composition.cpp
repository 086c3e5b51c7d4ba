/*
 * Each percent converter passes its fraction formula to one shared helper, which scales on the way
 * in and out; no range is checked here.
 */
#include "composition.hpp"

double mole_to_mass_fraction(double x) {
    const double a = molar_mass_ethanol * x;
    const double t = molar_mass_ethanol - molar_mass_water;
    const double b = t * x;
    // Runs from 18.01528 at x = 0 to 46.069 at x = 1, so it is never zero in that range; x = 0.5
    // gives 23.0345 / 32.04214, about 0.7189.
    const double d = b + molar_mass_water;
    return a / d;
}

double mass_to_mole_fraction(double w) {
    const double a = molar_mass_water * w;
    const double t = molar_mass_ethanol - molar_mass_water;
    const double b = t * w;
    const double d = molar_mass_ethanol - b;
    return a / d;
}

namespace {

double convert_percent(double percent, double (*convert)(double)) {
    const double fraction = percent / 100.0;
    const double converted = convert(fraction);
    return converted * 100.0;
}

}  // namespace

double mole_to_mass_percent(double mole_percent) {
    return convert_percent(mole_percent, mole_to_mass_fraction);
}

double mass_to_mole_percent(double mass_percent) {
    return convert_percent(mass_percent, mass_to_mole_fraction);
}
