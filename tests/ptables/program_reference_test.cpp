// boiltab and azeotab against a straightforward reference written here:
// thousands of pressures, seeded, on exact one-decimal rows and between rows,
// printed digit for digit as the programs print them.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "azeotrope_table.hpp"
#include "run_program.hpp"

namespace {

struct Row {
    float col0;
    float col1;
};

// The boiling-point rule, row by row: Antoine in bar and K, double precision,
// six significant digits, nearest single.
float rule_value(double a, double b, double c, int tenths) {
    const double celsius = b / (a - std::log10(tenths / 10.0 / 100.0)) - c - 273.15;
    const double size = std::fabs(celsius);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", size < 1 ? 6 : size < 10 ? 5 : size < 100 ? 4 : 3,
                  celsius);
    return std::strtof(text, nullptr);
}

std::vector<Row> boiling_rows() {
    std::vector<Row> rows;
    for (int tenths = 10; tenths <= 1250; ++tenths)
        rows.push_back({rule_value(5.24677, 1598.673, -46.424, tenths),
                        rule_value(4.6543, 1435.264, -64.848, tenths)});
    return rows;
}

// Straight from the description: s = 10 p in double, k = trunc(s), an exact
// hit returns the row, otherwise w = float(s - k) and (b - a) * w + a in single.
Row lookup(const std::vector<Row>& rows, int first_tenths, double pressure) {
    const double s = pressure * 10.0;
    const int k = static_cast<int>(s);
    const Row a = rows.at(static_cast<std::size_t>(k - first_tenths));
    if (s == k) return a;
    const Row b = rows.at(static_cast<std::size_t>(k - first_tenths + 1));
    const float w = static_cast<float>(s - k);
    float d0 = b.col0 - a.col0;
    d0 = d0 * w;
    float d1 = b.col1 - a.col1;
    d1 = d1 * w;
    return {d0 + a.col0, d1 + a.col1};
}

// "%f": six decimals of the exact value, a half rounded away from zero.
std::string fixed6(float value) {
    char exact[80];  // a float above 1e-6 has at most 40 decimals
    const int length = std::snprintf(exact + 1, sizeof exact - 1, "%.40f",
                                     std::fabs(static_cast<double>(value)));
    exact[0] = '0';  // room for a carry
    const int point = static_cast<int>(std::strchr(exact, '.') - exact);
    bool up = exact[point + 7] >= '5';
    for (int i = point + 6; up && i >= 0; --i) {
        if (exact[i] == '.') continue;
        up = exact[i] == '9';
        exact[i] = up ? '0' : static_cast<char>(exact[i] + 1);
    }
    (void)length;
    const int start = exact[0] == '0' && exact[1] != '.' ? 1 : 0;
    std::string text;
    if (std::signbit(value) && value != 0.0f) text.push_back('-');
    text.append(exact + start, exact + point + 7);
    text.push_back('\n');
    return text;
}

// Pressure texts from first_tenths / 10 to 125: one-decimal rows, doubles
// anywhere between (written with 17 digits, read back exactly), and short
// decimals as people type them.
std::vector<std::string> random_pressures(int first_tenths, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    const double low = first_tenths / 10.0;
    const auto unit = [&random] { return static_cast<double>(random() >> 11) * 0x1p-53; };
    char text[64];
    std::snprintf(text, sizeof text, "%d.0", first_tenths / 10);
    std::vector<std::string> texts = {text, "125", "124.95", "101.35", "99.99", "4.05",
                                      "0x1.f3fffffffffffp+6"};
    if (first_tenths <= 16) texts.push_back("1.63");
    for (int n = 0; n < 3000; ++n) {
        const int tenths = first_tenths + static_cast<int>(random() % static_cast<std::uint64_t>(1251 - first_tenths));
        std::snprintf(text, sizeof text, "%d.%d", tenths / 10, tenths % 10);
        texts.push_back(text);
        std::snprintf(text, sizeof text, "%.17g", low + unit() * (125.0 - low));
        texts.push_back(text);
        std::snprintf(text, sizeof text, "%.*f", 2 + static_cast<int>(random() % 3),
                      low + unit() * (125.0 - low));
        texts.push_back(text);
    }
    return texts;
}

// Runs a program with the texts on standard input, one per line.
std::string run_with_lines(const std::string& program, const char* selector,
                           const std::vector<std::string>& inputs) {
    RunOptions options;
    for (const std::string& text : inputs) options.input += text + "\n";
    const ProgramRun run = run_program(program, {selector}, options);
    EXPECT_EQ(run.status, 0) << program;
    EXPECT_EQ(run.err, "") << program;
    return run.out;
}

void expect_same_lines(const std::string& got, const std::string& expected,
                       const std::vector<std::string>& inputs) {
    std::istringstream got_lines(got), expected_lines(expected);
    std::string a, b;
    std::size_t line = 0;
    while (std::getline(expected_lines, b)) {
        ASSERT_TRUE(std::getline(got_lines, a)) << "output ends at line " << line;
        ASSERT_EQ(a, b) << "pressure " << inputs[line / 2] << " line " << line;
        ++line;
    }
    EXPECT_FALSE(std::getline(got_lines, a)) << "extra output: " << a;
}

TEST(ProgramReference, BoiltabPrintsTheRuleAndTheLookup) {
    const std::vector<Row> rows = boiling_rows();
    const std::vector<std::string> inputs = random_pressures(10, 20261213);
    std::string expected;
    for (const std::string& text : inputs) {
        const Row row = lookup(rows, 10, std::strtod(text.c_str(), nullptr));
        expected += fixed6(row.col1) + fixed6(row.col0);  // water, then ethanol
    }
    expect_same_lines(run_with_lines("boiltab", "ew", inputs), expected, inputs);
}

TEST(ProgramReference, AzeotabPrintsTheLookup) {
    std::vector<Row> rows;
    for (int i = 0; i < azeotrope_table.row_count; ++i)
        rows.push_back({azeotrope_table.rows[i].col0, azeotrope_table.rows[i].col1});
    const std::vector<std::string> inputs = random_pressures(40, 1211);
    std::string expected;
    for (const std::string& text : inputs) {
        const Row row = lookup(rows, 40, std::strtod(text.c_str(), nullptr));
        expected += fixed6(row.col0) + fixed6(row.col1);  // temperature, then composition
    }
    expect_same_lines(run_with_lines("azeotab", "ct", inputs), expected, inputs);
}

// The reference's own printing, on the kit's known cases.
TEST(ProgramReference, FixedSixDecimals) {
    EXPECT_EQ(fixed6(0.0078125f), "0.007813\n");
    EXPECT_EQ(fixed6(-0.0f), "0.000000\n");
    EXPECT_EQ(fixed6(-1e-9f), "-0.000000\n");
    EXPECT_EQ(fixed6(99.9999995f), "100.000000\n");
    EXPECT_EQ(fixed6(78.1416f), "78.141602\n");
}

}  // namespace
