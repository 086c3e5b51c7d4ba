/*
 * Converts amounts between moles, kilograms and litres by way of mass: the mean molar mass links
 * moles to kilograms, and the density at the mixture's mass fraction links kilograms to litres.
 * Both directions use the same factors, so they undo each other to within rounding.
 */
#include "mixture_amount.hpp"

#include <limits>

#include "alcoholometry.hpp"
#include "composition.hpp"

namespace {

// Grams per mole of a mixture of ethanol mole fraction x.
double mean_molar_mass(double x) { return x * molar_mass_ethanol + (1.0 - x) * molar_mass_water; }

double mass_fraction_of(double mole_percent) { return mole_to_mass_fraction(mole_percent / 100.0); }

}  // namespace

double volume_percent_of_mole_percent(double mole_percent) {
    // Written as a negated range test so that a NaN strength, which fails every comparison, also
    // returns NaN here.
    if (!(0.0 <= mole_percent && mole_percent <= 100.0)) return std::numeric_limits<double>::quiet_NaN();
    return volume_percent_of_mass_fraction(mass_fraction_of(mole_percent));
}

double mole_percent_of_volume_percent(double volume_percent) {
    return mass_to_mole_fraction(mass_fraction_of_volume_percent(volume_percent)) * 100.0;
}

double mixture_kilograms(double mol, double mole_percent) {
    return mol * mean_molar_mass(mole_percent / 100.0) / 1000.0;
}

double mixture_litres(double mol, double mole_percent) {
    // kg / (kg/m³) = m³, and 1000 L to the m³.
    return mixture_kilograms(mol, mole_percent) * 1000.0 /
           mixture_density_at_20(mass_fraction_of(mole_percent));
}

double mixture_mol_of_kilograms(double kilograms, double mole_percent) {
    return kilograms * 1000.0 / mean_molar_mass(mole_percent / 100.0);
}

double mixture_mol_of_litres(double litres, double mole_percent) {
    // Density depends on strength alone, so going back from litres needs no iteration.
    const double kilograms = litres / 1000.0 * mixture_density_at_20(mass_fraction_of(mole_percent));
    return mixture_mol_of_kilograms(kilograms, mole_percent);
}

double ethanol_litres(double mol, double mole_percent) {
    const double ethanol_kilograms = mol * (mole_percent / 100.0) * molar_mass_ethanol / 1000.0;
    // The 1.0 is a mass fraction: the ethanol's own mass is divided by pure ethanol's density, so
    // contraction on mixing does not enter.
    return ethanol_kilograms * 1000.0 / mixture_density_at_20(1.0);
}
