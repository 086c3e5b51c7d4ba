// The fine liquid-and-vapour grid of `vletab`, checked rule by rule over
// every node as compiled into the program (the rules it shares with other
// grids: shared_rules_test.cpp).
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "compiled_grids.hpp"
#include "grid_rows.hpp"

namespace {

using fine::edition_grid;
constexpr int np = 1241;
constexpr int nx = 43;

float t(int i, int j) { return temperature_at(edition_grid, i, j); }
float y(int i, int j) { return vapour_at(edition_grid, i, j); }

// Row of a pressure given in tenths of a kPa.
int row_of(int tenths) { return tenths - 10; }

// The decimal with six significant digits nearest to `value`, as a single.
float six_digits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.5e", value);
    return std::strtof(text, nullptr);
}

TEST(FineGrid, EveryValueIsADecimalOfSixSignificantDigits) {
    for (const EquilibriumRecord& r : edition_grid.dataset) {
        EXPECT_EQ(r.temperature, six_digits(r.temperature));
        EXPECT_EQ(r.vapour, six_digits(r.vapour));
    }
}

// T = B / (A − log10(P/100)) − C − 273.16 in double, rounded to six digits.
double pure_boiling_point(double a, double b, double c, double pressure_kpa) {
    return b / (a - std::log10(pressure_kpa / 100.0)) - c - 273.16;
}

// P is the row's decimal pressure; the single-precision pressure of the row
// would move 15 of these 2482 values by one unit in the last digit.
TEST(FineGrid, PureColumnsFollowTheBoilingPointEquation) {
    for (int i = 0; i < np; ++i) {
        const double p = (10 + i) / 10.0;
        EXPECT_EQ(t(i, 0), six_digits(pure_boiling_point(4.6543, 1435.264, -64.848, p))) << p;
        EXPECT_EQ(t(i, nx - 1), six_digits(pure_boiling_point(5.24677, 1598.673, -46.424, p))) << p;
    }
}

struct ListedNode {
    float temperature;
    float vapour;
};

TEST(FineGrid, RowAtOneHundredOnePointThreeIsTheListedRow) {
    const ListedNode listed[nx] = {
        {100.434f, 0.0f},         {100.087f, 0.0131684f},  {99.7444f, 0.0258213f},
        {99.4124f, 0.0379889f},   {99.0902f, 0.0496989f},  {98.4732f, 0.0718466f},
        {97.8901f, 0.0924476f},   {97.3382f, 0.11166f},    {94.9676f, 0.19112f},
        {93.0942f, 0.250597f},    {91.5772f, 0.296791f},   {89.2766f, 0.363854f},
        {87.6242f, 0.410176f},    {86.3879f, 0.444115f},   {84.3525f, 0.499654f},
        {83.1151f, 0.534371f},    {82.2619f, 0.559765f},   {81.6097f, 0.580794f},
        {81.0706f, 0.599941f},    {80.6006f, 0.618596f},   {80.1781f, 0.637618f},
        {79.7929f, 0.657594f},    {79.4413f, 0.67897f},    {79.1234f, 0.702122f},
        {78.8414f, 0.727402f},    {78.5991f, 0.755167f},   {78.4012f, 0.785802f},
        {78.2529f, 0.819739f},    {78.1607f, 0.857475f},   {78.1313f, 0.899602f},
        {78.1388f, 0.917835f},    {78.1582f, 0.936934f},   {78.1899f, 0.956953f},
        {78.2106f, 0.967327f},    {78.2347f, 0.977953f},   {78.2621f, 0.988841f},
        {78.268f, 0.991051f},     {78.274f, 0.993272f},    {78.2802f, 0.995504f},
        {78.2834f, 0.996624f},    {78.2865f, 0.997746f},   {78.2897f, 0.998872f},
        {78.2867f, 1.0f},
    };
    const int i = row_of(1013);
    ASSERT_EQ(edition_grid.pressure_index[static_cast<std::size_t>(i)], 101.3f);
    for (int j = 0; j < nx; ++j) {
        EXPECT_EQ(t(i, j), listed[j].temperature) << "column " << j;
        EXPECT_EQ(y(i, j), listed[j].vapour) << "column " << j;
    }
}

// Up to 4.2 kPa a row falls all the way to x = 1; from 4.3 kPa it falls to a
// minimum and rises again up to the next-to-last column. Falling and rising
// are read non-strictly only near the minimum.
TEST(FineGrid, RowsFallToTheEthanolEndUpToFourPointTwoThenDipAndRise) {
    expect_rows_fall_then_dip_and_rise(edition_grid, 43);
}

// Column of the smallest temperature by pressure (tenths of a kPa).
int expected_minimum_column(int tenths) {
    if (tenths <= 71) return 42;   // x = 1
    if (tenths <= 91) return 32;   // x = 0.96
    if (tenths <= 143) return 31;  // x = 0.94
    if (tenths <= 266) return 30;  // x = 0.92
    return 29;                     // x = 0.9
}

// The smallest temperature stands at the listed column. Two neighbouring
// columns may share it only in the two rows where it moves from one column
// to the next; the listed column is then one of them.
TEST(FineGrid, SmallestTemperatureStandsAtTheListedConcentration) {
    const int switch_rows[] = {71, 72, 91, 92, 143, 144, 266, 267};
    for (int i = 0; i < np; ++i) {
        const int tenths = 10 + i;
        const int c = expected_minimum_column(tenths);
        EXPECT_EQ(t(i, c), smallest_temperature(edition_grid, i)) << tenths;
        bool at_switch = false;
        for (const int s : switch_rows) at_switch = at_switch || s == tenths;
        for (int j = 0; j < nx; ++j) {
            if (j == c || t(i, j) != smallest_temperature(edition_grid, i)) continue;
            EXPECT_TRUE(at_switch && (j == c - 1 || j == c + 1))
                << tenths << ": column " << j << " shares the minimum";
        }
    }
    // The moves themselves.
    EXPECT_EQ(expected_minimum_column(71), nx - 1);
    EXPECT_LT(t(row_of(72), 32), t(row_of(72), nx - 1));
    EXPECT_LT(t(row_of(92), 31), t(row_of(92), 32));
    EXPECT_LT(t(row_of(144), 30), t(row_of(144), 31));
}

}  // namespace
