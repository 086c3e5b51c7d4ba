// Writing numbers with six decimals: exact binary value, exact halves away
// from zero, negative zero without its sign.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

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


// The usual magnitudes (2^-75 up to what rounds below 1000) are written by a
// shorter path, 2^64 millionths and more by a wider one. On both sides of
// each edge, and of every change in the number of whole digits, the text must
// be the exact rounding.
TEST(NumberWriting, EdgesOfTheShorterPaths) {
    const double edges[] = {0x1p-76, 0x1p-75,  0x1p-74,  0.0000005, 0.0000015, 0.5,
                            1.0,     9.9999995, 10.0,    99.9999995, 100.0,    999.9999995,
                            1000.0,  1024.0,   0x1p44,   18446744073709.551616, 0x1p53, 0x1p64};
    for (const double edge : edges) {
        for (const double direction : {HUGE_VAL, 0.0}) {
            double value = edge;
            for (int step = 0; step < 200; ++step) {
                ASSERT_EQ(fixed6(value), reference_fixed6(value)) << std::hexfloat << value;
                ASSERT_EQ(fixed6(-value), reference_fixed6(-value)) << std::hexfloat << -value;
                value = std::nextafter(value, direction);
            }
        }
    }
    EXPECT_EQ(fixed6(0x1p-75), "0.000000");
    EXPECT_EQ(fixed6(-0x1p-75), "-0.000000");
    EXPECT_EQ(fixed6(999.999999), "999.999999");
    EXPECT_EQ(fixed6(999.9999999), "1000.000000");
    EXPECT_EQ(fixed6(-999.9999999), "-1000.000000");
    EXPECT_EQ(fixed6(-9.5), "-9.500000");
    EXPECT_EQ(fixed6(99.0078125), "99.007813");  // exactly halfway
    EXPECT_EQ(fixed6(-999.9921875), "-999.992188");
    EXPECT_EQ(fixed6(99.9999995), "100.000000");  // the double lies above the half
    EXPECT_EQ(fixed6(9.9999995), "9.999999");     // the double lies below the half
    EXPECT_EQ(fixed6(18446744073709.551616), "18446744073709.550781");
}

// Lines go into the output buffer in place while the longest line fits, and
// through a copy near its end; what reaches the file is the same either way.
TEST(NumberWriting, LinesAcrossTheOutputBuffer) {
    std::mt19937_64 random(11);
    std::vector<double> values;
    for (int n = 0; n < 20000; ++n) {
        std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (n % 3 != 0) value = static_cast<double>(random() % 100000000) / 1e6;
        values.push_back(value);
    }
    std::string expected;
    for (const double value : values) expected += fixed6(value) + "\n";

    char path[] = "/tmp/vlekit-writeXXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    unlink(path);
    static OutputBuffer out;
    output_init(out, fd);
    for (const double value : values) output_fixed6_line(out, value);
    ASSERT_TRUE(output_flush(out));
    std::string written(expected.size() + 1, '\0');
    ASSERT_EQ(pread(fd, written.data(), written.size(), 0), static_cast<ssize_t>(expected.size()));
    written.resize(expected.size());
    close(fd);
    EXPECT_EQ(written, expected);
}

}  // namespace
