#include "fine_rules.hpp"

#include <cstdio>
#include <cstdlib>

#include "fine_model.hpp"

namespace {

// Concentration column of the minimum that the row of pressure index `row`
// (pressure (10 + row)/10 kPa) must have.
int expected_minimum_column(int row) {
    const int tenths = 10 + row;
    if (tenths <= 71) return 42;   // x = 1
    if (tenths <= 91) return 32;   // x = 0.96
    if (tenths <= 143) return 31;  // x = 0.94
    if (tenths <= 266) return 30;  // x = 0.92
    return 29;                     // x = 0.9
}

// Last row (pressure index) that falls all the way to x = 1: 4.2 kPa.
constexpr int last_falling_row = 32;

// Rows listed in full or by their telling values.
constexpr int listed_row = 1003;  // 101.3 kPa
struct TellingRow {
    int row;
    double water;
    double smallest;
    int smallest_column;
    double ethanol;
};
constexpr TellingRow telling_rows[] = {
    {0, 7.3777, -6.1311, 42, -6.1311},
    {90, 45.5238, 29.1645, 31, 29.1839},
    {1003, 100.434, 78.1313, 29, 78.2867},
    {1190, 105.399, 82.4773, 29, 82.6294},
    {1240, 106.619, 83.5436, 29, 83.6944},
};
constexpr double lowest_temperature_c = -6.1311;
constexpr double highest_temperature_c = 106.619;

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
        // Rows on either side of a move of the minimum (pressure in tenths).
        const int tenths = 10 + i;
        const bool at_switch = tenths == 71 || tenths == 72 || tenths == 91 || tenths == 92 ||
                               tenths == 143 || tenths == 144 || tenths == 266 || tenths == 267;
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
        const AnchorEntry& anchor = fine_anchor_row[static_cast<std::size_t>(j)];
        if (in_range(listed_row, first_row, last_row) &&
            (t(listed_row, j) != std::strtod(anchor.temperature_c, nullptr) ||
             y(listed_row, j) != std::strtod(anchor.vapour, nullptr)))
            failures.push_back("listed value differs at " + where(listed_row, j));
    }
    for (const TellingRow& telling : telling_rows) {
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
