// The row and column rules of the fine liquid-and-vapour grid, checked on the
// rounded values in the generator, so that a model change that breaks one is
// seen before the grid is written (the tests check the compiled grid again).
#pragma once

#include <string>
#include <vector>

// Grid values row-major, rows at fine pressures (10 + i)/10 kPa, 43 columns.
struct FineRuleInput {
    const std::vector<double>& temperature_c;
    const std::vector<double>& vapour;
    int rows;
    int columns;
};

// Every broken rule, one line each; empty when all hold.
std::vector<std::string> check_fine_rules(const FineRuleInput& grid);
// Only the rules that involve rows first_row … last_row (a row's column rise
// is checked against the row before it).
std::vector<std::string> check_fine_rules(const FineRuleInput& grid, int first_row, int last_row);

// Column of the smallest temperature of row `row`, and whether it is unique.
struct RowMinimum {
    int column;
    bool unique;
};
RowMinimum row_minimum(const FineRuleInput& grid, int row);
