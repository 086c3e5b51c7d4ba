// The kit's own thermodynamic model of boiling ethanol–water mixtures: the
// pure components' saturation pressures from their reference equations
// (IAPWS water, a Wagner equation for ethanol), NRTL activity coefficients
// fitted to the measured isobars and isotherm (tools/reference_fit), and an
// ideal vapour. Every answer is solved exactly, to the last few bits.
// Temperatures in K, pressures in kPa, compositions as ethanol mole
// fractions (0 to 1) here; the phase data set "reference" turns them into
// °C and mol %.
#pragma once

// NRTL with temperature-dependent interactions: tau_ij = a_ij + b_ij / T +
// e_ij ln T (1 = ethanol, 2 = water; b in K, T in K), G_ij = exp(−alpha
// tau_ij). The ln T terms let the fit follow the measured heat of mixing.
struct NrtlParameters {
    double a12;
    double b12;  // K
    double e12;
    double a21;
    double b21;  // K
    double e21;
    double alpha;
};

// The parameters of the fit (generated: reference_model/fitted_nrtl.inc).
extern const NrtlParameters reference_nrtl;

// Saturation pressure (kPa) of pure water and pure ethanol at T (K), and
// the temperature (K) at which each boils at a pressure (kPa).
double water_saturation_pressure(double kelvin);
double ethanol_saturation_pressure(double kelvin);
double water_boiling_temperature(double kilopascal);
double ethanol_boiling_temperature(double kilopascal);
// Water's saturation pressure (kPa) at T with its slope dp/dT (kPa/K), which
// Clapeyron's equation and the IAPWS saturation enthalpies take.
struct SaturationSlope {
    double kilopascal;
    double slope;  // kPa/K
};
SaturationSlope water_saturation_slope(double kelvin);

// ln γ of ethanol and water in a liquid of ethanol mole fraction x at T.
struct LogActivity {
    double ethanol;
    double water;
};
LogActivity log_activity_coefficients(double liquid, double kelvin);

// The excess enthalpy H^E (J/mol) of a liquid of ethanol mole fraction x at
// T: Gibbs–Helmholtz on the model's G^E, H^E = R d(G^E/RT)/d(1/T), from the
// analytic derivative. Reference: the pure liquids at the same T.
double excess_enthalpy(double liquid, double kelvin);

// Bubble point of a liquid at a pressure: its temperature and vapour. Dew
// point of a vapour: its temperature and the liquid. NaN outside 0 ≤ x ≤ 1
// or for a pressure that is not positive and finite.
struct ModelBubble {
    double kelvin;
    double vapour;
};
struct ModelDew {
    double kelvin;
    double liquid;
};
ModelBubble model_bubble(double liquid, double kilopascal);
// The bubble point with the slope dy/dx of the vapour against the liquid
// along the isobar (analytic, through the temperature's change with x).
struct ModelBubbleSlope {
    double kelvin;
    double vapour;
    double slope;
};
ModelBubbleSlope model_bubble_slope(double liquid, double kilopascal);
ModelDew model_dew(double vapour, double kilopascal);

// The total pressure over a liquid at T and the vapour (the isotherm).
struct ModelBubblePressure {
    double kilopascal;
    double vapour;
};
ModelBubblePressure model_bubble_pressure(double liquid, double kelvin);

// The dew pressure of a vapour at T and the liquid that condenses (the
// vapour over a liquid at T rises with the liquid, so one bracket holds it);
// NaN outside 0 ≤ y ≤ 1 or where the saturation equations give none.
struct ModelDewPressure {
    double kilopascal;
    double liquid;
};
ModelDewPressure model_dew_pressure(double vapour, double kelvin);

// The azeotrope at a temperature: its pressure (the highest bubble pressure
// at T) and composition; NaN in both where the vapour is richer in ethanol
// than the liquid all the way to pure ethanol at T.
struct ModelAzeotropePressure {
    double kilopascal;
    double liquid;
};
ModelAzeotropePressure model_azeotrope_at_temperature(double kelvin);

// Every liquid that boils at T and P: none, one, or two (water-rich first).
struct ModelLiquids {
    int count;
    double liquid[2];
    double vapour[2];
};
ModelLiquids model_equilibrium(double kelvin, double kilopascal);

// The azeotrope at a pressure (where the vapour equals the liquid): NaN in
// both fields below the pressure at which it reaches pure ethanol.
struct ModelAzeotrope {
    double kelvin;
    double liquid;
};
ModelAzeotrope model_azeotrope(double kilopascal);

// The pressure (kPa) below which the model has no azeotrope: where the
// relative volatility of ethanol at infinite dilution of water reaches one.
double model_azeotrope_lowest_pressure();
