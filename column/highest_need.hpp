// The least reflux of a column, by either method, as the highest need over
// its liquids (column.cpp, column_energy.cpp). At each liquid between the
// bottoms and the distillate each section's operating line (or curve) lies
// on or below the equilibrium curve from some reflux up: its need there. The
// column's line at a liquid is the lower of its two sections' (they cross
// once, where they meet), so a liquid needs the lesser of the two needs, and
// the column the highest of those: where it is the lesser need's own
// maximum the lines touch the curve at a tangent, where both needs are one
// they touch it at their intersection (a feed pinch).
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "bracketed_solver.hpp"
#include "column.hpp"
#include "golden_section.hpp"

struct SectionNeeds {
    double rectifying;
    double stripping;
    double least() const { return std::min(rectifying, stripping); }
};

// The highest need, where, and which pinch; `low` and `high` bracket it
// between samples, for a refinement of a tangent's place.
struct HighestNeed {
    double value;
    double liquid;
    Pinch pinch;
    ColumnSection section;
    double low;
    double high;
};

// Liquids looked at between the bottoms and the distillate, the ends
// included.
inline constexpr int need_samples = 256;

// `needs_at(liquid)` gives a liquid's SectionNeeds.
template <typename NeedsAt>
HighestNeed highest_need(NeedsAt needs_at, double bottoms, double distillate) {
    double highest = -std::numeric_limits<double>::infinity();
    int best = 0;
    const double step = (distillate - bottoms) / need_samples;
    const auto sample = [&](int i) { return i >= need_samples ? distillate : bottoms + step * i; };
    for (int i = 0; i <= need_samples; ++i) {
        const double need = needs_at(sample(i)).least();
        if (need > highest) highest = need, best = i;
    }
    const double low = sample(std::max(best - 1, 0));
    const double high = sample(std::min(best + 1, need_samples));
    // Near the best sample: where the lesser need is highest, smooth (a
    // tangent) or bent (where the needs cross).
    const GoldenLeast found = golden_section_least(
        [&](double liquid) { return -needs_at(liquid).least(); }, low, high, 1e-13 * distillate, 80);
    // Golden section's place is good only to the square root of the
    // rounding (the need is flat at its highest), so it falls wherever the
    // platform's last bits put it; the root of the need's symmetric
    // difference is its place, well conditioned: the same on every platform.
    const double half_width = 1e-6 * (distillate - bottoms);
    const auto rise = [&](double liquid) {
        return needs_at(liquid + half_width).least() - needs_at(liquid - half_width).least();
    };
    const double top = solve_bracketed(rise, low, high);
    const double at = top == top ? top : found.at;
    const SectionNeeds there = needs_at(at);
    HighestNeed answer{top == top ? there.least() : -found.value, at, Pinch::tangent,
                       there.rectifying <= there.stripping ? ColumnSection::rectifying
                                                           : ColumnSection::stripping,
                       low, high};
    // Where both needs are one: the feed pinch, if it is the highest.
    const double crossing = solve_bracketed(
        [&](double liquid) {
            const SectionNeeds needs = needs_at(liquid);
            return needs.rectifying - needs.stripping;
        },
        low, high);
    if (crossing == crossing) {
        const double at_crossing = needs_at(crossing).least();
        if (at_crossing >= answer.value - 1e-12 * std::fabs(answer.value))
            answer = {std::max(answer.value, at_crossing), crossing, Pinch::feed,
                      ColumnSection::rectifying, low, high};
    }
    return answer;
}
