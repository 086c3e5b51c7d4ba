#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "equilibrium_curve.hpp"
#include "phase_data.hpp"
#include "reference_model.hpp"

namespace {

TEST(PhaseData, EveryDataSetIsFoundByItsName) {
    ASSERT_GT(phase_data_set_count, 0);
    EXPECT_STREQ(phase_data_sets[0]->name, "reference");  // the default
    for (int i = 0; i < phase_data_set_count; ++i)
        EXPECT_EQ(find_phase_data(phase_data_sets[i]->name), phase_data_sets[i]);
    EXPECT_EQ(find_phase_data("coarse"), nullptr);
    EXPECT_EQ(find_phase_data(""), nullptr);
}

// Each data set, at a few pressures: a bubble point's vapour condenses back
// to its liquid at its dew temperature, pure water and ethanol boil where the
// curve's ends do (within the tables' own differences), and the curve's
// azeotrope is a liquid whose vapour is the same.
TEST(PhaseData, CurvesAreConsistentAtEveryPressure) {
    for (int i = 0; i < phase_data_set_count; ++i) {
        const PhaseData& data = *phase_data_sets[i];
        SCOPED_TRACE(data.name);
        for (const double pressure : {20.0, 50.0, 101.325, 120.0}) {
            SCOPED_TRACE(pressure);
            const EquilibriumCurve curve = equilibrium_curve(data, pressure);
            for (const double liquid : {1.0, 10.0, 40.0, 70.0}) {
                const BubblePoint bubble = data.bubble(liquid, pressure);
                const DewPoint dew = data.dew(bubble.vapour, pressure);
                EXPECT_NEAR(dew.liquid, liquid, 0.05);
                EXPECT_NEAR(dew.temperature, bubble.temperature, 0.02);
            }
            const BoilingPoints boiling = data.boiling(pressure);
            EXPECT_NEAR(boiling.water, data.bubble(0.0, pressure).temperature, 0.6);
            EXPECT_NEAR(boiling.ethanol, data.bubble(100.0, pressure).temperature, 0.6);
            ASSERT_TRUE(std::isfinite(curve.azeotrope));
            EXPECT_GT(curve.azeotrope, 85.0);
            EXPECT_LT(curve.azeotrope, 100.0);
            EXPECT_NEAR(vapour_over(curve, curve.azeotrope), curve.azeotrope, 1e-9);
        }
    }
}

// At one atmosphere the smooth curve through the fine grid's nodes has its
// vapour equal to its liquid at 89.67 mol %, within 0.02 of the grid's
// azeotrope table (89.66); read linearly between nodes it would be 89.75.
TEST(PhaseData, FineCurveAzeotropeAtOneAtmosphere) {
    const PhaseData& fine = *find_phase_data("fine");
    const EquilibriumCurve curve = equilibrium_curve(fine, 101.325);
    EXPECT_NEAR(curve.azeotrope, 89.67, 0.005);
    EXPECT_NEAR(fine.azeotrope(101.325).ethanol, 89.66, 0.005);
    EXPECT_EQ(curve.node_count, 43);
    EXPECT_EQ(curve.nodes[0], 0.0);
    EXPECT_EQ(curve.nodes[42], 100.0);
}

// The curve the processes step on: through every node of the fine grid (its
// vapours there the grid's own), the vapour rising with the liquid, and the
// dew point the exact inverse of the bubble point on it, on both data sets
// across their pressures.
TEST(PhaseData, CurvesBubbleAndDewAreExactInverses) {
    const PhaseData& fine = *find_phase_data("fine");
    for (double pressure = 1.0; pressure <= 120.0; pressure += 0.7) {
        const EquilibriumCurve curve = equilibrium_curve(fine, pressure);
        ASSERT_EQ(curve.node_count, 43);
        for (int k = 0; k < curve.node_count; ++k) {
            EXPECT_EQ(vapour_over(curve, curve.nodes[k]), fine.bubble(curve.nodes[k], pressure).vapour);
            if (k > 0) {
                EXPECT_GT(curve.node_vapours[k], curve.node_vapours[k - 1]) << pressure;
            }
        }
    }
    for (const char* name : {"reference", "fine"}) {
        const PhaseData& data = *find_phase_data(name);
        for (const double pressure : {1.0, 4.55, 20.0, 101.325, 120.0, 300.0, 500.0}) {
            if (pressure > data.pressure_high) continue;
            const EquilibriumCurve curve = equilibrium_curve(data, pressure);
            double previous = -1.0;
            for (int i = 0; i <= 400; ++i) {
                const double liquid = i / 4.0;
                const double vapour = vapour_over(curve, liquid);
                EXPECT_GT(vapour, previous);
                previous = vapour;
                EXPECT_NEAR(liquid_under(curve, vapour), liquid, 1e-10) << name << " " << pressure;
                const CurvePoint dew = dew_on(curve, vapour);
                EXPECT_NEAR(dew.temperature, bubble_on(curve, liquid).temperature, 1e-9);
            }
        }
    }
}

// The reference model's slope dy/dx along the isobar against central
// differences of its bubble points.
TEST(PhaseData, ReferenceBubbleSlopeMatchesDifferences) {
    for (const double pressure : {2.0, 101.325, 400.0})
        for (const double x : {0.0, 0.01, 0.2, 0.5, 0.85, 0.99}) {
            const double h = 1e-6;
            const auto y = [pressure](double liquid) { return model_bubble(liquid, pressure).vapour; };
            // Second order both: central inside, one-sided at pure water.
            const double difference = x == 0.0 ? (-3.0 * y(0.0) + 4.0 * y(h) - y(2.0 * h)) / (2.0 * h)
                                               : (y(x + h) - y(x - h)) / (2.0 * h);
            EXPECT_NEAR(model_bubble_slope(x, pressure).slope, difference, 1e-5 * std::fabs(difference) + 1e-6)
                << pressure << " " << x;
        }
}

// The reference data set has one azeotrope: its curve's (where the vapour
// equals the liquid), its azeotrope answer and its lowest bubble point agree,
// within the measurements at one atmosphere (78.11 °C, Kamihama et al., to
// 78.18 °C; 89.3 to 89.7 mol %).
TEST(PhaseData, ReferenceHasOneAzeotrope) {
    const PhaseData& reference = *find_phase_data("reference");
    for (const double pressure : {20.0, 50.0, 101.325, 120.0}) {
        const EquilibriumCurve curve = equilibrium_curve(reference, pressure);
        const AzeotropePoint azeotrope = reference.azeotrope(pressure);
        EXPECT_NEAR(curve.azeotrope, azeotrope.ethanol, 1e-9);
        EXPECT_EQ(curve.node_count, 0);
        const BoilingLiquids at = reference.equilibrium(azeotrope.temperature + 1e-6, pressure);
        ASSERT_EQ(at.count, 2);
        EXPECT_NEAR(at.liquids[0].liquid, azeotrope.ethanol, 0.5);
        EXPECT_NEAR(at.liquids[1].liquid, azeotrope.ethanol, 0.5);
    }
    const AzeotropePoint atmosphere = reference.azeotrope(101.325);
    EXPECT_GE(atmosphere.temperature, 78.13);
    EXPECT_LE(atmosphere.temperature, 78.185);
    EXPECT_GE(atmosphere.ethanol, 89.3);
    EXPECT_LE(atmosphere.ethanol, 89.7);
}

TEST(PhaseData, OutsideTheRangeNothingIsAnswered) {
    const PhaseData& fine = *find_phase_data("fine");
    EXPECT_TRUE(std::isnan(fine.bubble(50.0, 0.5).temperature));
    EXPECT_TRUE(std::isnan(fine.dew(50.0, 130.0).temperature));
    EXPECT_EQ(fine.equilibrium(80.0, 130.0).count, 0);
    EXPECT_TRUE(std::isnan(fine.boiling(200.0).water));
    EXPECT_TRUE(std::isnan(fine.azeotrope(2.0).ethanol));
    const EquilibriumCurve curve = equilibrium_curve(fine, 0.5);
    EXPECT_TRUE(std::isnan(curve.azeotrope));
    EXPECT_EQ(curve.node_count, 0);
}

TEST(PhaseData, FineEquilibriumIsTheGridsOneLiquid) {
    const BoilingLiquids boiling = find_phase_data("fine")->equilibrium(80.0, 101.325);
    ASSERT_EQ(boiling.count, 1);
    EXPECT_NEAR(boiling.liquids[0].liquid, 47.39, 0.005);  // vle equilibrium 80 1atm
    EXPECT_NEAR(boiling.liquids[0].vapour, 64.72, 0.005);
}

}  // namespace

