// The pure components' enthalpies the enthalpy model (enthalpy/) is built
// from: water's saturated liquid and vapour from the IAPWS auxiliary
// equations, ethanol's heat of vaporisation and liquid heat capacity from
// Perry's tables, each with its unit, source and range. Water's saturation
// pressure, which the auxiliary equations take with its slope dp/dT, is the
// IAPWS equation of saturation_pressure_facts.hpp.
#pragma once

// ---- Water: saturated liquid and vapour ----

// IAPWS, Revised Supplementary Release on Saturation Properties of Ordinary
// Water Substance (1992); Wagner W., Pruss A., J. Phys. Chem. Ref. Data 22
// (1993) 783–787. With θ = T/Tc, τ = 1 − θ (Tc = 647.096 K, as the
// saturation-pressure equation's):
//   ρ′/ρc = 1 + b1 τ^(1/3) + b2 τ^(2/3) + b3 τ^(5/3) + b4 τ^(16/3)
//             + b5 τ^(43/3) + b6 τ^(110/3),
//   ln(ρ″/ρc) = c1 τ^(2/6) + c2 τ^(4/6) + c3 τ^(8/6) + c4 τ^(18/6)
//             + c5 τ^(37/6) + c6 τ^(71/6),
//   α/α0 = dα + d1 θ^−19 + d2 θ + d3 θ^4.5 + d4 θ^5 + d5 θ^54.5,
//   h′ = α + (T/ρ′) dp/dT,  h″ = α + (T/ρ″) dp/dT  (J/kg).
// Their zero is IAPWS-95's: the internal energy and entropy of the saturated
// liquid at the triple point, so h′(273.16 K) = p v′ = 0.611786 J/kg. Valid
// from the triple point (273.16 K) to the critical point. The release's
// table: h′ = 419.05 and h″ = 2675.7 kJ/kg at 373.1243 K (101.325 kPa); they
// agree with IAPWS-95 within 0.01 kJ/kg (h′) and 0.2 kJ/kg (h″) from 298 to
// 383 K.
struct IapwsSaturationEnthalpyEquations {
    double critical_density;       // ρc, kg/m³
    double liquid_density[6];      // b1 … b6
    double vapour_density[6];      // c1 … c6
    double alpha_unit;             // α0, J/kg
    double alpha_offset;           // dα
    double alpha[5];               // d1 … d5
    double valid_from_k;
    double valid_to_k;
};

inline constexpr IapwsSaturationEnthalpyEquations water_saturation_enthalpy{
    322.0,
    {1.99274064, 1.09965342, -0.510839303, -1.75493479, -45.5170352, -6.74694450e5},
    {-2.03150240, -2.68302940, -5.38626492, -17.2991605, -44.7586581, -63.9201063},
    1000.0,
    -1135.905627715,
    {-5.65134998e-8, 2690.66631, 127.287297, -135.003439, 0.981825814},
    273.16,
    647.096};

// ---- Ethanol: heat of vaporisation ----

// ΔH_vap = C1 (1 − T/Tc)^n (J/kmol; DIPPR equation 106 with its higher terms
// zero, the Watson form): Perry's Chemical Engineers' Handbook, 8th ed.
// (2008), Table 2-150, ethanol: Tc = 514 K, C1 = 5.5789e7 J/kmol, n =
// 0.31245, valid from 159.05 K (the triple point) to Tc; it prints 4.9694e7
// J/kmol at 159.05 K. It gives 42.54 kJ/mol at 298.15 K and 38.93 kJ/mol at
// the normal boiling point, 0.5 % and 1.0 % above the calorimetric values
// (CRC Handbook of Chemistry and Physics, 95th ed. (2014), Enthalpy of
// Vaporization: 42.32 kJ/mol at 298.15 K, 38.56 kJ/mol at 351.44 K).
struct WatsonVaporisation {
    double critical_temperature_k;
    double leading_j_per_kmol;  // C1
    double exponent;            // n
    double valid_from_k;
    double valid_to_k;
};

inline constexpr WatsonVaporisation ethanol_vaporisation{514.0, 5.5789e7, 0.31245, 159.05, 514.0};

// The calorimetric heat of vaporisation at the normal boiling point (CRC
// Handbook, as above): 38.56 kJ/mol at 351.44 K, the normal boiling point
// the kit's ethanol vapour-pressure equation gives too.
inline constexpr double ethanol_normal_boiling_k = 351.44;
inline constexpr double ethanol_vaporisation_at_normal_boiling = 38560.0;  // J/mol

// ---- Ethanol: heat capacity of the liquid ----

// Cp = C1 + C2 T + C3 T² + C4 T³ (J/(kmol K), T in K; DIPPR equation 100):
// Perry's Chemical Engineers' Handbook, 8th ed. (2008), Table 2-153,
// ethanol, valid from 159.05 to 390 K; it prints 0.8787e5 at 159.05 K and
// 1.6450e5 J/(kmol K) at 390 K. It agrees with Zabransky et al.'s
// saturated-liquid spline (Heat Capacity of Liquids, 1996) to 0.5 % from
// 298 to 373 K: 112.3 J/(mol K) at 298.15 K, 138.3 at 351.44 K.
inline constexpr double ethanol_liquid_heat_capacity[4] = {102640.0, -139.63, -0.030341,
                                                           0.0020386};
inline constexpr double ethanol_liquid_heat_capacity_valid_from_k = 159.05;
inline constexpr double ethanol_liquid_heat_capacity_valid_to_k = 390.0;
