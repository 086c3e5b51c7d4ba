// Intermediate values of the bubble-point model that locate a fault: vapour
// pressures, activity coefficients, residuals, and the bisection bracket.
// Each expected single is written with nine significant digits, which names
// exactly one single.
#include <cmath>

#include <gtest/gtest.h>

#include "vle_model.hpp"

namespace {

// 101.325 kPa in mmHg, rounded to single as the solver does.
constexpr float atmosphere_mmhg = 759.9998779296875f;

TEST(VleModel, VapourPressures) {
    EXPECT_EQ(psat_ethanol(80.0f), 811.760009765625f);
    EXPECT_EQ(psat_water(80.0f), 354.532379f);
    EXPECT_EQ(psat_water(100.0f), 760.0859375f);
    EXPECT_EQ(psat_ethanol(78.0f), 750.1552734375f);
    EXPECT_EQ(psat_ethanol(0.0f), 11.9233389f);
    EXPECT_EQ(psat_water(0.0f), 4.54222393f);
    // At T = −C the Antoine quotient divides by zero: C + T is +0, B / +0 is
    // +infinity, and 10 raised to A − infinity is +0.
    EXPECT_EQ(psat_ethanol(-antoine_c_ethanol), 0.0f);
    EXPECT_FALSE(std::signbit(psat_ethanol(-antoine_c_ethanol)));
}

TEST(VleModel, ActivityCoefficients) {
    EXPECT_EQ(gamma_water(0.0f), 1.0f);
    EXPECT_EQ(gamma_ethanol(1.0f), 1.0f);
    EXPECT_EQ(gamma_ethanol(0.0f), 5.36448288f);
    EXPECT_EQ(gamma_water(1.0f), 2.51607442f);
    EXPECT_EQ(gamma_ethanol(0.5f), 1.23510122f);
    EXPECT_EQ(gamma_water(0.5f), 1.46874690f);
    EXPECT_EQ(gamma_ethanol(0.25f), 1.91668200f);
    EXPECT_EQ(gamma_water(0.25f), 1.14065528f);
    // The base is Euler's number rounded to single, raised by pow, not exp:
    // e^10 through the rounded base is 22026.459, three units in the last
    // place below exp(10) = 22026.465.
    EXPECT_EQ(pow_single(euler_single, 0.0f), 1.0f);
    EXPECT_EQ(pow_single(euler_single, 1.0f), 2.71828175f);
    EXPECT_EQ(pow_single(euler_single, 10.0f), 0x1.5829d6p+14f);
    EXPECT_NE(pow_single(euler_single, 10.0f), std::exp(10.0f));
}

TEST(VleModel, Residuals) {
    EXPECT_EQ(bubble_residual(0.0f, 80.0f, atmosphere_mmhg), -405.467498779296875f);
    EXPECT_EQ(bubble_residual(0.5f, 80.0f, atmosphere_mmhg), 1.66217554f);
    EXPECT_EQ(bubble_residual(1.0f, 80.0f, atmosphere_mmhg), 51.7601318359375f);
    EXPECT_EQ(bubble_residual(0.25f, 80.0f, atmosphere_mmhg), -67.7290192f);
    // At the pure ends the residual is the vapour pressure minus P.
    EXPECT_EQ(bubble_residual(0.0f, 90.0f, atmosphere_mmhg),
              static_cast<float>(static_cast<double>(psat_water(90.0f)) - atmosphere_mmhg));
}

TEST(VleModel, BisectionBracket) {
    // Limiting the passes exposes the bracket: the result is its midpoint.
    EXPECT_EQ(bisect_bubble_point(0.0f, 1.0f, bisect_tol, 1.0f, 80.0f, atmosphere_mmhg), 0.25f);
    EXPECT_EQ(bisect_bubble_point(0.0f, 1.0f, bisect_tol, 2.0f, 80.0f, atmosphere_mmhg), 0.375f);
    // Bounds in either order; 24 passes end by width, never by the limit.
    const float root = bisect_bubble_point(1.0f, 0.0f, bisect_tol, bisect_max_iter, 80.0f,
                                           atmosphere_mmhg);
    EXPECT_EQ(root, 0.492454976f);
    EXPECT_EQ(bisect_bubble_point(0.0f, 1.0f, bisect_tol, 24.0f, 80.0f, atmosphere_mmhg), root);
    // Same sign at both bounds: no result.
    EXPECT_EQ(bisect_bubble_point(0.0f, 1.0f, bisect_tol, bisect_max_iter, 78.0f, atmosphere_mmhg),
              no_result);
}

struct EquilibriumCase {
    float temperature;
    float pressure_kpa;
    float x;
    float y;
};

TEST(VleModel, Equilibria) {
    const EquilibriumCase cases[] = {
        {80.0f, 101.325f, 0.492454976f, 0.655098796f},
        {85.0f, 101.325f, 0.135151654f, 0.484602809f},
        {90.0f, 100.0f, 0.0522772968f, 0.331191957f},
        {90.0f, 120.0f, 0.121374160f, 0.467784524f},
        {100.0f, 120.0f, 0.0188708007f, 0.170589805f},
        {0.0f, 1.0f, 0.0763398111f, 0.431751609f},
        {78.33f, 101.325f, 0.823337674f, 0.838903606f},
        {90.0f, 1.0f, -1.0f, -1.0f},
        {78.0f, 101.325f, -1.0f, -1.0f},
        {100.0f, 101.325f, -1.0f, -1.0f},
        {90.0f, 0.999f, -1.0f, -1.0f},
        {90.0f, 120.001f, -1.0f, -1.0f},
    };
    for (const EquilibriumCase& c : cases) {
        const VlePoint point = vle_equilibrium(c.temperature, c.pressure_kpa);
        EXPECT_EQ(point.x, c.x) << c.temperature << " °C, " << c.pressure_kpa << " kPa";
        EXPECT_EQ(point.y, c.y) << c.temperature << " °C, " << c.pressure_kpa << " kPa";
    }
}

TEST(VleModel, NanTemperatureEndsWithTheLowestBracket) {
    const VlePoint point = vle_equilibrium(NAN, 101.325f);
    EXPECT_EQ(point.x, 0x1p-25f);
    EXPECT_TRUE(std::isnan(point.y));
    const VlePoint no_pressure = vle_equilibrium(80.0f, NAN);
    EXPECT_EQ(no_pressure.x, no_result);
}

}  // namespace
