// The compact liquid-and-vapour grid of `vletab-compact`, checked rule by rule
// over every node as compiled into the program, and against the fine grid of
// `vletab` (the rules it shares with other grids: shared_rules_test.cpp).
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "compiled_grids.hpp"
#include "grid_decimals.hpp"
#include "grid_rows.hpp"

namespace {

using compact::edition_grid;
constexpr int np = 632;
constexpr int nx = 31;
constexpr int x09 = 23;  // column of x = 0.9

float t(int i, int j) { return temperature_at(edition_grid, i, j); }
float y(int i, int j) { return vapour_at(edition_grid, i, j); }
float x(int j) { return concentration_at(edition_grid, j); }

// Pressure of compact row i in tenths of a kPa.
int tenths_of(int i) { return static_cast<int>(std::lround(pressure_at(edition_grid, i) * 10.0)); }
int row_of(int tenths) { return row_of_tenths(edition_grid, tenths); }

// The fine grid's record at the node of compact row i, column j.
const EquilibriumRecord& fine_node(int i, int j) {
    const int row = tenths_of(i) - 10;
    const int column = std::min(index_of(fine::edition_grid.concentration_index, x(j)), 42);
    return fine::edition_grid.dataset[static_cast<std::size_t>(row * 43 + column)];
}

TEST(CompactGrid, EveryRowLiesAtAPressureOfTheFineGrid) {
    for (int i = 0; i < np; ++i) {
        const int row = tenths_of(i) - 10;
        ASSERT_EQ(fine::edition_grid.pressure_index[static_cast<std::size_t>(row)],
                  edition_grid.pressure_index[static_cast<std::size_t>(i)]);
    }
}

TEST(CompactGrid, EveryValueIsADecimalOfSixSignificantDigits) {
    for (const EquilibriumRecord& r : edition_grid.dataset) {
        EXPECT_TRUE(is_six_digit_decimal(r.temperature)) << r.temperature;
        EXPECT_TRUE(is_six_digit_decimal(r.vapour)) << r.vapour;
    }
}

TEST(CompactGrid, PureColumnsEqualTheFineGridsAtEverySharedPressure) {
    for (int i = 0; i < np; ++i) {
        EXPECT_EQ(t(i, 0), fine_node(i, 0).temperature) << tenths_of(i);
        EXPECT_EQ(t(i, nx - 1), fine_node(i, nx - 1).temperature) << tenths_of(i);
    }
}

// Interior temperatures 0.127 to 0.358 K above the fine grid's at the same
// node (both ends included), vapour fractions less than 0.0003 apart; checked
// on the stored decimals.
TEST(CompactGrid, InteriorLiesInTheBandAboveTheFineGridAndVapourStaysClose) {
    double lowest = 1.0, highest = 0.0, vapour_change = 0.0;
    for (int i = 0; i < np; ++i)
        for (int j = 0; j < nx; ++j) {
            const EquilibriumRecord& f = fine_node(i, j);
            const double dy = std::fabs(six_digit_decimal(y(i, j)) - six_digit_decimal(f.vapour));
            EXPECT_LT(dy, 0.0003 - decimal_slack) << tenths_of(i) << " x = " << x(j);
            vapour_change = std::fmax(vapour_change, dy);
            if (j == 0 || j == nx - 1) continue;
            const double lift = six_digit_decimal(t(i, j)) - six_digit_decimal(f.temperature);
            EXPECT_GE(lift, 0.127 - decimal_slack) << tenths_of(i) << " x = " << x(j);
            EXPECT_LE(lift, 0.358 + decimal_slack) << tenths_of(i) << " x = " << x(j);
            lowest = std::fmin(lowest, lift);
            highest = std::fmax(highest, lift);
        }
    // The grid reaches both ends of the band.
    EXPECT_NEAR(lowest, 0.127, decimal_slack);
    EXPECT_NEAR(highest, 0.358, decimal_slack);
    EXPECT_GT(vapour_change, 0.0);
}

// It is not the fine grid restricted to the compact axes.
TEST(CompactGrid, DiffersFromTheFineGridAtEveryInteriorNode) {
    for (int i = 0; i < np; ++i)
        for (int j = 1; j < nx - 1; ++j) EXPECT_NE(t(i, j), fine_node(i, j).temperature);
}

// Up to 5.6 kPa a row falls all the way to x = 1; from 5.7 kPa it falls to a
// minimum and rises again up to the next-to-last column. Falling and rising
// are read non-strictly only near the minimum.
TEST(CompactGrid, RowsFallToTheEthanolEndUpToFivePointSixThenDipAndRise) {
    expect_rows_fall_then_dip_and_rise(edition_grid, 57);
    // The onset itself: 5.6 kPa falls to x = 1, 5.7 kPa turns before it.
    const int below = row_of(56);
    const int above = row_of(57);
    ASSERT_GE(below, 0);
    ASSERT_GE(above, 0);
    EXPECT_EQ(interior_minimum_column(edition_grid, below), nx - 2);
    EXPECT_LT(interior_minimum_column(edition_grid, above), nx - 2);
}

// The smallest temperature of a row, alone: at x = 1 up to 64.5 kPa, at x = 0.9
// from 65.0 kPa.
TEST(CompactGrid, SmallestTemperatureStandsAtPureEthanolThenAtNinetyPercent) {
    for (int i = 0; i < np; ++i) {
        const int c = tenths_of(i) <= 645 ? nx - 1 : x09;
        for (int j = 0; j < nx; ++j)
            if (j != c) {
                EXPECT_GT(t(i, j), t(i, c)) << tenths_of(i) << " column " << j;
            }
    }
    EXPECT_EQ(tenths_of(row_of(645) + 1), 650);
}

}  // namespace
