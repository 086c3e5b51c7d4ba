// Monotone piecewise cubic Hermite interpolation (Fritsch and Carlson): slopes
// by the weighted harmonic mean of the neighbouring secants, zero where they
// change sign, the one-sided three-point formula at the ends. It never
// overshoots its knots, so a smooth correction through a few pinned values
// adds no wiggle between them.
#pragma once

#include <vector>

struct Pchip {
    std::vector<double> x;  // strictly ascending, at least three knots
    std::vector<double> y;
    std::vector<double> slope;
};

Pchip make_pchip(std::vector<double> x, std::vector<double> y);

// The interpolant at `at`; beyond the first or last knot, the end cubic.
double pchip_value(const Pchip& f, double at);
