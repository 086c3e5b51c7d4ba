// vle_grids: writes the compiled-in data of the vletab editions.
//
//   vle_grids vletab <output.inc>                 fine liquid-and-vapour grid
//   vle_grids vletab-compact <output.inc>         compact liquid-and-vapour grid
//   vle_grids vletab-liquid <output.inc>          fine liquid-only grid
//   vle_grids vletab-liquid-compact <output.inc>  compact liquid-only grid
//   vle_grids all <directory>                     all four, as <edition>.inc
//
// The compact and liquid-only sets are built from the fine liquid-and-vapour
// set, which every run solves afresh: a change of the fine model moves all
// four grids together. A summary of each solution and of its rounding margins
// goes to standard output; a data file is written only when every rule of its
// grid holds.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "compact_model.hpp"
#include "decimal_rounding.hpp"
#include "derived_rules.hpp"
#include "fine_model.hpp"
#include "fine_rules.hpp"
#include "grid_writer.hpp"
#include "liquid_model.hpp"

namespace {

// Solves the model at each fine pressure and each listed concentration, and generate() starts from
// the result whichever edition is asked for. Both axes are passed whole and in index order, so
// node k is row k / 43, column k % 43; the rule checks, the reports and the liquid-only model all
// index the set that way. The generate_ functions then share one order: check the rules, print the
// failures and reports, and write the data file only when nothing broke.
FineDataSet solve_fine_set() {
    std::vector<double> pressures;
    for (int i = 0; i < fine_pressure_count; ++i) pressures.push_back(fine_pressure_kpa(i));
    std::vector<int> columns;
    for (int j = 0; j < fine_concentration_count; ++j) columns.push_back(j);
    return build_fine_data_set(pressures, columns, nullptr);
}

// Prints the broken rules and returns true when there are none. Callers keep the result rather
// than stop at once, so that a broken set still gets its reports.
bool print_failures(const std::vector<std::string>& failures) {
    for (const std::string& failure : failures) std::printf("RULE BROKEN: %s\n", failure.c_str());
    return failures.empty();
}

int generate_vletab(const FineDataSet& set, const char* output_path) {
    std::printf("== vletab\nsolved %d x %d nodes, at most %d Newton iterations\n",
                fine_pressure_count, fine_concentration_count, set.max_iterations);
    // Holds references to the vectors of `set`, not copies, so `set` has to outlive it.
    const FineRuleInput grid{set.temperature_c, set.vapour, fine_pressure_count,
                             fine_concentration_count};
    const bool ok = print_failures(check_fine_rules(grid));
    report_fine_margins(set, grid);
    // Has to come before the writer: opening the output with "w" empties an existing file, so
    // leaving here keeps the previous data when a rule breaks.
    if (!ok) return 1;
    return write_equilibrium_grid(output_path, set, fine_pressure_count, fine_concentration_count,
                                  "vletab", "fine liquid-and-vapour")
               ? 0
               : 1;
}

// Takes a row-major node of the compact grid. The concentration text comes from the 43-column
// listed row, so the compact column is first translated by compact_fine_columns. With 31 columns,
// node 1448 is row 46, column 22 (46 · 31 + 22), which reads "5.6 kPa x = 0.85".
std::string compact_node_name(std::size_t k) {
    const int i = static_cast<int>(k) / compact_concentration_count;
    const int c = static_cast<int>(k) % compact_concentration_count;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f kPa x = %s", compact_pressure_kpa(i),
                  fine_listed_row[static_cast<std::size_t>(compact_fine_columns[static_cast<std::size_t>(c)])].x);
    return text;
}

