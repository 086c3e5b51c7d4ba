// Monotone piecewise cubic Hermite interpolation (Fritsch and Carlson, SIAM
// J. Numer. Anal. 17 (1980) 238): slopes by the weighted harmonic mean of the
// neighbouring secants, zero where they change sign, the one-sided
// three-point formula at the ends. It never overshoots its knots, so through
// rising values it rises. Plain arrays, no allocation: for the generators'
// constructions and for the processes' curve through a grid's nodes alike.
#pragma once

#include <cmath>

// The slope at an end knot from the secants of its interval (h0, secant0) and
// the next one (h1, secant1).
inline double monotone_cubic_end_slope(double h0, double h1, double secant0, double secant1) {
    double d = ((2.0 * h0 + h1) * secant0 - h0 * secant1) / (h0 + h1);
    if ((d > 0.0) != (secant0 > 0.0) || d == 0.0) return 0.0;
    if ((secant0 > 0.0) != (secant1 > 0.0) && std::fabs(d) > 3.0 * std::fabs(secant0))
        d = 3.0 * secant0;
    return d;
}

// The slopes at n >= 3 knots x (strictly ascending) of values y; `secant`
// and `width` hold n − 1 values of room.
inline void monotone_cubic_slopes(const double* x, const double* y, int n, double* slope,
                                  double* secant, double* width) {
    for (int k = 0; k + 1 < n; ++k) {
        width[k] = x[k + 1] - x[k];
        secant[k] = (y[k + 1] - y[k]) / width[k];
    }
    for (int k = 1; k + 1 < n; ++k) {
        slope[k] = 0.0;
        if (secant[k - 1] * secant[k] <= 0.0) continue;
        const double w1 = 2.0 * width[k] + width[k - 1];
        const double w2 = width[k] + 2.0 * width[k - 1];
        slope[k] = (w1 + w2) / (w1 / secant[k - 1] + w2 / secant[k]);
    }
    slope[0] = monotone_cubic_end_slope(width[0], width[1], secant[0], secant[1]);
    slope[n - 1] = monotone_cubic_end_slope(width[n - 2], width[n - 3], secant[n - 2], secant[n - 3]);
}

// The cubic of the interval [x[k], x[k + 1]] at `at`, and its derivative.
inline double monotone_cubic_value(const double* x, const double* y, const double* slope, int k,
                                   double at) {
    const double h = x[k + 1] - x[k];
    const double t = (at - x[k]) / h;
    const double u = 1.0 - t;
    return y[k] * (1.0 + 2.0 * t) * u * u + slope[k] * h * t * u * u +
           y[k + 1] * t * t * (3.0 - 2.0 * t) - slope[k + 1] * h * t * t * u;
}

inline double monotone_cubic_derivative(const double* x, const double* y, const double* slope,
                                        int k, double at) {
    const double h = x[k + 1] - x[k];
    const double t = (at - x[k]) / h;
    return 6.0 * t * (1.0 - t) * (y[k + 1] - y[k]) / h + slope[k] * (1.0 - t) * (1.0 - 3.0 * t) +
           slope[k + 1] * t * (3.0 * t - 2.0);
}
