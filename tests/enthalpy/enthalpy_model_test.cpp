// The enthalpy model against values printed by its sources and by
// independent ones: the IAPWS release's table and IAPWS-95 for water, the
// CRC Handbook's calorimetric heats of vaporisation and Zabransky's heat
// capacities for ethanol, Larkin's correlation of the measured heat of
// mixing (the values the energy data notes tabulate, evaluated from the
// correlation there, not here).
#include <gtest/gtest.h>

#include <cmath>

#include "enthalpy_facts.hpp"
#include "enthalpy_model.hpp"
#include "reference_model.hpp"

namespace {

constexpr double water_molar_mass = 18.01528;  // g/mol, the kit's

// IAPWS Revised Supplementary Release on Saturation Properties (1992), its
// Table 1: h′ = 0.611786 J/kg and h″ = 2500.5 kJ/kg at the triple point,
// 419.05 and 2675.7 kJ/kg at 373.1243 K (101.325 kPa), to the digits printed.
TEST(WaterSaturationEnthalpies, TheReleasesTable) {
    const WaterSaturationEnthalpies triple = water_saturation_enthalpies(273.16);
    EXPECT_NEAR(triple.liquid, 0.611786, 0.0000005);
    EXPECT_NEAR(triple.vapour / 1000.0, 2500.5, 0.05);
    const WaterSaturationEnthalpies boiling = water_saturation_enthalpies(373.1243);
    EXPECT_NEAR(boiling.liquid / 1000.0, 419.05, 0.005);
    EXPECT_NEAR(boiling.vapour / 1000.0, 2675.7, 0.05);
}

// Against IAPWS-95 (python3-iapws, the energy data notes' table, kJ/kg):
// within the auxiliary equations' agreement with it, 0.01 kJ/kg for h′ and
// 0.25 for h″ (the auxiliary h″ lies up to 0.21 kJ/kg above); and against
// the notes' own evaluation of the auxiliary equations to 0.001 kJ/kg.
TEST(WaterSaturationEnthalpies, AgreeWithIapws95) {
    const struct {
        double kelvin, liquid_95, vapour_95, liquid_aux, vapour_aux;
    } rows[] = {{298.15, 104.829, 2546.51, 104.828, 2546.72},
                {323.15, 209.342, 2591.29, 209.344, 2591.34},
                {351.44, 327.834, 2640.15, 327.834, 2640.25},
                {363.15, 377.039, 2659.53, 377.038, 2659.68},
                {383.15, 461.415, 2691.06, 461.409, 2691.27}};
    for (const auto& row : rows) {
        const WaterSaturationEnthalpies h = water_saturation_enthalpies(row.kelvin);
        EXPECT_NEAR(h.liquid / 1000.0, row.liquid_95, 0.01) << row.kelvin;
        EXPECT_NEAR(h.vapour / 1000.0, row.vapour_95, 0.25) << row.kelvin;
        EXPECT_NEAR(h.liquid / 1000.0, row.liquid_aux, 0.001) << row.kelvin;
        EXPECT_NEAR(h.vapour / 1000.0, row.vapour_aux, 0.006) << row.kelvin;
    }
}

// The slope dp/dT the release's enthalpies take, against a central
// difference of the saturation pressure.
TEST(WaterSaturationEnthalpies, PressureSlopeIsTheEquationsDerivative) {
    for (const double kelvin : {273.16, 320.0, 373.1243, 430.0}) {
        const double h = 1e-3;
        const double numeric =
            (water_saturation_pressure(kelvin + h) - water_saturation_pressure(kelvin - h)) /
            (2.0 * h);
        const SaturationSlope slope = water_saturation_slope(kelvin);
        EXPECT_NEAR(slope.slope, numeric, 1e-7 * numeric) << kelvin;
        EXPECT_EQ(slope.kilopascal, water_saturation_pressure(kelvin));
    }
}

// Water from the reference state (liquid at 0 °C): h′(T) − h′(273.15 K),
// in J/mol. The energy data notes' H–x–y table, pure water boiling at
// 99.97 °C: 7.550 and 48.205 kJ/mol (its temperature rounded to 0.01 K); and
// 0 at 0 °C.
TEST(EnthalpyModel, WaterFromTheLiquidAtZeroCelsius) {
    EXPECT_NEAR(water_liquid_at_reference, water_saturation_enthalpies(273.15).liquid, 1e-12);
    EXPECT_EQ(water_liquid_enthalpy(273.15), 0.0);
    EXPECT_NEAR(water_liquid_enthalpy(373.12) / 1000.0, 7.550, 0.001);
    EXPECT_NEAR(water_vapour_enthalpy(373.12) / 1000.0, 48.205, 0.001);
    // At 373.1243 K in kJ/kg: the release's 419.05 and 2675.7 plus 0.042,
    // h′ at 0 °C lying 0.042 kJ/kg below the release's zero.
    EXPECT_NEAR(water_liquid_enthalpy(373.1243) / water_molar_mass, 419.05 + 0.042, 0.005);
    EXPECT_NEAR(water_vapour_enthalpy(373.1243) / water_molar_mass, 2675.7 + 0.042, 0.05);
}

// Perry's Table 2-150 as transcribed prints 4.9694e7 J/kmol at 159.05 K; the
// model's Watson equation through the calorimetric 38.56 kJ/mol at 351.44 K
// (CRC Handbook) is within 1 % of the CRC's 42.32 kJ/mol at 298.15 K.
TEST(EnthalpyModel, EthanolHeatOfVaporisation) {
    const WatsonVaporisation& e = ethanol_vaporisation;
    EXPECT_NEAR(e.leading_j_per_kmol * std::pow(1.0 - 159.05 / e.critical_temperature_k, e.exponent),
                4.9694e7, 0.00005e7);
    EXPECT_NEAR(ethanol_vaporisation_enthalpy(298.15), 42320.0, 0.01 * 42320.0);
    EXPECT_NEAR(ethanol_vaporisation_enthalpy(351.44), 38560.0, 0.01 * 38560.0);
    // By hand: 38560 (162.56 / 215.85)^−0.31245 = 42132 J/mol at 298.15 K.
    EXPECT_NEAR(ethanol_vaporisation_enthalpy(298.15), 42132.0, 1.0);
    EXPECT_NEAR(ethanol_vapour_enthalpy(351.44) - ethanol_liquid_enthalpy(351.44), 38560.0, 1e-6);
}

// Perry's Table 2-153 prints 0.8787e5 J/(kmol K) at 159.05 K and 1.6450e5 at
// 390 K; the model's liquid ethanol, integrated from 0 °C, has the heat
// capacity of Zabransky et al.'s spline (112.12, 123.22, 138.39 J/(mol K) at
// 298.15, 323.15, 351.44 K) within 0.5 %, and at 351.56 K the enthalpy
// 9.344 kJ/mol the energy data notes' H–x–y table gives pure ethanol.
TEST(EnthalpyModel, EthanolLiquid) {
    const auto perry = [](double t) {
        const double* c = ethanol_liquid_heat_capacity;
        return c[0] + c[1] * t + c[2] * t * t + c[3] * t * t * t;
    };
    EXPECT_NEAR(perry(159.05), 0.8787e5, 0.00005e5);
    EXPECT_NEAR(perry(390.0), 1.6450e5, 0.00005e5);
    EXPECT_EQ(ethanol_liquid_enthalpy(273.15), 0.0);
    const struct {
        double kelvin, zabransky;
    } rows[] = {{298.15, 112.12}, {323.15, 123.22}, {351.44, 138.39}};
    for (const auto& row : rows) {
        const double h = 0.01;
        const double heat_capacity =
            (ethanol_liquid_enthalpy(row.kelvin + h) - ethanol_liquid_enthalpy(row.kelvin - h)) /
            (2.0 * h);
        EXPECT_NEAR(heat_capacity, row.zabransky, 0.005 * row.zabransky) << row.kelvin;
    }
    EXPECT_NEAR(ethanol_liquid_enthalpy(351.56) / 1000.0, 9.344, 0.002);
}

// The mixtures' ends are the pure components; between them, by hand at
// 351.44 K: h_W,L = (327.834 + 0.042) kJ/kg × 18.01528 g/mol = 5906.8 J/mol,
// h_E,L = ∫Cp = 9326.4 J/mol; h_W,V = (2640.25 + 0.042) × 18.01528 = 47565.6
// J/mol, h_E,V = 9326.4 + 38560 = 47886.4 J/mol. A vapour of y = 0.6 so
// holds 0.6 × 47886.4 + 0.4 × 47565.6 = 47758.1 J/mol, and a liquid of
// x = 0.5 holds (9326.4 + 5906.8)/2 = 7616.6 J/mol plus the reference model's
// excess enthalpy.
TEST(EnthalpyModel, MixturesFromThePureComponents) {
    for (const double kelvin : {273.15, 300.0, 351.44, 372.0, 433.15}) {
        EXPECT_EQ(liquid_enthalpy(0.0, kelvin), water_liquid_enthalpy(kelvin));
        EXPECT_EQ(liquid_enthalpy(1.0, kelvin), ethanol_liquid_enthalpy(kelvin));
        EXPECT_EQ(vapour_enthalpy(0.0, kelvin), water_vapour_enthalpy(kelvin));
        EXPECT_EQ(vapour_enthalpy(1.0, kelvin), ethanol_vapour_enthalpy(kelvin));
    }
    EXPECT_NEAR(vapour_enthalpy(0.6, 351.44), 47758.1, 0.2);
    EXPECT_NEAR(ideal_liquid_enthalpy(0.5, 351.44), 7616.6, 0.2);
    EXPECT_EQ(liquid_enthalpy(0.5, 351.44),
              ideal_liquid_enthalpy(0.5, 351.44) + excess_enthalpy(0.5, 351.44));
    // The heat of mixing warms: at 25 °C mixing is exothermic, so the liquid
    // holds less than its pure components.
    EXPECT_LT(liquid_enthalpy(0.2, 298.15), ideal_liquid_enthalpy(0.2, 298.15) - 500.0);
    // kJ/kg: 46.069 g/mol and 18.01528 g/mol, the kit's molar masses.
    EXPECT_DOUBLE_EQ(mixture_molar_mass(0.25), 0.25 * 46.069 + 0.75 * 18.01528);
}

TEST(EnthalpyModel, NoAnswerOutsideItsRange) {
    for (const double kelvin : {273.14, 433.16, double(NAN), -double(INFINITY)}) {
        EXPECT_TRUE(std::isnan(liquid_enthalpy(0.5, kelvin))) << kelvin;
        EXPECT_TRUE(std::isnan(vapour_enthalpy(0.5, kelvin))) << kelvin;
        EXPECT_TRUE(std::isnan(water_liquid_enthalpy(kelvin))) << kelvin;
        EXPECT_TRUE(std::isnan(ethanol_vaporisation_enthalpy(kelvin))) << kelvin;
    }
    for (const double x : {-0.001, 1.001, double(NAN)}) {
        EXPECT_TRUE(std::isnan(liquid_enthalpy(x, 350.0))) << x;
        EXPECT_TRUE(std::isnan(vapour_enthalpy(x, 350.0))) << x;
    }
    EXPECT_TRUE(std::isnan(water_saturation_enthalpies(273.14).liquid));
    EXPECT_TRUE(std::isnan(water_saturation_enthalpies(647.2).vapour));
}

// The liquid's excess enthalpy is the reference model's (fitted to phase
// equilibrium and Larkin's correlation together, docs/reference-fit.md),
// against Larkin's correlation as the energy data notes tabulate it. The fit
// gave each H^E point the weight of 10 J/mol + 2 %, but the docs state what
// it cannot do: on the water-rich side below 75 °C the model stays less
// exothermic than the correlation, whose dilute limit is itself doubtful. So:
// below x = 0.2 at 298.15–348.15 K less exothermic by at most 350 J/mol
// (0.9 % of a molar latent heat); elsewhere within 150 J/mol (0.4 %); at
// 363.15 K, the boiling range, within 60 J/mol everywhere.
TEST(EnthalpyModel, ExcessEnthalpyAgainstLarkin) {
    constexpr double liquids[] = {0.02, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3,
                                  0.4,  0.5,  0.6, 0.7,  0.8, 0.9,  0.95};
    const struct {
        double kelvin;
        double larkin[14];
    } rows[] = {
        {298.15, {-308, -572, -768, -810, -783, -727, -666, -554, -463, -383, -307, -239, -164, -102}},
        {323.15, {-175, -324, -428, -440, -407, -356, -299, -197, -123, -77, -55, -53, -53, -39}},
        {348.15, {-77, -135, -157, -130, -80, -21, 37, 135, 193, 209, 183, 126, 53, 21}},
        {363.15, {-36, -51, -27, 27, 93, 161, 224, 322, 372, 370, 320, 230, 115, 55}},
    };
    for (const auto& row : rows) {
        for (int i = 0; i < 14; ++i) {
            const double x = liquids[i];
            const double larkin = row.larkin[i];
            const double model = liquid_enthalpy(x, row.kelvin) - ideal_liquid_enthalpy(x, row.kelvin);
            if (row.kelvin > 350.0) {
                EXPECT_NEAR(model, larkin, 60.0) << "x " << x << " T " << row.kelvin;
            } else if (x < 0.2) {
                EXPECT_GE(model, larkin) << "x " << x << " T " << row.kelvin;
                EXPECT_LE(model, larkin + 350.0) << "x " << x << " T " << row.kelvin;
            } else {
                EXPECT_NEAR(model, larkin, 150.0) << "x " << x << " T " << row.kelvin;
            }
        }
    }
    // The sign change: Larkin's H^E is negative everywhere at 323.15 K and
    // positive from x = 0.15 at 363.15 K; so is the model's from x = 0.15 to
    // 0.7 (near pure ethanol its turn lies below 323 K).
    for (const double x : {0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}) {
        EXPECT_LT(liquid_enthalpy(x, 323.15) - ideal_liquid_enthalpy(x, 323.15), 0.0) << x;
        EXPECT_GT(liquid_enthalpy(x, 363.15) - ideal_liquid_enthalpy(x, 363.15), 0.0) << x;
    }
}

}  // namespace
