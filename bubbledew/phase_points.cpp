#include "phase_points.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>

#include "edition_grids.hpp"
#include "equilibrium_lookup.hpp"
#include "grid_axes.hpp"

static_assert(phase_point_pressure_low == lookup_pressure_min &&
                  phase_point_pressure_high == lookup_pressure_max,
              "the phase points answer at the pressures vletab answers");

namespace {

constexpr int column_count = FineGrid::concentration_count;
constexpr int last_column = column_count - 1;
constexpr int last_row = FineGrid::pressure_count - 1;
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// The liquid of a column in mol %: the decimal the concentration index was
// written as (0.1 for 0.001f), recovered from the single by rounding to a
// thousandth of the fraction, so that a liquid typed as a node's decimal
// lands on that node exactly.
constexpr double decimal_percent(float fraction) {
    const double thousandths = static_cast<double>(static_cast<long long>(fraction * 1000.0 + 0.5));
    return thousandths / 10.0;
}

// Made when compiling from the fine grid's concentration axis (the tests
// check that fine_grid is built on it).
static_assert(concentration_index_43.size() == column_count);
constexpr std::array<double, column_count> column_liquids = [] {
    std::array<double, column_count> liquids{};
    for (std::size_t j = 0; j < liquids.size(); ++j)
        liquids[j] = decimal_percent(concentration_index_43[j]);
    return liquids;
}();

// One point of a grid row: bubble temperature (°C), liquid and vapour
// (ethanol mol %).
struct RowPoint {
    double temperature;
    double liquid;
    double vapour;
};

const EquilibriumRecord* row_records(int row) {
    return &fine_grid.dataset[static_cast<std::size_t>(row) * column_count];
}

constexpr double node_vapour(const EquilibriumRecord* records, int column) {
    return static_cast<double>(records[column].vapour) * 100.0;
}

RowPoint node(const EquilibriumRecord* records, int column) {
    return {records[column].temperature, column_liquids[static_cast<std::size_t>(column)],
            node_vapour(records, column)};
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

// Along a row whose keys rise strictly from key(0) ≤ value, `column` being
// the last column whose key is at or below the value.
template <typename Key>
RowPosition position_after(int column, double value, Key key) {
    if (column == last_column) return {last_column, 0.0};
    const double before = key(column);
    return {column, (value - before) / (key(column + 1) - before)};
}

// Along a row whose keys rise strictly from key(0) ≤ value: the last column
// whose key is at or below the value, walking from a column near it.
template <typename Key>
int walk(int column, double value, Key key) {
    while (column > 0 && key(column) > value) --column;
    while (column < last_column && key(column + 1) <= value) ++column;
    return column;
}

// For each tenth of a mol % (0 … 1000), the last column at or below it: every
// column's liquid is a whole number of tenths, so a liquid's column is this
// one or, where the tenth is rounded across a column, its neighbour.
constexpr std::array<std::uint8_t, 1001> column_of_tenth = [] {
    std::array<std::uint8_t, 1001> columns{};
    std::size_t column = 0;
    for (std::size_t tenth = 0; tenth < columns.size(); ++tenth) {
        const double liquid = static_cast<double>(tenth) / 10.0;
        while (column + 1 < column_liquids.size() && column_liquids[column + 1] <= liquid) ++column;
        columns[tenth] = static_cast<std::uint8_t>(column);
    }
    return columns;
}();

// Where a liquid lies along every row (the columns are the same on all).
RowPosition liquid_position(double liquid) {
    const auto key = [](int column) { return column_liquids[static_cast<std::size_t>(column)]; };
    const auto tenth = static_cast<std::size_t>(liquid * 10.0);  // liquid within 0 … 100
    return position_after(walk(column_of_tenth[tenth], liquid, key), liquid, key);
}

// For each tenth of a mol % of vapour (0 … 1000), the last column at or
// below it on the 60.5 kPa row. Every row's vapours lie near that row's, so a
// vapour's column on any row is at or a few columns from this one, and
// walking from it is cheaper than a search. Made when compiling from the
// grid's data file (only this table enters the program); the answers do not
// depend on it, only the length of the walk.
constexpr int guess_row = 595;  // 60.5 kPa
constexpr std::array<std::uint8_t, 1001> vapour_column_guesses = [] {
    constexpr EquilibriumRecord records[] = {
#include "grids/vletab.inc"
    };
    static_assert(std::size(records) ==
                  static_cast<std::size_t>(FineGrid::pressure_count) * column_count);
    const EquilibriumRecord* row = &records[static_cast<std::size_t>(guess_row) * column_count];
    std::array<std::uint8_t, 1001> columns{};
    int column = 0;
    for (std::size_t tenth = 0; tenth < columns.size(); ++tenth) {
        const double tenth_vapour = static_cast<double>(tenth) / 10.0;
        while (column < last_column && node_vapour(row, column + 1) <= tenth_vapour) ++column;
        columns[tenth] = static_cast<std::uint8_t>(column);
    }
    return columns;
}();

// The vapour within 0 … 100.
int vapour_column_guess(double vapour) {
    return vapour_column_guesses[static_cast<std::size_t>(vapour * 10.0)];
}

// Inlined into each caller, so that what a caller does not use (the vapour
// of a dew point, the liquid of a bubble point) is never computed.
[[gnu::always_inline]] inline RowPoint point_at(const EquilibriumRecord* records,
                                                RowPosition position) {
    const RowPoint before = node(records, position.column);
    if (position.fraction == 0.0) return before;  // a node; never reads past the last column
    return interpolate_points(before, node(records, position.column + 1), position.fraction);
}

// The answers of the rows at and above the pressure, `on_row(row)` each, at
// the same composition, blended linearly in pressure with the weight vletab
// gives the upper row.
template <typename OnRow>
RowPoint across_rows(double pressure, OnRow on_row) {
    const float single_pressure = static_cast<float>(pressure);
    const int row = fine_row_at_or_below(single_pressure);
    const RowPoint low = on_row(row);
    if (single_pressure == fine_grid.pressure_index[static_cast<std::size_t>(row)]) return low;
    const RowPoint high = on_row(row + 1);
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

static_assert(fine_column_count == column_count);

double fine_column_liquid(int column) { return column_liquids[static_cast<std::size_t>(column)]; }

int fine_row_at_or_below(float pressure) {
    const auto& index = fine_grid.pressure_index;
    // The index steps by 0.1 kPa: start from the row that step gives (a NaN
    // from row 0), then move to the last entry not above the pressure.
    const float steps = (pressure - index[0]) * 10.0f;
    int row = 0;
    if (steps >= static_cast<float>(last_row - 1)) {
        row = last_row - 1;
    } else if (steps >= 0.0f) {
        row = static_cast<int>(steps);
    }
    while (row > 0 && index[static_cast<std::size_t>(row)] > pressure) --row;
    while (row + 1 < last_row && index[static_cast<std::size_t>(row) + 1] <= pressure) ++row;
    return row;
}

// On a row, the liquid's bubble point: temperature and vapour linear in the
// liquid between neighbouring columns.
BubblePoint bubble_point(double liquid, double pressure) {
    if (!answerable(liquid, pressure)) return {not_a_number, not_a_number};
    const RowPosition position = liquid_position(liquid);
    const RowPoint point =
        across_rows(pressure, [position](int row) { return point_at(row_records(row), position); });
    return {point.temperature, point.vapour};
}

// On a row, the vapour's dew point: the vapour rises strictly along every
// row, so the segment holding it is found by the vapour, and temperature and
// liquid are linear along that segment, found by walking from a guess; the
// upper row's segment lies at or next to the lower row's.
DewPoint dew_point(double vapour, double pressure) {
    if (!answerable(vapour, pressure)) return {not_a_number, not_a_number};
    int column = -1;  // none found yet
    const RowPoint point = across_rows(pressure, [vapour, &column](int row) {
        const EquilibriumRecord* records = row_records(row);
        const auto key = [records](int j) { return node_vapour(records, j); };
        column = walk(column < 0 ? vapour_column_guess(vapour) : column, vapour, key);
        return point_at(records, position_after(column, vapour, key));
    });
    return {point.temperature, point.liquid};
}
