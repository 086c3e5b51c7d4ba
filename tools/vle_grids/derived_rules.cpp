/*
 * Tests finished temperature and vapour tables against the shape rules and stated facts of two
 * grids, the compact set and the liquid-only set. Each checker walks an inclusive range of rows
 * and adds a message for each broken rule instead of stopping, so an empty list means that the
 * rules tested hold. Tables are flat and row-major, and are indexed by absolute row number even
 * when only a range is checked. Most comparisons with stated values are exact, so the tables must
 * already hold rounded decimals.
 */
#include "derived_rules.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "compact_model.hpp"
#include "decimal_rounding.hpp"

namespace {

// Differences of stored decimals are compared with this slack (°C or mole
// fraction): far below any decimal step, far above double rounding.
constexpr double decimal_slack = 1e-9;

// Neighbouring entries may be equal only this close (K) above the row's
// interior minimum; elsewhere a row falls or rises strictly.
constexpr double near_minimum_k = 0.05;

std::string at(double pressure_kpa, const char* x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f kPa x = %s", pressure_kpa, x);
    return text;
}

// ---- compact liquid-and-vapour set ----

// The given rows, bounds, band and minimum locations of the compact set are
// in grid_facts.hpp.
constexpr int compact_nx = compact_concentration_count;
constexpr int compact_x09 = compact_column_09;

// Goes through the 43-point index: compact column 1 is fine column 7, whose listed text is
// returned.
const char* compact_x(int c) {
    return fine_listed_row[static_cast<std::size_t>(compact_fine_columns[static_cast<std::size_t>(c)])].x;
}

// Falls to its interior minimum and rises (non-strictly near the minimum,
// strictly elsewhere); rows that fall all the way are checked to x = 1.
void check_row_shape(const double* t, int nx, bool falls_to_end, const std::string& row,
                     const char* (*x_of)(int), std::vector<std::string>& failures) {
    // The last column is left out of the search, so a low value at x = 1 is never taken for the
    // interior minimum. Of equal minima the leftmost wins.
    int interior = 0;
    for (int j = 1; j < nx - 1; ++j)
        if (t[j] < t[interior]) interior = j;
    const int fall_end = falls_to_end ? nx - 1 : interior;
    // Equality depends on height above the minimum: with a minimum of 78.00, two equal neighbours
    // at 78.04 pass and two at 78.06 are reported. The step into x = 1 must be strict.
    auto equal_allowed = [&](int j) { return j < nx - 1 && t[j] - t[interior] <= near_minimum_k; };
    for (int j = 1; j <= fall_end; ++j)
        if (t[j] > t[j - 1] || (t[j] == t[j - 1] && !equal_allowed(j)))
            failures.push_back("not falling at " + row + " x = " + x_of(j));
    if (falls_to_end) return;
    // Stops before x = 1, because the temperature drops again there; check_compact_rules tests
    // that last step itself.
    for (int j = interior + 1; j < nx - 1; ++j)
        if (t[j] < t[j - 1] || (t[j] == t[j - 1] && !equal_allowed(j)))
            failures.push_back("not rising at " + row + " x = " + x_of(j));
    // Needed because equal neighbours are allowed near the minimum: a row that stayed flat from
    // its minimum to x = 0.99 would pass the loop above.
    if (!(t[nx - 2] > t[interior])) failures.push_back("no rise after the minimum at " + row);
}

// Takes a compact row index, not tenths: row 511 gives "52.5 kPa".
std::string compact_row_name(int i) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f kPa", compact_pressure_kpa(i));
    return text;
}

}  // namespace

