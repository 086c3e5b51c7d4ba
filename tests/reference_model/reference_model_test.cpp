// The reference model: its pure-component equations against the values their
// sources print, its activity coefficients against Gibbs–Duhem and their own
// temperature slopes (numerically), and its exactly solved answers against
// each other (bubble–dew round trips, both liquids near the azeotrope,
// smooth monotonic T–x–y curves).
#include <gtest/gtest.h>

#include <cmath>

#include "excess_enthalpy_facts.hpp"
#include "reference_model.hpp"

namespace {

// IAPWS Revised Supplementary Release on Saturation Properties (1992), the
// check values it prints: 611.657 Pa at the triple point, 101.325 kPa at
// 373.1243 K, and the critical pressure at the critical temperature.
TEST(ReferenceModel, WaterEquationGivesTheReleasesCheckValues) {
    EXPECT_NEAR(water_saturation_pressure(273.16), 0.611657, 0.000001);
    EXPECT_NEAR(water_saturation_pressure(373.1243), 101.325, 0.0005);
    EXPECT_NEAR(water_saturation_pressure(647.096), 22064.0, 1e-9);
    EXPECT_NEAR(water_boiling_temperature(101.325), 373.1243, 0.0001);
}

// Below 0 °C the water equation holds supercooled water: Murphy and Koop's
// equation for it (Q. J. R. Meteorol. Soc. 131 (2005) 1539, eq. 10) agrees
// within 0.1 % down to 253.15 K, the coldest the model answers; an answer
// colder than that is none (ethanol boils at 0.1 kPa near 242 K).
TEST(ReferenceModel, SupercooledWaterAsFarAsItsEquationHolds) {
    const auto murphy_koop_kpa = [](double t) {
        return std::exp(54.842763 - 6763.22 / t - 4.210 * std::log(t) + 0.000367 * t +
                        std::tanh(0.0415 * (t - 218.8)) *
                            (53.878 - 1331.22 / t - 9.44523 * std::log(t) + 0.014025 * t)) /
               1000.0;
    };
    for (const double t : {273.16, 268.15, 263.15, 258.15, 253.15})
        EXPECT_NEAR(water_saturation_pressure(t) / murphy_koop_kpa(t), 1.0, 1e-3) << t;
    EXPECT_TRUE(std::isnan(model_bubble(1.0, 0.1).kelvin));
    EXPECT_TRUE(std::isnan(ethanol_boiling_temperature(0.1)));
    const ModelBubble at_one_kilopascal = model_bubble(0.99, 1.0);
    EXPECT_GT(at_one_kilopascal.kelvin, 253.15);
    EXPECT_LT(at_one_kilopascal.kelvin, 273.15);
}

// Poling, Prausnitz and O'Connell (5th ed.), appendix A: ethanol's normal
// boiling point 351.44 K, and its critical pressure at Tc by construction;
// Pemberton and Mash (1978) measured 10.472 kPa at 303.15 K, which the
// equation meets within 0.1 %.
TEST(ReferenceModel, EthanolEquationGivesItsSourcesValues) {
    EXPECT_NEAR(ethanol_boiling_temperature(101.325), 351.44, 0.005);
    EXPECT_NEAR(ethanol_saturation_pressure(513.92), 6132.0, 1e-9);
    EXPECT_NEAR(ethanol_saturation_pressure(303.15), 10.472, 0.011);
}

// Boiling temperatures solve their equations to the last bits at every
// pressure the kit asks.
TEST(ReferenceModel, BoilingTemperaturesInvertTheEquations) {
    for (double p = 1.0; p <= 120.0; p *= 1.17) {
        EXPECT_NEAR(water_saturation_pressure(water_boiling_temperature(p)) / p, 1.0, 1e-14);
        EXPECT_NEAR(ethanol_saturation_pressure(ethanol_boiling_temperature(p)) / p, 1.0, 1e-14);
        EXPECT_DOUBLE_EQ(model_bubble(0.0, p).kelvin, water_boiling_temperature(p));
        EXPECT_DOUBLE_EQ(model_bubble(1.0, p).kelvin, ethanol_boiling_temperature(p));
    }
}

// x1 d ln γ1 + x2 d ln γ2 = 0 at constant T: checked with central
// differences, independent of how the model writes its expressions.
TEST(ReferenceModel, ActivityCoefficientsObeyGibbsDuhem) {
    const double h = 1e-6;
    for (const double kelvin : {280.0, 320.0, 351.0, 373.0}) {
        for (double x = 0.01; x < 1.0; x += 0.049) {
            const LogActivity up = log_activity_coefficients(x + h, kelvin);
            const LogActivity down = log_activity_coefficients(x - h, kelvin);
            const double sum = x * (up.ethanol - down.ethanol) + (1.0 - x) * (up.water - down.water);
            EXPECT_NEAR(sum / (2.0 * h), 0.0, 1e-7) << "x " << x << " T " << kelvin;
        }
        // Pure components are their own reference: γ = 1.
        EXPECT_EQ(log_activity_coefficients(1.0, kelvin).ethanol, 0.0);
        EXPECT_EQ(log_activity_coefficients(0.0, kelvin).water, 0.0);
    }
}

// The model's positive deviation from Raoult's law: both γ above one, larger
// the more dilute the component (ethanol–water's well-known shape).
TEST(ReferenceModel, ActivityCoefficientsAreAboveOne) {
    for (double x = 0.0; x <= 1.0; x += 0.05) {
        const LogActivity a = log_activity_coefficients(x, 351.0);
        if (x < 1.0) {
            EXPECT_GT(a.ethanol, 0.0) << x;
        }
        if (x > 0.0) {
            EXPECT_GT(a.water, 0.0) << x;
        }
    }
}

// A bubble point's vapour condenses at the same temperature into the same
// liquid, to 1e-10, over the whole range and at pressures from 1 to 120 kPa.
TEST(ReferenceModel, BubbleAndDewPointsRoundTrip) {
    for (const double p : {1.0, 4.55, 10.0, 33.33, 101.325, 120.0, 300.0, 500.0}) {
        for (double x = 0.0; x <= 1.0; x += 0.0125) {
            const ModelBubble bubble = model_bubble(x, p);
            ASSERT_TRUE(std::isfinite(bubble.kelvin));
            const ModelBubblePressure check = model_bubble_pressure(x, bubble.kelvin);
            EXPECT_NEAR(check.kilopascal / p, 1.0, 1e-14);
            const ModelDew dew = model_dew(bubble.vapour, p);
            EXPECT_NEAR(dew.liquid, x, 1e-10) << "P " << p;
            EXPECT_NEAR(dew.kelvin, bubble.kelvin, 1e-10) << "P " << p << " x " << x;
        }
    }
}

// A trace of ethanol in steam condenses into a liquid poorer by the factor
// K = γ1∞ p1sat / P at the boiling point of water (Henry's law, the limit of
// the dew point as the vapour's ethanol goes to 0), a trace of water in
// ethanol vapour by γ2∞ p2sat / P at ethanol's; and each such liquid's bubble
// point gives the vapour back, down to 1e-300.
TEST(ReferenceModel, DewPointsOfTracesFollowTheDiluteLimits) {
    for (const double p : {1.0, 101.325, 500.0}) {
        SCOPED_TRACE(p);
        const double water_boils = water_boiling_temperature(p);
        const double ethanol_boils = ethanol_boiling_temperature(p);
        const double ethanol_k = std::exp(log_activity_coefficients(0.0, water_boils).ethanol) *
                                 ethanol_saturation_pressure(water_boils) / p;
        const double water_k = std::exp(log_activity_coefficients(1.0, ethanol_boils).water) *
                               water_saturation_pressure(ethanol_boils) / p;
        for (const double y : {1e-300, 1e-100, 1e-12}) {
            const ModelDew dew = model_dew(y, p);
            EXPECT_NEAR(dew.liquid / y * ethanol_k, 1.0, 1e-9) << y;
            EXPECT_NEAR(dew.kelvin, water_boils, 1e-6) << y;
            const ModelBubble back = model_bubble(dew.liquid, p);
            EXPECT_NEAR(back.vapour / y, 1.0, 1e-10) << y;
            EXPECT_NEAR(back.kelvin, dew.kelvin, 1e-10) << y;
        }
        const double y = 1.0 - 1.0 / 1024.0 / 1024.0 / 1024.0;  // water 2^-30, exactly
        const ModelDew dew = model_dew(y, p);
        EXPECT_NEAR((1.0 - dew.liquid) / (1.0 - y) * water_k, 1.0, 1e-6);
        EXPECT_NEAR(model_bubble(dew.liquid, p).vapour, y, 2e-16);
    }
}

// At a temperature between the azeotrope's and pure ethanol's, two liquids
// boil: one on each side of the azeotrope, each with its bubble point there.
TEST(ReferenceModel, EquilibriumGivesBothLiquidsNearTheAzeotrope) {
    for (const double p : {33.33, 101.325, 120.0}) {
        const ModelAzeotrope azeotrope = model_azeotrope(p);
        const double ethanol = ethanol_boiling_temperature(p);
        ASSERT_LT(azeotrope.kelvin, ethanol);
        const double kelvin = (azeotrope.kelvin + ethanol) / 2.0;
        const ModelLiquids liquids = model_equilibrium(kelvin, p);
        ASSERT_EQ(liquids.count, 2);
        EXPECT_LT(liquids.liquid[0], azeotrope.liquid);
        EXPECT_GT(liquids.liquid[1], azeotrope.liquid);
        for (int i = 0; i < 2; ++i) {
            const ModelBubble bubble = model_bubble(liquids.liquid[i], p);
            EXPECT_NEAR(bubble.kelvin, kelvin, 1e-10);
            EXPECT_NEAR(bubble.vapour, liquids.vapour[i], 1e-10);
        }
        // Below the azeotrope nothing boils; between ethanol and water one liquid.
        EXPECT_EQ(model_equilibrium(azeotrope.kelvin - 0.01, p).count, 0);
        EXPECT_EQ(model_equilibrium(ethanol + 1.0, p).count, 1);
        EXPECT_EQ(model_equilibrium(water_boiling_temperature(p) + 0.01, p).count, 0);
    }
}

// The azeotrope is where the vapour equals the liquid and where the bubble
// temperature is lowest.
TEST(ReferenceModel, AzeotropeIsTheLowestBubblePoint) {
    for (const double p : {20.0, 50.0, 101.325, 120.0}) {
        const ModelAzeotrope azeotrope = model_azeotrope(p);
        ASSERT_TRUE(std::isfinite(azeotrope.liquid)) << p;
        const ModelBubble at = model_bubble(azeotrope.liquid, p);
        EXPECT_NEAR(at.vapour, azeotrope.liquid, 1e-12);
        for (const double step : {-1e-3, 1e-3})
            EXPECT_GT(model_bubble(azeotrope.liquid + step, p).kelvin, azeotrope.kelvin);
    }
    const double lowest = model_azeotrope_lowest_pressure();
    ASSERT_TRUE(std::isfinite(lowest));
    EXPECT_TRUE(std::isnan(model_azeotrope(lowest * 0.99).liquid));
    EXPECT_GT(model_azeotrope(lowest * 1.01).liquid, 0.99);
}

// T–x–y at each pressure: the bubble temperature falls from pure water to the
// azeotrope and rises to pure ethanol, the vapour rises with the liquid, and
// neither jumps (second differences small on a fine step).
TEST(ReferenceModel, TxyCurvesAreSmoothAndMonotonic) {
    for (const double p : {1.0, 10.0, 33.0, 101.325, 120.0}) {
        const ModelAzeotrope azeotrope = model_azeotrope(p);
        const double turn = std::isfinite(azeotrope.liquid) ? azeotrope.liquid : 1.0;
        const double step = 0.001;
        double previous_t[2] = {NAN, NAN};
        double previous_y[2] = {NAN, NAN};
        for (int i = 0; i <= 1000; ++i) {
            const double x = i * step;
            const ModelBubble b = model_bubble(x, p);
            if (i >= 1) {
                if (x <= turn) {
                    EXPECT_LT(b.kelvin, previous_t[1]) << p << " " << x;
                }
                if (x - step >= turn) {
                    EXPECT_GT(b.kelvin, previous_t[1]) << p << " " << x;
                }
                EXPECT_GT(b.vapour, previous_y[1]) << p << " " << x;
            }
            if (i >= 2) {
                EXPECT_LT(std::fabs(b.kelvin - 2.0 * previous_t[1] + previous_t[0]), 0.05)
                    << p << " " << x;
                EXPECT_LT(std::fabs(b.vapour - 2.0 * previous_y[1] + previous_y[0]), 0.005)
                    << p << " " << x;
            }
            previous_t[0] = previous_t[1];
            previous_t[1] = b.kelvin;
            previous_y[0] = previous_y[1];
            previous_y[1] = b.vapour;
        }
    }
}

// Outside its range every answer is NaN, and no question loops forever.
TEST(ReferenceModel, NonsenseGivesNaN) {
    EXPECT_TRUE(std::isnan(model_bubble(-0.1, 101.325).kelvin));
    EXPECT_TRUE(std::isnan(model_bubble(0.5, 0.0).kelvin));
    EXPECT_TRUE(std::isnan(model_bubble(NAN, 101.325).kelvin));
    EXPECT_TRUE(std::isnan(model_dew(1.5, 101.325).kelvin));
    EXPECT_TRUE(std::isnan(model_azeotrope(-1.0).liquid));
    EXPECT_EQ(model_equilibrium(NAN, 101.325).count, 0);
    EXPECT_EQ(model_equilibrium(350.0, INFINITY).count, 0);
}

}  // namespace

