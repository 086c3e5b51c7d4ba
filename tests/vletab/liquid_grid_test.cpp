// The liquid-only grids of `vletab-liquid` and `vletab-liquid-compact`,
// checked rule by rule over every node as compiled into the programs, and
// against the fine liquid-and-vapour grid of `vletab` (their axes and bounds:
// shared_rules_test.cpp).
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "compiled_grids.hpp"
#include "grid_decimals.hpp"
#include "grid_rows.hpp"

namespace {

using liquid::edition_grid;
constexpr int np = 1241;
constexpr int nx = 44;
constexpr int x09 = 29;  // column of x = 0.9

float t(int i, int j) { return temperature_at(edition_grid, i, j); }
float x(int j) { return concentration_at(edition_grid, j); }
int row_of(int tenths) { return tenths - 10; }

TEST(LiquidGrid, EveryTemperatureHasFourDecimalsAndEveryMarkerIsMinusOne) {
    for (const LiquidRecord& r : edition_grid.dataset) {
        EXPECT_TRUE(is_four_decimal(r.temperature)) << r.temperature;
        EXPECT_EQ(r.vapour_marker, -1);
    }
}

TEST(LiquidGrid, RowAtOneHundredOnePointThreeIsTheListedRow) {
    const char* listed[nx] = {
        "99.9903", "99.5490", "99.2944", "99.0409", "98.7365", "98.1842", "97.6341", "97.1381",
        "94.9886", "93.1083", "91.5269", "89.1940", "87.6438", "86.3744", "84.4802", "83.2974",
        "82.3452", "81.6678", "81.1989", "80.7431", "80.4120", "80.0066", "79.7215", "79.5285",
        "79.2342", "78.8800", "78.6204", "78.3844", "78.2255", "78.1571", "78.2043", "78.2515",
        "78.2987", "78.3224", "78.3460", "78.3696", "78.3743", "78.3790", "78.3814", "78.3837",
        "78.3861", "78.3885", "78.3908", "78.3932"};
    const int i = row_of(1013);
    ASSERT_EQ(edition_grid.pressure_index[static_cast<std::size_t>(i)], 101.3f);
    for (int j = 0; j < nx; ++j) EXPECT_EQ(t(i, j), std::strtof(listed[j], nullptr)) << "x = " << x(j);
}

TEST(LiquidGrid, TellingRows) {
    struct Telling {
        int tenths;
        float water;
        float smallest;
        float ethanol;
    };
    const Telling rows[] = {
        {10, 7.0575f, -6.5757f, -6.4282f},     {100, 45.8263f, 29.1007f, 29.2816f},
        {1013, 99.9903f, 78.1571f, 78.3932f},  {1200, 104.7852f, 82.4046f, 82.6467f},
        {1250, 105.9757f, 83.4748f, 83.7181f},
    };
    for (const Telling& r : rows) {
        const int i = row_of(r.tenths);
        EXPECT_EQ(t(i, 0), r.water) << r.tenths;
        EXPECT_EQ(t(i, x09), r.smallest) << r.tenths;
        EXPECT_EQ(t(i, nx - 1), r.ethanol) << r.tenths;
    }
}

// Strictly falling from x = 0, the largest, to x = 0.9, the smallest, and
// strictly rising from there to x = 1.
TEST(LiquidGrid, RowsFallStrictlyToNinetyPercentAndRiseToPureEthanol) {
    for (int i = 0; i < np; ++i) {
        for (int j = 1; j <= x09; ++j) EXPECT_LT(t(i, j), t(i, j - 1)) << i + 10 << " x = " << x(j);
        for (int j = x09 + 1; j < nx; ++j) EXPECT_GT(t(i, j), t(i, j - 1)) << i + 10 << " x = " << x(j);
        for (int j = 0; j < nx; ++j) {
            if (j != 0) {
                EXPECT_LT(t(i, j), t(i, 0)) << i + 10 << " x = " << x(j);
            }
            if (j != x09) {
                EXPECT_GT(t(i, j), t(i, x09)) << i + 10 << " x = " << x(j);
            }
        }
    }
}

// From x = 0.9 to x = 1 every entry lies on the straight line between the
// row's two entries there, within one unit of the fourth decimal; in whole
// units of 0.0001 times 1000, so exactly.
TEST(LiquidGrid, EthanolEndLiesOnTheStraightLineWithinOneUnitOfTheFourthDecimal) {
    for (int i = 0; i < np; ++i) {
        const long long a = four_decimal_units(t(i, x09));
        const long long b = four_decimal_units(t(i, nx - 1));
        for (int j = x09 + 1; j < nx - 1; ++j) {
            const long long thousandths = std::llround(x(j) * 1000.0) - 900;  // of 0.1 … 1
            const long long line_times_100 = a * 100 + thousandths * (b - a);
            const long long value_times_100 = four_decimal_units(t(i, j)) * 100;
            EXPECT_LE(std::llabs(value_times_100 - line_times_100), 100) << i + 10 << " x = " << x(j);
        }
    }
}

TEST(LiquidGrid, EveryColumnRisesStrictlyWithPressure) {
    for (int i = 1; i < np; ++i)
        for (int j = 0; j < nx; ++j) EXPECT_GT(t(i, j), t(i - 1, j)) << i + 10 << " x = " << x(j);
}

// The two data sets are independent: at a node that both grids hold, their
// temperatures differ by as much as 1.92 K (the largest difference, to two
// decimals), compared on the stored decimals.
TEST(LiquidGrid, LargestDifferenceFromTheFineGridIsOnePointNineTwo) {
    double largest = 0.0;
    for (int i = 0; i < np; ++i)
        for (int j = 0; j < nx; ++j) {
            const int fine_j = index_of(fine::edition_grid.concentration_index, x(j));
            if (fine_j == 43) {
                EXPECT_EQ(x(j), 0.995f);  // the one node the fine grid lacks
                continue;
            }
            const double fine_t = six_digit_decimal(fine::edition_grid.dataset[static_cast<std::size_t>(i * 43 + fine_j)].temperature);
            largest = std::fmax(largest, std::fabs(static_cast<double>(four_decimal_units(t(i, j))) / 1e4 - fine_t));
        }
    EXPECT_GE(largest, 1.915);
    EXPECT_LT(largest, 1.925);
}

// The compact liquid-only grid is the same data set on the compact axes.
TEST(LiquidCompactGrid, EveryMarkerIsMinusOne) {
    for (const LiquidRecord& r : liquid_compact::edition_grid.dataset) EXPECT_EQ(r.vapour_marker, -1);
}

TEST(LiquidCompactGrid, EqualsTheFineLiquidOnlyGridAtEverySharedNode) {
    const auto& compact = liquid_compact::edition_grid;
    for (int i = 0; i < 632; ++i) {
        const int row = index_of(edition_grid.pressure_index, pressure_at(compact, i));
        ASSERT_LT(row, np);
        for (int j = 0; j < 31; ++j) {
            const int column = index_of(edition_grid.concentration_index, concentration_at(compact, j));
            ASSERT_LT(column, nx);
            EXPECT_EQ(compact.dataset[static_cast<std::size_t>(i * 31 + j)].temperature, t(row, column))
                << compact.pressure_index[static_cast<std::size_t>(i)] << " x = " << x(column);
        }
    }
}

}  // namespace