// The first two tables have 31 columns per row and the fine ones 43. All must start at row 0,
// since row numbers are absolute and the row before first_row is read too, unless first_row is 0.
std::vector<std::string> check_compact_rules(const std::vector<double>& temperature_c,
                                             const std::vector<double>& vapour,
                                             const std::vector<double>& fine_temperature_c,
                                             const std::vector<double>& fine_vapour,
                                             int first_row, int last_row) {
    std::vector<std::string> failures;
    constexpr int nx = compact_nx;
    auto t = [&](int i, int j) { return temperature_c[static_cast<std::size_t>(i * nx + j)]; };
    auto y = [&](int i, int j) { return vapour[static_cast<std::size_t>(i * nx + j)]; };
    // Maps a compact node to the same pressure and concentration in the fine tables: row 511,
    // column 1 becomes fine row 515, column 7, which is element 515 * 43 + 7 = 22152.
    auto fine_index = [&](int i, int j) {
        return static_cast<std::size_t>(fine_row_of_compact_row(i) * fine_concentration_count +
                                        compact_fine_columns[static_cast<std::size_t>(j)]);
    };
    auto smallest = [&](int i) {
        double m = t(i, 0);
        for (int j = 1; j < nx; ++j) m = std::fmin(m, t(i, j));
        return m;
    };
    for (int i = first_row; i <= last_row; ++i) {
        const int tenths = compact_pressure_tenths(i);
        const std::string row = compact_row_name(i);
        // Written as a negated comparison so that a NaN is reported as well.
        for (int j = 1; j < nx; ++j)
            if (!(t(i, j) < t(i, 0))) failures.push_back("x = 0 not largest at " + at(compact_pressure_kpa(i), compact_x(j)));
        if (!(t(i, nx - 1) < t(i, nx - 2))) failures.push_back("x = 1 not below x = 0.99 at " + row);
        if (y(i, 0) != 0.0 || y(i, nx - 1) != 1.0) failures.push_back("vapour ends at " + row);
        // With the ends fixed at exactly 0 and 1, a strict rise also keeps every interior fraction
        // between them.
        for (int j = 1; j < nx; ++j)
            if (!(y(i, j) > y(i, j - 1))) failures.push_back("vapour not rising at " + at(compact_pressure_kpa(i), compact_x(j)));
        check_row_shape(&temperature_c[static_cast<std::size_t>(i * nx)], nx,
                        tenths <= compact_last_falling_tenths, row, compact_x, failures);
        // The smallest temperature of the row, alone at its stated column.
        const int expected = tenths <= compact_last_ethanol_minimum_tenths ? nx - 1 : compact_x09;
        // Ties count as failures, and each column that is not above the expected one gets its own
        // message.
        for (int j = 0; j < nx; ++j)
            if (j != expected && !(t(i, j) > t(i, expected)))
                failures.push_back("smallest temperature not alone at x = " +
                                   std::string(compact_x(expected)) + " at " + row);
        // Tests the absolute row, not first_row, so the step into the first row of a range is
        // checked and adjoining ranges leave no gap.
        if (i > 0) {
            for (int j = 0; j < nx; ++j)
                if (!(t(i, j) > t(i - 1, j))) failures.push_back("column not rising at " + at(compact_pressure_kpa(i), compact_x(j)));
            if (!(smallest(i) > smallest(i - 1))) failures.push_back("row minimum not rising at " + row);
        }
        for (int j = 0; j < nx; ++j) {
            if (t(i, j) < liquid_and_vapour_lowest_c || t(i, j) > liquid_and_vapour_highest_c)
                failures.push_back("out of bounds at " + at(compact_pressure_kpa(i), compact_x(j)));
            // Against the fine set at the same node.
            const double fine_t = fine_temperature_c[fine_index(i, j)];
            const double fine_y = fine_vapour[fine_index(i, j)];
            // The pure ends must equal the fine set exactly; the band applies to interior columns
            // only.
            if (j == 0 || j == nx - 1) {
                if (t(i, j) != fine_t) failures.push_back("pure column differs from the fine set at " + at(compact_pressure_kpa(i), compact_x(j)));
            } else {
                const double lift = t(i, j) - fine_t;
                // The slack widens the band, so a lift equal to either limit passes despite double
                // rounding.
                if (lift < compact_band_low_k - decimal_slack || lift > compact_band_high_k + decimal_slack)
                    failures.push_back("temperature outside the band above the fine set at " + at(compact_pressure_kpa(i), compact_x(j)));
            }
            // Here the slack tightens the limit: a difference equal to it must fail, even if
            // subtraction lands just below.
            if (!(std::fabs(y(i, j) - fine_y) < compact_vapour_limit - decimal_slack))
                failures.push_back("vapour too far from the fine set at " + at(compact_pressure_kpa(i), compact_x(j)));
        }
        for (const CompactTellingRow& telling : compact_telling_rows) {
            if (telling.tenths != tenths) continue;
            // Checks both the stated column and the row's overall minimum, so the stated value
            // must sit in its column and be the lowest.
            if (t(i, 0) != telling.water || t(i, nx - 1) != telling.ethanol ||
                t(i, telling.smallest_column) != telling.smallest || smallest(i) != telling.smallest)
                failures.push_back("telling row differs at " + row);
        }
    }
    return failures;
}

