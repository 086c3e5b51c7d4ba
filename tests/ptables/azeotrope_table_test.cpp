// The azeotrope table against every rule of its shape, over all 1211 rows.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "azeotrope_table.hpp"
#include "boiling_point_table.hpp"

namespace {

constexpr int rows_total = 1211;

// Row index of a pressure in tenths of a kPa: 4.0 kPa is row 0 and 101.3 kPa is row 973. There is
// no bounds check, so callers keep to 40 .. 1250.
int row_at(int tenths) { return tenths - 40; }

// The value in ten-thousandths, after checking that the stored single is the
// nearest single to a decimal with four decimals.
long long four_decimal_units(float value) {
    // Rounding to a whole number removes the single's own error: 13.885f becomes 138850, which is
    // printed as 13.8850 and read back.
    const long long units = std::llround(static_cast<double>(value) * 1e4);
    char text[48];
    // The sign is printed apart from the digits because the whole part of a value between -1 and 0
    // is zero and would lose it: -5000 units must give -0.5000.
    std::snprintf(text, sizeof text, "%s%lld.%04lld", units < 0 ? "-" : "", std::llabs(units) / 10000,
                  std::llabs(units) % 10000);
    const float decimal = std::strtof(text, nullptr);
    // A mismatch is recorded without stopping, so the caller still gets its units and the
    // remaining rows are checked as well.
    EXPECT_EQ(std::memcmp(&decimal, &value, sizeof value), 0) << value << " is not " << text;
    return units;
}

// Both columns as whole ten-thousandths, indexed by table row. Integers make the steps and
// differences in the tests exact, where subtracting singles would leave rounding noise.
struct Units {
    std::vector<long long> temperature;
    std::vector<long long> ethanol;
};

// Each call repeats the four-decimal check on both columns, so one bad value fails every test that
// starts from here.
Units table_units() {
    Units u;
    for (int i = 0; i < rows_total; ++i) {
        u.temperature.push_back(four_decimal_units(azeotrope_table.rows[i].col0));
        u.ethanol.push_back(four_decimal_units(azeotrope_table.rows[i].col1));
    }
    return u;
}

TEST(AzeotropeTable, Shape) {
    EXPECT_EQ(azeotrope_table.first_tenths, 40);
    EXPECT_EQ(azeotrope_table.row_count, rows_total);
    EXPECT_EQ(azeotrope_table.first_tenths + azeotrope_table.row_count - 1, 1250);
}

TEST(AzeotropeTable, TellingRows) {
    struct Telling {
        int tenths;
        float temperature;
        float ethanol;
    };
    const Telling rows[] = {
        {40, 13.885f, 99.9114f},    {45, 15.7503f, 99.0868f},   {50, 17.4424f, 98.3845f},
        {60, 20.4252f, 97.2447f},   {80, 25.2787f, 95.6279f},   {100, 29.1743f, 94.5169f},
        {150, 36.5678f, 92.7956f},  {200, 42.0784f, 91.7954f},  {300, 50.2526f, 90.6886f},
        {400, 56.3652f, 90.1202f},  {500, 61.2993f, 89.8084f},  {600, 65.4633f, 89.6421f},
        {700, 69.0812f, 89.5673f},  {770, 71.3645f, 89.5529f},  {800, 72.2903f, 89.5543f},
        {900, 75.1807f, 89.5854f},  {1000, 77.8153f, 89.6491f}, {1013, 78.1416f, 89.6593f},
        {1100, 80.2396f, 89.7377f}, {1200, 82.4877f, 89.8458f}, {1250, 83.554f, 89.906f},
    };
    // Exact equality is meant: each literal above is itself the nearest single to its decimal, so
    // a stored value one bit away fails.
    for (const Telling& t : rows) {
        const PressureRow& row = azeotrope_table.rows[row_at(t.tenths)];
        EXPECT_EQ(row.col0, t.temperature) << t.tenths;
        EXPECT_EQ(row.col1, t.ethanol) << t.tenths;
    }
}

// Every value is a four-decimal number (six significant digits here).
TEST(AzeotropeTable, FourDecimals) {
    const Units u = table_units();
    for (int i = 0; i < rows_total; ++i) {
        EXPECT_GE(u.temperature[i], 100000) << i;  // 10 °C and up: four decimals are six digits
        EXPECT_LT(u.temperature[i], 1000000) << i;
        EXPECT_GE(u.ethanol[i], 100000) << i;
        EXPECT_LT(u.ethanol[i], 1000000) << i;
    }
}

TEST(AzeotropeTable, TemperatureRisesStrictly) {
    const Units u = table_units();
    for (int i = 1; i < rows_total; ++i) EXPECT_LT(u.temperature[i - 1], u.temperature[i]) << i;
}

// Falling to 89.5529, flat on exactly 77.0 .. 78.0 kPa, rising after; six
// flat steps on either side.
TEST(AzeotropeTable, CompositionFallsToAFlatMinimumAndRises) {
    const Units u = table_units();
    // Rows 730 to 740, eleven equal values.
    const int flat_first = row_at(770), flat_last = row_at(780);
    int flat_steps_before = 0, flat_steps_after = 0;
    for (int i = 0; i < rows_total; ++i) {
        const bool in_flat = i >= flat_first && i <= flat_last;
        // Comparing the two conditions checks both directions: every row of the stretch holds the
        // minimum, and no row outside it does.
        EXPECT_EQ(u.ethanol[i] == 895529, in_flat) << i;
        if (!in_flat) {
            EXPECT_GT(u.ethanol[i], 895529) << i;
        }
        if (i == 0) continue;
        const long long step = u.ethanol[i] - u.ethanol[i - 1];
        // The step onto the first flat row still counts as falling, and the step off the last one
        // as rising. The ten steps inside the stretch enter neither count, since the check above
        // already fixes them at zero.
        if (i <= flat_first) {
            EXPECT_LE(step, 0) << i;
            if (step == 0) ++flat_steps_before;
        } else if (i > flat_last) {
            EXPECT_GE(step, 0) << i;
            if (step == 0) ++flat_steps_after;
        }
    }
    EXPECT_EQ(flat_steps_before, 6);
    EXPECT_EQ(flat_steps_after, 6);
    EXPECT_EQ(u.ethanol[0], 999114);
    EXPECT_EQ(u.ethanol[rows_total - 1], 899060);
}

TEST(AzeotropeTable, CompositionThresholds) {
    const Units u = table_units();
    const struct {
        long long below;
        int tenths;
    } thresholds[] = {{990000, 46}, {950000, 91}, {900000, 432}};
    for (const auto& t : thresholds) {
        // Finds the first row strictly below the threshold; a row exactly on it is passed over.
        // For 90 % that is row 392, at 43.2 kPa. If no row were below, the search would stop at
        // rows_total and the comparison would fail.
        int first = 0;
        while (first < rows_total && u.ethanol[first] >= t.below) ++first;
        EXPECT_EQ(first, row_at(t.tenths)) << t.below;
    }
}

// Against pure ethanol's boiling point in the boiling-point table: equal or
// at most 0.0177 °C above up to 7.2 kPa, below from 7.3 kPa.
TEST(AzeotropeTable, AgainstPureEthanolBoilingPoint) {
    const Units u = table_units();
    long long largest_above = -1;
    for (int i = 0; i < rows_total; ++i) {
        const int tenths = 40 + i;
        // The two tables start at different pressures, so the index is taken from this table's own
        // first pressure: azeotrope row 0, at 4.0 kPa, is compared with row 30 here.
        const float pure = boiling_point_table.rows[tenths - boiling_point_table.first_tenths].col0;
        const long long above = u.temperature[i] - four_decimal_units(pure);
        if (tenths <= 72) {
            EXPECT_GE(above, 0) << tenths;
            EXPECT_LE(above, 177) << tenths;
            if (above > largest_above) largest_above = above;
        } else {
            EXPECT_LT(above, 0) << tenths;
        }
        if (tenths == 40) {
            EXPECT_EQ(above, 177);  // 13.885 against 13.8673
        }
        if (tenths == 1013) {
            // 78.1416 against 78.2967, so the azeotrope boils 0.1551 °C below pure ethanol.
            EXPECT_EQ(above, -1551);
        }
    }
    EXPECT_EQ(largest_above, 177);
}

}  // namespace