// The excess enthalpy against Gibbs–Helmholtz done numerically on the
// activity coefficients: G^E/RT = x1 ln γ1 + x2 ln γ2, H^E = R d(G^E/RT)/d(1/T)
// by a central difference in 1/T.
TEST(ReferenceModel, ExcessEnthalpyIsGibbsHelmholtzOnTheActivityCoefficients) {
    constexpr double gas_constant = 8.314462618;  // J/(mol K), CODATA 2018
    const auto reduced_gibbs = [](double x, double kelvin) {
        const LogActivity a = log_activity_coefficients(x, kelvin);
        return x * a.ethanol + (1.0 - x) * a.water;
    };
    for (const double kelvin : {273.15, 298.15, 351.4, 373.15, 425.0}) {
        for (const double x : {0.01, 0.1, 0.3, 0.5, 0.894, 0.99}) {
            const double u = 1.0 / kelvin;
            const double h = 1e-4 * u;
            const double numeric = gas_constant *
                                   (reduced_gibbs(x, 1.0 / (u + h)) - reduced_gibbs(x, 1.0 / (u - h))) /
                                   (2.0 * h);
            EXPECT_NEAR(excess_enthalpy(x, kelvin), numeric, 1e-4 * std::fabs(numeric) + 1e-3)
                << "x " << x << " T " << kelvin;
        }
        EXPECT_EQ(excess_enthalpy(0.0, kelvin), 0.0);
        EXPECT_EQ(excess_enthalpy(1.0, kelvin), 0.0);
    }
    EXPECT_TRUE(std::isnan(excess_enthalpy(1.5, 300.0)));
    EXPECT_TRUE(std::isnan(excess_enthalpy(0.5, std::nan(""))));
}

