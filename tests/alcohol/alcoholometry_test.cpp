// The alcoholometric tables' formula and what the kit derives from it:
// the values printed in the tables, the pure components, the monotonicity
// the solvers rely on, round trips, the alcoholometer and dilution.
#include "alcoholometry.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "bracketed_solver.hpp"
#include "oiml_r22_coefficients.hpp"

namespace {

// Values printed in the International Alcoholometric Tables
// (data/reference/oiml-r22-checks.tsv), with the number of decimals printed.
struct PrintedValue {
    const char* what;
    double computed;
    double printed;
    int decimals;
};

const PrintedValue printed_values[] = {
    {"density p=0.31 t=13 (kg/m3)", mixture_density(0.31, 13.0), 956.42, 2},
    {"density p=0.88 t=-10 (kg/m3)", mixture_density(0.88, -10.0), 848.57, 2},
    {"density of water t=0 (kg/m3)", mixture_density(0.0, 0.0), 999.84, 2},
    {"10 % mass (% vol)", mass_to_volume_percent(10.0), 12.44, 2},
    {"30 % mass (% vol)", mass_to_volume_percent(30.0), 36.25, 2},
    {"10 % vol (% mass)", volume_to_mass_percent(10.0), 8.01, 2},
    {"30 % vol (% mass)", volume_to_mass_percent(30.0), 24.61, 2},
    {"alcoholometer 68 % vol at 0 degC (% vol)", alcoholometer_strength(68.0, 0.0), 74.3, 1},
    {"alcoholometer 50 % vol at 10 degC (% vol)", alcoholometer_strength(50.0, 10.0), 53.7, 1},
};

std::string rounded(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

TEST(Alcoholometry, ReproducesThePrintedTablesToTheirDigits) {
    double largest = 0.0;
    const char* where = "";
    for (const PrintedValue& v : printed_values) {
        EXPECT_EQ(rounded(v.computed, v.decimals), rounded(v.printed, v.decimals)) << v.what;
        const double difference = std::fabs(v.computed - v.printed);
        if (difference > largest) {
            largest = difference;
            where = v.what;
        }
    }
    // Reported for docs/alcoholometry.md: how far the kit lies from the print.
    std::printf("largest difference from the printed tables: %.6f at %s\n", largest, where);
}

// The coefficients in the code are those of the reference file, digit for digit.
TEST(Alcoholometry, CoefficientsAreThoseOfTheReferenceFile) {
    std::ifstream file(std::string(VLEKIT_SOURCE_DIR) + "/data/reference/oiml-r22-density.tsv");
    ASSERT_TRUE(file.good());
    std::map<std::string, double> listed;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("name\t", 0) == 0) continue;
        const std::size_t tab = line.find('\t');
        listed[line.substr(0, tab)] = std::strtod(line.c_str() + tab + 1, nullptr);
    }
    std::map<std::string, double> in_code;
    const auto add = [&in_code](const std::string& prefix, const double* values, int count) {
        for (int k = 0; k < count; ++k) in_code[prefix + std::to_string(k + 1)] = values[k];
    };
    add("A", oiml_r22::a, 12);
    add("B", oiml_r22::b, 6);
    add("C1,", oiml_r22::c1, 11);
    add("C2,", oiml_r22::c2, 10);
    add("C3,", oiml_r22::c3, 9);
    add("C4,", oiml_r22::c4, 4);
    add("C5,", oiml_r22::c5, 2);
    EXPECT_EQ(in_code, listed);
}

TEST(Alcoholometry, PureComponentsAt20Degrees) {
    EXPECT_EQ(mixture_density(0.0, 20.0), 998.20123);  // kg/m³, water: A1 itself
    EXPECT_EQ(rounded(mixture_density(1.0, 20.0), 4), "789.2391");  // ethanol
    EXPECT_EQ(mass_to_volume_percent(0.0), 0.0);
    EXPECT_EQ(mass_to_volume_percent(100.0), 100.0);
    EXPECT_EQ(volume_to_mass_percent(0.0), 0.0);
    EXPECT_EQ(volume_to_mass_percent(100.0), 100.0);
}

