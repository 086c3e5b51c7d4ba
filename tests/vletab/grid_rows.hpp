// Reading a compiled grid by rows and columns, and the rules that several
// grids share, checked over every node. Failures name the row by its pressure.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include <gtest/gtest.h>

#include "equilibrium_grid.hpp"

template <typename Grid>
float temperature_at(const Grid& grid, int i, int j) {
    return grid.dataset[static_cast<std::size_t>(i * Grid::concentration_count + j)].temperature;
}

template <typename Grid>
float vapour_at(const Grid& grid, int i, int j) {
    return grid.dataset[static_cast<std::size_t>(i * Grid::concentration_count + j)].vapour;
}

template <typename Grid>
float pressure_at(const Grid& grid, int i) {
    return grid.pressure_index[static_cast<std::size_t>(i)];
}

template <typename Grid>
float concentration_at(const Grid& grid, int j) {
    return grid.concentration_index[static_cast<std::size_t>(j)];
}

// Index of `value` in an axis, or the axis' size when the axis lacks it.
template <std::size_t N>
int index_of(const std::array<float, N>& axis, float value) {
    int k = 0;
    while (k < static_cast<int>(N) && axis[static_cast<std::size_t>(k)] != value) ++k;
    return k;
}

// Row of the pressure of `tenths` tenths of a kPa, or -1 when the grid lacks it.
template <typename Grid>
int row_of_tenths(const Grid& grid, int tenths) {
    for (int i = 0; i < Grid::pressure_count; ++i)
        if (std::lround(pressure_at(grid, i) * 10.0) == tenths) return i;
    return -1;
}

// Column of the smallest temperature of row i among its first `columns`
// columns (the first, if shared).
template <typename Grid>
int minimum_column(const Grid& grid, int i, int columns = Grid::concentration_count) {
    int m = 0;
    for (int j = 1; j < columns; ++j)
        if (temperature_at(grid, i, j) < temperature_at(grid, i, m)) m = j;
    return m;
}

// Smallest of the columns before the last: the row's interior minimum.
template <typename Grid>
int interior_minimum_column(const Grid& grid, int i) {
    return minimum_column(grid, i, Grid::concentration_count - 1);
}

template <typename Grid>
float smallest_temperature(const Grid& grid, int i) {
    return temperature_at(grid, i, minimum_column(grid, i));
}

// A row's telling values: both pure entries, the smallest temperature and the
// concentration where it stands.
struct TellingRow {
    int tenths;  // pressure in tenths of a kPa
    float water;
    float smallest;
    float smallest_x;
    float ethanol;
};

template <typename Grid>
void expect_telling_rows(const char* edition, const Grid& grid, std::initializer_list<TellingRow> rows) {
    SCOPED_TRACE(edition);
    constexpr int nx = Grid::concentration_count;
    for (const TellingRow& r : rows) {
        const int i = row_of_tenths(grid, r.tenths);
        ASSERT_GE(i, 0) << r.tenths;
        EXPECT_EQ(temperature_at(grid, i, 0), r.water) << r.tenths;
        EXPECT_EQ(temperature_at(grid, i, nx - 1), r.ethanol) << r.tenths;
        EXPECT_EQ(smallest_temperature(grid, i), r.smallest) << r.tenths;
        for (int j = 0; j < nx; ++j)
            if (temperature_at(grid, i, j) == smallest_temperature(grid, i)) {
                EXPECT_EQ(concentration_at(grid, j), r.smallest_x) << r.tenths;
            }
    }
}

template <typename Grid>
void expect_water_entry_largest_and_ethanol_entry_below_its_neighbour(const char* edition, const Grid& grid) {
    SCOPED_TRACE(edition);
    constexpr int nx = Grid::concentration_count;
    for (int i = 0; i < Grid::pressure_count; ++i) {
        const float p = pressure_at(grid, i);
        for (int j = 1; j < nx; ++j)
            EXPECT_LT(temperature_at(grid, i, j), temperature_at(grid, i, 0)) << p << " kPa column " << j;
        EXPECT_LT(temperature_at(grid, i, nx - 1), temperature_at(grid, i, nx - 2)) << p << " kPa";
    }
}