// How far the compact set lies from the fine set, and how close the band's
// ends come to a tie of either value.
void report_compact_relations(const FineDataSet& compact, const FineDataSet& fine) {
    constexpr int nx = compact_concentration_count;
    // The infinite starting values let the first interior node set both ends of the band. The
    // comparisons below are strict, so among equal extremes the first node in row order is the one
    // named.
    double lowest = INFINITY, highest = -INFINITY, vapour_change = 0.0;
    std::size_t lowest_at = 0, highest_at = 0, vapour_at = 0;
    for (int i = 0; i < compact_pressure_count; ++i)
        for (int c = 1; c < nx - 1; ++c) {
            const std::size_t k = static_cast<std::size_t>(i * nx + c);
            // The same pressure and concentration in the fine set: row and column are translated
            // separately, and the row is multiplied by the fine column count, not by nx.
            const std::size_t f = static_cast<std::size_t>(
                fine_row_of_compact_row(i) * fine_concentration_count +
                compact_fine_columns[static_cast<std::size_t>(c)]);
            // Uses the stored decimals, since those are what the files contain. The loop leaves
            // out the first and last column, so the pure components do not enter the band.
            const double lift = compact.temperature_c[k] - fine.temperature_c[f];
            if (lift < lowest) { lowest = lift; lowest_at = k; }
            if (lift > highest) { highest = lift; highest_at = k; }
            const double change = std::fabs(compact.vapour[k] - fine.vapour[f]);
            if (change > vapour_change) { vapour_change = change; vapour_at = k; }
        }
    std::printf("interior temperatures above the fine set: %.6f (at %s) to %.6f (at %s)\n",
                lowest, compact_node_name(lowest_at).c_str(), highest,
                compact_node_name(highest_at).c_str());
    std::printf("largest vapour change from the fine set: %.3g (at %s)\n", vapour_change,
                compact_node_name(vapour_at).c_str());
    // Unrounded lifts at the band's ends: how much rounding decides them.
    for (const std::size_t k : {lowest_at, highest_at}) {
        const int i = static_cast<int>(k) / nx;
        const int c = static_cast<int>(k) % nx;
        const std::size_t f = static_cast<std::size_t>(
            fine_row_of_compact_row(i) * fine_concentration_count +
            compact_fine_columns[static_cast<std::size_t>(c)]);
        // Rounding moves a value by at most half a unit of its sixth significant digit, 0.00005 K
        // between 10 and 100 °C. A stored lift there can therefore differ from the unrounded one
        // by up to 0.0001 K, and the tie distances show how near each of the two values is to
        // rounding the other way.
        std::printf("  %s: compact %.7f (%.2g from its tie), fine %.7f (%.2g from its tie), "
                    "unrounded lift %.7f\n",
                    compact_node_name(k).c_str(), compact.exact_temperature_c[k],
                    round_significant(compact.exact_temperature_c[k], grid_significant_digits).tie_distance,
                    fine.exact_temperature_c[f],
                    round_significant(fine.exact_temperature_c[f], grid_significant_digits).tie_distance,
                    compact.exact_temperature_c[k] - fine.exact_temperature_c[f]);
    }
}