TEST(Alcoholometry, DensityAt20IsTheGeneralFormulaAt20) {
    for (int k = 0; k <= 100000; ++k) {
        const double p = k / 100000.0;
        ASSERT_EQ(mixture_density_at_20(p), mixture_density(p, 20.0)) << p;
    }
}

// The solvers need a root bracketed on [0, 1] and, for one answer, a function
// monotonic there: the strength rises with the mass fraction at 20 °C, and
// the density falls with it at every temperature of the tables' range. Shown
// on steps of 1e-5 in p, at every tenth of a degree from -20 to +40 °C.
TEST(Alcoholometry, MonotonicWhereTheSolversRelyOnIt) {
    double previous = volume_percent_of_mass_fraction(0.0);
    for (int k = 1; k <= 100000; ++k) {
        const double q = volume_percent_of_mass_fraction(k / 100000.0);
        ASSERT_GT(q, previous) << "strength at p = " << k / 100000.0;
        previous = q;
    }
    for (int tenth = -200; tenth <= 400; ++tenth) {
        const double t = tenth / 10.0;
        double higher = mixture_density(0.0, t);
        for (int k = 1; k <= 100000; ++k) {
            const double rho = mixture_density(k / 100000.0, t);
            ASSERT_LT(rho, higher) << "density at p = " << k / 100000.0 << ", t = " << t;
            higher = rho;
        }
    }
}

// The answer is the last bit: the strength meets the value there, or crosses
// it between the answer and a neighbour to which the answer is the nearer.
// (Where rounding makes the strength jitter, it may cross on both sides.)
TEST(Alcoholometry, InverseIsTheLastBit) {
    std::mt19937_64 random(14);
    std::uniform_real_distribution<double> percent(0.0, 100.0);
    for (int i = 0; i < 100000; ++i) {
        const double v = i < 10 ? std::ldexp(1.0, -100 * i) : percent(random);
        const double p = mass_fraction_of_volume_percent(v);
        const auto f = [v](double x) { return volume_percent_of_mass_fraction(x) - v; };
        const double fp = f(p);
        if (fp == 0.0) continue;
        bool crossed = false;
        for (const double neighbour : {std::nextafter(p, -1.0), std::nextafter(p, 2.0)}) {
            const double fn = f(neighbour);
            if (neighbour >= 0.0 && neighbour <= 1.0 && (fn < 0.0) != (fp < 0.0) &&
                std::fabs(fp) <= std::fabs(fn))
                crossed = true;
        }
        ASSERT_TRUE(crossed) << "no crossing next to the answer for " << v;
    }
}

TEST(Alcoholometry, RoundTripsWithin1e9Relative) {
    std::mt19937_64 random(20);
    std::uniform_real_distribution<double> percent(0.0, 100.0);
    for (int i = 0; i < 100000; ++i) {
        const double m = i < 20 ? std::ldexp(100.0, -3 * i) : percent(random);
        const double back = volume_to_mass_percent(mass_to_volume_percent(m));
        ASSERT_LE(std::fabs(back - m), 1e-9 * m) << m;
        const double q_back = mass_to_volume_percent(volume_to_mass_percent(m));
        ASSERT_LE(std::fabs(q_back - m), 1e-9 * m) << m;
    }
}