template <typename Grid>
void expect_columns_row_minima_and_water_entries_rise_strictly(const char* edition, const Grid& grid) {
    SCOPED_TRACE(edition);
    for (int i = 1; i < Grid::pressure_count; ++i) {
        const float p = pressure_at(grid, i);
        for (int j = 0; j < Grid::concentration_count; ++j)
            EXPECT_GT(temperature_at(grid, i, j), temperature_at(grid, i - 1, j)) << p << " kPa column " << j;
        EXPECT_GT(smallest_temperature(grid, i), smallest_temperature(grid, i - 1)) << p << " kPa";
        EXPECT_GT(temperature_at(grid, i, 0), temperature_at(grid, i - 1, 0)) << p << " kPa";
    }
}

// Neighbouring entries of a row may be equal only this close (K) above the
// row's interior minimum; elsewhere a row falls or rises strictly.
constexpr float near_minimum_k = 0.05f;

// From `onset_tenths` (tenths of a kPa) on, a row falls to its interior
// minimum and rises from there up to the next-to-last column; below it, a row
// falls all the way to x = 1. Falling and rising are read non-strictly only
// near the minimum, never at the last column.
template <typename Grid>
void expect_rows_fall_then_dip_and_rise(const Grid& grid, int onset_tenths) {
    constexpr int nx = Grid::concentration_count;
    for (int i = 0; i < Grid::pressure_count; ++i) {
        const float p = pressure_at(grid, i);
        auto t = [&](int j) { return temperature_at(grid, i, j); };
        const int m = interior_minimum_column(grid, i);
        const float floor_t = t(m);
        const bool dipping = std::lround(p * 10.0) >= onset_tenths;
        if (dipping) {
            EXPECT_GT(t(nx - 2), floor_t) << p << " kPa has no rise";
            EXPECT_LT(m, nx - 2) << p << " kPa";
        }
        const int fall_end = dipping ? m : nx - 1;
        for (int j = 1; j <= fall_end; ++j) {
            EXPECT_LE(t(j), t(j - 1)) << p << " kPa column " << j;
            if (t(j) == t(j - 1)) {
                EXPECT_TRUE(j < nx - 1 && t(j) - floor_t <= near_minimum_k) << p << " kPa column " << j;
            }
        }
        if (!dipping) continue;
        for (int j = m + 1; j < nx - 1; ++j) {
            EXPECT_GE(t(j), t(j - 1)) << p << " kPa column " << j;
            if (t(j) == t(j - 1)) {
                EXPECT_LE(t(j) - floor_t, near_minimum_k) << p << " kPa column " << j;
            }
        }
    }
}

template <typename Grid>
void expect_vapour_from_zero_to_one_strictly_rising(const char* edition, const Grid& grid) {
    SCOPED_TRACE(edition);
    for (int i = 0; i < Grid::pressure_count; ++i) {
        const float p = pressure_at(grid, i);
        EXPECT_EQ(vapour_at(grid, i, 0), 0.0f) << p << " kPa";
        EXPECT_EQ(vapour_at(grid, i, Grid::concentration_count - 1), 1.0f) << p << " kPa";
        for (int j = 1; j < Grid::concentration_count; ++j)
            EXPECT_GT(vapour_at(grid, i, j), vapour_at(grid, i, j - 1)) << p << " kPa column " << j;
    }
}

// The lowest temperature of the grid stands in its first row at
// `lowest_column`, the highest at the water end of its last row.
template <typename Grid>
void expect_temperature_bounds(const char* edition, const Grid& grid, float lowest, int lowest_column,
                               float highest) {
    SCOPED_TRACE(edition);
    float lowest_seen = temperature_at(grid, 0, 0);
    float highest_seen = temperature_at(grid, 0, 0);
    for (const auto& r : grid.dataset) {
        lowest_seen = std::fmin(lowest_seen, r.temperature);
        highest_seen = std::fmax(highest_seen, r.temperature);
    }
    EXPECT_EQ(lowest_seen, lowest);
    EXPECT_EQ(highest_seen, highest);
    EXPECT_EQ(temperature_at(grid, 0, lowest_column), lowest);
    EXPECT_EQ(temperature_at(grid, Grid::pressure_count - 1, 0), highest);
}