namespace {

// ---- liquid-only set ----

// The listed row, telling rows, bounds and straight-line slack of the
// liquid-only set are in grid_facts.hpp.
constexpr int liquid_nx = liquid_concentration_count;

// Liquid columns index their listed row directly, without the mapping compact_x needs.
const char* liquid_x(int j) { return liquid_listed_row[static_cast<std::size_t>(j)].x; }

}  // namespace

// Rows are fine pressure rows. The fine set is read only when whole_set is true, and straight_line
// switches the test between x = 0.9 and x = 1 on or off.
std::vector<std::string> check_liquid_rules(const std::vector<double>& temperature_c,
                                            const FineDataSet& fine, int first_row, int last_row,
                                            bool whole_set, bool straight_line) {
    std::vector<std::string> failures;
    constexpr int nx = liquid_nx;
    auto t = [&](int i, int j) { return temperature_c[static_cast<std::size_t>(i * nx + j)]; };
    for (int i = first_row; i <= last_row; ++i) {
        const double p = fine_pressure_kpa(i);
        // Strictly falling to x = 0.9, strictly rising from there.
        for (int j = 1; j <= liquid_column_09; ++j)
            if (!(t(i, j) < t(i, j - 1))) failures.push_back("not falling at " + at(p, liquid_x(j)));
        // Unlike in the compact set, x = 1 belongs to the rise, and equal neighbours are not
        // allowed anywhere.
        for (int j = liquid_column_09 + 1; j < nx; ++j)
            if (!(t(i, j) > t(i, j - 1))) failures.push_back("not rising at " + at(p, liquid_x(j)));
        // On the straight line from x = 0.9 to x = 1.
        const double t09 = t(i, liquid_column_09);
        const double t1 = t(i, nx - 1);
        for (int j = liquid_column_09 + 1; straight_line && j < nx - 1; ++j) {
            // Linear interpolation: with 78.0 at x = 0.9 and 78.4 at x = 1, the line at x = 0.95
            // is 78.0 + 0.5 * 0.4 = 78.2.
            const double line = t09 + (liquid_concentration(j) - 0.9) / 0.1 * (t1 - t09);
            if (std::fabs(t(i, j) - line) > liquid_straight_line_slack_k + decimal_slack)
                failures.push_back("off the straight line at " + at(p, liquid_x(j)));
        }
        for (int j = 0; j < nx; ++j) {
            if (i > 0 && !(t(i, j) > t(i - 1, j))) failures.push_back("column not rising at " + at(p, liquid_x(j)));
            if (t(i, j) < liquid_lowest_c || t(i, j) > liquid_highest_c)
                failures.push_back("out of bounds at " + at(p, liquid_x(j)));
        }
        // The listed texts are parsed to doubles, so a stored value matches only if it is the
        // double of that same decimal.
        if (i == fine_listed_row_index)
            for (int j = 0; j < nx; ++j)
                if (t(i, j) != std::strtod(liquid_listed_row[static_cast<std::size_t>(j)].temperature_c, nullptr))
                    failures.push_back("listed value differs at " + at(p, liquid_x(j)));
        for (const LiquidTellingRow& telling : liquid_telling_rows)
            if (telling.row == i &&
                (t(i, 0) != telling.water || t(i, liquid_column_09) != telling.x09 || t(i, nx - 1) != telling.ethanol))
                failures.push_back("telling row differs at " + at(p, "0"));
    }
    // The largest difference belongs to the complete grid, so a partial range cannot be judged by
    // it.
    if (whole_set) {
        LiquidDataSet rounded;
        rounded.pressures_kpa = fine.pressures_kpa;
        rounded.temperature_c = temperature_c;
        const double largest = largest_fine_difference(rounded, fine, true);
        if (round_decimals(largest, 2).units != round_decimals(liquid_largest_fine_difference_k, 2).units)
            failures.push_back("largest difference from the fine set is " +
                               fixed_text(round_decimals(largest, 5)));
    }
    return failures;
}
