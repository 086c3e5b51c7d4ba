// bubble_point and dew_point on the fine grid: the grid property the dew-point
// search relies on, the nodes, the ends, both sides of the azeotrope, the
// ranges, and the two as each other's inverse on the rows.
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "edition_grids.hpp"
#include "equilibrium_lookup.hpp"
#include "grid_axes.hpp"
#include "phase_points.hpp"

namespace {

constexpr int columns = FineGrid::concentration_count;
// Row of 120.0 kPa, the last that is read.
constexpr int last_row = 1190;

// The liquid of each column in mol %, as the decimals the grid was made for.
const double column_percent[columns] = {
    0.0,  0.1,  0.2,  0.3,  0.4,  0.6,  0.8,  1.0,  2.0,  3.0,  4.0,  6.0,  8.0,  10.0, 15.0,
    20.0, 25.0, 30.0, 35.0, 40.0, 45.0, 50.0, 55.0, 60.0, 65.0, 70.0, 75.0, 80.0, 85.0, 90.0,
    92.0, 94.0, 96.0, 97.0, 98.0, 99.0, 99.2, 99.4, 99.6, 99.7, 99.8, 99.9, 100.0};

const EquilibriumRecord& record(int row, int column) {
    return fine_grid
        .dataset[static_cast<std::size_t>(row) * columns + static_cast<std::size_t>(column)];
}

// The row's pressure as the decimal it stands for (kPa).
double row_pressure(int row) { return (10 + row) / 10.0; }

double stored_vapour(int row, int column) {
    return static_cast<double>(record(row, column).vapour) * 100.0;
}

TEST(PhasePointGrid, ColumnsAndRowsAreTheDecimalsTheTestsUse) {
    // The calculation's column table is made from this axis when compiling.
    EXPECT_EQ(&fine_grid.concentration_index, &concentration_index_43);
    for (int j = 0; j < columns; ++j)
        EXPECT_EQ(fine_grid.concentration_index[static_cast<std::size_t>(j)],
                  static_cast<float>(column_percent[j] / 100.0))
            << j;
    for (int i = 0; i <= last_row; ++i)
        EXPECT_EQ(fine_grid.pressure_index[static_cast<std::size_t>(i)],
                  static_cast<float>(row_pressure(i)))
            << i;
    EXPECT_EQ(row_pressure(last_row), phase_point_pressure_high);
}

// The dew-point search finds the vapour's segment by bisection over the
// row's vapour: that needs the vapour to rise strictly along every row, from
// exactly 0 to exactly 1, on both sides of the azeotrope.
TEST(PhasePointGrid, VapourRisesStrictlyAlongEveryRowFromZeroToOne) {
    for (int i = 0; i < FineGrid::pressure_count; ++i) {
        EXPECT_EQ(record(i, 0).vapour, 0.0f) << i;
        EXPECT_EQ(record(i, columns - 1).vapour, 1.0f) << i;
        for (int j = 1; j < columns; ++j)
            ASSERT_LT(record(i, j - 1).vapour, record(i, j).vapour)
                << "row " << i << " column " << j;
    }
}

// The row is found as vletab's bracket search finds it, on and around every
// row pressure (the singles next to it on either side, and between rows).
TEST(PhasePointGrid, RowsAreFoundAsVletabFindsThem) {
    const auto& index = fine_grid.pressure_index;
    for (int i = 0; i <= last_row; ++i) {
        const float row = index[static_cast<std::size_t>(i)];
        for (float pressure : {row, std::nextafter(row, 0.0f), std::nextafter(row, 200.0f),
                               (row + index[static_cast<std::size_t>(i) + 1]) / 2.0f}) {
            if (pressure < 1.0f || pressure > 120.0f) continue;
            ASSERT_EQ(fine_row_at_or_below(pressure),
                      find_pressure_row(fine_grid, pressure, 0, FineGrid::pressure_count - 1))
                << pressure;
        }
    }
}

// At a row pressure, a node's liquid gives the stored temperature and vapour,
// and the stored vapour gives the stored temperature and the node's liquid,
// exactly: the answers are the grid's own values.
TEST(PhasePoints, NodesGiveTheStoredValuesExactly) {
    for (int i = 0; i <= last_row; ++i) {
        const double pressure = row_pressure(i);
        for (int j = 0; j < columns; ++j) {
            const double temperature = record(i, j).temperature;
            const BubblePoint bubble = bubble_point(column_percent[j], pressure);
            ASSERT_EQ(bubble.temperature, temperature) << pressure << " kPa, " << column_percent[j];
            ASSERT_EQ(bubble.vapour, stored_vapour(i, j))
                << pressure << " kPa, " << column_percent[j];
            const DewPoint dew = dew_point(stored_vapour(i, j), pressure);
            ASSERT_EQ(dew.temperature, temperature) << pressure << " kPa, " << column_percent[j];
            ASSERT_EQ(dew.liquid, column_percent[j]) << pressure << " kPa, " << column_percent[j];
        }
    }
}

// Between two rows a node's answer is the rows' values blended in pressure.
TEST(PhasePoints, BetweenRowsANodeBlendsTheTwoRowsStoredValues) {
    const int i = 1003;  // 101.3 kPa
    const double pressure = 101.35;
    const float p = static_cast<float>(pressure);
    const double w = (p - fine_grid.pressure_index[i]) /
                     (fine_grid.pressure_index[i + 1] - fine_grid.pressure_index[i]);
    for (int j : {0, 13, 29, 42}) {
        const double t0 = record(i, j).temperature, t1 = record(i + 1, j).temperature;
        const BubblePoint bubble = bubble_point(column_percent[j], pressure);
        EXPECT_NEAR(bubble.temperature, t0 + (t1 - t0) * w, 1e-12) << j;
        EXPECT_GT(std::fabs(bubble.temperature - t0), 1e-3) << "the upper row counts " << j;
        const double y0 = stored_vapour(i, j), y1 = stored_vapour(i + 1, j);
        EXPECT_NEAR(bubble.vapour, y0 + (y1 - y0) * w, 1e-12) << j;
    }
}

TEST(PhasePoints, EndsArePureWaterAndPureEthanol) {
    for (int i : {0, 9, 1003, last_row}) {
        const double pressure = row_pressure(i);
        // Each end: its composition, in both phases, and the row's temperature there.
        const std::pair<double, double> ends[] = {{0.0, record(i, 0).temperature},
                                                  {-0.0, record(i, 0).temperature},
                                                  {100.0, record(i, columns - 1).temperature}};
        for (const auto& [composition, temperature] : ends) {
            const BubblePoint bubble = bubble_point(composition, pressure);
            EXPECT_EQ(bubble.temperature, temperature) << pressure << ' ' << composition;
            EXPECT_EQ(bubble.vapour, composition) << pressure << ' ' << composition;
            const DewPoint dew = dew_point(composition, pressure);
            EXPECT_EQ(dew.temperature, temperature) << pressure << ' ' << composition;
            EXPECT_EQ(dew.liquid, composition) << pressure << ' ' << composition;
        }
    }
}

// The azeotrope at 101.3 kPa lies near 89.66 mol %: below it the vapour is
// richer in ethanol than its liquid, above it poorer, and the dew point of a
// vapour on either side lies on that side.
TEST(PhasePoints, BothSidesOfTheAzeotrope) {
    for (double liquid : {1.0, 10.0, 50.0, 85.0, 89.0}) {
        const BubblePoint bubble = bubble_point(liquid, 101.3);
        EXPECT_GT(bubble.vapour, liquid) << liquid;
        const DewPoint dew = dew_point(liquid, 101.3);
        EXPECT_LT(dew.liquid, liquid) << liquid;
        EXPECT_GT(dew.temperature, bubble_point(liquid, 101.3).temperature) << liquid;
    }
    for (double liquid : {90.5, 92.0, 95.0, 99.0, 99.95}) {
        const BubblePoint bubble = bubble_point(liquid, 101.3);
        EXPECT_LT(bubble.vapour, liquid) << liquid;
        EXPECT_GT(dew_point(liquid, 101.3).liquid, liquid) << liquid;
    }
    // A vapour of 95 mol % condenses from a liquid beyond it, 95 to 100.
    const DewPoint rich = dew_point(95.0, 101.3);
    EXPECT_GT(rich.liquid, 95.0);
    EXPECT_LT(rich.liquid, 100.0);
}

TEST(PhasePoints, InputsOutsideTheirRangesHaveNoAnswer) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double bad[][2] = {{-1e-300, 50.0}, {100.000001, 50.0}, {nan, 50.0},         {inf, 50.0},
                             {-inf, 50.0},    {50.0, 0.9999999},  {50.0, 120.0000001}, {50.0, nan},
                             {50.0, inf},     {50.0, -inf},       {nan, nan}};
    for (const auto& pair : bad) {
        const BubblePoint bubble = bubble_point(pair[0], pair[1]);
        EXPECT_TRUE(std::isnan(bubble.temperature) && std::isnan(bubble.vapour))
            << pair[0] << ' ' << pair[1];
        const DewPoint dew = dew_point(pair[0], pair[1]);
        EXPECT_TRUE(std::isnan(dew.temperature) && std::isnan(dew.liquid))
            << pair[0] << ' ' << pair[1];
    }
}

