// Reading numbers: which items yield a value, what value, and what a shared
// input leaves for the next read.
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numio.hpp"

namespace {

struct ReadCase {
    const char* text;
    bool ok;
    double value;
};

const ReadCase operand_cases[] = {
    {"12abc", true, 12.0},     {"12,5", true, 12.0},      {"1.", true, 1.0},
    {".5", true, 0.5},         {"infx", true, HUGE_VAL},  {"-inf", true, -HUGE_VAL},
    {"INFINITY", true, HUGE_VAL}, {"  +10", true, 10.0},  {"\t\n\v\f\r7", true, 7.0},
    {"1e5", true, 1e5},        {"1E-2x", true, 0.01},     {"1.e2", true, 100.0},
    {"0x1p-3", true, 0.125},   {"0XA.8P1", true, 21.0},   {"0x.8", true, 0.5},
    {"0x10", true, 16.0},      {"0", true, 0.0},          {"0y", true, 0.0},
    {"00012.5000", true, 12.5}, {"1e400", true, HUGE_VAL}, {"-1e400", true, -HUGE_VAL},
    {"1e-400", true, 0.0},     {"4.9406564584124654e-324", true, 4.9406564584124654e-324},
    {"1e99999999999999999999", true, HUGE_VAL}, {"1e-99999999999999999999", true, 0.0},
    {"1e", false, 0},          {"1e+", false, 0},         {"1e-x", false, 0},
    {"-", false, 0},           {"+", false, 0},           {".", false, 0},
    {"+.", false, 0},          {"-.e1", false, 0},        {"0x", false, 0},
    {"0x1p", false, 0},        {"0x.", false, 0},         {"0xg", false, 0},
    {"in", false, 0},          {"infin", false, 0},       {"nan(12", false, 0},
    {"", false, 0},            {"   ", false, 0},         {"abc", false, 0},
    {"--1", false, 0},         {"+-1", false, 0},         {",5", false, 0},
    {"e5", false, 0},
};

TEST(NumberReading, OperandItems) {
    for (const ReadCase& c : operand_cases) {
        const NumberRead read = read_number_operand(c.text);
        EXPECT_EQ(read.ok, c.ok) << '"' << c.text << '"';
        if (c.ok && read.ok) {
            EXPECT_EQ(read.value, c.value) << c.text;
        }
    }
}

TEST(NumberReading, SignsOfZeroAndNan) {
    EXPECT_TRUE(std::signbit(read_number_operand("-0").value));
    EXPECT_TRUE(std::signbit(read_number_operand("-0x0p0").value));
    EXPECT_FALSE(std::signbit(read_number_operand("+0").value));
    for (const char* text : {"nan", "-NaN", "nan()", "nan(abc_12)", "nanx"}) {
        const NumberRead read = read_number_operand(text);
        EXPECT_TRUE(read.ok) << text;
        EXPECT_TRUE(std::isnan(read.value)) << text;
    }
}

// A glibc strtod of a complete, well-formed item is correctly rounded: it is
// the reference for the value.
TEST(NumberReading, RandomDecimalsAreCorrectlyRounded) {
    std::mt19937_64 random(20261213);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        const int integer_digits = static_cast<int>(random() % 25);
        const int fraction_digits = static_cast<int>(random() % 25);
        for (int i = 0; i < integer_digits; ++i) text += static_cast<char>('0' + random() % 10);
        if (fraction_digits > 0 || integer_digits == 0) {
            text += '.';
            for (int i = 0; i < fraction_digits + (integer_digits == 0); ++i)
                text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 2 != 0) {
            text += 'e';
            text += std::to_string(static_cast<int>(random() % 700) - 350);
        }
        const NumberRead read = read_number_operand(text.c_str());
        ASSERT_TRUE(read.ok) << text;
        EXPECT_EQ(read.value, std::strtod(text.c_str(), nullptr)) << text;
    }
}

// Halfway cases decided only by a digit far beyond the kept ones.
TEST(NumberReading, LongMantissasRoundOnTheirLastDigit) {
    // 2^53 + 1 is exactly halfway between two doubles; a trailing non-zero
    // digit however far away pushes it up, zeros leave it to ties-to-even.
    const std::string halfway = "9007199254740993";
    const std::string zeros(5000, '0');
    EXPECT_EQ(read_number_operand((halfway + "." + zeros).c_str()).value, 9007199254740992.0);
    EXPECT_EQ(read_number_operand((halfway + "." + zeros + "1").c_str()).value,
              9007199254740994.0);
    EXPECT_EQ(read_number_operand((halfway + zeros + "1e-5001").c_str()).value,
              9007199254740994.0);
    EXPECT_EQ(read_number_operand(("0." + zeros + "1e5001").c_str()).value, 1.0);
    const std::string long_digits(100000, '7');
    EXPECT_EQ(read_number_operand(("0." + long_digits).c_str()).value,
              std::strtod(("0." + long_digits).c_str(), nullptr));
    EXPECT_EQ(read_number_operand(("0x1" + zeros + "1p-20000").c_str()).value,
              std::strtod(("0x1" + zeros + "1p-20000").c_str(), nullptr));
}

