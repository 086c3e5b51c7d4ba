// A root of a function on a bracket to a tolerance, by the ITP method
// (interpolate, truncate, project: Oliveira and Takahashi, ACM Trans. Math.
// Softw. 47 (2020) 5). Regula falsi steps, held close enough to the
// bracket's middle that no search takes more than one step beyond plain
// bisection: superlinear on smooth functions, bisection's pace at worst, as
// where a function jumps across its root (a column's top at a pinch).
#pragma once

#include <cmath>
#include <limits>

#include "bracketed_solver.hpp"

// A point within `tolerance` of a root of f in [lo, hi] (lo < hi), where f
// changes sign (either way), given f_lo = f(lo) and f_hi = f(hi) (as a
// search that has found its bracket knows them); NaN when they have the
// same sign or either is NaN.
template <typename Function>
double solve_itp(Function f, double lo, double hi, double f_lo, double f_hi, double tolerance) {
    if (f_lo == 0.0) return lo;
    if (f_hi == 0.0) return hi;
    if (!opposite_signs(f_lo, f_hi)) return std::numeric_limits<double>::quiet_NaN();
    // Work on a function that rises: negate one that falls.
    const double orientation = f_lo < 0.0 ? 1.0 : -1.0;
    f_lo *= orientation;
    f_hi *= orientation;
    const double kappa1 = 0.2 / (hi - lo);
    const int most_halvings = static_cast<int>(std::ceil(std::log2((hi - lo) / (2.0 * tolerance))));
    const int most_steps = (most_halvings > 0 ? most_halvings : 0) + 1;
    for (int step = 0; hi - lo > 2.0 * tolerance && step < most_steps + 8; ++step) {
        const double middle = lo + (hi - lo) / 2.0;
        const double radius = tolerance * std::ldexp(1.0, most_steps - step) - (hi - lo) / 2.0;
        const double shift = kappa1 * (hi - lo) * (hi - lo);
        const double falsi = (f_hi * lo - f_lo * hi) / (f_hi - f_lo);
        const double toward = middle >= falsi ? 1.0 : -1.0;
        const double truncated = shift <= std::fabs(middle - falsi) ? falsi + toward * shift : middle;
        double x = std::fabs(truncated - middle) <= radius ? truncated : middle - toward * radius;
        if (!(x > lo && x < hi)) x = middle;
        const double value = orientation * f(x);
        if (value > 0.0) {
            hi = x;
            f_hi = value;
        } else if (value < 0.0) {
            lo = x;
            f_lo = value;
        } else {
            return x;
        }
    }
    return lo + (hi - lo) / 2.0;
}

// The same, evaluating f at the ends first.
template <typename Function>
double solve_itp(Function f, double lo, double hi, double tolerance) {
    const double f_lo = f(lo);
    const double f_hi = f(hi);
    return solve_itp(f, lo, hi, f_lo, f_hi, tolerance);
}