// What the fit to the heat of mixing must give (Larkin's correlation,
// docs/reference-fit.md): exothermic at 25 °C with a minimum of at least
// 600 J/mol, turning endothermic at the middle liquids between 50 and 75 °C
// (the correlation changes sign at x = 0.27 at 75 °C), within 60 J/mol or
// 20 % of the correlation at 90 °C from x = 0.1 to 0.9.
TEST(ReferenceModel, ExcessEnthalpyFollowsTheMeasuredHeatOfMixing) {
    double deepest = 0.0;
    for (int k = 1; k < 100; ++k) deepest = std::min(deepest, excess_enthalpy(k / 100.0, 298.15));
    EXPECT_LT(deepest, -600.0);
    EXPECT_LT(excess_enthalpy(0.5, 323.15), 0.0);
    EXPECT_GT(excess_enthalpy(0.5, 348.15), 0.0);
    EXPECT_LT(excess_enthalpy(0.1, 348.15), 0.0);
    // Larkin at 363.15 K (the correlation's values, J/mol).
    const struct {
        double x, larkin;
    } at_90[] = {{0.1, -27}, {0.2, 93}, {0.3, 224}, {0.4, 322}, {0.5, 372},
                 {0.6, 370}, {0.7, 320}, {0.8, 230}, {0.9, 115}};
    for (const auto& point : at_90)
        EXPECT_NEAR(excess_enthalpy(point.x, 363.15), point.larkin,
                    std::max(60.0, 0.2 * std::fabs(point.larkin)))
            << "x " << point.x;
}

