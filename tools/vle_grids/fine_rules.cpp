#include "fine_rules.hpp"

#include <cstdio>
#include <cstdlib>

#include "fine_model.hpp"

namespace {

// Pressure in tenths of a kPa of the row of pressure index `row`.
int tenths_of_row(int row) { return 10 + row; }

// Concentration column of the minimum that the row of pressure index `row`
// must have (grid_facts.hpp).
int expected_minimum_column(int row) {
    for (const MinimumStretch& stretch : fine_minimum_stretches)
        if (tenths_of_row(row) <= stretch.last_tenths) return stretch.column;
    return fine_minimum_column_above;
}

// Whether the row is one of the two on either side of a move of the minimum.
bool beside_minimum_move(int row) {
    for (const MinimumStretch& stretch : fine_minimum_stretches)
        if (tenths_of_row(row) == stretch.last_tenths ||
            tenths_of_row(row) == stretch.last_tenths + 1)
            return true;
    return false;
}

// The given rows, bounds and minimum locations are in grid_facts.hpp.
constexpr int last_falling_row = fine_last_falling_tenths - 10;
constexpr int listed_row = fine_listed_row_index;
constexpr const auto& telling_rows = fine_telling_rows;
constexpr double lowest_temperature_c = liquid_and_vapour_lowest_c;
constexpr double highest_temperature_c = liquid_and_vapour_highest_c;

bool in_range(int row, int first, int last) { return row >= first && row <= last; }

std::string where(int row, int column) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f kPa column %d", (10 + row) / 10.0, column);
    return text;
}

}  // namespace

RowMinimum row_minimum(const FineRuleInput& grid, int row) {
    const double* t = &grid.temperature_c[static_cast<std::size_t>(row * grid.columns)];
    int best = 0;
    for (int j = 1; j < grid.columns; ++j)
        if (t[j] < t[best]) best = j;
    bool unique = true;
    for (int j = 0; j < grid.columns; ++j)
        if (j != best && t[j] == t[best]) unique = false;
    return {best, unique};
}

std::vector<std::string> check_fine_rules(const FineRuleInput& grid) {
    return check_fine_rules(grid, 0, grid.rows - 1);
}

std::vector<std::string> check_fine_rules(const FineRuleInput& grid, int first_row, int last_row) {
    std::vector<std::string> failures;
    const int nx = grid.columns;
    auto t = [&](int i, int j) { return grid.temperature_c[static_cast<std::size_t>(i * nx + j)]; };
    auto y = [&](int i, int j) { return grid.vapour[static_cast<std::size_t>(i * nx + j)]; };
    for (int i = first_row; i <= last_row; ++i) {
        // x = 0 the largest of the row; x = 1 below its neighbour.
        for (int j = 1; j < nx; ++j)
            if (!(t(i, j) < t(i, 0))) failures.push_back("x = 0 not largest at " + where(i, j));
        if (!(t(i, nx - 1) < t(i, nx - 2))) failures.push_back("x = 1 not below " + where(i, nx - 2));
        // Vapour: 0 and 1 at the ends, strictly rising.
        if (y(i, 0) != 0.0 || y(i, nx - 1) != 1.0) failures.push_back("vapour ends at " + where(i, 0));
        for (int j = 1; j < nx; ++j)
            if (!(y(i, j) > y(i, j - 1))) failures.push_back("vapour not rising at " + where(i, j));
        // Shape: falls (non-strictly) to the minimum, rises (non-strictly)
        // from there to the next-to-last column.
        const RowMinimum minimum = row_minimum(grid, i);
        const int expected = expected_minimum_column(i);
        // The smallest temperature stands at the expected column; where two
        // neighbouring columns share it, the expected one is among them.
        const bool at_switch = beside_minimum_move(i);
        for (int j = 0; j < nx; ++j)
            if (t(i, j) == t(i, minimum.column) && j != expected &&
                !(at_switch && (j == expected - 1 || j == expected + 1)))
                failures.push_back("minimum misplaced at " + where(i, j));
        if (t(i, expected) != t(i, minimum.column))
            failures.push_back("minimum not at " + where(i, expected));
        if (i <= last_falling_row) {
            // Falls (non-strictly) all the way to x = 1.
            for (int j = 1; j < nx; ++j)
                if (!(t(i, j) <= t(i, j - 1))) failures.push_back("not falling at " + where(i, j));
        } else {
            // Falls (non-strictly) to the smallest of the columns before the
            // last, rises (non-strictly) from there to the next-to-last
            // column, and ends above it.
            int interior = 0;
            for (int j = 1; j < nx - 1; ++j)
                if (t(i, j) < t(i, interior)) interior = j;
            for (int j = 1; j <= interior; ++j)
                if (!(t(i, j) <= t(i, j - 1))) failures.push_back("not falling at " + where(i, j));
            for (int j = interior + 1; j < nx - 1; ++j)
                if (!(t(i, j) >= t(i, j - 1))) failures.push_back("not rising at " + where(i, j));
            if (!(t(i, nx - 2) > t(i, interior)))
                failures.push_back("no rise after the minimum at " + where(i, interior));
        }
        // Columns, row minimum and pure water rise strictly with pressure.
        if (i > 0) {
            for (int j = 0; j < nx; ++j)
                if (!(t(i, j) > t(i - 1, j))) failures.push_back("column not rising at " + where(i, j));
            const RowMinimum below = row_minimum(grid, i - 1);
            if (!(t(i, minimum.column) > t(i - 1, below.column)))
                failures.push_back("row minimum not rising at " + where(i, minimum.column));
        }
    }
    // The listed row at 101.3 kPa and the telling rows: x = 0, the smallest
    // temperature and its column, x = 1.
    for (int j = 0; j < nx; ++j) {
        const FineListedEntry& anchor = fine_listed_row[static_cast<std::size_t>(j)];
        if (in_range(listed_row, first_row, last_row) &&
            (t(listed_row, j) != std::strtod(anchor.temperature_c, nullptr) ||
             y(listed_row, j) != std::strtod(anchor.vapour, nullptr)))
            failures.push_back("listed value differs at " + where(listed_row, j));
    }
    for (const FineTellingRow& telling : telling_rows) {
        const int i = telling.row;
        if (!in_range(i, first_row, last_row)) continue;
        const RowMinimum minimum = row_minimum(grid, i);
        if (t(i, 0) != telling.water || t(i, minimum.column) != telling.smallest ||
            t(i, telling.smallest_column) != telling.smallest || t(i, nx - 1) != telling.ethanol)
            failures.push_back("telling row differs at " + where(i, minimum.column));
    }
    // Bounds of the whole grid.
    for (int i = first_row; i <= last_row; ++i)
        for (int j = 0; j < nx; ++j)
            if (t(i, j) < lowest_temperature_c || t(i, j) > highest_temperature_c)
                failures.push_back("out of bounds at " + where(i, j));
    return failures;
}
