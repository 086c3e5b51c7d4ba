#include "composition.hpp"

double mole_to_mass_fraction(double x) {
    const double a = molar_mass_ethanol * x;
    const double t = molar_mass_ethanol - molar_mass_water;
    const double b = t * x;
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