// Runs report_flip_margins three times, each time varying one set of values and holding the others
// at their stored decimals: compact temperatures, compact vapour fractions, then the fine
// temperatures that the compact set is compared with. The margins it returns are not used; the
// printed lists are the result. Nothing here decides whether the grid is written.
void report_compact_margins(const FineDataSet& compact, const FineDataSet& fine) {
    constexpr int nx = compact_concentration_count;
    // The pure columns are left out, as in report_fine_margins.
    auto interior = [](std::size_t k) {
        const std::size_t c = k % nx;
        return c != 0 && c != static_cast<std::size_t>(nx - 1);
    };
    // Has to be the rounding by which the stored values were made, because report_flip_margins
    // takes both the tie distance and the flipped value from it.
    auto rounding = [](double exact) { return round_significant(exact, grid_significant_digits); };
    // The rows to recheck after a temperature in row r is flipped: r itself and r + 1, whose
    // column rise is measured against r. In the last row there is no next one and the pair is that
    // row twice.
    auto rows_of = [](std::size_t k) {
        const int row = static_cast<int>(k) / nx;
        return std::pair<int, int>{row, std::min(row + 1, compact_pressure_count - 1)};
    };
    report_flip_margins({"compact temperatures", compact.exact_temperature_c, compact.temperature_c,
                         rounding, interior,
                         [&](const std::vector<double>& values, std::size_t k) {
                             const auto rows = rows_of(k);
                             return check_compact_rules(values, compact.vapour, fine.temperature_c,
                                                        fine.vapour, rows.first, rows.second);
                         },
                         compact_node_name, 25});
    // A flipped vapour fraction is rechecked in its own row only, as for the fine grid, so no
    // neighbouring row is passed.
    report_flip_margins({"compact vapour fractions", compact.exact_vapour, compact.vapour, rounding,
                         interior,
                         [&](const std::vector<double>& values, std::size_t k) {
                             const int row = static_cast<int>(k) / nx;
                             return check_compact_rules(compact.temperature_c, values, fine.temperature_c,
                                                        fine.vapour, row, row);
                         },
                         compact_node_name, 10});
    // The fine set's rounding at the compact nodes decides the relations too.
    std::vector<int> compact_row_of_fine_row(fine_pressure_count, -1);
    // Inverts fine_row_of_compact_row; fine rows without a compact counterpart keep −1. For
    // example, 64.5 kPa is compact row 535 and fine row 635, so entry 635 holds 535, while entry
    // 636 (64.6 kPa) stays −1 because the next compact row is at 65.0 kPa.
    for (int i = 0; i < compact_pressure_count; ++i) compact_row_of_fine_row[static_cast<std::size_t>(fine_row_of_compact_row(i))] = i;
    std::vector<bool> compact_column(fine_concentration_count, false);
    // Starts at 1 and stops before the last column, so the pure columns stay false and their fine
    // values are not flipped.
    for (int c = 1; c < nx - 1; ++c) compact_column[static_cast<std::size_t>(compact_fine_columns[static_cast<std::size_t>(c)])] = true;
    auto fine_row = [](std::size_t k) { return static_cast<int>(k) / fine_concentration_count; };
    report_flip_margins({"fine temperatures at compact nodes", fine.exact_temperature_c, fine.temperature_c,
                         rounding,
                         [&](std::size_t k) {
                             return compact_row_of_fine_row[static_cast<std::size_t>(fine_row(k))] >= 0 &&
                                    compact_column[k % fine_concentration_count];
                         },
                         [&](const std::vector<double>& values, std::size_t k) {
                             // Cannot be −1 here: report_flip_margins calls the check only for
                             // nodes that passed the filter above. The flipped values stand in the
                             // place of the fine temperatures, and the compact set stays as it was
                             // solved.
                             const int row = compact_row_of_fine_row[static_cast<std::size_t>(fine_row(k))];
                             return check_compact_rules(compact.temperature_c, compact.vapour, values,
                                                        fine.vapour, row, row);
                         },
                         [](std::size_t k) {
                             char text[64];
                             std::snprintf(text, sizeof text, "%.1f kPa x = %s",
                                           fine_pressure_kpa(static_cast<int>(k) / fine_concentration_count),
                                           fine_listed_row[k % fine_concentration_count].x);
                             return std::string(text);
                         },
                         10});
    // The rows on either side of the onset and of the move of the minimum.
    const int switch_rows[] = {46, 47, 535, 536, 631};
    std::printf("rows at the onset (5.6/5.7 kPa), at the move of the minimum (64.5/65.0 kPa) and "
                "at 125 kPa, x = 0.85 ... 1, unrounded = stored (distance from the tie):\n");
    for (const int i : switch_rows) {
        std::printf("  %.1f kPa:", compact_pressure_kpa(i));
        // Column 22 is x = 0.85, the first concentration the heading promises.
        for (int c = 22; c < nx; ++c) {
            const std::size_t k = static_cast<std::size_t>(i * nx + c);
            std::printf(" %.7f=%s(%.1e)", compact.exact_temperature_c[k],
                        stored_text(compact.temperature_c[k]).c_str(),
                        round_significant(compact.exact_temperature_c[k], grid_significant_digits).tie_distance);
        }
        std::printf("\n");
    }
    // Neighbouring equal temperatures.
    int equal_pairs = 0;
    // Compares stored decimals, so two temperatures that differ only beyond the sixth significant
    // digit count as equal. The pure columns take part here, unlike in the margins. The pairs are
    // only reported; whether one is allowed is for check_compact_rules to say.
    for (int i = 0; i < compact_pressure_count; ++i)
        for (int c = 1; c < nx; ++c)
            if (compact.temperature_c[static_cast<std::size_t>(i * nx + c)] ==
                compact.temperature_c[static_cast<std::size_t>(i * nx + c - 1)]) {
                ++equal_pairs;
                std::printf("  equal neighbours at %s and the column before\n",
                            compact_node_name(static_cast<std::size_t>(i * nx + c)).c_str());
            }
    std::printf("equal neighbouring temperatures: %d pairs\n", equal_pairs);
}

