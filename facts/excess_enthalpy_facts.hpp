// The measured excess enthalpy of ethanol–water mixtures, to which the
// reference model's activity coefficients are fitted together with the
// phase-equilibrium measurements (tools/reference_fit reads the constants
// from this file, as it reads the saturation equations).
#pragma once

// Larkin J. A., "Thermodynamic properties of aqueous non-electrolyte mixtures
// I. Excess enthalpy for water + ethanol at 298.15 to 383.15 K", J. Chem.
// Thermodyn. 7 (1975) 137–148, doi:10.1016/0021-9614(75)90261-X: the
// smoothing correlation of the measured H^E,
//   H^E = x (1 − x) Σ_m a_m(T) x^m  (J/mol), m = 0, 0.5, 1.5, 2.5, 4.5,
//   a_m(T) = b_m + c_m T + d_m T²   (T in K),
// x the ethanol mole fraction. Valid from 298.15 to 383.15 K; smoothed
// values, not the measured points, and uncertain below x ≈ 0.03, where the
// correlation's limit H^E/x → a_0 (−22.7 kJ/mol at 298.15 K) is about twice
// the calorimetric partial molar enthalpy of ethanol at infinite dilution.
// It gives −810 J/mol at x = 0.15, 298.15 K (the printed minimum) and +486
// J/mol at x = 0.5, 373.15 K.
struct ExcessEnthalpyTerm {
    double power;  // m
    double b;      // J/mol
    double c;      // J/(mol K)
    double d;      // J/(mol K²)
};

inline constexpr ExcessEnthalpyTerm larkin_excess_enthalpy[] = {
    {0.0, -3.63868e5, 1.83829e3, -2.32763},
    {0.5, 9.25982e5, -4.83586e3, 6.37228},
    {1.5, -14.04894e5, 7.51661e3, -10.11280},
    {2.5, 10.91318e5, -5.89498e3, 7.98868},
    {4.5, -2.79986e5, 1.50557e3, -2.03127},
};
inline constexpr double larkin_valid_from_k = 298.15;
inline constexpr double larkin_valid_to_k = 383.15;
