// The portable elementary functions against the x87's extended precision
// (64-bit significands: an independent reference 2^11 times finer than a
// double), in ulps of the double result: exp within an ulp and a tenth (its
// table's rounding and the sum's), log within one.
#include "portable_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

double ulps_off(double got, long double exact) {
    const double rounded = static_cast<double>(exact);
    const double ulp = std::nextafter(std::fabs(rounded), std::numeric_limits<double>::infinity()) -
                       std::fabs(rounded);
    return static_cast<double>(std::fabs(static_cast<long double>(got) - exact) / ulp);
}

template <typename Ours, typename Exact>
double worst_over(double low, double high, Ours ours, Exact exact, bool logarithmic = false) {
    std::mt19937_64 random(20270104);
    std::uniform_real_distribution<double> draw(logarithmic ? std::log(low) : low,
                                                logarithmic ? std::log(high) : high);
    double worst = 0.0;
    for (int i = 0; i < 200000; ++i) {
        const double x = logarithmic ? std::exp(draw(random)) : draw(random);
        worst = std::max(worst, ulps_off(ours(x), exact(x)));
    }
    return worst;
}

}  // namespace

TEST(PortableMath, WithinAnUlpOfExtendedPrecision) {
    struct Case {
        const char* name;
        double worst;
        double bound;
    };
    const auto exp_ = [](double x) { return portable_exp(x); };
    const auto expl_ = [](double x) { return std::exp(static_cast<long double>(x)); };
    const auto log_ = [](double x) { return portable_log(x); };
    const auto logl_ = [](double x) { return std::log(static_cast<long double>(x)); };
    const auto expm1_ = [](double x) { return portable_expm1(x); };
    const auto expm1l_ = [](double x) { return std::expm1(static_cast<long double>(x)); };
    const auto cbrt_ = [](double x) { return portable_cube_root(x); };
    const auto cbrtl_ = [](double x) { return std::cbrt(static_cast<long double>(x)); };
    const auto watson = [](double r) { return portable_power(r, 0.38); };
    const auto watsonl = [](double r) { return std::pow(static_cast<long double>(r), 0.38L); };
    const auto atmosphere = [](double r) { return portable_power(r, 5.25588); };
    const auto atmospherel = [](double r) { return std::pow(static_cast<long double>(r), 5.25588L); };
    const Case cases[] = {
        {"exp near 0", worst_over(-1.0, 1.0, exp_, expl_), 1.1},
        {"exp wide", worst_over(-700.0, 700.0, exp_, expl_), 1.1},
        {"exp subnormal", worst_over(-745.0, -708.5, exp_, expl_), 1.1},
        {"log near 1", worst_over(0.5, 2.0, log_, logl_), 1.0},
        {"log wide", worst_over(1e-300, 1e300, log_, logl_, true), 1.0},
        {"expm1 near 0", worst_over(-1.0, 1.0, expm1_, expm1l_), 1.5},
        {"expm1 tiny", worst_over(1e-20, 1e-3, expm1_, expm1l_, true), 1.0},
        // Beyond |x| = 1, e^x − 1 from e^x: its ulp and a half, times
        // e/(e − 1) at most.
        {"expm1 wide", worst_over(-40.0, 40.0, expm1_, expm1l_), 2.0},
        {"cube root", worst_over(1e-12, 1e12, cbrt_, cbrtl_, true), 1.0},
        // e ln b of up to 2 carries the last bits of ln b into the power:
        // 1 + 2 ulps or so.
        {"Watson's power", worst_over(0.01, 1.0, watson, watsonl), 3.0},
        {"the atmosphere's power", worst_over(0.7, 1.05, atmosphere, atmospherel), 4.0},
    };
    for (const Case& c : cases) EXPECT_LE(c.worst, c.bound) << c.name;
}

TEST(PortableMath, EdgesAndExactValues) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(portable_exp(0.0), 1.0);
    EXPECT_EQ(portable_exp(710.0), inf);
    EXPECT_EQ(portable_exp(-746.0), 0.0);
    EXPECT_TRUE(std::isnan(portable_exp(std::nan(""))));
    EXPECT_EQ(portable_exp(-inf), 0.0);
    EXPECT_EQ(portable_log(1.0), 0.0);
    EXPECT_EQ(portable_log(0.0), -inf);
    EXPECT_EQ(portable_log(inf), inf);
    EXPECT_TRUE(std::isnan(portable_log(-1.0)));
    EXPECT_TRUE(std::isnan(portable_log(std::nan(""))));
    EXPECT_NEAR(portable_log(std::numeric_limits<double>::denorm_min()), -744.44007192138126, 1e-12);
    EXPECT_EQ(portable_expm1(0.0), 0.0);
    EXPECT_EQ(portable_expm1(-inf), -1.0);
    EXPECT_EQ(portable_cube_root(27.0), 3.0);
    EXPECT_EQ(portable_cube_root(-8.0), -2.0);
    EXPECT_EQ(portable_cube_root(0.125), 0.5);
    EXPECT_EQ(portable_power(0.0, 0.38), 0.0);
    // ln 2 to the last bit; e within its last (the algorithm's exp(1) is
    // the double above the nearest).
    EXPECT_EQ(portable_log(2.0), 0.6931471805599453);
    EXPECT_LE(ulps_off(portable_exp(1.0), 2.718281828459045235360287L), 1.0);
}
