// Alcoholometry of ethanol-water mixtures after the International
// Alcoholometric Tables: the density of a mixture from its mass fraction and
// temperature, strength by volume at 20 °C ("% vol") and mass percent, the
// temperature correction of a glass alcoholometer's reading, and dilution.
// Double precision, operation by operation, no fused multiply-add.
#pragma once

// Density of an ethanol-water mixture, kg/m³ (in vacuum), from the ethanol
// mass fraction (0..1) and the temperature in °C (the tables' range is -20 to
// +40 °C): the tables' general formula, each sum in Horner form.
double mixture_density(double mass_fraction, double celsius);

// The same at 20 °C, where the temperature terms vanish: the same digits as
// mixture_density(mass_fraction, 20.0), in fewer operations.
double mixture_density_at_20(double mass_fraction);

// Strength by volume at 20 °C, % vol, of the mass fraction p (0..1):
// 100 · p · ρ(p, 20) / ρ(1, 20), the volume of the ethanol in the mixture
// over the mixture's, both at 20 °C.
double volume_percent_of_mass_fraction(double mass_fraction);

// The mass fraction (0..1) whose strength is `volume_percent` (0..100), to
// the last bit; NaN outside 0..100.
double mass_fraction_of_volume_percent(double volume_percent);

// % vol at 20 °C of a mass percent; NaN outside 0..100.
double mass_to_volume_percent(double mass_percent);
// Mass percent of a % vol at 20 °C; NaN outside 0..100.
double volume_to_mass_percent(double volume_percent);

// The range of temperatures of an alcoholometer reading, °C.
constexpr double alcoholometer_celsius_low = -20.0;
constexpr double alcoholometer_celsius_high = 40.0;

// Real strength (% vol at 20 °C) of a glass alcoholometer's reading (% vol)
// taken at `celsius` (-20..40). The reading gives the liquid's density at
// that temperature as ρ(p', 20) · (1 − 25e-6 · (t − 20)), p' the mass
// fraction of the reading's strength (the glass expands with the liquid);
// the real strength is that of the p which has this density at t. NaN when
// outside the ranges or no strength in 0..100 matches.
double alcoholometer_strength(double reading, double celsius);

// Water to add to one litre of spirit, and the litres of the mixture that
// result, both at 20 °C.
struct Dilution {
    double water;
    double volume;
};

// Dilution of a spirit of `strength` to `target`, both % vol at 20 °C, from
// the mass balances of ethanol and of the whole, with the volumes at 20 °C
// from the densities (mixing contracts the volume). NaN fields unless
// 0 < target < strength <= 100, and where the volumes pass the range of a
// double (a target within about 1e-300 % vol of 0).
Dilution dilute(double strength, double target);

// The mass fractions at the strengths 0, 100/2048, ..., 100 % vol from which
// the inverse starts, for the identity of the data compiled in.
struct StrengthNodes {
    const double* values;
    int count;
};
StrengthNodes alcoholometric_strength_nodes();
