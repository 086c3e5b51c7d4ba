// Exact decimal rounding of a double, as the pressure tables store their
// values: the exact binary value is rounded, ties to even.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

// value ~ units / 10^decimals.
struct RoundedDecimal {
    long long units;
    int decimals;
    // How far the value lies from the nearest rounding tie, in the value's unit
    // (°C, mole percent): the room before the rounding could change.
    double tie_distance;
    // Which side of the decimal that tie lies: +1 above, -1 below (in units).
    int tie_side;
};

inline RoundedDecimal round_decimals(double value, int decimals) {
    using Wide = unsigned __int128;
    const bool negative = value < 0.0;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);  // |value| = fraction * 2^exponent
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;  // |value| = mantissa / 2^shift; 0 < shift < 100 for table values
    Wide power = 1;
    for (int i = 0; i < decimals; ++i) power *= 10;
    const Wide scaled = static_cast<Wide>(mantissa) * power;  // |value| * 10^decimals * 2^shift
    Wide quotient = scaled >> shift;
    const Wide remainder = scaled - (quotient << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
    const double off = remainder > half ? static_cast<double>(remainder - half)
                                        : static_cast<double>(half - remainder);
    const double distance = std::ldexp(off, -shift) / static_cast<double>(power);
    const int side = remainder > half ? -1 : 1;  // rounded up: the tie lies below
    const auto units = static_cast<long long>(quotient);
    return RoundedDecimal{negative ? -units : units, decimals, distance,
                          negative ? -side : side};
}

// Six significant digits, counted as the tables count them: six decimals below
// 1, five below 10, four below 100, three from 100 up.
inline RoundedDecimal round_six_digits(double value) {
    const double magnitude = std::fabs(value);
    const int decimals = magnitude < 1.0 ? 6 : magnitude < 10.0 ? 5 : magnitude < 100.0 ? 4 : 3;
    return round_decimals(value, decimals);
}

// The decimal as a C++ float literal's digits: "-6.1211", "100.444", "0.0";
// trailing zeros dropped, at least one decimal kept.
inline std::string decimal_text(const RoundedDecimal& rounded) {
    const unsigned long long magnitude =
        rounded.units < 0 ? static_cast<unsigned long long>(-rounded.units)
                          : static_cast<unsigned long long>(rounded.units);
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) <= rounded.decimals)
        digits.insert(0, static_cast<std::size_t>(rounded.decimals + 1) - digits.size(), '0');
    const std::size_t point = digits.size() - static_cast<std::size_t>(rounded.decimals);
    std::size_t end = digits.size();
    while (end > point + 1 && digits[end - 1] == '0') --end;
    std::string text;
    if (rounded.units < 0) text.push_back('-');
    text.append(digits, 0, point);
    text.push_back('.');
    if (rounded.decimals == 0) text.push_back('0');
    text.append(digits, point, end - point);
    return text;
}

// Pressure of a row, from its whole number of tenths of a kilopascal: "101.3".
inline std::string pressure_text(int tenths) {
    std::string text = std::to_string(tenths / 10);
    text.push_back('.');
    text.append(std::to_string(tenths % 10));
    return text;
}
