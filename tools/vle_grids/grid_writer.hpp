// Writing a liquid-and-vapour grid as a data file of the vletab sources, and
// the margin report of the fine grid.
#pragma once

#include "fine_model.hpp"
#include "fine_rules.hpp"

// Writes the grid definition: the edition's grid type over the named axes and
// every record as its six-significant-digit decimal. Returns false when the
// file cannot be written.
bool write_equilibrium_grid(const char* path, const FineDataSet& set, int rows, int columns,
                            const char* edition, const char* description,
                            const char* pressure_axis, const char* concentration_axis);

// Prints how far the rule-critical values lie from rounding ties.
void report_fine_margins(const FineDataSet& set, const FineRuleInput& grid);