// The questions at a temperature against those at a pressure: the pressure
// found at T brings the liquid (vapour) to boil (condense) at T, with the
// same other phase; pure water and ethanol and the azeotrope likewise. The
// model to the last bits (1e-10 K); the grids to what the bisection over
// their own readings reaches (their temperatures are read in single
// precision).
TEST(PhaseData, AtATemperatureThePressureInvertsThePressureQuestion) {
    for (int i = 0; i < phase_data_set_count; ++i) {
        const PhaseData& data = *phase_data_sets[i];
        SCOPED_TRACE(data.name);
        const bool exact = std::string(data.name) == "reference";
        const double kelvin_tolerance = exact ? 1e-10 : 1e-4;
        const double percent_tolerance = exact ? 1e-10 : 1e-3;
        for (const double temperature : {25.0, 40.0, 60.0, 78.0, 95.0}) {
            SCOPED_TRACE(temperature);
            for (const double liquid : {0.0, 2.0, 10.0, 50.0, 89.0, 96.0, 100.0}) {
                const BubblePressure at = data.bubble_pressure(liquid, temperature);
                if (std::isnan(at.pressure)) {
                    // Only where the pressure would lie outside the data set's.
                    const double low = data.bubble(liquid, data.pressure_low).temperature;
                    const double high = data.bubble(liquid, data.pressure_high).temperature;
                    EXPECT_TRUE(temperature < low || temperature > high) << liquid;
                    continue;
                }
                const BubblePoint back = data.bubble(liquid, at.pressure);
                EXPECT_NEAR(back.temperature, temperature, kelvin_tolerance) << liquid;
                EXPECT_NEAR(back.vapour, at.vapour, percent_tolerance) << liquid;
                const DewPressure dew = data.dew_pressure(at.vapour, temperature);
                if (exact) {
                    EXPECT_NEAR(dew.pressure / at.pressure, 1.0, 1e-10) << liquid;
                    EXPECT_NEAR(dew.liquid, liquid, 1e-10) << liquid;
                }
            }
            const BoilingPressures pure = data.boiling_pressures(temperature);
            if (!std::isnan(pure.water)) {
                EXPECT_NEAR(data.boiling(pure.water).water, temperature, kelvin_tolerance);
                EXPECT_NEAR(data.boiling(pure.ethanol).ethanol, temperature, kelvin_tolerance);
            }
            const AzeotropePressure azeotrope = data.azeotrope_pressure(temperature);
            if (std::isnan(azeotrope.pressure)) {
                // Only where it would boil above the data set's highest pressure.
                EXPECT_GT(temperature, data.azeotrope(data.pressure_high).temperature);
                continue;
            }
            const AzeotropePoint back = data.azeotrope(azeotrope.pressure);
            EXPECT_NEAR(back.temperature, temperature, exact ? 1e-9 : 1e-4);
            EXPECT_NEAR(back.ethanol, azeotrope.ethanol, exact ? 1e-7 : 1e-3);
        }
        EXPECT_TRUE(std::isnan(data.bubble_pressure(10.0, 400.0).pressure));
        EXPECT_TRUE(std::isnan(data.bubble_pressure(101.0, 40.0).pressure));
        EXPECT_TRUE(std::isnan(data.azeotrope_pressure(-50.0).pressure));
        EXPECT_TRUE(std::isnan(data.boiling_pressures(std::nan("")).water));
    }
}

// The reference model's water at 100 °C: IAPWS's 101.418 kPa (the
// supplementary release gives 0.101418 MPa at 373.15 K).
TEST(PhaseData, ReferenceWaterBoilsAtOneHundredUnderIapwsPressure) {
    const PhaseData& reference = *find_phase_data("reference");
    EXPECT_NEAR(reference.boiling_pressures(100.0).water, 101.418, 0.001);
}
