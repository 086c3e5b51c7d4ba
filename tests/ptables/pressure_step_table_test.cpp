// value_at_pressure: exact hits, the single-precision interpolation, and no
// read outside the table.
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "azeotrope_table.hpp"
#include "boiling_point_table.hpp"
#include "pressure_step_table.hpp"

namespace {

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void expect_row(const PressureRow& got, const PressureRow& expected) {
    EXPECT_TRUE(same_bits(got.col0, expected.col0)) << got.col0 << " vs " << expected.col0;
    EXPECT_TRUE(same_bits(got.col1, expected.col1)) << got.col1 << " vs " << expected.col1;
}

struct LookupCase {
    const char* what;
    const PressureStepTable* table;
    double pressure;
    double col0;  // the single-precision result, written exactly
    double col1;
};

TEST(ValueAtPressure, KnownResults) {
    const LookupCase cases[] = {
        {"first row", &boiling_point_table, 1.0, -6.1211f, 7.3877f},
        {"last row", &boiling_point_table, 125.0, 83.7044f, 106.629f},
        {"last row", &azeotrope_table, 125.0, 83.554f, 89.906f},
        {"first row", &azeotrope_table, 4.0, 13.885f, 99.9114f},
        {"exact hit", &boiling_point_table, 101.3, 78.2967f, 100.444f},
        {"exact hit", &azeotrope_table, 101.3, 78.1416f, 89.6593f},
        {"w = 0.30000001192092896", &boiling_point_table, 1.63, 0.5283294916152954,
         14.486900329589844},
        {"w = 0.5", &boiling_point_table, 101.35, 78.3092041015625, 100.45800018310547},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " at " << c.pressure << " kPa");
        const PressureRow row = value_at_pressure(*c.table, c.pressure);
        EXPECT_EQ(static_cast<double>(row.col0), c.col0);
        EXPECT_EQ(static_cast<double>(row.col1), c.col1);
    }
}

// Every pressure written with one decimal is a row of the table, returned as stored.
TEST(ValueAtPressure, EveryOneDecimalPressureIsTheStoredRow) {
    for (const PressureStepTable* table : {&boiling_point_table, &azeotrope_table}) {
        for (int i = 0; i < table->row_count; ++i) {
            const int tenths = table->first_tenths + i;
            char text[16];
            std::snprintf(text, sizeof text, "%d.%d", tenths / 10, tenths % 10);
            SCOPED_TRACE(text);
            expect_row(value_at_pressure(*table, std::strtod(text, nullptr)), table->rows[i]);
        }
    }
}

// 124.95 kPa is the midpoint of the last two rows: k = 1249, w = 0.5.
TEST(ValueAtPressure, MidpointOfTheLastTwoRows) {
    for (const PressureStepTable* table : {&boiling_point_table, &azeotrope_table}) {
        const PressureRow& a = table->rows[table->row_count - 2];
        const PressureRow& b = table->rows[table->row_count - 1];
        const float half = 0.5f;
        expect_row(value_at_pressure(*table, 124.95),
                   PressureRow{(b.col0 - a.col0) * half + a.col0, (b.col1 - a.col1) * half + a.col1});
    }
}

// Between 77.0 and 78.0 kPa the azeotrope's composition is 89.5529, also
// between rows: interpolating equal values returns them unchanged.
TEST(ValueAtPressure, FlatStretchStaysFlat) {
    for (double pressure = 77.0; pressure <= 78.0; pressure += 1.0 / 512.0)
        ASSERT_EQ(value_at_pressure(azeotrope_table, pressure).col1, 89.5529f) << pressure;
}

// Rows 99.0 .. 125.0 kPa made so that an interpolated value shows the weight
// itself (col0 = row index, col1 = 1000 - row index), inside a frame of NaN
// rows that shows any read outside the table.
struct FramedTable {
    PressureRow frame_before[4];
    PressureRow rows[261];
    PressureRow frame_after[4];
};

constexpr int framed_first_tenths = 990;

FramedTable make_framed_table() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    FramedTable framed{};
    for (PressureRow& row : framed.frame_before) row = {nan, nan};
    for (PressureRow& row : framed.frame_after) row = {nan, nan};
    for (int i = 0; i < 261; ++i)
        framed.rows[i] = {static_cast<float>(i), 1000.0f - static_cast<float>(i)};
    return framed;
}

// The weight is s - k of s = pressure * 10 in double, rounded to single once;
// each column is (upper - lower) * w + lower in single.
TEST(ValueAtPressure, WeightComesFromTheScaledPressure) {
    const FramedTable framed = make_framed_table();
    const PressureStepTable table{framed_first_tenths, 261, framed.rows};
    struct WeightCase {
        double pressure;
        int row;
        float weight;
    };
    const WeightCase cases[] = {
        {99.99, 9, 0.8999999761581421f},  // s = 999.9 just below 999.9: k = 999
        {124.95, 259, 0.5f},
        {99.05, 0, 0.5f},
        {std::nextafter(125.0, 0.0), 259, 0.9999999999998f},  // rounds to 1 in single
        {std::nextafter(99.0, 200.0), 0, 0x1p-43f},  // s one step above 990
    };
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.pressure);
        const PressureRow row = value_at_pressure(table, c.pressure);
        EXPECT_EQ(row.col0, static_cast<float>(c.row) + c.weight);
        EXPECT_EQ(row.col1, -c.weight + (1000.0f - static_cast<float>(c.row)));
    }
}

// From the first pressure to 125.0 kPa, and beyond (never reached behind the
// programs' gates), no row outside the table is read.
TEST(ValueAtPressure, NoRowOutsideTheTableIsRead) {
    const FramedTable framed = make_framed_table();
    const PressureStepTable table{framed_first_tenths, 261, framed.rows};
    const double pressures[] = {99.0,
                                std::nextafter(99.0, 200.0),
                                124.95,
                                std::nextafter(125.0, 0.0),
                                125.0,
                                std::nextafter(125.0, 200.0),
                                std::nextafter(99.0, 0.0),
                                0.0,
                                -1.0,
                                1e300,
                                -1e300,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
    for (const double pressure : pressures) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << pressure);
        const PressureRow row = value_at_pressure(table, pressure);
        EXPECT_FALSE(std::isnan(row.col0));
        EXPECT_FALSE(std::isnan(row.col1));
    }
    expect_row(value_at_pressure(table, 200.0), framed.rows[260]);
    expect_row(value_at_pressure(table, 1.0), framed.rows[0]);
    for (double pressure = 99.0; pressure <= 125.0; pressure += 1.0 / 1024.0) {
        const PressureRow row = value_at_pressure(table, pressure);
        ASSERT_FALSE(std::isnan(row.col0) || std::isnan(row.col1)) << pressure;
    }
}

}  // namespace
