#include "grid_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "decimal_rounding.hpp"

namespace {

// A float literal of the decimal: "100.434f", "0.0f", "-6.1311f".
std::string float_literal(double value) {
    return decimal_text(round_significant(value, grid_significant_digits)) + "f";
}

// How far `exact` lies from its tie at the grid's six significant digits.
double tie_distance(double exact) {
    return round_significant(exact, grid_significant_digits).tie_distance;
}

// A grid data file: what is written above the records and how they are laid out.
struct GridFile {
    const char* edition;
    const char* description;
    const char* record_lines;  // the heading's two comment lines on a record
    int rows;
    int columns;
    const std::vector<double>& row_pressures_kpa;
    int records_per_line;
};

// Writes the heading and every row under a comment with its pressure, each
// node as `record(node)`: the records alone, which vletab/grids/<edition>.hpp
// takes as the initialiser of the edition's grid. Returns false when the file
// cannot be written.
bool write_grid_file(const char* path, const GridFile& grid,
                     const std::function<std::string(std::size_t node)>& record) {
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr) {
        std::perror(path);
        return false;
    }
    std::fprintf(file,
                 "// %s: the %s grid, %d pressures x %d concentrations.\n"
                 "// Written by tools/vle_grids (target regenerate-data); do not edit by hand.\n"
                 "%s"
                 "// The records of vletab/grids/%s.hpp, row by row.\n",
                 grid.edition, grid.description, grid.rows, grid.columns, grid.record_lines,
                 grid.edition);
    const int per_line = grid.records_per_line;
    for (int i = 0; i < grid.rows; ++i) {
        std::fprintf(file, "// %.1f kPa\n", grid.row_pressures_kpa[static_cast<std::size_t>(i)]);
        for (int j = 0; j < grid.columns; ++j) {
            const std::size_t k = static_cast<std::size_t>(i * grid.columns + j);
            std::fprintf(file, "%s%s,", j % per_line == 0 ? "" : " ", record(k).c_str());
            if (j % per_line == per_line - 1 || j == grid.columns - 1) std::fputc('\n', file);
        }
    }
    const bool ok = std::ferror(file) == 0;
    return std::fclose(file) == 0 && ok;
}

}  // namespace