// Standard input is one text shared by successive reads.
std::vector<NumberRead> read_all(const std::string& input) {
    char path[] = "/tmp/vlekit-readXXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    lseek(fd, 0, SEEK_SET);
    unlink(path);
    static InputBuffer in;
    input_init(in, fd, nullptr);
    std::vector<NumberRead> reads;
    for (;;) {
        const NumberRead read = read_number_stream(in);
        reads.push_back(read);
        if (!read.ok) break;
    }
    close(fd);
    return reads;
}

TEST(NumberReading, StreamLeavesTheEndingCharacterForTheNextRead) {
    const std::vector<NumberRead> reads = read_all("10 20\n30\t-1.5e1,7");
    ASSERT_EQ(reads.size(), 5u);  // 10, 20, 30, -15, then "," is no number
    EXPECT_EQ(reads[0].value, 10.0);
    EXPECT_EQ(reads[2].value, 30.0);
    EXPECT_EQ(reads[3].value, -15.0);
    EXPECT_FALSE(reads[4].ok);
}

TEST(NumberReading, StreamStopsAtABrokenNumber) {
    // "1e 5" is no number: the item "1e" breaks off.
    EXPECT_EQ(read_all("1e 5").size(), 1u);
    EXPECT_EQ(read_all("2 1e+ 5").size(), 2u);
    EXPECT_EQ(read_all("0x").size(), 1u);
    // Numbers written back to back with a sign between them are two items.
    const std::vector<NumberRead> reads = read_all("1-2+3");
    ASSERT_EQ(reads.size(), 4u);
    EXPECT_EQ(reads[1].value, -2.0);
    EXPECT_EQ(reads[2].value, 3.0);
}

TEST(NumberReading, StreamNumberAcrossBufferRefills) {
    // A number longer than the input buffer is still one correctly rounded item.
    std::string digits(200000, '3');
    const std::vector<NumberRead> reads = read_all("0." + digits + " 4");
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_EQ(reads[0].value, 1.0 / 3.0);
    EXPECT_EQ(reads[1].value, 4.0);
}

TEST(NumberReading, ClosedOrUnreadableInputIsTheEnd) {
    static InputBuffer in;
    input_init(in, -1, nullptr);
    EXPECT_FALSE(read_number_stream(in).ok);
    const int directory = open("/", O_RDONLY);
    input_init(in, directory, nullptr);
    EXPECT_FALSE(read_number_stream(in).ok);
    close(directory);
}


bool same_read(const NumberRead& a, const NumberRead& b) {
    if (a.ok != b.ok) return false;
    if (!a.ok) return true;
    if (std::isnan(a.value)) return std::isnan(b.value);
    return a.value == b.value && std::signbit(a.value) == std::signbit(b.value);
}

// Plain decimals on standard input are read by a shorter path, which hands
// the item to the general scan when it has more than 19 digits, more than
// 2^53 as digits, an exponent or "0x", or reaches the end of what has been
// read. On both sides of each hand-over the value is that of the operand.
TEST(NumberReading, StreamShortDecimalsHandOver) {
    const char* items[] = {
        "9007199254740992",      "9007199254740993",     "9007199254740994",
        "9007199254740995",      "900719925474099.3",    "0.9007199254740993",
        "1234567890123456789",   "9999999999999999999",  "12345678901234567890",
        "0.0000000000000000001", "0.00000000000000000001", "00000000000000000001",
        "000000000000000000001", "1.000000000000000000", "1.0000000000000000000",
        "0.30000000000000004",   "4.35",                 "5.",
        ".5",                    "-.5",                  "+5",
        "-0",                    "-0.000",               "1e5",
        "1E-5",                  "1.5e",                 "0x1A",
        "0X1a",                  "00x1",                 "-0x.8",
        "12abc",                 "7,5",                  "5.5.5",
        "inf",                   "nan",                  ".",
        "-",                     "+.e1",
        // 2^64 + 5 and 2^65 + 5: twenty digits whose 64-bit remainder is small.
        "18446744073709551621",  "36893488147419103237", "1844674407370955162.1"};
    for (const char* item : items) {
        for (const char* after : {" ", "\n", ""}) {
            // The first read fills the buffer; the item is the second.
            std::string input = "0 ";
            input += item;
            input += after;
            const std::vector<NumberRead> reads = read_all(input);
            ASSERT_GE(reads.size(), 2u);
            EXPECT_TRUE(same_read(reads[1], read_number_operand(item))) << '"' << item << after << '"';
        }
    }
}

