// The compact liquid-and-vapour grid of `vletab-compact`, checked rule by rule
// over every node as compiled into the program, and against the fine grid of
// `vletab`.
#include <cmath>
#include <type_traits>

#include <gtest/gtest.h>

#include "equilibrium_grid.hpp"
#include "grid_axes.hpp"
#include "grid_decimals.hpp"

namespace fine {
#include "grids/vletab.inc"
}  // namespace fine
namespace compact {
#include "grids/vletab-compact.inc"
}  // namespace compact

namespace {

using compact::edition_grid;
constexpr int np = 632;
constexpr int nx = 31;
constexpr int x09 = 23;  // column of x = 0.9

float t(int i, int j) { return edition_grid.dataset[static_cast<std::size_t>(i * nx + j)].temperature; }
float y(int i, int j) { return edition_grid.dataset[static_cast<std::size_t>(i * nx + j)].vapour; }
float x(int j) { return edition_grid.concentration_index[static_cast<std::size_t>(j)]; }

// Pressure of compact row i in tenths of a kPa.
int tenths_of(int i) {
    return static_cast<int>(std::lround(edition_grid.pressure_index[static_cast<std::size_t>(i)] * 10.0));
}
int row_of(int tenths) {
    for (int i = 0; i < np; ++i)
        if (tenths_of(i) == tenths) return i;
    return -1;
}

// The fine grid's record at the node of compact row i, column j.
const EquilibriumRecord& fine_node(int i, int j) {
    const int row = tenths_of(i) - 10;
    int column = 0;
    while (column < 42 && fine::edition_grid.concentration_index[static_cast<std::size_t>(column)] != x(j)) ++column;
    return fine::edition_grid.dataset[static_cast<std::size_t>(row * 43 + column)];
}

float smallest(int i) {
    float m = t(i, 0);
    for (int j = 1; j < nx; ++j) m = std::fmin(m, t(i, j));
    return m;
}

int interior_minimum_column(int i) {
    int m = 0;
    for (int j = 1; j < nx - 1; ++j)
        if (t(i, j) < t(i, m)) m = j;
    return m;
}

// Neighbouring entries may be equal only this close (K) above the row's
// interior minimum; elsewhere a row falls or rises strictly.
constexpr float near_minimum_k = 0.05f;

TEST(CompactGrid, HasTheCompactAxesAndLiquidAndVapourRecords) {
    static_assert(std::is_same_v<compact::EditionGrid, EquilibriumGrid<EquilibriumRecord, 632, 31>>);
    EXPECT_EQ(edition_grid.pressure_index, compact_pressure_index);
    EXPECT_EQ(edition_grid.concentration_index, concentration_index_31);
    EXPECT_EQ(edition_grid.dataset.size(), 19592u);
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

TEST(CompactGrid, TellingRows) {
    struct Telling {
        int tenths;
        float water;
        float smallest;
        float smallest_x;
        float ethanol;
    };
    const Telling rows[] = {
        {100, 45.5238f, 29.1839f, 1.0f, 29.1839f},
        {1010, 100.348f, 78.2064f, 0.9f, 78.2118f},
        {1250, 106.619f, 83.6942f, 0.9f, 83.6944f},
    };
    for (const Telling& r : rows) {
        const int i = row_of(r.tenths);
        ASSERT_GE(i, 0);
        EXPECT_EQ(t(i, 0), r.water) << r.tenths;
        EXPECT_EQ(t(i, nx - 1), r.ethanol) << r.tenths;
        EXPECT_EQ(smallest(i), r.smallest) << r.tenths;
        for (int j = 0; j < nx; ++j)
            if (t(i, j) == smallest(i)) {
                EXPECT_EQ(x(j), r.smallest_x) << r.tenths;
            }
    }
}

TEST(CompactGrid, WaterEntryIsTheLargestAndEthanolEntryBelowItsNeighbour) {
    for (int i = 0; i < np; ++i) {
        for (int j = 1; j < nx; ++j) EXPECT_LT(t(i, j), t(i, 0)) << tenths_of(i) << " column " << j;
        EXPECT_LT(t(i, nx - 1), t(i, nx - 2)) << tenths_of(i);
    }
}

TEST(CompactGrid, ColumnsRowMinimaAndWaterEntriesRiseStrictlyWithPressure) {
    for (int i = 1; i < np; ++i) {
        for (int j = 0; j < nx; ++j) EXPECT_GT(t(i, j), t(i - 1, j)) << tenths_of(i) << " column " << j;
        EXPECT_GT(smallest(i), smallest(i - 1)) << tenths_of(i);
        EXPECT_GT(t(i, 0), t(i - 1, 0)) << tenths_of(i);
    }
}

// Up to 5.6 kPa a row falls all the way to x = 1; from 5.7 kPa it falls to a
// minimum and rises again up to the next-to-last column. Falling and rising
// are read non-strictly only near the minimum.
TEST(CompactGrid, RowsFallToTheEthanolEndUpToFivePointSixThenDipAndRise) {
    for (int i = 0; i < np; ++i) {
        const int m = interior_minimum_column(i);
        const float floor_t = t(i, m);
        const bool dips = tenths_of(i) >= 57;
        if (dips) {
            EXPECT_GT(t(i, nx - 2), floor_t) << tenths_of(i) << " has no rise";
            EXPECT_LT(m, nx - 2) << tenths_of(i);
        }
        const int fall_end = dips ? m : nx - 1;
        for (int j = 1; j <= fall_end; ++j) {
            EXPECT_LE(t(i, j), t(i, j - 1)) << tenths_of(i) << " column " << j;
            if (t(i, j) == t(i, j - 1)) {
                EXPECT_TRUE(j < nx - 1 && t(i, j) - floor_t <= near_minimum_k) << tenths_of(i) << " column " << j;
            }
        }
        if (!dips) continue;
        for (int j = m + 1; j < nx - 1; ++j) {
            EXPECT_GE(t(i, j), t(i, j - 1)) << tenths_of(i) << " column " << j;
            if (t(i, j) == t(i, j - 1)) {
                EXPECT_LE(t(i, j) - floor_t, near_minimum_k) << tenths_of(i) << " column " << j;
            }
        }
    }
    // The onset itself: 5.6 kPa falls to x = 1, 5.7 kPa turns before it.
    const int below = row_of(56);
    const int above = row_of(57);
    EXPECT_EQ(interior_minimum_column(below), nx - 2);
    EXPECT_LT(interior_minimum_column(above), nx - 2);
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

TEST(CompactGrid, VapourRunsFromZeroToOneStrictlyRising) {
    for (int i = 0; i < np; ++i) {
        EXPECT_EQ(y(i, 0), 0.0f) << tenths_of(i);
        EXPECT_EQ(y(i, nx - 1), 1.0f) << tenths_of(i);
        for (int j = 1; j < nx; ++j) EXPECT_GT(y(i, j), y(i, j - 1)) << tenths_of(i) << " column " << j;
    }
}

TEST(CompactGrid, TemperaturesLieBetweenTheListedBounds) {
    float lowest = t(0, 0);
    float highest = t(0, 0);
    for (const EquilibriumRecord& r : edition_grid.dataset) {
        lowest = std::fmin(lowest, r.temperature);
        highest = std::fmax(highest, r.temperature);
    }
    EXPECT_EQ(lowest, -6.1311f);
    EXPECT_EQ(highest, 106.619f);
    EXPECT_EQ(t(0, nx - 1), -6.1311f);
    EXPECT_EQ(t(np - 1, 0), 106.619f);
}

}  // namespace
