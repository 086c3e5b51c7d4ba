#include "decimal_rounding.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// "%.*e" converts the exact binary value and rounds exact ties to even.
void scientific(double value, int digits, char* text, std::size_t size) {
    std::snprintf(text, size, "%.*e", digits - 1, value);
}

}  // namespace

std::string round_significant(double value, int digits) {
    char text[64];
    scientific(value, digits, text, sizeof text);
    // Split "-d.ddddde+XX" into sign, digit string and exponent.
    const char* p = text;
    std::string sign;
    if (*p == '-') {
        sign = "-";
        ++p;
    }
    std::string mantissa;
    for (; *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    const int exponent = std::atoi(p + 1);
    // Drop trailing zeros of the digit string (keep one digit).
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    if (mantissa == "0") return "0";
    std::string plain;
    const int point = exponent + 1;  // digits before the decimal point
    if (point <= 0) {
        plain = "0." + std::string(static_cast<std::size_t>(-point), '0') + mantissa;
    } else if (static_cast<std::size_t>(point) >= mantissa.size()) {
        plain = mantissa + std::string(static_cast<std::size_t>(point) - mantissa.size(), '0');
    } else {
        plain = mantissa.substr(0, static_cast<std::size_t>(point)) + "." +
                mantissa.substr(static_cast<std::size_t>(point));
    }
    return sign + plain;
}

double round_significant_value(double value, int digits) {
    return std::strtod(round_significant(value, digits).c_str(), nullptr);
}

double tie_distance(double value, int digits) {
    if (value == 0.0) return INFINITY;
    const double magnitude = std::fabs(value);
    // Unit of the last kept digit; exact ties sit half a unit off the grid.
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const double unit = std::pow(10.0, exponent - digits + 1);
    const double scaled = magnitude / unit;
    const double fraction = scaled - std::floor(scaled);
    return std::fabs(fraction - 0.5) * unit;
}

double other_rounding_significant(double exact, double rounded, int digits) {
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
    const double unit = std::pow(10.0, exponent - digits + 1);
    // Read back through the decimal, so that a flipped value equals a stored
    // neighbour of the same decimal exactly.
    return round_significant_value(exact > rounded ? rounded + unit : rounded - unit, digits);
}

std::string round_decimals(double value, int places) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    // "-0.0000" is zero.
    if (text[0] == '-' && std::strtod(text, nullptr) == 0.0) return std::string(text + 1);
    return text;
}

double round_decimals_value(double value, int places) {
    return std::strtod(round_decimals(value, places).c_str(), nullptr);
}

double tie_distance_decimals(double value, int places) {
    const double unit = std::pow(10.0, -places);
    const double scaled = std::fabs(value) / unit;
    const double fraction = scaled - std::floor(scaled);
    return std::fabs(fraction - 0.5) * unit;
}

double other_rounding_decimals(double exact, double rounded, int places) {
    const double unit = std::pow(10.0, -places);
    return round_decimals_value(exact > rounded ? rounded + unit : rounded - unit, places);
}