// Every pair within the ranges has an answer between the two rows' extremes;
// along a row the vapour rises with the liquid and the liquid with the vapour.
TEST(PhasePoints, EveryPairInRangeIsAnswered) {
    for (double pressure = 1.0; pressure <= 120.0; pressure += 0.37) {
        double last_vapour = -1.0, last_liquid = -1.0;
        for (int k = 0; k <= 1000; ++k) {
            const double composition = k / 10.0;
            const BubblePoint bubble = bubble_point(composition, pressure);
            const DewPoint dew = dew_point(composition, pressure);
            ASSERT_TRUE(std::isfinite(bubble.temperature) && std::isfinite(dew.temperature));
            ASSERT_GE(bubble.temperature, record(0, columns - 1).temperature);
            ASSERT_LE(dew.temperature, record(last_row, 0).temperature);
            ASSERT_GT(bubble.vapour, last_vapour) << pressure << ' ' << composition;
            ASSERT_GT(dew.liquid, last_liquid) << pressure << ' ' << composition;
            // A vapour condenses no cooler than a liquid of its composition boils;
            // the linear readings keep that to within a thousandth of a degree
            // (where the two curves touch: at the azeotrope and the ethanol end).
            ASSERT_GE(dew.temperature, bubble.temperature - 0.001)
                << pressure << ' ' << composition;
            last_vapour = bubble.vapour;
            last_liquid = dew.liquid;
        }
    }
}

// On a row the two are each other's inverse: the dew point of a liquid's
// vapour is that liquid at its bubble temperature.
TEST(PhasePoints, DewPointInvertsBubblePointOnTheRows) {
    for (int i = 0; i <= last_row; i += 7) {
        const double pressure = row_pressure(i);
        for (int k = 0; k <= 2000; ++k) {
            const double liquid = k / 20.0;
            const BubblePoint bubble = bubble_point(liquid, pressure);
            const DewPoint dew = dew_point(bubble.vapour, pressure);
            ASSERT_NEAR(dew.liquid, liquid, 1e-9) << pressure << ' ' << liquid;
            ASSERT_NEAR(dew.temperature, bubble.temperature, 1e-9) << pressure << ' ' << liquid;
        }
    }
}

}  // namespace
