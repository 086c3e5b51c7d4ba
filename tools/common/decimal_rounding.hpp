// Exact decimal rounding of computed doubles, as the committed tables and
// grids store their values: the exact binary value is rounded, ties to even.
// Each rounding also tells how far the value lies from its nearest rounding
// tie, for the generators' margin reports.
#pragma once

#include <string>

// value ~ units / 10^decimals.
struct RoundedDecimal {
    long long units;
    int decimals;
    // How far the value lies from the nearest rounding tie, in the value's unit
    // (°C, mole percent, ...): the room before the rounding could change.
    double tie_distance;
    // Which side of the decimal that tie lies: +1 above, -1 below (in units).
    int tie_side;
};

// The decimal nearest to `value` with `decimals` places (0 to 18). The value
// times 10^decimals must stay below 2^62 in magnitude; a generator that breaks
// this stops with a message rather than write a wrong table.
RoundedDecimal round_decimals(double value, int decimals);

// The decimal nearest to `value` with `digits` significant digits (1 to 18),
// counted from the value's exact first digit (so 0.0131684 and 100.434 both
// have six). The places this takes must lie within 0 to 18, so the value lies
// below 10^digits in magnitude. Zero stays zero, infinitely far from a tie.
RoundedDecimal round_significant(double value, int digits);

// The decimal as a C++ float literal's digits: "-6.1211", "100.444", "0.0";
// trailing zeros dropped, at least one decimal kept.
std::string decimal_text(const RoundedDecimal& rounded);

// The decimal with every place written: "78.1570", "-6.5757", "0.0000". Zero
// is written without a sign.
std::string fixed_text(const RoundedDecimal& rounded);

// The nearest double to the decimal.
double decimal_value(const RoundedDecimal& rounded);

// The neighbouring decimal on the far side of the nearest tie, as the nearest
// double: what the value would be stored as had it lain just across that tie.
double other_rounding_value(const RoundedDecimal& rounded);
