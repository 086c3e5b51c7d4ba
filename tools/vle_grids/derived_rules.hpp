// The rules of the compact liquid-and-vapour set and of the liquid-only set,
// each also against the fine liquid-and-vapour set, checked on the rounded
// values in the generator before a grid is written (the tests check the
// compiled grids again).
#pragma once

#include <string>
#include <vector>

#include "fine_model.hpp"
#include "liquid_model.hpp"

// Compact set (632 × 31, rows of compact_pressure_tenths) against the rounded
// fine set (1241 × 43, temperatures and vapour fractions). Only the rules that
// involve compact rows first_row … last_row; a row's column rise is checked
// against the row before it.
std::vector<std::string> check_compact_rules(const std::vector<double>& temperature_c,
                                             const std::vector<double>& vapour,
                                             const std::vector<double>& fine_temperature_c,
                                             const std::vector<double>& fine_vapour,
                                             int first_row, int last_row);

// Liquid-only set (1241 × 44) rows first_row … last_row; with `whole_set`,
// also its largest difference from the fine set. `straight_line` false leaves
// out the rule that x = 0.9 … 1 lie on a straight line (for the margin
// report: correctly rounded points of a line always meet it, see
// docs/vletab-grids.md).
std::vector<std::string> check_liquid_rules(const std::vector<double>& temperature_c,
                                            const FineDataSet& fine, int first_row, int last_row,
                                            bool whole_set, bool straight_line = true);