// The compact set is solved by its own call, which is not handed the fine set; `fine` serves as
// the reference for the rules and the reports. That is why a fine value can be flipped in the
// margins without solving the compact set again.
int generate_compact(const FineDataSet& fine, const char* output_path) {
    const FineDataSet compact = build_compact_data_set();
    std::printf("== vletab-compact\nsolved %d x %d nodes, at most %d Newton iterations\n",
                compact_pressure_count, compact_concentration_count, compact.max_iterations);
    // The row range is inclusive at both ends, hence the count minus one.
    const bool ok = print_failures(check_compact_rules(compact.temperature_c, compact.vapour, fine.temperature_c,
                                                       fine.vapour, 0, compact_pressure_count - 1));
    report_compact_relations(compact, fine);
    report_compact_margins(compact, fine);
    if (!ok) return 1;
    return write_equilibrium_grid(output_path, compact, compact_pressure_count,
                                  compact_concentration_count, "vletab-compact",
                                  "compact liquid-and-vapour")
               ? 0
               : 1;
}

// Chooses the weight w0 and builds the set for it. smallest_shape_weight bisects whole millionths
// from 0 to 1, at most 20 halvings, building a complete trial set at each step. The weight then
// fades with pressure in shape_weight: it is w0 at 1 kPa, about 0.249 · w0 at 10.13 kPa and zero
// from 101.3 kPa up.
LiquidDataSet build_liquid_set(const FineDataSet& fine) {
    const double w0 = smallest_shape_weight(fine, liquid_largest_fine_difference_k);
    // −1 means that even the full fine shape, w0 = 1, misses the limit. The empty set returned
    // then is the failure signal that generate_liquid tests for.
    if (w0 < 0.0) {
        std::printf("no weight of the fine shape brings the liquid-only set within %.2f K\n",
                    liquid_largest_fine_difference_k);
        return {};
    }
    return build_liquid_data_set(fine, w0);
}

std::string liquid_node_name(std::size_t k) {
    const int i = static_cast<int>(k) / liquid_concentration_count;
    const int j = static_cast<int>(k) % liquid_concentration_count;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f kPa x = %s", fine_pressure_kpa(i),
                  liquid_listed_row[static_cast<std::size_t>(j)].x);
    return text;
}

