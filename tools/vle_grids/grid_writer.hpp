// Writing the grids as data files of the vletab sources, and the reports of
// how close their rule-critical values lie to rounding ties.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "decimal_rounding.hpp"
#include "fine_model.hpp"
#include "fine_rules.hpp"

// Writes the grid's records, each as its six-significant-digit decimal; the
// declarations are vletab/grids/<edition>.hpp. Returns false when the file
// cannot be written.
bool write_equilibrium_grid(const char* path, const FineDataSet& set, int rows, int columns,
                            const char* edition, const char* description);

// The six-digit decimal of a value as the reports print it: "100.434",
// "15", "0".
std::string stored_text(double value);

// Prints how far the rule-critical values lie from rounding ties.
void report_fine_margins(const FineDataSet& set, const FineRuleInput& grid);

// Writes a liquid-only grid: every record its four-decimal temperature and
// the vapour marker −1. `values` row-major, rows × columns.
bool write_liquid_grid(const char* path, const std::vector<double>& values, int rows, int columns,
                       const char* edition, const char* description,
                       const std::vector<double>& row_pressures_kpa);

// Rounds each free value the other way, one at a time, reruns the rules on
// the rows it touches (`check(values, row)`), and prints the values for which
// a rule breaks, nearest to a tie first. Returns the smallest tie distance of
// a rule-critical value (infinity when none is).
struct FlipMargins {
    const char* what;                    // "temperatures", …
    const std::vector<double>& exact;
    const std::vector<double>& rounded;
    std::function<RoundedDecimal(double exact)> rounding;  // as the set stores it
    std::function<bool(std::size_t node)> is_free;
    std::function<std::vector<std::string>(const std::vector<double>& values, std::size_t node)> check;
    std::function<std::string(std::size_t node)> name;
    int listed;                          // how many critical values to print
};
double report_flip_margins(const FlipMargins& margins);
