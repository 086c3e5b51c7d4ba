// `vletab` as a user runs it, against a straightforward reference of the
// lookup over the exported CSV: every query must print the same digits.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grid_csv.hpp"

namespace {

// The grid as the reference sees it: plain arrays read from the CSV.
struct ReferenceGrid {
    std::vector<float> pressure;
    std::vector<float> concentration;
    std::vector<float> temperature;  // row-major
    std::vector<float> vapour;
    int rows = 0;
    int columns = 0;
};

const ReferenceGrid& reference_grid() {
    static const ReferenceGrid grid = [] {
        ReferenceGrid g;
        const CsvGrid csv = read_grid_csv(std::string(VLEKIT_EXPORT_DIR) + "/vletab.csv");
        for (const CsvNode& node : csv.nodes) {
            if (g.pressure.empty() || g.pressure.back() != node.value[0]) g.pressure.push_back(node.value[0]);
            if (g.pressure.size() == 1) g.concentration.push_back(node.value[1]);
            g.temperature.push_back(node.value[2]);
            g.vapour.push_back(node.value[3]);
        }
        g.rows = static_cast<int>(g.pressure.size());
        g.columns = static_cast<int>(g.concentration.size());
        return g;
    }();
    return grid;
}

struct Answer {
    bool found;
    float liquid;
    float vapour;
};

// Row i at temperature T: the first column below T seen from the water side,
// interpolated back towards the column before it.
Answer reference_row(const ReferenceGrid& g, int i, float T) {
    const float* t = &g.temperature[static_cast<std::size_t>(i * g.columns)];
    const float* v = &g.vapour[static_cast<std::size_t>(i * g.columns)];
    int j = 0;
    while (j < g.columns && t[j] >= T) ++j;
    if (j == 0 || j == g.columns) return {false, 0, 0};
    const float f = (T - t[j]) / (t[j - 1] - t[j]);
    const float la = g.concentration[j - 1] * 100.0f;
    const float lb = g.concentration[j] * 100.0f;
    const float va = v[j - 1] * 100.0f;
    const float vb = v[j] * 100.0f;
    return {true, lb - (lb - la) * f, vb - (vb - va) * f};
}

Answer reference_lookup(float T, float P) {
    const ReferenceGrid& g = reference_grid();
    if (!(P >= 1.0f && P <= 120.0f)) return {false, 0, 0};
    int r = 0;
    while (g.pressure[static_cast<std::size_t>(r) + 1] <= P) ++r;
    const Answer low = reference_row(g, r, T);
    if (!low.found || P == g.pressure[static_cast<std::size_t>(r)]) return low;
    const Answer high = reference_row(g, r + 1, T);
    if (!high.found) return high;
    const float w = (P - g.pressure[static_cast<std::size_t>(r)]) /
                    (g.pressure[static_cast<std::size_t>(r) + 1] - g.pressure[static_cast<std::size_t>(r)]);
    return {true, (high.liquid - low.liquid) * w + low.liquid, (high.vapour - low.vapour) * w + low.vapour};
}

// Six decimals of the exact binary value, halves away from zero.
std::string six_decimals(double value) {
    char exact[512];
    std::snprintf(exact, sizeof exact, "%.200f", std::fabs(value));  // exact for a widened single
    const std::string text(exact);
    const std::size_t point = text.find('.');
    // Integer digits and six decimals, then one unit up if the rest is half or more.
    std::string digits = text.substr(0, point) + text.substr(point + 1, 6);
    if (text[point + 7] >= '5') {
        std::size_t k = digits.size();
        bool carry = true;
        while (carry && k > 0) {
            --k;
            carry = digits[k] == '9';
            digits[k] = carry ? '0' : static_cast<char>(digits[k] + 1);
        }
        if (carry) digits = "1" + digits;
    }
    const std::string sign = std::signbit(value) && value != 0.0 ? "-" : "";
    return sign + digits.substr(0, digits.size() - 6) + "." + digits.substr(digits.size() - 6) + "\n";
}

struct Run {
    std::string out;
    int status;
};

Run run_vletab(const std::string& temperature, const std::string& pressure) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return {"", -1};
    const std::string path = std::string(VLEKIT_BIN_DIR) + "/vletab";
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe_fds[1], 1);
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        execl(path.c_str(), "vletab", temperature.c_str(), pressure.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipe_fds[1]);
    Run run{"", -1};
    char buffer[256];
    ssize_t n;
    while ((n = read(pipe_fds[0], buffer, sizeof buffer)) > 0) run.out.append(buffer, static_cast<std::size_t>(n));
    close(pipe_fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Runs the program on the operands and compares with the reference.
void expect_agreement(const std::string& temperature, const std::string& pressure) {
    const float T = static_cast<float>(std::strtod(temperature.c_str(), nullptr));
    const float P = static_cast<float>(std::strtod(pressure.c_str(), nullptr));
    const Answer expected = reference_lookup(T, P);
    const Run run = run_vletab(temperature, pressure);
    if (!expected.found) {
        EXPECT_EQ(run.status, 1) << temperature << " " << pressure;
        EXPECT_EQ(run.out, "") << temperature << " " << pressure;
        return;
    }
    EXPECT_EQ(run.status, 0) << temperature << " " << pressure;
    EXPECT_EQ(run.out, six_decimals(expected.liquid) + six_decimals(expected.vapour))
        << temperature << " " << pressure;
}

std::string decimal(double value, int places) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

TEST(ReferenceFormatting, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(six_decimals(0.0078125), "0.007813\n");
    EXPECT_EQ(six_decimals(99.9999995), "100.000000\n");
    EXPECT_EQ(six_decimals(0.0), "0.000000\n");
    EXPECT_EQ(six_decimals(12.5), "12.500000\n");
}

TEST(ProgramAgainstReference, RowAtOneHundredOnePointThree) {
    const ReferenceGrid& g = reference_grid();
    ASSERT_EQ(g.rows, 1241);
    ASSERT_EQ(g.columns, 43);
    const int i = 1003;
    ASSERT_EQ(g.pressure[i], 101.3f);
    for (int j = 0; j < g.columns; ++j) {
        const float t = g.temperature[static_cast<std::size_t>(i * g.columns + j)];
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(t));
        expect_agreement(text, "101.3");
        expect_agreement(text, "101.35");
        if (j + 1 < g.columns) {
            const float next = g.temperature[static_cast<std::size_t>(i * g.columns + j + 1)];
            expect_agreement(decimal((static_cast<double>(t) + next) / 2.0, 5), "101.3");
        }
    }
}

TEST(ProgramAgainstReference, RandomQueries) {
    const ReferenceGrid& g = reference_grid();
    std::mt19937 random(20240613u);
    std::uniform_real_distribution<double> pressure(0.95, 120.05);
    std::uniform_real_distribution<double> share(-0.05, 1.05);
    std::uniform_int_distribution<int> places(1, 5);
    for (int k = 0; k < 3000; ++k) {
        const double p = pressure(random);
        // Half of the queries on a row exactly.
        const std::string p_text = k % 2 == 0 ? decimal(p, places(random)) : decimal(p, 1);
        const int row = std::min(1240, std::max(0, static_cast<int>(std::strtod(p_text.c_str(), nullptr) * 10.0) - 10));
        float floor_t = g.temperature[static_cast<std::size_t>(row * g.columns)];
        for (int j = 1; j < g.columns; ++j)
            floor_t = std::fmin(floor_t, g.temperature[static_cast<std::size_t>(row * g.columns + j)]);
        const double top = g.temperature[static_cast<std::size_t>(row * g.columns)];
        const double t = floor_t + (top - floor_t) * share(random);
        expect_agreement(decimal(t, places(random)), p_text);
    }
}

}  // namespace
