// The decimals that the compiled grids store, recovered from their singles,
// so that rules about differences of stored values are checked on the
// decimals themselves rather than on single-precision arithmetic.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>

// The decimal of six significant digits that the single was written from, as
// the nearest double.
inline double six_digit_decimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.5e", static_cast<double>(value));
    return std::strtod(text, nullptr);
}

// True when the single is the nearest single of a six-significant-digit decimal.
inline bool is_six_digit_decimal(float value) {
    return static_cast<float>(six_digit_decimal(value)) == value;
}

// The four-decimal value of the single in units of 0.0001.
inline long long four_decimal_units(float value) {
    return std::llround(static_cast<double>(value) * 1e4);
}

// True when the single is the nearest single of a four-decimal decimal.
inline bool is_four_decimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
    return std::strtof(text, nullptr) == value;
}

// Differences of decimals compared in double carry an error near 1e-14; the
// decimals themselves differ by at least 1e-8 where they differ at all.
constexpr double decimal_slack = 1e-10;
