// Decimal rounding of computed doubles for the compiled grids: to a number of
// significant digits or of decimal places, half-even on the exact binary value.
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

// The neighbouring decimal of `rounded` on the far side of the tie nearest to
// `exact`: what the value would be stored as had it lain just across that tie.
double other_rounding_significant(double exact, double rounded, int digits);

// The decimal nearest to `value` with `places` decimals, all of them written
// ("78.1570", "-6.5757"); ties of the exact binary value go to the even
// digit. A value that rounds to zero is written without a sign.
std::string round_decimals(double value, int places);

// The same decimal as a double.
double round_decimals_value(double value, int places);

// Distance of `value` from the nearest rounding tie at `places` decimals.
double tie_distance_decimals(double value, int places);

// The neighbouring decimal at `places` decimals on the far side of the tie
// nearest to `exact`.
double other_rounding_decimals(double exact, double rounded, int places);