void report_liquid(const LiquidDataSet& liquid, const FineDataSet& fine) {
    constexpr int nx = liquid_concentration_count;
    std::printf("weight of the fine shape at 1 kPa: %.6f\n", liquid.weight);
    const double exact_largest = largest_fine_difference(liquid, fine, false);
    const double largest = largest_fine_difference(liquid, fine, true);
    // The given figure has two decimals: the interval that reads as it.
    const double reading_low = liquid_largest_fine_difference_k - 0.005;
    // The margin printed below is the distance to the nearer end of this interval, and would be
    // negative outside it. A difference 0.002 below the given figure lies 0.003 from the low end
    // and 0.007 from the high end, so 0.003 is printed. The weight search accepts only differences
    // up to the figure, so the low end is the one that counts.
    const double reading_high = liquid_largest_fine_difference_k + 0.005;
    std::printf("largest difference from the fine set: %.6f stored (%.8f unrounded); "
                "%.4f inside the two-decimal reading %.3f ... %.3f\n",
                largest, exact_largest, std::min(largest - reading_low, reading_high - largest),
                reading_low, reading_high);
    for (std::size_t k = 0; k < liquid.temperature_c.size(); ++k) {
        const int j = fine_column_of_liquid_column(static_cast<int>(k % nx));
        // Column 38 (x = 0.995) has no counterpart in the fine set.
        if (j < 0) continue;
        const double d = liquid.temperature_c[k] -
                         fine.temperature_c[(k / nx) * fine_concentration_count + static_cast<std::size_t>(j)];
        // Exact equality is intended: `largest` is the maximum of these same differences, taken
        // from the same stored values, so at least one node matches. If several share it, each is
        // printed.
        if (std::fabs(d) == largest) std::printf("  at %s\n", liquid_node_name(k).c_str());
    }
    // Smallest steps of the shape rules.
    double column_rise = INFINITY, fall = INFINITY, rise = INFINITY, line = 0.0;
    for (int i = 0; i < fine_pressure_count; ++i) {
        const double* t = &liquid.temperature_c[static_cast<std::size_t>(i * nx)];
        for (int j = 1; j < nx; ++j) {
            // Both steps are taken so that a row of the right shape gives positive numbers: down
            // to column 29 (x = 0.9) the earlier entry is the larger, after it the later one. A
            // zero or negative minimum would show a flat or reversed step.
            if (j <= liquid_column_09) fall = std::min(fall, t[j - 1] - t[j]);
            else rise = std::min(rise, t[j] - t[j - 1]);
            // The index j − nx reaches back into the row before, which row 0 does not have.
            if (i > 0) column_rise = std::min(column_rise, t[j] - t[j - nx]);
        }
        // The line is drawn through the stored ends; at x = 0.95 it is their mean. The unrounded
        // entries lie on the line between the unrounded ends, rounding moves an entry by up to
        // 0.00005 K and the line by up to as much, which gives the printed limit of 0.0001 K.
        for (int j = liquid_column_09 + 1; j < nx - 1; ++j)
            line = std::max(line, std::fabs(t[j] - (t[liquid_column_09] + (liquid_concentration(j) - 0.9) / 0.1 *
                                                                         (t[nx - 1] - t[liquid_column_09]))));
    }
    std::printf("smallest fall to x = 0.9 %.4f, smallest rise from x = 0.9 %.4f, smallest column "
                "rise %.4f K; largest distance from the straight line %.6f K (limit 0.0001)\n",
                fall, rise, column_rise, line);
    // Rounding margins; the listed row and the telling values are pinned.
    const int telling_rows[] = {0, 90, 1003, 1190, 1240};
    // In the 101.3 kPa row no node is free. In the other rows listed above only the three carrying
    // columns are fixed: at 10 kPa x = 0.9 is skipped, while its neighbour in column 28 is blended
    // by the model and is tested.
    auto is_free = [&](std::size_t k) {
        const int i = static_cast<int>(k) / nx;
        const int j = static_cast<int>(k) % nx;
        if (i == 1003) return false;
        const bool edge = j == 0 || j == liquid_column_09 || j == nx - 1;
        for (const int r : telling_rows)
            if (edge && r == i) return false;
        return true;
    };
    // These temperatures are stored to four decimals, not to six significant digits, so the
    // rounding differs from that of the other two sets. A flip touches its own row and the column
    // rise of the next, with the last row clamped as before.
    report_flip_margins(
        {"liquid-only temperatures", liquid.exact_temperature_c, liquid.temperature_c,
         [](double exact) { return round_decimals(exact, liquid_decimal_places); }, is_free,
         [&](const std::vector<double>& values, std::size_t k) {
             const int row = static_cast<int>(k) / nx;
             return check_liquid_rules(values, fine, row, std::min(row + 1, fine_pressure_count - 1),
                                       false, false);
         },
         liquid_node_name, 25});
}

