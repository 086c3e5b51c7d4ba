// The temperature after mixing spirit and water without heat loss.
#include <gtest/gtest.h>

#include <cmath>

#include "alcoholometry.hpp"
#include "dilution_heat.hpp"

namespace {

// 50 mL of water and 50 mL of 95 % vol, both at 22 °C: a kitchen measurement
// gave 28.5 °C in an open beaker (Physics Forums, "Excess Enthalpy for
// Water-Ethanol Solution", 2014); Larkin's correlation of the measured heat
// of mixing, the mixture's own heat capacity included, gives 7.6 K (the
// energy data notes). The kit's model, whose excess enthalpy at 22 °C is less
// exothermic (−699 against −814 J/mol at the mixture's x = 0.217, −190
// against −242 at the spirit's x = 0.826), gives 6.68 K: the same balance
// written apart in Python from the model's equations (IAPWS water, Perry's
// ethanol, the fitted NRTL's H^E by a central difference, the same densities
// at 20 °C) gives 6.6826 K.
TEST(DilutionHeat, FiftyMillilitresEachAtTwentyTwoDegrees) {
    const double after = temperature_after_mixing(95.0, 1.0, 22.0);
    EXPECT_NEAR(after - 22.0, 6.6826, 0.002);
    EXPECT_GT(after, 28.0);  // above the beaker's, which lost heat
    EXPECT_LT(after - 22.0, 7.6);
}

// Nothing to mix, nothing warms: water into water, or spirit alone.
TEST(DilutionHeat, NoMixingNoWarming) {
    for (const double celsius : {0.0, 20.0, 40.0}) {
        EXPECT_NEAR(temperature_after_mixing(0.0, 3.0, celsius), celsius, 1e-9);
        EXPECT_NEAR(temperature_after_mixing(96.0, 0.0, celsius), celsius, 1e-9);
        EXPECT_NEAR(temperature_after_mixing(100.0, 0.0, celsius), celsius, 1e-9);
    }
}

// Diluting 96 % vol to 40 % vol (1.4705 L of water a litre) warms by several
// kelvin, less from a warmer start, where the heat of mixing is smaller; a
// weak spirit barely warms.
TEST(DilutionHeat, WarmsLessWhenWarmerAndWhenWeak) {
    const Dilution to_forty = dilute(96.0, 40.0);
    const double cold = temperature_after_mixing(96.0, to_forty.water, 5.0) - 5.0;
    const double warm = temperature_after_mixing(96.0, to_forty.water, 35.0) - 35.0;
    EXPECT_GT(cold, 5.0);
    EXPECT_LT(cold, 9.0);
    EXPECT_LT(warm, cold);
    EXPECT_GT(warm, 3.0);
    EXPECT_LT(temperature_after_mixing(20.0, 1.0, 20.0) - 20.0, 1.5);
}

TEST(DilutionHeat, NoAnswerOutsideItsRange) {
    EXPECT_TRUE(std::isnan(temperature_after_mixing(96.0, 1.0, -0.1)));
    EXPECT_TRUE(std::isnan(temperature_after_mixing(96.0, 1.0, 40.1)));
    EXPECT_TRUE(std::isnan(temperature_after_mixing(101.0, 1.0, 20.0)));
    EXPECT_TRUE(std::isnan(temperature_after_mixing(96.0, -1.0, 20.0)));
    EXPECT_TRUE(std::isnan(temperature_after_mixing(96.0, INFINITY, 20.0)));
}

}  // namespace
