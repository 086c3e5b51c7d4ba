// Physical constants of the kit, each with its unit and its source. The
// printed digits of the programs depend on these exact decimals: a value here
// is never "improved", only its comment corrected (docs/constants.md lists
// them all with their ranges).
#pragma once

// ---- Temperature scale ----

// Kelvin at 0 °C, K: the definition of the Celsius scale (SI).
inline constexpr double celsius_zero_k = 273.15;

// Kelvin added to °C in the pure-component columns of the liquid-and-vapour
// grids (vletab, vletab-compact), K: the temperature of water's triple point,
// used there in place of 273.15. It is the grids' own construction, not a
// physical conversion; it moves those two columns 0.01 K below what 273.15
// gives. (Water's boiling point of 100.434 °C at 101.3 kPa in those columns
// comes from the bar/kelvin water equation below, which gives 373.60 K at
// 1.01325 bar, not from this offset.)
inline constexpr double pure_column_celsius_zero_k = 273.16;

// ---- Molar gas constant ----

// R = N_A k = 8.314462618 J/(mol K), exact since the 2019 redefinition of the
// SI (CODATA 2018). The reference model's excess enthalpy and activity
// coefficients use it; the standard atmosphere keeps its own below.
inline constexpr double molar_gas_constant = 8.314462618;

// ---- Pressure units ----

// mmHg per kPa of the model of vlemodel (and of the liquid-only grids'
// edge columns, which start from that model's boiling points). The model's
// own factor: 760 / 101.325 = 7.5006168 is the exact conversion; this one is
// 1.4e-7 (relative) smaller. Kept, as the printed digits depend on it.
inline constexpr double model_mmhg_per_kpa = 7.5006158;

// kPa in one unit of the pressures vle reads (none of the programs' printed
// digits depend on them; vle converts a typed value by one multiplication).
// Pa, hPa: SI prefixes.
inline constexpr double kpa_per_pa = 0.001;
inline constexpr double kpa_per_hpa = 0.1;
// bar = 1e5 Pa and mbar = 100 Pa: definition of the bar (SI brochure, table 8).
inline constexpr double kpa_per_bar = 100.0;
inline constexpr double kpa_per_mbar = 0.1;
// Standard atmosphere, 101325 Pa: definition (10th CGPM, 1954).
inline constexpr double kpa_per_atm = 101.325;
// Conventional millimetre of mercury, 13.5951 g/cm³ × 1 mm × 9.80665 m/s² =
// 133.322387415 Pa: definition (ISO 80000-4).
inline constexpr double kpa_per_mmhg = 0.133322387415;
// Torr, 1/760 standard atmosphere = 101.325/760 kPa: definition; the decimal
// is that quotient's nearest double.
inline constexpr double kpa_per_torr = 0.13332236842105263;
// Pound-force per square inch: 0.45359237 kg × 9.80665 m/s² / (0.0254 m)² =
// 6894.757293168361 Pa (international yard and pound, 1959).
inline constexpr double kpa_per_psi = 6.894757293168361;

// Conventional inch of mercury, 13.5951 g/cm³ × 25.4 mm × 9.80665 m/s² =
// 25.4 conventional millimetres of mercury = 3386.388640341 Pa (NIST SP 811,
// B.8; the inch of the international yard, 1959).
inline constexpr double kpa_per_inhg = 3.386388640341;

// ---- Standard atmosphere (ISO 2533:1975, the ICAO standard atmosphere) ----
// Its pressure at sea level is kpa_per_atm above; its troposphere layer's
// other constants, as that standard gives them:

// Temperature at sea level, K.
inline constexpr double standard_atmosphere_sea_level_k = 288.15;
// Fall of the temperature with geopotential altitude in the troposphere, K/m.
inline constexpr double standard_atmosphere_lapse_k_per_m = 0.0065;
// Standard acceleration of gravity, m/s² (3rd CGPM, 1901; ISO 2533's g0).
inline constexpr double standard_gravity_m_per_s2 = 9.80665;
// Nominal radius of the earth, m (ISO 2533's r), for the geopotential
// altitude H = r·h / (r + h) of a height h above sea level.
inline constexpr double standard_atmosphere_earth_radius_m = 6356766.0;
// Molar mass of dry air, kg/mol (ISO 2533's M).
inline constexpr double standard_atmosphere_air_molar_mass = 0.0289644;
// Universal gas constant as ISO 2533 takes it, J/(mol·K) (8314.32 J/(kmol·K);
// the standard's own value, kept so that its tables are reproduced).
inline constexpr double standard_atmosphere_gas_constant = 8.31432;

// ---- Lengths and volumes ----

// International foot, m: 0.3048 exactly (international yard and pound, 1959).
inline constexpr double metres_per_foot = 0.3048;
// Millilitre, L: SI prefix.
inline constexpr double litres_per_millilitre = 0.001;
// US liquid gallon, L: 231 cubic inches = 3.785411784 L exactly (NIST SP 811, B.8).
inline constexpr double litres_per_us_gallon = 3.785411784;

