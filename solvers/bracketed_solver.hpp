// A root of a function on a bracket of non-negative doubles, to the last bit:
// the Illinois variant of false position, with bisection of the bracket's
// bit patterns whenever false position stops shrinking it. Ends when no double
// lies strictly inside the bracket.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>

#include "bit_cast.hpp"

// For 0 <= lo < hi: the double halfway between them in the order of their
// bit patterns. At most 63 such halvings take any bracket in [0, 1] down to
// two neighbouring doubles, however close to 0 its root lies.
constexpr double bit_midpoint(double lo, double hi) {
    const auto low = bit_cast<std::uint64_t>(lo);
    const auto high = bit_cast<std::uint64_t>(hi);
    return bit_cast<double>(low + (high - low) / 2);
}

// The next double below a positive finite x.
constexpr double next_below(double x) {
    return bit_cast<double>(bit_cast<std::uint64_t>(x) - 1);
}

// |x|, by clearing the sign bit (no branch).
constexpr double magnitude(double x) {
    return bit_cast<double>(bit_cast<std::uint64_t>(x) & ~(std::uint64_t{1} << 63));
}

// The next double above a non-negative finite x.
constexpr double next_above(double x) {
    return bit_cast<double>(bit_cast<std::uint64_t>(x) + 1);
}

// A double x in [lo, hi] (0 <= lo < hi) where f changes sign: f(x) == 0, or
// x and its neighbour on the far side give f of opposite signs, x the one of
// the two with the smaller |f| (the lower on a tie). NaN when f(lo) and f(hi)
// have the same sign (no root bracketed) or either is NaN. f is called once
// per step; what the kit's functions need: no more than about 70 steps on [0, 1].
// Usable in constant expressions.
// Whether values of f at a bracket's ends lie on opposite sides of 0 (not
// NaN, not 0).
constexpr bool opposite_signs(double f_lo, double f_hi) {
    return (f_lo < 0.0 && f_hi > 0.0) || (f_lo > 0.0 && f_hi < 0.0);
}

template <typename Function>
constexpr double solve_bracketed(Function f, double lo, double hi) {
    double f_lo = f(lo);
    double f_hi = f(hi);
    if (f_lo == 0.0) return lo;
    if (f_hi == 0.0) return hi;
    if (!opposite_signs(f_lo, f_hi)) return std::numeric_limits<double>::quiet_NaN();
    // Weights of the two ends in the false position: their values of f,
    // halved by the Illinois step.
    double w_lo = f_lo;
    double w_hi = f_hi;
    int kept_side = 0;        // -1: lo was kept on the last step, +1: hi
    int slow_steps = 0;       // steps since the bracket last halved
    double halving_width = hi - lo;
    while (next_above(lo) < hi) {
        double x = lo - w_lo * ((hi - lo) / (w_hi - w_lo));
        if (slow_steps >= 3 || !(lo < x && x < hi)) {
            x = bit_midpoint(lo, hi);
            slow_steps = 0;
        }
        const double f_x = f(x);
        if (f_x == 0.0) return x;
        if ((f_x < 0.0) == (f_lo < 0.0)) {
            lo = x;
            f_lo = w_lo = f_x;
            // hi kept twice in a row: halving its weight moves the next
            // false position towards it (the Illinois step).
            if (kept_side == 1) w_hi /= 2.0;
            kept_side = 1;
        } else {
            hi = x;
            f_hi = w_hi = f_x;
            if (kept_side == -1) w_lo /= 2.0;
            kept_side = -1;
        }
        if (hi - lo <= halving_width / 2.0) {
            halving_width = hi - lo;
            slow_steps = 0;
        } else {
            ++slow_steps;
        }
    }
    return magnitude(f_hi) < magnitude(f_lo) ? hi : lo;
}

// The last bit near a guess x in [lo, hi]: f at x and at the `reach`
// doubles on each side of it (within [lo, hi]); of the neighbouring pairs
// where f changes sign (or is zero), the one nearest x, answered as
// solve_bracketed answers its last two doubles (the one with the smaller
// |f|, the lower on a tie). NaN when f has one sign throughout. The values of
// f are independent of each other, so they are computed side by side.
// For each set of crossing pairs (bit i: pair (i, i + 1) of root_near's
// 2 * reach + 1 points), the pair to answer from: the nearest the middle, the
// upper at equal distance; -1 for none.
template <int reach>
struct CrossingPriority {
    signed char pair[1 << (2 * reach)];
};
template <int reach>
constexpr CrossingPriority<reach> make_crossing_priority() {
    CrossingPriority<reach> priority{};
    for (int crossings = 0; crossings < (1 << (2 * reach)); ++crossings) {
        priority.pair[crossings] = -1;
        for (int distance = reach - 1; distance >= 0; --distance)
            for (const int i : {reach - distance - 1, reach + distance})
                if (crossings & (1 << i)) priority.pair[crossings] = static_cast<signed char>(i);
    }
    return priority;
}
template <int reach>
inline constexpr CrossingPriority<reach> crossing_priority = make_crossing_priority<reach>();

// root_near's answer from its points and f's values there, where some point
// was held at an end of the range (rare: kept out of line, away from the
// common case).
template <int reach>
[[gnu::noinline]] constexpr double nearest_crossing_at_an_end(const double* at, const double* value) {
    if (value[reach] == 0.0) return at[reach];
    for (int distance = 0; distance < reach; ++distance) {
        for (const int i : {reach + distance, reach - distance - 1}) {
            const double below = value[i], above = value[i + 1];
            if (at[i] == at[i + 1]) continue;
            if (below == 0.0) return at[i];
            if (above == 0.0) return at[i + 1];
            if ((below < 0.0) != (above < 0.0))
                return magnitude(above) < magnitude(below) ? at[i + 1] : at[i];
        }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

template <int reach, typename Function>
constexpr double root_near(Function f, double x, double lo, double hi) {
    constexpr int count = 2 * reach + 1;
    double at[count];
    double value[count];
    at[reach] = x;
    for (int k = 1; k <= reach; ++k) {
        at[reach + k] = at[reach + k - 1] < hi ? next_above(at[reach + k - 1]) : at[reach + k - 1];
        at[reach - k] = at[reach - k + 1] > lo ? next_below(at[reach - k + 1]) : at[reach - k + 1];
    }
    for (int k = 0; k < count; ++k) value[k] = f(at[k]);
    if (at[0] == at[1] || at[count - 2] == at[count - 1])
        return nearest_crossing_at_an_end<reach>(at, value);
    // The crossing pairs as bits (a change of sign or a zero at either end)
    // and the pair to answer from by table, not by branches: where the
    // strength jitters, which pair crosses is a coin toss. Within the pair,
    // the end with the smaller |f| (a zero, if there is one; the lower on a
    // tie).
    unsigned zero = 0, negative = 0;
    for (int k = 0; k < count; ++k) {
        zero |= unsigned(value[k] == 0.0) << k;
        negative |= unsigned(value[k] < 0.0) << k;
    }
    const unsigned crossings = ((negative ^ (negative >> 1)) | zero | (zero >> 1)) & ((1u << (count - 1)) - 1);
    const int pair = crossing_priority<reach>.pair[crossings];
    if (pair < 0) return std::numeric_limits<double>::quiet_NaN();
    return at[pair + int(magnitude(value[pair + 1]) < magnitude(value[pair]))];
}

