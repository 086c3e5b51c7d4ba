// Writing numbers with six decimals: exact binary value, exact halves away
// from zero, negative zero without its sign.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "numio.hpp"

namespace {

std::string fixed6(double value) {
    char text[fixed6_max_length];
    return std::string(text, format_fixed6(value, text));
}

TEST(NumberWriting, Conventions) {
    EXPECT_EQ(fixed6(0.0078125f), "0.007813");  // exactly halfway: away from zero
    EXPECT_EQ(fixed6(-0.0078125f), "-0.007813");
    EXPECT_EQ(fixed6(0.0000005), "0.000000");    // the double lies below the half
    EXPECT_EQ(fixed6(0.5), "0.500000");
    EXPECT_EQ(fixed6(-0.0), "0.000000");
    EXPECT_EQ(fixed6(0.0), "0.000000");
    EXPECT_EQ(fixed6(-1e-300), "-0.000000");
    EXPECT_EQ(fixed6(-4.9406564584124654e-324), "-0.000000");
    EXPECT_EQ(fixed6(49.245498657226562), "49.245499");
    EXPECT_EQ(fixed6(100.0), "100.000000");
    EXPECT_EQ(fixed6(999999.99999951), "1000000.000000");
    EXPECT_EQ(fixed6(9007199254740993.0), "9007199254740992.000000");
    EXPECT_EQ(fixed6(1e22), "10000000000000000000000.000000");
    EXPECT_EQ(fixed6(HUGE_VAL), "inf");
    EXPECT_EQ(fixed6(-HUGE_VAL), "-inf");
    EXPECT_EQ(fixed6(std::numeric_limits<double>::quiet_NaN()), "nan");
    const std::string largest = fixed6(std::numeric_limits<double>::max());
    EXPECT_EQ(largest.size(), 309u + 7u);
    EXPECT_EQ(largest.substr(0, 12), "179769313486");
}

// Reference: the exact decimal expansion (which glibc's printf gives with
// enough digits), rounded by hand with halves away from zero.
std::string reference_fixed6(double value) {
    char exact[2000];
    std::snprintf(exact, sizeof exact, "%.1100f", std::fabs(value));
    std::string digits(exact);
    const std::size_t point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, 6);
    const bool round_up = digits[point + 7] >= '5';
    if (round_up) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) kept.insert(kept.begin(), '1');
        else ++kept[static_cast<std::size_t>(i)];
    }
    std::string text = kept.substr(0, kept.size() - 6) + "." + kept.substr(kept.size() - 6);
    if (std::signbit(value) && value != 0.0) text.insert(0, 1, '-');
    return text;
}

TEST(NumberWriting, MatchesExactDecimalRounding) {
    std::mt19937_64 random(7);
    for (int n = 0; n < 50000; ++n) {
        double value;
        switch (n % 4) {
            case 0: {  // any finite double
                std::uint64_t bits = random();
                std::memcpy(&value, &bits, sizeof value);
                if (!std::isfinite(value)) continue;
                break;
            }
            case 1:  // a single, as the tools print them
                value = static_cast<float>(std::ldexp(static_cast<double>(random() % (1u << 24)),
                                                      static_cast<int>(random() % 40) - 40));
                break;
            case 2:  // exact halves at the sixth decimal
                value = (static_cast<double>(random() % 100000000) + 0.5) / 1e6;
                break;
            default:
                value = std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 80));
        }
        if (random() % 2 != 0) value = -value;
        ASSERT_EQ(fixed6(value), reference_fixed6(value)) << std::hexfloat << value;
    }
}

}  // namespace