std::string stored_text(double value) {
    std::string text = decimal_text(round_significant(value, grid_significant_digits));
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

bool write_equilibrium_grid(const char* path, const FineDataSet& set, int rows, int columns,
                            const char* edition, const char* description) {
    const GridFile grid{edition, description,
                        "// Each record: bubble temperature (degC), vapour ethanol mole fraction, both\n"
                        "// rounded to six significant digits. Construction: docs/vletab-grids.md.\n",
                        rows, columns, set.pressures_kpa, 4};
    return write_grid_file(path, grid, [&](std::size_t k) {
        std::string record = "{";
        record.append(float_literal(set.temperature_c[k])).append(", ");
        return record.append(float_literal(set.vapour[k])).append("}");
    });
}

void report_fine_margins(const FineDataSet& set, const FineRuleInput& grid) {
    const int nx = grid.columns;
    // Every node whose temperature, rounded the other way, breaks a rule;
    // the smallest distance of such a node from its tie is the grid's margin.
    struct Candidate {
        double distance;
        std::size_t node;
    };
    std::vector<Candidate> candidates;
    // The pure columns follow their equation and the 101.3 kPa row is pinned
    // to the listed decimals: neither is a matter of the model's margins.
    const std::size_t pinned_row = 1003;
    auto is_free = [&](std::size_t k) {
        const std::size_t column = k % static_cast<std::size_t>(nx);
        return column != 0 && column != static_cast<std::size_t>(nx - 1) &&
               k / static_cast<std::size_t>(nx) != pinned_row;
    };
    for (std::size_t k = 0; k < set.temperature_c.size(); ++k)
        if (is_free(k))
            candidates.push_back({tie_distance(set.exact_temperature_c[k]), k});
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    std::vector<double> flipped = set.temperature_c;
    const FineRuleInput flipped_grid{flipped, set.vapour, grid.rows, nx};
    int critical = 0;
    std::printf("rule-critical interior temperatures (a rule breaks if rounded the other "
                "way), nearest to a tie first:\n");
    const std::size_t examined = candidates.size();
    for (std::size_t c = 0; c < examined; ++c) {
        const std::size_t k = candidates[c].node;
        const int row = static_cast<int>(k) / nx;
        flipped[k] = other_rounding_value(
            round_significant(set.exact_temperature_c[k], grid_significant_digits));
        const std::vector<std::string> broken =
            check_fine_rules(flipped_grid, row, std::min(row + 1, grid.rows - 1));
        flipped[k] = set.temperature_c[k];
        if (broken.empty()) continue;
        if (++critical <= 25)
            std::printf("  %.1f kPa x = %s: exact %.10f stored %s, %.3g K from the tie (%s)\n",
                        fine_pressure_kpa(static_cast<int>(k) / nx),
                        fine_listed_row[k % static_cast<std::size_t>(nx)].x,
                        set.exact_temperature_c[k],
                        stored_text(set.temperature_c[k]).c_str(), candidates[c].distance,
                        broken.front().c_str());
    }
    std::printf("  %d of the %zu temperatures nearest to a tie are rule-critical (largest "
                "distance examined %.3g K)\n",
                critical, examined, candidates[examined - 1].distance);
    // The same for the vapour fractions (only their strict rise can break).
    std::vector<double> flipped_vapour = set.vapour;
    const FineRuleInput vapour_grid{set.temperature_c, flipped_vapour, grid.rows, nx};
    double vapour_margin = INFINITY;
    for (std::size_t k = 0; k < set.vapour.size(); ++k) {
        if (!is_free(k)) continue;
        const RoundedDecimal stored = round_significant(set.exact_vapour[k], grid_significant_digits);
        flipped_vapour[k] = other_rounding_value(stored);
        const int row = static_cast<int>(k) / nx;
        if (!check_fine_rules(vapour_grid, row, row).empty())
            vapour_margin = std::min(vapour_margin, stored.tie_distance);
        flipped_vapour[k] = set.vapour[k];
    }
    std::printf("vapour fractions: smallest rule-critical tie distance %.3g\n",
                vapour_margin);
    // The rows on either side of the onset and of each move of the minimum:
    // unrounded temperatures near the ethanol end, stored decimals and each
    // value's distance from its rounding tie.
    const int switch_rows[] = {32, 33, 61, 62, 81, 82, 133, 134, 256, 257};
    std::printf("rows at the onset and at the moves of the minimum (x = 0.9 ... 1):\n");
    for (const int i : switch_rows) {
        std::printf("  %.1f kPa:", fine_pressure_kpa(i));
        for (int j = 29; j < nx; ++j) {
            const std::size_t k = static_cast<std::size_t>(i * nx + j);
            std::printf(" %.7f=%s(%.1e)", set.exact_temperature_c[k],
                        stored_text(set.temperature_c[k]).c_str(), tie_distance(set.exact_temperature_c[k]));
        }
        std::printf("\n");
    }
    // Neighbouring equal temperatures, and how far they lie above the row minimum.
    int equal_pairs = 0;
    double highest_equal = 0.0;
    for (int i = 0; i < grid.rows; ++i) {
        const RowMinimum minimum = row_minimum(grid, i);
        const double floor_t = set.temperature_c[static_cast<std::size_t>(i * nx + minimum.column)];
        for (int j = 1; j < nx; ++j) {
            const double a = set.temperature_c[static_cast<std::size_t>(i * nx + j - 1)];
            const double b = set.temperature_c[static_cast<std::size_t>(i * nx + j)];
            if (a == b) {
                ++equal_pairs;
                highest_equal = std::max(highest_equal, a - floor_t);
                std::printf("  equal neighbours at %.1f kPa, x = %s and %s: %s (%.4f K above the "
                            "row minimum at x = %s)\n",
                            fine_pressure_kpa(i), fine_listed_row[static_cast<std::size_t>(j - 1)].x,
                            fine_listed_row[static_cast<std::size_t>(j)].x,
                            stored_text(a).c_str(), a - floor_t,
                            fine_listed_row[static_cast<std::size_t>(minimum.column)].x);
            }
        }
    }
    std::printf("equal neighbouring temperatures: %d pairs, at most %.4f K above the row "
                "minimum\n",
                equal_pairs, highest_equal);
}

bool write_liquid_grid(const char* path, const std::vector<double>& values, int rows, int columns,
                       const char* edition, const char* description,
                       const std::vector<double>& row_pressures_kpa) {
    const GridFile grid{edition, description,
                        "// Each record: bubble temperature (degC) to four decimals, vapour marker -1\n"
                        "// (no vapour data). Construction: docs/vletab-grids.md.\n",
                        rows, columns, row_pressures_kpa, 6};
    return write_grid_file(path, grid, [&](std::size_t k) {
        std::string record = "{";
        return record.append(fixed_text(round_decimals(values[k], 4))).append("f, -1}");
    });
}

double report_flip_margins(const FlipMargins& m) {
    struct Candidate {
        double distance;
        std::size_t node;
    };
    std::vector<Candidate> candidates;
    for (std::size_t k = 0; k < m.exact.size(); ++k)
        if (m.is_free(k)) candidates.push_back({m.rounding(m.exact[k]).tie_distance, k});
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    std::vector<double> flipped = m.rounded;
    int critical = 0;
    double margin = INFINITY;
    std::printf("rule-critical %s (a rule breaks if rounded the other way), nearest to a tie first:\n",
                m.what);
    for (const Candidate& candidate : candidates) {
        const std::size_t k = candidate.node;
        flipped[k] = other_rounding_value(m.rounding(m.exact[k]));
        const std::vector<std::string> broken = m.check(flipped, k);
        flipped[k] = m.rounded[k];
        if (broken.empty()) continue;
        margin = std::min(margin, candidate.distance);
        if (++critical <= m.listed)
            std::printf("  %s: exact %.10f stored %.10g, %.3g from the tie (%s)\n", m.name(k).c_str(),
                        m.exact[k], m.rounded[k], candidate.distance, broken.front().c_str());
    }
    std::printf("  %d of %zu free %s are rule-critical\n", critical, candidates.size(), m.what);
    return margin;
}
