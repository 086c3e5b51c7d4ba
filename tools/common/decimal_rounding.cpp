/*
 * Rounds doubles to decimals with 128-bit integers, so a floating-point product cannot push a
 * value across a tie. A value is first split by scale into whole units and a remainder, from which
 * round_scaled picks the neighbour and measures the tie. The significant-digit path repeats the
 * split until the decimal place fits. Texts are then built from the integer units, and doubles are
 * read back from those texts.
 */
#include "decimal_rounding.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using Wide = unsigned __int128;

constexpr int most_decimals = 18;  // 10^18 < 2^60: mantissa times power stays below 2^113
constexpr int widest_shift = 120;  // keeps 2^shift and the remainder inside 128 bits

[[noreturn]] void out_of_range(double value, int count) {
    std::fprintf(stderr, "decimal rounding of %.17g (%d digits or places) is out of range\n", value,
                 count);
    std::abort();
}

Wide power_of_ten(int exponent) {
    Wide power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// |value| * 10^decimals split exactly into a whole number and the fraction
// remainder / 2^shift, 1 <= shift <= widest_shift.
struct Scaled {
    Wide whole;
    Wide remainder;
    int shift;
};

// Traced for 0.375 with 2 decimals: frexp gives 0.75 and exponent -1, so shift is 54 and scaled is
// 37.5 * 2^54. That leaves whole 37 and remainder 2^53, exactly half a unit.
Scaled scale(double value, int decimals) {
    // The range of decimals is tested before power_of_ten uses it. The 2^62 limit lets the rounded
    // quotient fit a long long.
    if (!std::isfinite(value) || decimals < 0 || decimals > most_decimals ||
        std::fabs(value) >= std::ldexp(1.0, 62) / static_cast<double>(power_of_ten(decimals)))
        out_of_range(value, decimals);
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);  // |value| = fraction * 2^exponent
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int shift = 53 - exponent;  // |value| = mantissa / 2^shift
    Wide scaled = static_cast<Wide>(mantissa) * power_of_ten(decimals);
    // Shift is given as 1, not 0, because round_scaled computes half as 1 << (shift - 1).
    if (shift <= 0) return Scaled{scaled << -shift, 0, 1};  // a whole number already
    if (shift > widest_shift) {
        // Far below one unit: the bits dropped here cannot reach the tie.
        scaled >>= shift - widest_shift;
        shift = widest_shift;
    }
    const Wide whole = scaled >> shift;
    return Scaled{whole, scaled - (whole << shift), shift};
}

RoundedDecimal round_scaled(double value, int decimals, const Scaled& s) {
    const bool negative = value < 0.0;
    Wide quotient = s.whole;
    const Wide half = static_cast<Wide>(1) << (s.shift - 1);
    // On a tie only an odd quotient moves: 37.5 becomes 38, while 12.5 stays 12.
    if (s.remainder > half || (s.remainder == half && (quotient & 1) != 0)) ++quotient;
    const double off = s.remainder > half ? static_cast<double>(s.remainder - half)
                                          : static_cast<double>(half - s.remainder);
    const double distance = std::ldexp(off, -s.shift) / static_cast<double>(power_of_ten(decimals));
    const int side = s.remainder > half ? -1 : 1;  // rounded up: the tie lies below
    const auto units = static_cast<long long>(quotient);
    // Rounding worked on the magnitude, so a negative value flips the side along with the units:
    // -0.126 at 2 places gives -13 with the tie above, towards -12.
    return RoundedDecimal{negative ? -units : units, decimals, distance, negative ? -side : side};
}

}  // namespace

RoundedDecimal round_decimals(double value, int decimals) {
    return round_scaled(value, decimals, scale(value, decimals));
}

RoundedDecimal round_significant(double value, int digits) {
    if (!std::isfinite(value) || digits < 1 || digits > most_decimals) out_of_range(value, digits);
    // Zero has no first digit, and its logarithm below would be minus infinity.
    if (value == 0.0) return RoundedDecimal{0, 0, INFINITY, 1};
    // The first digit's place from the logarithm, corrected on the exact value:
    // 10^(digits-1) <= |value| * 10^decimals < 10^digits before rounding.
    int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const Wide lowest = power_of_ten(digits - 1);
    for (;;) {
        const int decimals = digits - 1 - exponent;
        if (decimals < 0) out_of_range(value, decimals);
        const Scaled s = scale(value, decimals);
        // The bounds are tested on the truncated whole, so rounding may still carry into one more
        // digit: 999.9999 to six digits keeps 3 places and becomes 1000.000.
        if (s.whole >= lowest * 10) {
            ++exponent;
        } else if (s.whole < lowest) {
            --exponent;
        } else {
            return round_scaled(value, decimals, s);
        }
    }
}

std::string fixed_text(const RoundedDecimal& rounded) {
    const unsigned long long magnitude =
        rounded.units < 0 ? static_cast<unsigned long long>(-rounded.units)
                          : static_cast<unsigned long long>(rounded.units);
    std::string digits = std::to_string(magnitude);
    // Pads so that a digit stands before the point: 5 units at 3 decimals become 0005, then 0.005.
    if (static_cast<int>(digits.size()) <= rounded.decimals)
        digits.insert(0, static_cast<std::size_t>(rounded.decimals + 1) - digits.size(), '0');
    const std::size_t point = digits.size() - static_cast<std::size_t>(rounded.decimals);
    std::string text;
    if (rounded.units < 0) text.push_back('-');
    text.append(digits, 0, point);
    if (rounded.decimals > 0) {
        text.push_back('.');
        text.append(digits, point, std::string::npos);
    }
    return text;
}

std::string decimal_text(const RoundedDecimal& rounded) {
    std::string text = fixed_text(rounded);
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text + ".0";
    // Stopping at point + 2 spares the first decimal: 100.000 shortens to 100.0.
    std::size_t end = text.size();
    while (end > point + 2 && text[end - 1] == '0') --end;
    text.resize(end);
    return text;
}

double decimal_value(const RoundedDecimal& rounded) {
    // Parsing the text rounds once; dividing units by a power of ten would round twice when units
    // exceed 2^53.
    return std::strtod(fixed_text(rounded).c_str(), nullptr);
}

double other_rounding_value(const RoundedDecimal& rounded) {
    return decimal_value(
        RoundedDecimal{rounded.units + rounded.tie_side, rounded.decimals, 0.0, 0});
}
