// The given facts of the two pressure tables (boiltab, azeotab): their
// pressure axes, the azeotrope's telling rows and the shape its rows must
// keep. Given means fixed by the tables' description (docs/ptables.md,
// docs/man/azeotab.1), not chosen by the kit's constructions; the generator in
// tools/ptables_tables builds the rows between and checks these, and the unit
// tests check the compiled tables against their own copies.
#pragma once

// ---- Pressure axes, tenths of a kPa, one row per 0.1 kPa ----

// Boiling-point table: 1.0 to 125.0 kPa, 1241 rows.
inline constexpr int boiling_point_first_tenths = 10;
inline constexpr int boiling_point_last_tenths = 1250;
// Azeotrope table: 4.0 to 125.0 kPa, 1211 rows.
inline constexpr int azeotrope_first_tenths = 40;
inline constexpr int azeotrope_last_tenths = 1250;

// ---- Azeotrope table ----

struct AzeotropeTellingRow {
    int tenths;          // pressure, 0.1 kPa
    double temperature;  // °C
    double ethanol;      // mole percent
};

// The telling rows, to four decimals.
inline constexpr AzeotropeTellingRow azeotrope_telling_rows[] = {
    {40, 13.885, 99.9114},    {45, 15.7503, 99.0868},   {50, 17.4424, 98.3845},
    {60, 20.4252, 97.2447},   {80, 25.2787, 95.6279},   {100, 29.1743, 94.5169},
    {150, 36.5678, 92.7956},  {200, 42.0784, 91.7954},  {300, 50.2526, 90.6886},
    {400, 56.3652, 90.1202},  {500, 61.2993, 89.8084},  {600, 65.4633, 89.6421},
    {700, 69.0812, 89.5673},  {770, 71.3645, 89.5529},  {800, 72.2903, 89.5543},
    {900, 75.1807, 89.5854},  {1000, 77.8153, 89.6491}, {1013, 78.1416, 89.6593},
    {1100, 80.2396, 89.7377}, {1200, 82.4877, 89.8458}, {1250, 83.554, 89.906},
};

// The composition's flat minimum: every row from 77.0 to 78.0 kPa holds
// 89.5529 mol % and no other row does; it never rises before 77.0 kPa and
// never falls after 78.0 kPa, and on each side exactly six steps between
// neighbouring rows are flat.
inline constexpr int azeotrope_flat_first_tenths = 770;
inline constexpr int azeotrope_flat_last_tenths = 780;
inline constexpr double azeotrope_flat_ethanol = 89.5529;  // mole percent
inline constexpr int azeotrope_flat_steps_each_side = 6;

// The first row below each composition: 99 mol % at 4.6 kPa, 95 at 9.1 kPa,
// 90 at 43.2 kPa.
struct AzeotropeThreshold {
    double ethanol;  // mole percent
    int first_below_tenths;
};
inline constexpr AzeotropeThreshold azeotrope_thresholds[] = {
    {99.0, 46}, {95.0, 91}, {90.0, 432}};

// Against pure ethanol's boiling point in the boiling-point table (both to
// four decimals): up to 7.2 kPa the azeotrope boils at the same temperature
// or at most 0.0177 °C above it, the most (0.0177) at 4.0 kPa; from 7.3 kPa
// it boils below it, by 0.1551 °C at 101.3 kPa.
inline constexpr int azeotrope_above_ethanol_last_tenths = 72;
inline constexpr double azeotrope_most_above_ethanol_c = 0.0177;
inline constexpr int azeotrope_below_ethanol_tenths = 1013;
inline constexpr double azeotrope_below_ethanol_c = 0.1551;
