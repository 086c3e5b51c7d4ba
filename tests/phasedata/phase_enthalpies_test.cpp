// The enthalpies of the phase data sets' liquids and vapours: against the
// energy data notes' enthalpy–composition table at one atmosphere (computed
// there from the same pure-component equations, with Larkin's H^E and
// Perry's unscaled heat of vaporisation), and on the equilibrium curve.
#include <gtest/gtest.h>

#include <cmath>

#include "enthalpy_facts.hpp"
#include "enthalpy_model.hpp"
#include "equilibrium_curve.hpp"
#include "fine_phase_data.hpp"
#include "phase_enthalpies.hpp"
#include "reference_phase_data.hpp"

namespace {

// Perry's Table 2-150 unscaled, as the notes' table takes it (J/mol).
double perry_vaporisation(double kelvin) {
    const WatsonVaporisation& e = ethanol_vaporisation;
    return e.leading_j_per_kmol / 1000.0 * std::pow(1.0 - kelvin / e.critical_temperature_k, e.exponent);
}

// The notes' table (x, y in mole fractions, T in °C, h_L and H_V in kJ/mol,
// H^E of Larkin's correlation in J/mol), at its own bubble points. Taken at
// the same T, x, y, the kit's enthalpies differ from it by the excess
// enthalpy (the reference model's for Larkin's) and by ethanol's heat of
// vaporisation (scaled to 38.56 kJ/mol at the normal boiling point, Perry's
// unscaled there): put back, they agree to the table's last digit.
TEST(PhaseEnthalpies, TheNotesEnthalpyCompositionTable) {
    const struct {
        double x, y, celsius, liquid, vapour, larkin;
    } rows[] = {{0.01, 0.1097, 97.02, 7.358, 48.271, -14}, {0.05, 0.3339, 90.13, 6.963, 48.291, -50},
                {0.10, 0.4475, 86.16, 6.837, 48.235, -58},  {0.20, 0.5386, 82.89, 7.011, 48.163, 13},
                {0.40, 0.6180, 80.55, 7.708, 48.111, 205},  {0.60, 0.6990, 79.18, 8.313, 48.099, 254},
                {0.80, 0.8180, 78.36, 8.800, 48.139, 149},  {0.8943, 0.8941, 78.25, 9.031, 48.185, 71}};
    for (const auto& row : rows) {
        const PhaseEnthalpies h =
            phase_enthalpies(reference_phase_data, row.celsius, row.x * 100.0, row.y * 100.0);
        const double kelvin = row.celsius + 273.15;
        const double model_excess = reference_excess_enthalpy(row.x * 100.0, row.celsius);
        EXPECT_NEAR((h.liquid - model_excess + row.larkin) / 1000.0, row.liquid, 0.0015) << row.x;
        const double perry_minus_kit =
            perry_vaporisation(kelvin) - ethanol_vaporisation_enthalpy(kelvin);
        EXPECT_NEAR((h.vapour + row.y * perry_minus_kit) / 1000.0, row.vapour, 0.0015) << row.x;
    }
}

// The pure ends at one atmosphere on the reference data set: water boils at
// 373.124 K, 7.550 and 48.205 kJ/mol (the notes' table), 419.05 + 0.042 and
// 2675.7 + 0.042 kJ/kg (the IAPWS release's table, its zero 0.042 kJ/kg
// above 0 °C); ethanol at 351.44 K, ∫Cp = 9.326 kJ/mol (by hand from Perry's
// polynomial) and 9.326 + 38.560 kJ/mol.
TEST(PhaseEnthalpies, PureEndsOfTheCurveAtOneAtmosphere) {
    const EquilibriumCurve curve = equilibrium_curve(reference_phase_data, 101.325);
    EXPECT_NEAR(saturated_liquid_enthalpy(curve, 0.0) / 1000.0, 7.550, 0.001);
    EXPECT_NEAR(saturated_vapour_enthalpy(curve, 0.0) / 1000.0, 48.205, 0.001);
    const PhaseEnthalpies water = enthalpies_on(curve, bubble_on(curve, 0.0));
    EXPECT_NEAR(specific_enthalpy(water.liquid, 0.0), 419.05 + 0.042, 0.01);
    EXPECT_NEAR(specific_enthalpy(water.vapour, 0.0), 2675.7 + 0.042, 0.05);
    // 46.069 g/mol: pure ethanol's vapour, 47.886 kJ/mol, is 1039.4 kJ/kg.
    EXPECT_NEAR(specific_enthalpy(saturated_vapour_enthalpy(curve, 100.0), 100.0), 47886.0 / 46.069, 0.05);
    EXPECT_NEAR(saturated_liquid_enthalpy(curve, 100.0) / 1000.0, 9.326, 0.001);
    EXPECT_NEAR(saturated_vapour_enthalpy(curve, 100.0) / 1000.0, 9.326 + 38.560, 0.001);
}

// On the curve: a liquid at its bubble point and a vapour at its dew point,
// for both data sets; the fine grid's liquids take the reference model's
// heat of mixing (the grid holds none).
TEST(PhaseEnthalpies, SaturatedOnTheCurveOfEitherDataSet) {
    for (const PhaseData* data : {&reference_phase_data, &fine_phase_data}) {
        const EquilibriumCurve curve = equilibrium_curve(*data, 101.325);
        for (const double percent : {0.0, 2.0, 10.0, 50.0, 85.0, 100.0}) {
            const CurvePoint bubble = bubble_on(curve, percent);
            EXPECT_EQ(saturated_liquid_enthalpy(curve, percent),
                      liquid_enthalpy(percent / 100.0, bubble.temperature + 273.15))
                << data->name << " " << percent;
            const CurvePoint dew = dew_on(curve, percent);
            EXPECT_EQ(saturated_vapour_enthalpy(curve, percent),
                      vapour_enthalpy(percent / 100.0, dew.temperature + 273.15))
                << data->name << " " << percent;
            const PhaseEnthalpies tie = enthalpies_on(curve, bubble);
            EXPECT_EQ(tie.liquid, saturated_liquid_enthalpy(curve, percent));
            EXPECT_EQ(tie.vapour, vapour_enthalpy_of(bubble.vapour, bubble.temperature));
        }
    }
    EXPECT_EQ(fine_phase_data.excess_enthalpy(30.0, 80.0), reference_phase_data.excess_enthalpy(30.0, 80.0));
}

// What constant molar overflow neglects (the notes: the stage's latent heat
// H_V(y*) − h_L(x) falls from about 41.4 kJ/mol at x = 0.1 to 39.2 at the
// azeotrope, some 5 %): the kit's, 0.4 kJ/mol lower at the azeotrope by its
// scaled heat of vaporisation, falls by 5 to 7 %.
TEST(PhaseEnthalpies, StageLatentHeatFallsTowardsTheAzeotrope) {
    const EquilibriumCurve curve = equilibrium_curve(reference_phase_data, 101.325);
    const auto latent = [&](double percent) {
        const PhaseEnthalpies h = enthalpies_on(curve, bubble_on(curve, percent));
        return h.vapour - h.liquid;
    };
    const double dilute = latent(10.0);
    const double azeotropic = latent(curve.azeotrope);
    EXPECT_NEAR(dilute / 1000.0, 41.4, 0.3);
    EXPECT_NEAR(azeotropic / 1000.0, 39.2 - 0.35, 0.3);
    EXPECT_GT(1.0 - azeotropic / dilute, 0.05);
    EXPECT_LT(1.0 - azeotropic / dilute, 0.07);
}

TEST(PhaseEnthalpies, NoAnswerOutsideTheRanges) {
    EXPECT_TRUE(std::isnan(liquid_enthalpy_of(reference_phase_data, 101.0, 50.0)));
    EXPECT_TRUE(std::isnan(liquid_enthalpy_of(fine_phase_data, 50.0, 170.0)));
    EXPECT_TRUE(std::isnan(vapour_enthalpy_of(-1.0, 90.0)));
    EXPECT_TRUE(std::isnan(vapour_enthalpy_of(50.0, -1.0)));
    const EquilibriumCurve outside = equilibrium_curve(reference_phase_data, 900.0);
    EXPECT_TRUE(std::isnan(saturated_liquid_enthalpy(outside, 50.0)));
}

}  // namespace