// ---- Masses ----

// Avoirdupois pound, kg: 0.45359237 exactly (international yard and pound,
// 1959; NIST SP 811, B.8). US gauging weighs spirits in pounds.
inline constexpr double kilograms_per_pound = 0.45359237;

// ---- Time ----

// Minute and hour, s: units accepted for use with the SI (SI Brochure, 9th
// ed., Table 8).
inline constexpr double seconds_per_minute = 60.0;
inline constexpr double seconds_per_hour = 3600.0;

// ---- Fahrenheit scale ----

// °F = 32 + 1.8 × °C: definition of the Fahrenheit scale (NIST SP 811, B.8).
inline constexpr double fahrenheit_at_celsius_zero = 32.0;
inline constexpr double fahrenheit_per_kelvin = 1.8;

// ---- Power ----

// Kilowatt, W: SI prefix. Stills' elements are rated in kW or W.
inline constexpr double watts_per_kilowatt = 1000.0;

// ---- Antoine vapour-pressure equations ----

// log10(p / bar) = a − b / (T / K + c); b and c in K, valid for
// valid_from_k ≤ T ≤ valid_to_k.
struct AntoineBarKelvin {
    double a;
    double b;  // K
    double c;  // K
    double valid_from_k;
    double valid_to_k;
};

// Ethanol: NIST Chemistry WebBook, ethanol, Antoine parameters after Ambrose
// and Sprake (1970), 292.77–366.63 K. The boiling-point table uses it from
// 1 kPa (about 267 K, well below the range) to 125 kPa (about 357 K).
inline constexpr AntoineBarKelvin ethanol_antoine_bar{5.24677, 1598.673, -46.424, 292.77, 366.63};
// Water: NIST Chemistry WebBook, water, Antoine parameters after Stull
// (1947), 255.9–373 K. The kit uses it up to 125 kPa (about 379 K): a short
// extrapolation. At 1.01325 bar it gives 373.60 K, the fit's error at the top
// of its range.
inline constexpr AntoineBarKelvin water_antoine_bar{4.6543, 1435.264, -64.848, 255.9, 373.0};

// log10(p / mmHg) = a − b / (c + T / °C); b and c in °C. vlemodel evaluates
// it in single precision (each decimal rounded to float directly, which here
// gives the same float as rounding the double).
struct AntoineMmhgCelsius {
    double a;
    double b;  // °C
    double c;  // °C
};

// Ethanol: a common textbook set; its first publication was not traced.
inline constexpr AntoineMmhgCelsius ethanol_antoine_mmhg{8.2133, 1652.05, 231.48};
// Water: the common handbook set for 1–100 °C.
inline constexpr AntoineMmhgCelsius water_antoine_mmhg{8.07131, 1730.63, 233.426};

// ---- Activity coefficients ----

// Van Laar constants of vlemodel's model, dimensionless: ln γ of ethanol as
// its mole fraction goes to 0, and ln γ of water as ethanol's goes to 1. A
// textbook pair for ethanol–water near atmospheric pressure; its first
// publication was not traced.
inline constexpr double van_laar_ethanol_dilute = 1.6798;
inline constexpr double van_laar_water_dilute = 0.9227;

// ---- Molar masses, g/mol ----

// Ethanol C2H6O from the abridged standard atomic weights C 12.011,
// H 1.008, O 15.999.
inline constexpr double molar_mass_ethanol = 46.069;
// Water H2O from the older standard atomic weights H 1.00794, O 15.9994. The
// two molar masses so come from different editions of the atomic-weight
// table; with the abridged weights water would be 18.015. Kept, as mol2mass
// and mass2mol print digits that depend on both.
inline constexpr double molar_mass_water = 18.01528;

// ---- Alcoholometry ----
// (The coefficients of the density formula of the International Alcoholometric
// Tables are in oiml_r22_coefficients.hpp beside this file.)

// Reference temperature of the alcoholometric tables, °C: strengths by volume
// are volumes at 20 °C, and glass alcoholometers are graduated at 20 °C
// (OIML R 22, 1975).
inline constexpr double alcoholometric_reference_celsius = 20.0;

// Cubic expansion coefficient of the soda-lime glass of an alcoholometer,
// 1/°C: the conventional value of ISO 1768, which the tables' temperature
// correction assumes.
inline constexpr double alcoholometer_glass_expansion = 25e-6;

// Density of the air of weighing, kg/m³: the conventional value of weighing in
// air (OIML D 28), with which docs/gauging.md takes the density formula's
// specific gravity to the federal tables' gravity in air,
// (ρ − ρa)/(ρ(water) − ρa).
inline constexpr double conventional_air_density = 1.2;
