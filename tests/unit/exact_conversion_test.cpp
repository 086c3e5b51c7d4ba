// Correct rounding of decimal and hexadecimal significands, checked where it
// is hardest: values exactly halfway between two doubles and values a hair
// either side of them, across the whole range of the format, with glibc's
// strtod (correctly rounded) as a second opinion throughout.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "exact_conversion.hpp"

namespace {

// A decimal significand (digit characters, first non-zero) and power of ten.
struct Decimal {
    std::string digits;
    std::int64_t power;
};

std::string text_of(const Decimal& d) { return d.digits + "e" + std::to_string(d.power); }

double convert(const Decimal& d, bool sticky = false) {
    return decimal_to_double(d.digits.data(), static_cast<int>(d.digits.size()), sticky, d.power);
}

// The exact decimal expansion of a long double (glibc prints it exactly).
Decimal exact_decimal(long double value) {
    char text[1200];
    std::snprintf(text, sizeof text, "%.900Le", value);
    const char* e = std::strchr(text, 'e');
    const char* digits_end = e;
    Decimal d{std::string(1, text[0]) + std::string(static_cast<const char*>(text + 2), digits_end), 0};
    const std::size_t last = d.digits.find_last_not_of('0');
    d.power = std::atoi(e + 1) - static_cast<std::int64_t>(last);
    d.digits.resize(last + 1);
    return d;
}

// The same value plus or minus one unit of its 790th significant digit: far
// closer than any other halfway point of a double.
constexpr std::size_t nudged_digits = 790;
Decimal padded(Decimal d) {
    const std::size_t padding = nudged_digits - d.digits.size();
    d.digits.append(padding, '0');
    d.power -= static_cast<std::int64_t>(padding);
    return d;
}
Decimal a_little_above(const Decimal& d) {
    Decimal more = padded(d);
    more.digits.back() = '1';
    return more;
}
Decimal a_little_below(const Decimal& d) {
    Decimal less = padded(d);
    const std::size_t last = d.digits.size() - 1;  // its last digit is not 0
    less.digits[last] = static_cast<char>(less.digits[last] - 1);
    for (std::size_t i = last + 1; i < less.digits.size(); ++i) less.digits[i] = '9';
    if (less.digits[0] == '0') less.digits.erase(0, 1);  // 1e23 - a little
    return less;
}

double next_up(double x) { return std::nextafter(x, HUGE_VAL); }

// The halfway point between a finite non-negative double and the next one up
// (2^1024 above the largest).
long double halfway_above(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    const int unit_exponent = biased == 0 ? -1074 : biased - 1075;
    return static_cast<long double>(x) + std::ldexp(1.0L, unit_exponent - 1);
}

void expect_rounds_around_halfway(double lower) {
    const double upper = next_up(lower);
    const Decimal half = exact_decimal(halfway_above(lower));
    std::uint64_t bits;
    std::memcpy(&bits, &lower, sizeof bits);
    const double tie = (bits & 1) == 0 ? lower : upper;
    EXPECT_EQ(convert(half), tie) << text_of(half);
    // All the digits a reader keeps, then a dropped non-zero tail.
    Decimal kept = half;
    const std::size_t padding = max_exact_decimal_digits - kept.digits.size();
    kept.digits.append(padding, '0');
    kept.power -= static_cast<std::int64_t>(padding);
    EXPECT_EQ(convert(kept), tie) << text_of(half);
    EXPECT_EQ(convert(kept, true), upper) << text_of(half) << " and a tail";
    EXPECT_EQ(convert(a_little_above(half)), upper) << text_of(a_little_above(half));
    EXPECT_EQ(convert(a_little_below(half)), lower) << text_of(a_little_below(half));
    for (const Decimal& d : {half, a_little_above(half), a_little_below(half)})
        EXPECT_EQ(convert(d), std::strtod(text_of(d).c_str(), nullptr)) << text_of(d);

    // The exact steps reach the same double from guesses on either side.
    const double guesses[] = {std::nextafter(lower, 0.0), lower, upper, next_up(upper)};
    for (const double guess : guesses) {
        const auto from_guess = [guess](const Decimal& d) {
            return nearest_double_from_guess(d.digits.data(), static_cast<int>(d.digits.size()),
                                             false, d.power, guess);
        };
        EXPECT_EQ(from_guess(half), tie) << text_of(half) << " from " << guess;
        EXPECT_EQ(from_guess(a_little_above(half)), upper) << text_of(half) << " from " << guess;
        EXPECT_EQ(from_guess(a_little_below(half)), lower) << text_of(half) << " from " << guess;
    }
}

TEST(ExactConversion, HalfwayPointsAtTheEdgesOfTheFormat) {
    const double edges[] = {0.0,
                            std::nextafter(0.0, 1.0),        // smallest subnormal
                            2 * std::nextafter(0.0, 1.0),
                            std::nextafter(DBL_MIN, 0.0),    // largest subnormal
                            DBL_MIN,
                            std::nextafter(DBL_MAX, 0.0),
                            1.0,
                            std::nextafter(1.0, 0.0),        // below a power of two
                            9007199254740992.0,              // 2^53
                            1e23,
                            0.1,
                            std::ldexp(1.0, 1000),
                            std::ldexp(1.0, -1000)};
    for (const double lower : edges) expect_rounds_around_halfway(lower);
}

TEST(ExactConversion, HalfwayPointsAcrossTheRange) {
    std::mt19937_64 random(1213);
    for (int n = 0; n < 4000; ++n) {
        // Every exponent alike, subnormals included; positive and finite.
        std::uint64_t bits = random() & ~(std::uint64_t{1} << 63);
        if ((bits >> 52) == 0x7ff) bits &= ~(std::uint64_t{1} << 62);
        double lower;
        std::memcpy(&lower, &bits, sizeof lower);
        if (lower == DBL_MAX) continue;
        expect_rounds_around_halfway(lower);
    }
}

TEST(ExactConversion, BeyondTheLargestDouble) {
    // Halfway between DBL_MAX and 2^1024 rounds to even, which is infinity.
    const Decimal half = exact_decimal(halfway_above(DBL_MAX));
    EXPECT_EQ(convert(half), HUGE_VAL);
    EXPECT_EQ(convert(a_little_below(half)), DBL_MAX);
    EXPECT_EQ(convert({"1", 400}), HUGE_VAL);
    EXPECT_EQ(convert({"1", 100000}), HUGE_VAL);
    EXPECT_EQ(convert({"1", -400}), 0.0);
    EXPECT_EQ(convert({"1", -100000}), 0.0);
    EXPECT_EQ(convert({"1", 308}), 1e308);
    EXPECT_EQ(convert({"5", -324}), std::nextafter(0.0, 1.0));
    EXPECT_EQ(convert({"2", -324}), 0.0);
}

TEST(ExactConversion, RandomLongDecimalsAgreeWithStrtod) {
    std::mt19937_64 random(20261213);
    for (int n = 0; n < 3000; ++n) {
        const int length = 1 + static_cast<int>(random() % max_exact_decimal_digits);
        Decimal d{std::string(1, static_cast<char>('1' + random() % 9)), 0};
        for (int i = 1; i < length; ++i) d.digits += static_cast<char>('0' + random() % 10);
        // Values from far below the smallest subnormal to beyond the largest.
        d.power = static_cast<std::int64_t>(random() % 720) - 370 - length;
        const bool sticky = random() % 4 == 0;
        const std::string text = d.digits + (sticky ? "1" : "") + "e" +
                                 std::to_string(d.power - (sticky ? 1 : 0));
        EXPECT_EQ(convert(d, sticky), std::strtod(text.c_str(), nullptr)) << text;
    }
}

TEST(ExactConversion, RandomHexadecimalsAgreeWithStrtod) {
    std::mt19937_64 random(2026);
    const char hex[] = "0123456789abcdefABCDEF";
    for (int n = 0; n < 20000; ++n) {
        const int length = 1 + static_cast<int>(random() % 32);
        std::string digits(1, hex[1 + random() % 21]);
        for (int i = 1; i < length; ++i) digits += hex[random() % 22];
        const std::int64_t power = static_cast<std::int64_t>(random() % 2400) - 1250 - 4 * length;
        const bool sticky = random() % 4 == 0;
        const std::string text = "0x" + digits + (sticky ? "1" : "") + "p" +
                                 std::to_string(power - (sticky ? 4 : 0));
        EXPECT_EQ(hex_to_double(digits.data(), length, sticky, power),
                  std::strtod(text.c_str(), nullptr))
            << text;
    }
}

TEST(ExactConversion, HexadecimalTiesAndEnds) {
    struct Case {
        const char* digits;
        bool sticky;
        std::int64_t power;
        double value;
    };
    const double tiny = std::nextafter(0.0, 1.0);
    const Case cases[] = {
        {"20000000000001", false, 0, 9007199254740992.0},    // 2^53 + 1: tie to even
        {"20000000000003", false, 0, 9007199254740996.0},    // 2^53 + 3: tie to even, up
        {"20000000000001", true, 0, 9007199254740994.0},     // above the tie
        {"1", false, -1075, 0.0},                             // half the smallest subnormal
        {"1", true, -1075, tiny},
        {"3", false, -1075, 2 * tiny},                        // 1.5 of it: tie to even
        {"3", false, -1076, tiny},                            // 0.75 of it
        {"1", false, -1076, 0.0},
        {"3fffffffffffff", false, 970, HUGE_VAL},             // halfway to 2^1024
        {"3ffffffffffffe", true, 970, DBL_MAX},
        {"1", false, 1023, std::ldexp(1.0, 1023)},
        {"1", false, 1024, HUGE_VAL},
        {"ffffffffffffffffffffffffffffffff", false, -1300, 0.0},
        {"ffffffffffffffffffffffffffffffff", false, -1200, std::ldexp(1.0, -1072)},
        {"0", false, 0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hex_to_double(c.digits, static_cast<int>(std::strlen(c.digits)), c.sticky, c.power),
                  c.value)
            << c.digits << (c.sticky ? "+" : "") << " p" << c.power;
}

}  // namespace
