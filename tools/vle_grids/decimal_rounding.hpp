// Decimal rounding of computed doubles for the compiled grids: to a number of
// significant digits, half-even on the exact binary value.
#pragma once

#include <string>

// The decimal nearest to `value` with `digits` significant digits, written
// in plain notation without trailing zeros ("100.434", "0.0131684", "0",
// "1"); ties of the exact binary value go to the even digit.
std::string round_significant(double value, int digits);

// The same decimal as a double (the nearest double to that decimal).
double round_significant_value(double value, int digits);

// Distance of `value` from the nearest rounding tie of the given number of
// significant digits, in the units of `value`: how far it may move before its
// rounded decimal changes.
double tie_distance(double value, int digits);