// The azeotrope at one atmosphere within the spread of the measured ones,
// and at every pressure to 500 kPa bubble and dew points still invert each
// other.
TEST(ReferenceModel, AzeotropeAtOneAtmosphereAndPressuresToFiveHundredKilopascal) {
    const ModelAzeotrope azeotrope = model_azeotrope(101.325);
    EXPECT_GE(azeotrope.kelvin - 273.15, 78.10);
    EXPECT_LE(azeotrope.kelvin - 273.15, 78.18);
    EXPECT_GE(azeotrope.liquid, 0.893);
    EXPECT_LE(azeotrope.liquid, 0.899);
    for (const double p : {200.0, 350.0, 500.0}) {
        EXPECT_TRUE(std::isfinite(model_azeotrope(p).liquid)) << p;
        for (const double x : {0.0, 0.05, 0.5, 0.95, 1.0}) {
            const ModelBubble bubble = model_bubble(x, p);
            const ModelDew dew = model_dew(bubble.vapour, p);
            EXPECT_NEAR(dew.liquid, x, 1e-10) << "P " << p;
            EXPECT_NEAR(dew.kelvin, bubble.kelvin, 1e-10) << "P " << p << " x " << x;
        }
    }
}

// Larkin's correlation as facts/excess_enthalpy_facts.hpp holds it, against
// values computed from it and printed with it (energy data notes: two
// independent transcriptions of the coefficients agree): the minimum of
// −810 J/mol near x = 0.15 at 298.15 K, and a row of each temperature.
TEST(ExcessEnthalpyFacts, LarkinsCorrelationGivesItsPrintedValues) {
    const auto larkin = [](double x, double kelvin) {
        double sum = 0.0;
        for (const ExcessEnthalpyTerm& term : larkin_excess_enthalpy)
            sum += (term.b + term.c * kelvin + term.d * kelvin * kelvin) * std::pow(x, term.power);
        return x * (1.0 - x) * sum;
    };
    const struct {
        double x, kelvin, printed;
    } cases[] = {{0.15, 298.15, -810}, {0.05, 298.15, -572}, {0.9, 298.15, -164},
                 {0.1, 323.15, -428},  {0.5, 323.15, -123},  {0.25, 348.15, -21},
                 {0.6, 348.15, 209},   {0.5, 363.15, 372},   {0.5, 373.15, 486},
                 {0.5, 383.15, 597},   {0.02, 383.15, -1}};
    for (const auto& c : cases)
        EXPECT_NEAR(larkin(c.x, c.kelvin), c.printed, 0.5) << "x " << c.x << " T " << c.kelvin;
}

// A pressure at which nothing boils between 253.15 and 500 K is no answer, not
// the search's end: 1e5 kPa lies above every boiling point below the
// critical points, 1e-9 kPa below every one above 253.15 K.
TEST(ReferenceModel, PressuresNoLiquidBoilsAtAreNoAnswer) {
    for (const double p : {1e5, 1e-9}) {
        EXPECT_TRUE(std::isnan(model_bubble(0.5, p).kelvin)) << p;
        EXPECT_TRUE(std::isnan(water_boiling_temperature(p))) << p;
        EXPECT_TRUE(std::isnan(ethanol_boiling_temperature(p))) << p;
        EXPECT_TRUE(std::isnan(model_dew(0.5, p).kelvin)) << p;
    }
    EXPECT_NEAR(water_boiling_temperature(101.325), 373.1243, 0.0001);
}