// Serves both liquid-only editions. The set is built and checked on the full fine axes either way,
// so a broken rule at a node outside the compact axes also stops the compact file; `compact`
// decides only the report and which nodes are written.
int generate_liquid(const FineDataSet& fine, const char* output_path, bool compact) {
    const LiquidDataSet liquid = build_liquid_set(fine);
    if (liquid.temperature_c.empty()) return 1;
    std::printf("== %s\n", compact ? "vletab-liquid-compact" : "vletab-liquid");
    const bool ok = print_failures(
        check_liquid_rules(liquid.temperature_c, fine, 0, fine_pressure_count - 1, true));
    if (!compact) report_liquid(liquid, fine);
    if (!ok) return 1;
    if (!compact)
        return write_liquid_grid(output_path, liquid.temperature_c, fine_pressure_count,
                                 liquid_concentration_count, "vletab-liquid", "fine liquid-only",
                                 liquid.pressures_kpa)
                   ? 0
                   : 1;
    // The same values at the nodes of the compact axes.
    std::vector<double> values, pressures;
    // Picks nodes without interpolating or solving again. The order of the loops matters:
    // write_grid_file reads node i · columns + j, so values must be added row by row, with exactly
    // compact_concentration_count of them in each row. Entry 1 of compact row 535 (64.5 kPa) is
    // column 7 of fine row 635, node 635 · 44 + 7 = 27947.
    for (int i = 0; i < compact_pressure_count; ++i) {
        const int row = fine_row_of_compact_row(i);
        pressures.push_back(fine_pressure_kpa(row));
        for (const int j : liquid_compact_columns)
            values.push_back(liquid.temperature_c[static_cast<std::size_t>(row * liquid_concentration_count + j)]);
    }
    return write_liquid_grid(output_path, values, compact_pressure_count, compact_concentration_count,
                             "vletab-liquid-compact", "compact liquid-only", pressures)
               ? 0
               : 1;
}

// Returns 0 when the edition was written, 1 when a rule broke or the file could not be written,
// and 2 for an unknown edition, which main answers with the usage text.
int generate(const char* edition, const char* output_path) {
    const FineDataSet fine = solve_fine_set();
    // Comes before the check below because generate_vletab makes that check itself and prints the
    // rules that broke.
    if (std::strcmp(edition, "vletab") == 0) return generate_vletab(fine, output_path);
    // The other sets are built on the stored fine set: it must hold every rule.
    const bool fine_holds = check_fine_rules({fine.temperature_c, fine.vapour, fine_pressure_count,
                                              fine_concentration_count})
                                .empty();
    // "all" is let through even when the fine set fails, so that its vletab run can print the
    // broken rules. The calls for the other three editions then stop here one by one, and the
    // overall status is 1.
    if (!fine_holds && std::strcmp(edition, "all") != 0) {
        std::printf("the fine liquid-and-vapour set breaks its rules; run vle_grids vletab\n");
        return 1;
    }
    if (std::strcmp(edition, "vletab-compact") == 0) return generate_compact(fine, output_path);
    if (std::strcmp(edition, "vletab-liquid") == 0) return generate_liquid(fine, output_path, false);
    if (std::strcmp(edition, "vletab-liquid-compact") == 0) return generate_liquid(fine, output_path, true);
    if (std::strcmp(edition, "all") == 0) {
        int status = 0;
        // Each name goes through generate() again and solves the fine set anew. None of them is
        // "all", so the recursion ends after one level. A failure is remembered but does not keep
        // the later editions from being tried.
        for (const char* name : {"vletab", "vletab-compact", "vletab-liquid", "vletab-liquid-compact"}) {
            // The directory must already exist: opening a file in it does not create it, and the
            // edition then fails with status 1.
            const std::string path = std::string(output_path) + "/" + name + ".inc";
            if (generate(name, path.c_str()) != 0) status = 1;
        }
        return status;
    }
    return 2;
}

}  // namespace

// The exit status is that of generate(). A wrong number of arguments gives 2 without solving
// anything. The usage text tests argc because a program may be started with no arguments at all,
// when argv[0] is null and must not reach %s.
int main(int argc, char** argv) {
    const int status = argc == 3 ? generate(argv[1], argv[2]) : 2;
    if (status == 2)
        std::fprintf(stderr,
                     "Usage: %s vletab|vletab-compact|vletab-liquid|vletab-liquid-compact output.inc\n"
                     "       %s all directory\n",
                     argc > 0 ? argv[0] : "vle_grids", argc > 0 ? argv[0] : "vle_grids");
    return status;
}