TEST(Alcoholometry, OutsideTheRangeIsNaN) {
    for (const double v : {-1e-300, -1.0, 100.000001, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        EXPECT_TRUE(std::isnan(mass_to_volume_percent(v))) << v;
        EXPECT_TRUE(std::isnan(volume_to_mass_percent(v))) << v;
        EXPECT_TRUE(std::isnan(alcoholometer_strength(v, 20.0))) << v;
    }
    for (const double t : {-20.000001, 40.000001, HUGE_VAL, std::nan("")})
        EXPECT_TRUE(std::isnan(alcoholometer_strength(50.0, t))) << t;
}

// At 20 °C the reading's density is the one sought: the answer is the
// reading, but for the rounding of the formula's large alternating
// coefficients (some 1e-10 kg/m³ where the density changes slowest).
TEST(Alcoholometry, AlcoholometerReadsTheStrengthItselfAt20Degrees) {
    for (int k = 0; k <= 10000; ++k) {
        const double reading = k / 100.0;
        ASSERT_NEAR(alcoholometer_strength(reading, 20.0), reading, 1e-9) << reading;
    }
}

// Below 20 °C the liquid is denser than at 20 °C: the glass sinks less and
// reads low; the real strength is higher, and lower above 20 °C.
TEST(Alcoholometry, AlcoholometerCorrectsTowardsTheTemperature) {
    for (int reading = 5; reading <= 95; reading += 5) {
        EXPECT_GT(alcoholometer_strength(reading, 10.0), reading);
        EXPECT_LT(alcoholometer_strength(reading, 30.0), reading);
    }
}

TEST(Alcoholometry, AlcoholometerWithoutASolution) {
    // At -20 °C a reading of 0 % vol means a liquid denser than water there,
    // and a reading of 100 % vol one lighter than pure ethanol there.
    EXPECT_TRUE(std::isnan(alcoholometer_strength(0.0, -20.0)));
    EXPECT_TRUE(std::isnan(alcoholometer_strength(100.0, -20.0)));
    // At 40 °C the glass reads 100 % vol in a spirit below pure ethanol.
    EXPECT_LT(alcoholometer_strength(100.0, 40.0), 100.0);
    EXPECT_EQ(alcoholometer_strength(100.0, 20.0), 100.0);
    EXPECT_EQ(alcoholometer_strength(0.0, 20.0), 0.0);
}

TEST(Alcoholometry, DilutionConservesEthanolAndMass) {
    std::mt19937_64 random(96);
    std::uniform_real_distribution<double> percent(0.0, 100.0);
    for (int i = 0; i < 20000; ++i) {
        double strength = percent(random), target = percent(random);
        if (target > strength) std::swap(target, strength);
        if (!(0.0 < target && target < strength)) continue;
        const Dilution d = dilute(strength, target);
        const double ps = volume_to_mass_percent(strength) / 100.0;
        const double pt = volume_to_mass_percent(target) / 100.0;
        const double spirit = mixture_density(ps, 20.0), mixture = mixture_density(pt, 20.0);
        const double water = mixture_density(0.0, 20.0);
        // Mass of the whole: spirit and water in, mixture out (kg per m³ of spirit).
        EXPECT_NEAR(spirit + water * d.water, mixture * d.volume, 1e-12 * mixture * d.volume);
        // Mass of ethanol.
        EXPECT_NEAR(ps * spirit, pt * mixture * d.volume, 1e-12 * ps * spirit);
        // Its volume at 20 °C, which strength by volume counts.
        EXPECT_NEAR(strength, target * d.volume, 1e-12 * strength);
    }
}

TEST(Alcoholometry, DilutionOf96To40) {
    const Dilution d = dilute(96.0, 40.0);
    EXPECT_NEAR(d.water, 1.4705, 0.0005);  // not the naive 96/40 - 1 = 1.4
    EXPECT_NEAR(d.volume, 2.4, 1e-12);
    // Mixing contracts: less mixture than spirit and water together.
    EXPECT_LT(d.volume, 1.0 + d.water - 0.06);
}

TEST(Alcoholometry, DilutionNeedsTargetBetweenZeroAndStrength) {
    for (const auto& [s, t] : {std::pair{40.0, 40.0}, {40.0, 50.0}, {40.0, 0.0}, {100.5, 50.0},
                               {40.0, -1.0}, {std::nan(""), 10.0}, {40.0, std::nan("")}}) {
        const Dilution d = dilute(s, t);
        EXPECT_TRUE(std::isnan(d.water) && std::isnan(d.volume)) << s << " " << t;
    }
    EXPECT_FALSE(std::isnan(dilute(100.0, 1e-300).water));
}

}  // namespace