// Numbers lying across the end of what one read of the input returned: the
// shorter path must leave them to the general scan, which reads on.
TEST(NumberReading, StreamNumbersAcrossTheEndOfARead) {
    for (std::size_t offset = input_buffer_size - 12; offset <= input_buffer_size + 2; ++offset) {
        std::string input(offset, ' ');
        input[0] = '1';
        input += "123.456 -7.25\n";
        const std::vector<NumberRead> reads = read_all(input);
        ASSERT_EQ(reads.size(), 4u) << offset;
        EXPECT_EQ(reads[1].value, 123.456) << offset;
        EXPECT_EQ(reads[2].value, -7.25) << offset;
    }
}

// A long stream of numbers of every form, separated by any white space, read
// across many refills: each value equals that of the same item as an operand.
TEST(NumberReading, StreamOfMixedItemsMatchesOperands) {
    std::mt19937_64 random(99);
    const char* separators[] = {" ", "\n", "\t", "  ", "\r\n", "\v", "\f"};
    std::vector<std::string> items;
    std::string input;
    while (input.size() < 5 * input_buffer_size) {
        std::string item;
        switch (random() % 8) {
            case 0: item += '-'; break;
            case 1: item += '+'; break;
            default: break;
        }
        const int integer_digits = static_cast<int>(random() % 22);
        const int fraction_digits = static_cast<int>(random() % 22);
        for (int i = 0; i < integer_digits; ++i) item += static_cast<char>('0' + random() % 10);
        if (fraction_digits > 0 || integer_digits == 0) {
            item += '.';
            for (int i = 0; i < fraction_digits + (integer_digits == 0); ++i)
                item += static_cast<char>('0' + random() % 10);
        }
        if (random() % 10 == 0) {
            item += 'e';
            item += std::to_string(static_cast<int>(random() % 40) - 20);
        }
        items.push_back(item);
        input += item;
        input += separators[random() % 7];
    }
    const std::vector<NumberRead> reads = read_all(input);
    ASSERT_EQ(reads.size(), items.size() + 1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        ASSERT_TRUE(same_read(reads[i], read_number_operand(items[i].c_str()))) << items[i];
    }
    EXPECT_FALSE(reads.back().ok);
}

// The buffered reader takes only plain decimals wholly in the buffer, and
// consumes nothing when it declines.
TEST(NumberReading, BufferedReadDeclinesWithoutConsuming) {
    char path[] = "/tmp/vlekit-readXXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    unlink(path);
    const std::string input = " 12.5\t1e1 7";
    ASSERT_EQ(write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    lseek(fd, 0, SEEK_SET);
    static InputBuffer in;
    input_init(in, fd, nullptr);
    double value = 0;
    EXPECT_FALSE(read_buffered_number(in, value));  // nothing read from the file yet
    EXPECT_EQ(read_number_stream(in).value, 12.5);  // fills the buffer
    EXPECT_FALSE(read_buffered_number(in, value));  // an exponent
    EXPECT_EQ(read_number_stream(in).value, 10.0);
    EXPECT_FALSE(read_buffered_number(in, value));  // might go on past the end
    EXPECT_EQ(read_number_stream(in).value, 7.0);
    EXPECT_FALSE(read_number_stream(in).ok);
    close(fd);
}

}  // namespace

namespace {

TEST(NearestSingle, RoundsEveryDoubleIncludingBeyondTheLargestSingle) {
    constexpr float largest = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const struct {
        double value;
        float expected;
    } cases[] = {
        {0.1, 0.1f},
        {-0.0, -0.0f},
        {101.325, 101.325f},
        {0x1.000001p0, 1.0f},           // halfway, ties to even: down
        {0x1.000003p0, 0x1.000004p0f},  // halfway, ties to even: up
        {static_cast<double>(largest), largest},
        {0x1.fffffefffffffp127, largest},  // just below halfway to the next power of two
        {0x1.ffffffp127, infinity},        // exactly halfway: ties to even, the infinity
        {1e300, infinity},
        {-0x1.fffffefffffffp127, -largest},
        {-1e300, -infinity},
        {std::numeric_limits<double>::infinity(), infinity},
    };
    for (const auto& c : cases) {
        const float got = nearest_single(c.value);
        EXPECT_EQ(got, c.expected) << c.value;
        EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << c.value;
    }
    EXPECT_TRUE(std::isnan(nearest_single(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
