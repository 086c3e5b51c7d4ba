#include "portable_math.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "bit_cast.hpp"

// exp by a table of 2^(j/32) (portable_math_tables.inc) and a short series,
// with no division: e^x = 2^k 2^(j/32) e^r; log after the classic freely
// distributable algorithm of Sun's fdlibm (1993). Both reduce by multiples
// of ln 2 split in two, so that the first part is exact. Plain arithmetic
// (the build contracts no multiply-add); frexp and ldexp, which are exact,
// for the subnormals.

namespace {

constexpr double ln2_high = 6.93147180369123816490e-01;  // its first 32 bits: k ln2_high exact
constexpr double ln2_low = 1.90821492927058770002e-10;
constexpr double overflow_above = 7.09782712893383973096e+02;
constexpr double underflow_below = -7.45133219101941108420e+02;

#include "portable_math_tables.inc"

constexpr double thirty_two_over_ln2 = 46.16624130844682838;
// ln 2/32 as ln2_high/32 + ln2_low/32: n ln2_high/32 is exact for |n| < 2^21.
constexpr double ln2_32_high = ln2_high / 32.0;
constexpr double ln2_32_low = ln2_low / 32.0;

// log(1 + f) = 2s + s R(s²), s = f/(2 + f), on √2/2 ≤ 1 + f < √2.
constexpr double log_g1 = 6.666666666666735130e-01;
constexpr double log_g2 = 3.999999999940941908e-01;
constexpr double log_g3 = 2.857142874366239149e-01;
constexpr double log_g4 = 2.222219843214978396e-01;
constexpr double log_g5 = 1.818357216161805012e-01;
constexpr double log_g6 = 1.531383769920937332e-01;
constexpr double log_g7 = 1.479819860511658591e-01;

// 2^k for the normal exponents, exactly, from its bits.
double power_of_two(int k) {
    return bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
}

}  // namespace

double portable_exp(double x) {
    if (x != x) return x;
    if (x > overflow_above) return std::numeric_limits<double>::infinity();
    if (x < underflow_below) return 0.0;
    if (std::fabs(x) < 0x1p-54) return 1.0 + x;
    // x = (32k + j) ln2/32 + r, |r| ≤ ln2/64: e^x = 2^k 2^(j/32) e^r, e^r
    // by its series to r⁶ (the next term below 2e-18), no division.
    const double scaled = x * thirty_two_over_ln2;
    const int n = static_cast<int>(scaled + (scaled < 0.0 ? -0.5 : 0.5));
    const double r = (x - n * ln2_32_high) - n * ln2_32_low;  // the first difference exact
    const int j = n & 31;
    const int k = (n - j) / 32;
    const double p =
        r * (1.0 + r * (0.5 + r * (1.0 / 6 + r * (1.0 / 24 + r * (1.0 / 120 + r * (1.0 / 720))))));
    const double y = exp_table[j] + exp_table[j] * p;
    // y 2^k in one product where 2^k is normal (y lies within [1, 2)), in
    // two at the top; ldexp's one rounding into the subnormals.
    if (k >= -1022 && k <= 1023) return y * power_of_two(k);
    if (k > 1023) return y * power_of_two(1023) * 2.0;
    return std::ldexp(y, k);
}

// 1/n! for the series of e^x − 1, n = 2 .. 20.
constexpr double expm1_terms[] = {
    1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120, 1.0 / 720, 1.0 / 5040, 1.0 / 40320, 1.0 / 362880,
    1.0 / 3628800, 1.0 / 39916800, 1.0 / 479001600, 1.0 / 6227020800, 1.0 / 87178291200,
    1.0 / 1307674368000, 1.0 / 20922789888000, 1.0 / 355687428096000,
    1.0 / 6402373705728000, 1.0 / 121645100408832000, 1.0 / 2432902008176640000};

double portable_expm1(double x) {
    if (!(std::fabs(x) < 1.0)) return x != x ? x : portable_exp(x) - 1.0;
    // x + x² (1/2 + x/6 + ...): the series to below the last bit at |x| < 1
    // (1/21! ≈ 2e-20), x added last so that its error is the square's share.
    constexpr int count = sizeof expm1_terms / sizeof expm1_terms[0];
    double sum = expm1_terms[count - 1];
    for (int i = count - 2; i >= 0; --i) sum = expm1_terms[i] + x * sum;
    return x + x * x * sum;
}

double portable_log(double x) {
    if (x != x || x < 0.0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0.0) return -std::numeric_limits<double>::infinity();
    if (x == std::numeric_limits<double>::infinity()) return x;
    int k = 0;
    double m = 0.0;  // x = m 2^k, 1/2 ≤ m < 1, exactly
    if (x >= 0x1p-1022) {
        // A normal number's own exponent and significand, from its bits.
        const std::uint64_t bits = bit_cast<std::uint64_t>(x);
        k = static_cast<int>(bits >> 52) - 1022;
        m = bit_cast<double>((bits & 0x000fffffffffffffULL) | 0x3fe0000000000000ULL);
    } else {
        m = std::frexp(x, &k);
    }
    if (m < 0.70710678118654752440) {
        m *= 2.0;
        --k;
    }
    const double f = m - 1.0;  // exact
    const double dk = k;
    if (std::fabs(f) < 0x1p-20) {
        if (f == 0.0) return dk * ln2_high + dk * ln2_low;
        const double r = f * f * (0.5 - 0.33333333333333333 * f);
        return dk * ln2_high - ((r - dk * ln2_low) - f);
    }
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double w = z * z;
    const double odd = w * (log_g2 + w * (log_g4 + w * log_g6));
    const double even = z * (log_g1 + w * (log_g3 + w * (log_g5 + w * log_g7)));
    const double r = even + odd;
    const double half_square = 0.5 * f * f;
    return dk * ln2_high - ((half_square - (s * (half_square + r) + dk * ln2_low)) - f);
}

double portable_power(double base, double exponent) {
    if (base == 0.0 && exponent > 0.0) return 0.0;
    return portable_exp(exponent * portable_log(base));
}

double portable_cube_root(double x) {
    if (x < 0.0) return -portable_cube_root(-x);
    if (!(x > 0.0) || x == std::numeric_limits<double>::infinity()) return x;  // 0, NaN, inf
    int exponent = 0;
    double m = std::frexp(x, &exponent);  // exact: x = m 2^exponent
    int shift = exponent % 3;
    if (shift > 0) shift -= 3;  // exponent − shift a multiple of 3, shift in −2..0
    m = std::ldexp(m, shift);   // m in [1/8, 1)
    double root = 0.45 + 0.55 * m;  // a chord of the root over that range
    for (int step = 0; step < 6; ++step) root -= (root * root * root - m) / (3.0 * root * root);
    return std::ldexp(root, (exponent - shift) / 3);
}
