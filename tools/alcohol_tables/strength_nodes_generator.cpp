// Writes alcohol/strength_nodes.inc: the mass fractions at the strengths
// 0, 100/2048, ..., 100 % vol of the alcoholometric tables' strength
// 100 · p · A(p) / ρ(1, 20) evaluated exactly (the polynomial A in pairs of
// doubles, some 106 bits; ρ(1, 20) the kit's own double), each to the last
// bit. vol2mass interpolates them for a guess within a last bit or two of
// where its double formula crosses a strength.
//
//   strength_nodes_generator <output file>
#include <cstdio>

#include "alcoholometry.hpp"
#include "bracketed_solver.hpp"
#include "oiml_r22_coefficients.hpp"

namespace {

constexpr int strength_steps = 2048;

// A number as the unevaluated sum hi + lo of two doubles.
struct Wide {
    double hi;
    double lo;
};

// a + b exactly (Knuth's two-sum).
Wide exact_sum(double a, double b) {
    const double sum = a + b;
    const double b_part = sum - a;
    return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// a · b exactly (Dekker's product, without fused operations; |a|, |b| < 1e150).
Wide exact_product(double a, double b) {
    constexpr double splitter = 134217729.0;  // 2^27 + 1
    const double a_split = splitter * a;
    const double a_hi = a_split - (a_split - a);
    const double a_lo = a - a_hi;
    const double b_split = splitter * b;
    const double b_hi = b_split - (b_split - b);
    const double b_lo = b - b_hi;
    const double product = a * b;
    return {product, ((a_hi * b_hi - product) + a_hi * b_lo + a_lo * b_hi) + a_lo * b_lo};
}

// w · x + c, carrying the rounding errors along.
Wide wide_multiply_add(Wide w, double x, double c) {
    const Wide product = exact_product(w.hi, x);
    const Wide sum = exact_sum(product.hi, c);
    return exact_sum(sum.hi, sum.lo + product.lo + w.lo * x);
}

// Whether the exact strength of p lies below q.
bool exact_strength_below(double p, double q) {
    Wide density{oiml_r22::a[11], 0.0};
    for (int k = 10; k >= 0; --k) density = wide_multiply_add(density, p, oiml_r22::a[k]);
    const Wide left = wide_multiply_add(wide_multiply_add(density, p, 0.0), 100.0, 0.0);
    const Wide right = exact_product(q, mixture_density_at_20(1.0));
    const Wide difference = exact_sum(left.hi, -right.hi);
    return difference.hi + (difference.lo + (left.lo - right.lo)) < 0.0;
}

// The exact mass fraction of strength q, to the last bit: bisection from the
// double formula's answer widened to a bracket of the exact crossing.
double exact_mass_fraction(double q) {
    const double rounded = mass_fraction_of_volume_percent(q);
    double lo = rounded * (1.0 - 0x1p-38), hi = rounded * (1.0 + 0x1p-38);
    if (hi > 1.0) hi = 1.0;
    if (!exact_strength_below(lo, q) || exact_strength_below(hi, q)) {
        lo = 0.0;
        hi = 1.0;
    }
    for (;;) {
        const double middle = lo + (hi - lo) / 2.0;
        if (middle == lo || middle == hi) return lo;
        (exact_strength_below(middle, q) ? lo : hi) = middle;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) return 1;
    std::fprintf(out,
                 "// Exact mass fractions of ethanol at the strengths 0, 100/%d, ..., 100 %% vol\n"
                 "// at 20 degC (alcoholometric tables). Written by\n"
                 "// tools/alcohol_tables/strength_nodes_generator.cpp; do not edit.\n",
                 strength_steps);
    for (int k = 0; k <= strength_steps; ++k) {
        const double q = 100.0 * k / strength_steps;
        std::fprintf(out, "%a,  // %.10g %% vol\n", exact_mass_fraction(q), q);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
