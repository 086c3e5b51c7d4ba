/*
 * Turns knots into a curve and evaluates it: make_pchip computes one slope per knot, and
 * pchip_value finds the segment for a point and hands its index to the cubic.
 */
#include "pchip.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "monotone_cubic.hpp"

Pchip make_pchip(std::vector<double> x, std::vector<double> y) {
    const std::size_t n = x.size();
    // The end slopes use three knots; fewer cannot be interpolated this way.
    if (n < 3 || y.size() != n) {
        std::fprintf(stderr, "make_pchip: needs three or more knots with one value each\n");
        std::exit(2);
    }
    std::vector<double> slope(n), secant(n - 1), width(n - 1);
    monotone_cubic_slopes(x.data(), y.data(), static_cast<int>(n), slope.data(), secant.data(),
                          width.data());
    return Pchip{std::move(x), std::move(y), std::move(slope)};
}

double pchip_value(const Pchip& f, double at) {
    // The search stops at the last segment, so k + 1 is a valid knot. With knots 0, 1, 2, at = 1
    // gives k = 0 and at = 5 gives k = 1.
    std::size_t k = 0;
    while (k + 2 < f.x.size() && at > f.x[k + 1]) ++k;
    return monotone_cubic_value(f.x.data(), f.y.data(), f.slope.data(), static_cast<int>(k), at);
}
