// The federal gauging tables (27 CFR Part 30, Subpart E) as the kit compiles
// them in: Tables 1, 4, 5, 6 and 7 of the transcription in
// data/reference/ttb-27cfr30/, with the corrections of
// data/us-gauging/corrections.tsv (docs/gauging.md). Each value is the
// printed decimal as whole units of its last place, so that the rules'
// decimal arithmetic can be done exactly. Tables 2 and 3 are Table 4 times the
// weight (27 CFR 30.62, 30.63) and are not kept.
#pragma once

namespace federal_tables {

// An empty cell, or one outside a table.
inline constexpr int not_tabulated = -1;

// ---- Table 1 (27 CFR 30.61): true proof of a hydrometer reading ----
// Readings 0..206 proof by thermometer readings 1..100 °F, both whole; the
// printed table's 0 °F column is not in the transcription.
inline constexpr int table1_lowest_reading = 0;
inline constexpr int table1_highest_reading = 206;
inline constexpr int table1_lowest_fahrenheit = 1;
inline constexpr int table1_highest_fahrenheit = 100;

// True proof at 60 °F in tenths of proof; not_tabulated for an empty cell or
// one outside the table.
int table1_tenths(int reading, int fahrenheit);

// ---- Table 4 (27 CFR 30.64): gallons per pound ----
// At each tenth of proof from 1.0 to 200.0.
inline constexpr int table4_lowest_tenths = 10;
inline constexpr int table4_highest_tenths = 2000;

// 1e-5 wine gallons (at 60 °F) and 1e-5 proof gallons per pound in air.
struct GallonsPerPound {
    int wine_gallons;
    int proof_gallons;
};
// The row at `proof_tenths` (10..2000); not_tabulated in both outside.
GallonsPerPound table4(int proof_tenths);

// ---- Table 5 (27 CFR 30.65): pounds per gallon ----
// 1e-5 lb (in air) per wine gallon at 60 °F, and per proof gallon (printed
// from 60 proof; not_tabulated below).
struct PoundsPerGallon {
    int wine_gallon;
    int proof_gallon;
};
// The row at a whole proof 1..200; not_tabulated in both outside.
PoundsPerGallon table5(int proof);

// ---- Table 6 (27 CFR 30.66): volumes of alcohol and water, specific gravity ----
// Alcohol and water in 100 volumes of spirits at 60 °F (1e-2 volumes; the two
// add up to more than 100: mixing contracts), and the specific gravity 60/60 °F
// in air and in vacuum (1e-5).
struct VolumesAndGravity {
    int alcohol;
    int water;
    int gravity_in_air;
    int gravity_in_vacuum;
};
// The row at a whole proof 1..200, and at 0 water itself (0, 100.00, 1.00000,
// 1.00000, by the definitions); not_tabulated in all four outside.
VolumesAndGravity table6(int proof);

// ---- Table 7 (27 CFR 30.67): volume correction to 60 °F ----
// Proofs 0..200 in steps of 5 by temperatures 18..100 °F in steps of 2.
inline constexpr int table7_proof_step = 5;
inline constexpr int table7_lowest_fahrenheit = 18;
inline constexpr int table7_highest_fahrenheit = 100;
inline constexpr int table7_fahrenheit_step = 2;

// The factor (1e-3) that takes a volume at `fahrenheit` to 60 °F, at a proof
// and temperature of the grid; not_tabulated for an empty cell (cold, weak
// spirits) or off the grid.
int table7_thousandths(int proof, int fahrenheit);

}  // namespace federal_tables
