#include "portable_math.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "bit_cast.hpp"

// exp and log by tables (portable_math_tables.inc) and short series, with
// no division: e^x = 2^k 2^(j/128) e^r, ln x = k ln 2 + ln c_j + ln(1 + r).
// Both reduce by multiples of ln 2 split in two, so that the first part is
// exact. Plain arithmetic (the build contracts no multiply-add); frexp and
// ldexp, which are exact, for the subnormals.

namespace {

constexpr double ln2_high = 6.93147180369123816490e-01;  // its first 32 bits: k ln2_high exact
constexpr double ln2_low = 1.90821492927058770002e-10;
constexpr double overflow_above = 7.09782712893383973096e+02;
constexpr double underflow_below = -7.45133219101941108420e+02;

#include "portable_math_tables.inc"

constexpr double n_over_ln2 = 184.6649652337873;  // 128/ln 2
// ln 2/128 as ln2_high/128 + ln2_low/128: n ln2_high/128 is exact for |n| < 2^21.
constexpr double ln2_128_high = ln2_high / 128.0;
constexpr double ln2_128_low = ln2_low / 128.0;
// Added and taken away, it rounds a double below 2^51 to the nearest whole
// number, which its low bits then hold (in two's complement).
constexpr double round_shift = 0x1.8p52;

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
    // x = (128k + j) ln2/128 + r, |r| ≤ ln2/256: e^x = 2^k 2^(j/128) e^r,
    // e^r − 1 by its series to r⁵ (the next term below 6e-19), in two
    // halves side by side, with no division.
    const double shifted = x * n_over_ln2 + round_shift;
    const double whole = shifted - round_shift;  // n, exactly
    const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(bit_cast<std::uint64_t>(shifted)));
    const double r = (x - whole * ln2_128_high) - whole * ln2_128_low;  // the first difference exact
    const int j = n & 127;
    const int k = n >> 7;  // floor(n/128)
    const double r2 = r * r;
    const double p = r + r2 * ((0.5 + r * (1.0 / 6)) + r2 * (1.0 / 24 + r * (1.0 / 120)));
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

namespace {

// ln(1 + f) for |f| < 1/64 by its series to f¹⁰ (the next term below 2e-20
// of f): f − f²/2 + f³ (1/3 − f/4 + ... − f⁷/10), in parts side by side.
double log_near_one(double f) {
    const double f2 = f * f;
    const double f4 = f2 * f2;
    const double tail = ((1.0 / 3 - f * 0.25) + f2 * (0.2 - f * (1.0 / 6))) +
                        f4 * ((1.0 / 7 - f * 0.125) + f2 * (1.0 / 9 - f * 0.1));
    return f - 0.5 * f2 + f2 * f * tail;
}

}  // namespace

double portable_log(double x) {
    if (x != x || x < 0.0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0.0) return -std::numeric_limits<double>::infinity();
    if (x == std::numeric_limits<double>::infinity()) return x;
    // Near 1 the series itself: no multiples of ln 2 to cancel.
    if (x > 1.0 - 1.0 / 64 && x < 1.0 + 1.0 / 64) return log_near_one(x - 1.0);  // x − 1 exact
    // x = m 2^k, 1 ≤ m < 2, from the bits of x (of x 2^54 for a subnormal x).
    int k = -1023;
    std::uint64_t bits = bit_cast<std::uint64_t>(x);
    if (x < 0x1p-1022) {
        bits = bit_cast<std::uint64_t>(x * 0x1p54);
        k -= 54;
    }
    k += static_cast<int>(bits >> 52);
    const double m = bit_cast<double>((bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL);
    // c = 1 + j/128, the table's node at or below m (m's first 7 bits): f =
    // m − c exact, and r = f/c (by the table's 1/c) below 1/128, whose
    // rounding is a part in 1e16 of a term under 1/128. ln(1 + r) by its
    // series to r⁸ (the next term below 2e-20).
    const int j = static_cast<int>((bits >> 45) & 127);
    const double c = bit_cast<double>((bits & 0x000fe00000000000ULL) | 0x3ff0000000000000ULL);
    const double r = (m - c) * log_inverse[j];
    const double r2 = r * r;
    const double tail = ((1.0 / 3 - r * 0.25) + r2 * (0.2 - r * (1.0 / 6))) +
                        r2 * r2 * (1.0 / 7 - r * 0.125);
    const double series = r - 0.5 * r2 + r2 * r * tail;
    const double dk = k;
    // k ln2_high + the node's high part is exact (multiples of 2^-43 below 2^11).
    return (dk * ln2_high + log_table_high[j]) + ((dk * ln2_low + log_table_low[j]) + series);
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
