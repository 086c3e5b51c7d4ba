// Lookup in an equilibrium grid: the row at or below the pressure by bracket
// search, linear interpolation in temperature along that row (and the next),
// and a linear blend in pressure between the two rows. Written once for both
// record kinds; every operation is single precision, each rounded on its own.
#pragma once

#include "equilibrium_grid.hpp"

// Ethanol mole percent of the boiling liquid and of its vapour. No answer:
// both −1. A grid without vapour data answers vapour −100.
struct EquilibriumResult {
    float liquid;
    float vapour;
};

constexpr EquilibriumResult no_equilibrium{-1.0f, -1.0f};

// Pressures (kPa) that the lookup answers, both inclusive; the grids run to
// 125.0 kPa but the rows above 120.0 kPa are never read.
constexpr double lookup_pressure_min = 1.0;
constexpr double lookup_pressure_max = 120.0;

// One row's answer: the crossing of the temperature seen from the water side.
struct RowInterpolation {
    bool answered;
    float liquid;
    float vapour;
};

// Bracket search: the last entry of pressure_index[lo … hi] not above x, for
// pressure_index[lo] ≤ x < pressure_index[hi].
template <typename Grid>
int find_pressure_row(const Grid& grid, float x, int lo, int hi) {
    const int d = (hi - lo) / 2;
    if (d == 0) return lo;
    const int mid = lo + d;
    const float probe = grid.pressure_index[static_cast<std::size_t>(mid)];
    if (probe > x) return find_pressure_row(grid, x, lo, mid);
    if (probe >= x) return mid;
    return find_pressure_row(grid, x, mid, hi);
}

// b − (b − a)·f: the value at fraction f of the way back from b to a.
inline float interpolate_back(float a, float b, float f) {
    const float e = (b - a) * f;
    return b - e;
}

// Vapour percent between two liquid-and-vapour records.
inline float interpolate_vapour(const EquilibriumRecord& before, const EquilibriumRecord& after,
                                float f) {
    const float a = before.vapour * 100.0f;
    const float b = after.vapour * 100.0f;
    return interpolate_back(a, b, f);
}

// Vapour of liquid-only records: the markers scaled in integer arithmetic,
// their difference converted to single; −100 for markers of −1.
inline float interpolate_vapour(const LiquidRecord& before, const LiquidRecord& after, float f) {
    const int ma = 100 * before.vapour_marker;
    const int mb = 100 * after.vapour_marker;
    const float difference = static_cast<float>(mb - ma);
    const float e = difference * f;
    return static_cast<float>(mb) - e;
}

// Scans row i from the water side for the first column below `temperature`
// and interpolates between it and the column before.
template <typename Grid>
RowInterpolation interpolate_row(const Grid& grid, int i, float temperature) {
    constexpr int nx = Grid::concentration_count;
    const auto* row = &grid.dataset[static_cast<std::size_t>(i) * nx];
    int j = 0;
    // A temperature that is not a number fails the comparison at once.
    while (row[j].temperature >= temperature) {
        ++j;
        if (j > nx - 1) return {false, 0.0f, 0.0f};  // all at or above T
    }
    if (j == 0) return {false, 0.0f, 0.0f};  // hotter than boiling water
    const float upper = row[j - 1].temperature;
    const float lower = row[j].temperature;
    const float f = (temperature - lower) / (upper - lower);
    const float a = grid.concentration_index[static_cast<std::size_t>(j - 1)] * 100.0f;
    const float b = grid.concentration_index[static_cast<std::size_t>(j)] * 100.0f;
    return {true, interpolate_back(a, b, f), interpolate_vapour(row[j - 1], row[j], f)};
}

// (u1 − u0)·w + u0, each operation rounded to single.
inline float blend(float u0, float u1, float w) {
    const float difference = u1 - u0;
    const float step = difference * w;
    return step + u0;
}

// Weight of row r + 1 in the blend of rows r and r + 1 at `pressure` (kPa):
// (P − P_r) / (P_r+1 − P_r), in single precision. Shared with every program
// that blends the grid's rows, so that they weigh the rows as vletab does.
template <typename Grid>
float row_weight(const Grid& grid, int r, float pressure) {
    const float p0 = grid.pressure_index[static_cast<std::size_t>(r)];
    const float p1 = grid.pressure_index[static_cast<std::size_t>(r) + 1];
    return (pressure - p0) / (p1 - p0);
}

// Liquid and vapour mole percent of ethanol boiling at `temperature` (°C)
// under `pressure` (kPa), or no_equilibrium.
template <typename Grid>
EquilibriumResult lookup_equilibrium(const Grid& grid, float temperature, float pressure) {
    const double p = pressure;
    // Written so that a pressure that is not a number fails too.
    if (!(p >= lookup_pressure_min && p <= lookup_pressure_max)) return no_equilibrium;
    const int r = find_pressure_row(grid, pressure, 0, Grid::pressure_count - 1);
    const RowInterpolation low = interpolate_row(grid, r, temperature);
    if (!low.answered) return no_equilibrium;
    const float p0 = grid.pressure_index[static_cast<std::size_t>(r)];
    if (pressure == p0) return {low.liquid, low.vapour};
    const RowInterpolation high = interpolate_row(grid, r + 1, temperature);
    if (!high.answered) return no_equilibrium;
    const float w = row_weight(grid, r, pressure);
    return {blend(low.liquid, high.liquid, w), blend(low.vapour, high.vapour, w)};
}
