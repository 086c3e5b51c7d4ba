// The saturation (vapour) pressures of pure water and pure ethanol used by
// the reference data set: equations valid over the whole range the kit asks
// (1 to 120 kPa, about 250 to 400 K), each with its unit, source and range.
// tools/reference_fit reads the constants from this file too, so that the
// fitted activity model and the compiled one share them.
#pragma once

// ln(p / pc) = (Tc / T)(a1 τ + a2 τ^1.5 + a3 τ^3 + a4 τ^3.5 + a5 τ^4 + a6 τ^7.5),
// τ = 1 − T / Tc; T in K, p in the unit of pc.
struct IapwsSaturationEquation {
    double critical_temperature_k;
    double critical_pressure_kpa;
    double a[6];
    double valid_from_k;
    double valid_to_k;
};

// Water: Wagner W., Pruss A., "International equations for the saturation
// properties of ordinary water substance. Revised according to the
// international temperature scale of 1990", J. Phys. Chem. Ref. Data 22
// (1993) 783–787; IAPWS Revised Supplementary Release on Saturation
// Properties of Ordinary Water Substance (1992). Valid from the triple point
// (273.16 K) to the critical point. It gives 373.124 K at 101.325 kPa.
inline constexpr IapwsSaturationEquation water_saturation{
    647.096, 22064.0,
    {-7.85951783, 1.84408259, -11.7866497, 22.6807411, -15.9618719, 1.80122502},
    273.16, 647.096};

// Below its triple point the water equation is extrapolated into supercooled
// liquid water, the state an ethanol-rich liquid below 0 °C holds its water
// in (the activity model's reference). The extrapolation agrees with Murphy
// D. M., Koop T., "Review of the vapour pressures of ice and supercooled
// water for atmospheric applications", Q. J. R. Meteorol. Soc. 131 (2005)
// 1539–1565, eq. 10, within 0.03 % at 263.15 K and 0.08 % at 253.15 K, then
// 0.22 % at 243.15 K: the reference model answers nothing colder than this
// (K; the azeotrope at 1 kPa boils at about 267 K).
inline constexpr double water_supercooled_usable_from_k = 253.15;

// ln(p / pc) = (a τ + b τ^1.5 + c τ^2.5 + d τ^5) / Tr, τ = 1 − Tr, Tr = T / Tc
// (the Wagner "2.5, 5" form); T in K, p in the unit of pc.
struct WagnerSaturationEquation {
    double critical_temperature_k;
    double critical_pressure_kpa;
    double a, b, c, d;
    double valid_from_k;
    double valid_to_k;
};

// Ethanol: Poling B. E., Prausnitz J. M., O'Connell J. P., The Properties of
// Gases and Liquids, 5th ed., McGraw-Hill (2001), appendix A, vapour-pressure
// constants of the Wagner 2.5, 5 form: Tc = 513.92 K, pc = 61.32 bar. Valid
// from 159.05 K (the triple point) to Tc. It gives 351.44 K at 101.325 kPa,
// the normal boiling point the same appendix prints; unlike the Antoine
// equation of Ambrose and Sprake (which ends at 366.63 K) it covers the whole
// range the kit needs.
inline constexpr WagnerSaturationEquation ethanol_saturation{
    513.92, 6132.0, -8.68587, 1.17831, -4.8762, 1.588, 159.05, 513.92};
