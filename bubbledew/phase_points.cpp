#include "phase_points.hpp"

#include <cstddef>
#include <limits>

#include "edition_grids.hpp"
#include "equilibrium_lookup.hpp"

static_assert(phase_point_pressure_low == lookup_pressure_min &&
                  phase_point_pressure_high == lookup_pressure_max,
              "the phase points answer at the pressures vletab answers");

namespace {

constexpr int last_column = FineGrid::concentration_count - 1;
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// One point of a grid row: bubble temperature (°C), liquid and vapour
// (ethanol mol %).
struct RowPoint {
    double temperature;
    double liquid;
    double vapour;
};

const EquilibriumRecord& record(int row, int column) {
    return fine_grid.dataset[static_cast<std::size_t>(row) * FineGrid::concentration_count +
                             static_cast<std::size_t>(column)];
}

// The liquid of a column in mol %: the decimal the concentration index was
// written as (0.1 for 0.001f), recovered from the single by rounding to a
// thousandth of the fraction. A liquid typed as a node's decimal then lands on
// that node exactly.
double column_liquid(int column) {
    const double fraction = fine_grid.concentration_index[static_cast<std::size_t>(column)];
    const double thousandths = static_cast<double>(static_cast<long>(fraction * 1000.0 + 0.5));
    return thousandths / 10.0;
}

double node_vapour(int row, int column) {
    return static_cast<double>(record(row, column).vapour) * 100.0;
}

RowPoint node(int row, int column) {
    return {record(row, column).temperature, column_liquid(column), node_vapour(row, column)};
}

// a + (b − a)·f.
double interpolate(double a, double b, double f) { return a + (b - a) * f; }

RowPoint interpolate_points(const RowPoint& a, const RowPoint& b, double f) {
    return {interpolate(a.temperature, b.temperature, f), interpolate(a.liquid, b.liquid, f),
            interpolate(a.vapour, b.vapour, f)};
}

// Where a value lies along a row: between column `column` and the next, at
// `fraction` of the way; fraction 0 on a node (the last column included).
struct RowPosition {
    int column;
    double fraction;
};

// Bisection for the last column whose key is at or below `value`, over keys
// that rise strictly along the row from key(0) = 0 ≤ value ≤ key(last).
template <typename Key>
RowPosition locate(double value, Key key) {
    int low = 0;
    int high = last_column;
    const double top = key(high);
    if (value >= top) return {high, 0.0};
    while (high - low > 1) {  // key(low) ≤ value < key(high)
        const int middle = low + (high - low) / 2;
        if (key(middle) <= value) {
            low = middle;
        } else {
            high = middle;
        }
    }
    const double before = key(low);
    return {low, (value - before) / (key(high) - before)};
}

RowPoint point_at(int row, RowPosition position) {
    const RowPoint before = node(row, position.column);
    if (position.fraction == 0.0) return before;  // a node; never reads past the last column
    return interpolate_points(before, node(row, position.column + 1), position.fraction);
}

// On one row, the liquid's bubble point: temperature and vapour linear in
// the liquid between neighbouring columns.
RowPoint bubble_on_row(int row, double liquid) {
    return point_at(row, locate(liquid, column_liquid));
}

// On one row, the vapour's dew point: the vapour rises strictly along every
// row, so the segment holding it is found by the vapour, and temperature and
// liquid are linear along that segment.
RowPoint dew_on_row(int row, double vapour) {
    return point_at(row, locate(vapour, [row](int column) { return node_vapour(row, column); }));
}

// The answers of the rows at and above the pressure, at the same composition,
// blended linearly in pressure with the weight vletab gives the upper row.
RowPoint across_rows(RowPoint (*on_row)(int, double), double composition, double pressure) {
    const float single_pressure = static_cast<float>(pressure);
    const int row = find_pressure_row(fine_grid, single_pressure, 0, FineGrid::pressure_count - 1);
    const RowPoint low = on_row(row, composition);
    if (single_pressure == fine_grid.pressure_index[static_cast<std::size_t>(row)]) return low;
    const RowPoint high = on_row(row + 1, composition);
    return interpolate_points(low, high, row_weight(fine_grid, row, single_pressure));
}

bool in_range(double value, double low, double high) {
    return low <= value && value <= high;  // false for NaN
}

bool answerable(double composition, double pressure) {
    return in_range(composition, 0.0, 100.0) &&
           in_range(pressure, phase_point_pressure_low, phase_point_pressure_high);
}

}  // namespace

BubblePoint bubble_point(double liquid, double pressure) {
    if (!answerable(liquid, pressure)) return {not_a_number, not_a_number};
    const RowPoint point = across_rows(bubble_on_row, liquid, pressure);
    return {point.temperature, point.vapour};
}

DewPoint dew_point(double vapour, double pressure) {
    if (!answerable(vapour, pressure)) return {not_a_number, not_a_number};
    const RowPoint point = across_rows(dew_on_row, vapour, pressure);
    return {point.temperature, point.liquid};
}
