#include "pchip.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

double end_slope(double h0, double h1, double secant0, double secant1) {
    double d = ((2.0 * h0 + h1) * secant0 - h0 * secant1) / (h0 + h1);
    if ((d > 0.0) != (secant0 > 0.0) || d == 0.0) return 0.0;
    if ((secant0 > 0.0) != (secant1 > 0.0) && std::fabs(d) > 3.0 * std::fabs(secant0))
        d = 3.0 * secant0;
    return d;
}

}  // namespace

Pchip make_pchip(std::vector<double> x, std::vector<double> y) {
    const std::size_t n = x.size();
    // The end slopes use three knots; fewer cannot be interpolated this way.
    if (n < 3 || y.size() != n) {
        std::fprintf(stderr, "make_pchip: needs three or more knots with one value each\n");
        std::exit(2);
    }
    std::vector<double> h(n - 1), secant(n - 1), slope(n, 0.0);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        h[k] = x[k + 1] - x[k];
        secant[k] = (y[k + 1] - y[k]) / h[k];
    }
    for (std::size_t k = 1; k + 1 < n; ++k) {
        if (secant[k - 1] * secant[k] <= 0.0) continue;
        const double w1 = 2.0 * h[k] + h[k - 1];
        const double w2 = h[k] + 2.0 * h[k - 1];
        slope[k] = (w1 + w2) / (w1 / secant[k - 1] + w2 / secant[k]);
    }
    slope[0] = end_slope(h[0], h[1], secant[0], secant[1]);
    slope[n - 1] = end_slope(h[n - 2], h[n - 3], secant[n - 2], secant[n - 3]);
    return Pchip{std::move(x), std::move(y), std::move(slope)};
}

double pchip_value(const Pchip& f, double at) {
    std::size_t k = 0;
    while (k + 2 < f.x.size() && at > f.x[k + 1]) ++k;
    const double h = f.x[k + 1] - f.x[k];
    const double t = (at - f.x[k]) / h;
    const double u = 1.0 - t;
    return f.y[k] * (1.0 + 2.0 * t) * u * u + f.slope[k] * h * t * u * u +
           f.y[k + 1] * t * t * (3.0 - 2.0 * t) - f.slope[k + 1] * h * t * t * u;
}
