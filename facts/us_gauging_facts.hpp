// The numbers the US federal gauging rules (27 CFR Part 30, the Gauging
// Manual) define, each with its section. The rules compute in decimals, so
// each is kept as the decimal it is printed as: `units` of 10^-places.
#pragma once

struct GaugingDecimal {
    long long units;
    int places;
};

// Proof: "the ethyl alcohol content of a liquid at 60 degrees Fahrenheit,
// stated as twice the percent of ethyl alcohol by volume" (27 CFR 30.11).
inline constexpr double proof_per_volume_percent = 2.0;
// The temperature of proof, of the wine gallon and of every table, °F
// (27 CFR 30.11, 30.51).
inline constexpr double gauging_reference_fahrenheit = 60.0;
// The highest proof: ethanol alone, 100 % by volume.
inline constexpr double highest_proof = 200.0;

// Specific gravity of the ethyl alcohol of proof spirits, in vacuum at 60 °F
// referred to water at 60 °F (27 CFR 30.11): 0.7939. Table 6's water parts
// follow from it (docs/gauging.md).
inline constexpr GaugingDecimal legal_ethanol_specific_gravity{7939, 4};
// Weight of one gallon of water at 60 °F in air, lb: 8.32823 (27 CFR 21.161).
// Table 5's pounds per wine gallon are Table 6's specific gravity in air times
// this.
inline constexpr GaugingDecimal water_pounds_per_gallon_in_air{832823, 5};
// Wine gallons per pound of water at 60 °F: 0.120074 (27 CFR 30.41), the
// reciprocal of the above to its six decimals.
inline constexpr GaugingDecimal water_wine_gallons_per_pound{120074, 6};
