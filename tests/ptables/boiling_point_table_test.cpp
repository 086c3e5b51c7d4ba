// The boiling-point table against its rule, recomputed here for every row:
// T/K = B / (A - log10(P / 100)) - C in double, minus 273.15, rounded to six
// significant digits, stored as the nearest single.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "boiling_point_table.hpp"

namespace {

// Antoine constants (bar, K): ethanol 5.24677, 1598.673, -46.424; water 4.6543, 1435.264, -64.848.
double antoine_celsius(double a, double b, double c, double pressure_kpa) {
    const double p = pressure_kpa / 100.0;
    const double t = b / (a - std::log10(p)) - c;
    return t - 273.15;
}

// Six significant digits as the table counts them (six decimals below 1 °C,
// five below 10, four below 100, three above), printed from the exact binary
// value (the C library rounds exactly, ties to even), then read as the
// nearest single.
float six_digit_single(double celsius, char (&text)[64]) {
    const double size = std::fabs(celsius);
    const int decimals = size < 1 ? 6 : size < 10 ? 5 : size < 100 ? 4 : 3;
    std::snprintf(text, sizeof text, "%.*f", decimals, celsius);
    return std::strtof(text, nullptr);
}

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(BoilingPointTable, Shape) {
    EXPECT_EQ(boiling_point_table.first_tenths, 10);
    EXPECT_EQ(boiling_point_table.row_count, 1241);
    EXPECT_EQ(boiling_point_table.first_tenths + boiling_point_table.row_count - 1, 1250);
}

TEST(BoilingPointTable, EveryValueFollowsTheRule) {
    for (int i = 0; i < boiling_point_table.row_count; ++i) {
        const int tenths = 10 + i;
        const double pressure = tenths / 10.0;
        char ethanol_text[64], water_text[64];
        const float ethanol =
            six_digit_single(antoine_celsius(5.24677, 1598.673, -46.424, pressure), ethanol_text);
        const float water =
            six_digit_single(antoine_celsius(4.6543, 1435.264, -64.848, pressure), water_text);
        const PressureRow& row = boiling_point_table.rows[i];
        EXPECT_TRUE(same_bits(row.col0, ethanol)) << pressure << " kPa ethanol " << ethanol_text;
        EXPECT_TRUE(same_bits(row.col1, water)) << pressure << " kPa water " << water_text;
    }
}

TEST(BoilingPointTable, TellingRows) {
    struct Telling {
        int row;
        float ethanol;
        float water;
    };
    const Telling rows[] = {
        {0, -6.1211f, 7.3877f},     {90, 29.1939f, 45.5338f},    {490, 61.4374f, 81.3384f},
        {990, 77.9706f, 100.072f},  {1003, 78.2967f, 100.444f},  {1240, 83.7044f, 106.629f},
        {214, 44.3954f, 62.2956f},  // 22.4 kPa: ethanol 44.39535000442 °C, just above the tie
    };
    for (const Telling& t : rows) {
        EXPECT_TRUE(same_bits(boiling_point_table.rows[t.row].col0, t.ethanol)) << t.row;
        EXPECT_TRUE(same_bits(boiling_point_table.rows[t.row].col1, t.water)) << t.row;
    }
}

// The 22.4 kPa ethanol value needs the double-precision rule: the unrounded
// temperature lies less than 1e-8 °C above the tie 44.39535.
TEST(BoilingPointTable, NearTieAt22Point4) {
    const double celsius = antoine_celsius(5.24677, 1598.673, -46.424, 22.4);
    EXPECT_GT(celsius, 44.39535);
    EXPECT_LT(celsius - 44.39535, 1e-8);
}

TEST(BoilingPointTable, BothColumnsRiseStrictly) {
    float smallest_rise = 1.0f;
    for (int i = 1; i < boiling_point_table.row_count; ++i) {
        const PressureRow& a = boiling_point_table.rows[i - 1];
        const PressureRow& b = boiling_point_table.rows[i];
        EXPECT_LT(a.col0, b.col0) << i;
        EXPECT_LT(a.col1, b.col1) << i;
        smallest_rise = std::fmin(smallest_rise, std::fmin(b.col0 - a.col0, b.col1 - a.col1));
    }
    EXPECT_GT(smallest_rise, 0.015f);
    EXPECT_LT(smallest_rise, 0.025f);
}

}  // namespace
