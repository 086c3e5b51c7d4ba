// Each vletab edition as a user runs it, against a straightforward reference
// of the lookup over the edition's exported CSV: every query must print the
// same digits.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grid_csv.hpp"
#include "run_program.hpp"

namespace {

// The grid as the reference sees it: plain arrays read from the CSV.
struct ReferenceGrid {
    std::vector<float> pressure;
    std::vector<std::string> pressure_text;
    std::vector<float> concentration;
    std::vector<float> temperature;  // row-major
    std::vector<float> vapour;       // empty for a liquid-only grid
    int rows = 0;
    int columns = 0;
    bool has_vapour = false;
};

const ReferenceGrid& reference_grid(const std::string& edition) {
    static std::map<std::string, ReferenceGrid> grids;
    const auto found = grids.find(edition);
    if (found != grids.end()) return found->second;
    ReferenceGrid g;
    const CsvGrid csv = read_edition_csv(edition);
    g.has_vapour = csv.fields == 4;
    for (const CsvNode& node : csv.nodes) {
        if (g.pressure.empty() || g.pressure.back() != node.value[0]) {
            g.pressure.push_back(node.value[0]);
            g.pressure_text.push_back(node.text[0]);
        }
        if (g.pressure.size() == 1) g.concentration.push_back(node.value[1]);
        g.temperature.push_back(node.value[2]);
        if (g.has_vapour) g.vapour.push_back(node.value[3]);
    }
    g.rows = static_cast<int>(g.pressure.size());
    g.columns = static_cast<int>(g.concentration.size());
    return grids.emplace(edition, std::move(g)).first->second;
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
    int j = 0;
    while (j < g.columns && t[j] >= T) ++j;
    if (j == 0 || j == g.columns) return {false, 0, 0};
    const float f = (T - t[j]) / (t[j - 1] - t[j]);
    const float la = g.concentration[static_cast<std::size_t>(j - 1)] * 100.0f;
    const float lb = g.concentration[static_cast<std::size_t>(j)] * 100.0f;
    if (!g.has_vapour) return {true, lb - (lb - la) * f, -100.0f};
    const float* v = &g.vapour[static_cast<std::size_t>(i * g.columns)];
    const float va = v[j - 1] * 100.0f;
    const float vb = v[j] * 100.0f;
    return {true, lb - (lb - la) * f, vb - (vb - va) * f};
}

// Last row whose pressure is not above P (row 0 below the first).
int row_at(const ReferenceGrid& g, float P) {
    int r = 0;
    while (r + 1 < g.rows && g.pressure[static_cast<std::size_t>(r) + 1] <= P) ++r;
    return r;
}

Answer reference_lookup(const ReferenceGrid& g, float T, float P) {
    if (!(P >= 1.0f && P <= 120.0f)) return {false, 0, 0};
    const int r = row_at(g, P);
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

// The edition's entry point in its in-process runner, started once per edition.
const RunningProgram& edition_driver(const std::string& edition) {
    static std::map<std::string, RunningProgram> drivers;
    const auto found = drivers.find(edition);
    if (found != drivers.end()) return found->second;
    return drivers.emplace(edition, start_entry_driver(edition)).first->second;
}

// An edition of the program and the rows its documented examples name.
struct Edition {
    const char* name;
    int rows;
    int columns;
    bool has_vapour;
    // Rows named in the documentation, each with the pressure halfway to the
    // next row.
    const char* row_pressure[2];
    const char* blend_pressure[2];
};

std::ostream& operator<<(std::ostream& os, const Edition& e) { return os << e.name; }

class ProgramAgainstReference : public testing::TestWithParam<Edition> {
protected:
    const ReferenceGrid& grid() const { return reference_grid(GetParam().name); }

    // Runs the program on the operands, through its entry point in-process or
    // as a process of its own, and compares with the reference.
    void expect_agreement(const std::string& temperature, const std::string& pressure,
                          bool as_process = false) const {
        const float T = static_cast<float>(std::strtod(temperature.c_str(), nullptr));
        const float P = static_cast<float>(std::strtod(pressure.c_str(), nullptr));
        const Answer expected = reference_lookup(grid(), T, P);
        const ProgramRun run = as_process ? run_program(GetParam().name, {temperature, pressure})
                                          : run_in_driver(edition_driver(GetParam().name), {temperature, pressure});
        EXPECT_EQ(run.err, "") << temperature << " " << pressure;
        if (!expected.found) {
            EXPECT_EQ(run.status, 1) << temperature << " " << pressure;
            EXPECT_EQ(run.out, "") << temperature << " " << pressure;
            return;
        }
        EXPECT_EQ(run.status, 0) << temperature << " " << pressure;
        // A liquid-only edition prints the liquid alone.
        const std::string lines =
            six_decimals(expected.liquid) + (grid().has_vapour ? six_decimals(expected.vapour) : "");
        EXPECT_EQ(run.out, lines) << temperature << " " << pressure;
    }
};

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

TEST_P(ProgramAgainstReference, ExportHasTheEditionsShape) {
    const ReferenceGrid& g = grid();
    EXPECT_EQ(g.rows, GetParam().rows);
    EXPECT_EQ(g.columns, GetParam().columns);
    EXPECT_EQ(g.has_vapour, GetParam().has_vapour);
}

// Every node temperature of a documented row, on the row and halfway to the
// next, and the midpoints between neighbouring nodes.
TEST_P(ProgramAgainstReference, DocumentedRows) {
    const ReferenceGrid& g = grid();
    ASSERT_EQ(g.rows, GetParam().rows);
    for (int d = 0; d < 2; ++d) {
        const std::string on_row = GetParam().row_pressure[d];
        const std::string between = GetParam().blend_pressure[d];
        const int i = row_at(g, static_cast<float>(std::strtod(on_row.c_str(), nullptr)));
        ASSERT_EQ(g.pressure_text[static_cast<std::size_t>(i)], on_row);
        for (int j = 0; j < g.columns; ++j) {
            const float t = g.temperature[static_cast<std::size_t>(i * g.columns + j)];
            char text[32];
            std::snprintf(text, sizeof text, "%.9g", static_cast<double>(t));
            expect_agreement(text, on_row);
            expect_agreement(text, between);
            if (j + 1 < g.columns) {
                const float next = g.temperature[static_cast<std::size_t>(i * g.columns + j + 1)];
                expect_agreement(decimal((static_cast<double>(t) + next) / 2.0, 5), on_row);
                expect_agreement(decimal((static_cast<double>(t) + next) / 2.0, 5), between);
            }
        }
    }
}

// Seeded random queries: a third on rows, a third halfway between rows, a
// third at any decimal pressure; temperatures across and just beyond each
// row's range, one in five exactly a node temperature. One query in a hundred
// also runs as a process of its own.
TEST_P(ProgramAgainstReference, RandomQueries) {
    const ReferenceGrid& g = grid();
    ASSERT_EQ(g.rows, GetParam().rows);
    std::mt19937 random(20240613u);
    std::uniform_real_distribution<double> pressure(0.95, 120.05);
    std::uniform_int_distribution<int> any_row(0, g.rows - 1);
    std::uniform_int_distribution<int> any_column(0, g.columns - 1);
    std::uniform_real_distribution<double> share(-0.05, 1.05);
    std::uniform_int_distribution<int> places(1, 5);
    constexpr int queries = 3000;
    for (int k = 0; k < queries; ++k) {
        std::string p_text;
        if (k % 3 == 0) {
            p_text = g.pressure_text[static_cast<std::size_t>(any_row(random))];
        } else if (k % 3 == 1) {
            const int r = std::min(any_row(random), g.rows - 2);
            char text[32];
            std::snprintf(text, sizeof text, "%.9g",
                          (std::strtod(g.pressure_text[static_cast<std::size_t>(r)].c_str(), nullptr) +
                           std::strtod(g.pressure_text[static_cast<std::size_t>(r) + 1].c_str(), nullptr)) / 2.0);
            p_text = text;
        } else {
            p_text = decimal(pressure(random), places(random));
        }
        const int row = row_at(g, static_cast<float>(std::strtod(p_text.c_str(), nullptr)));
        const float* t = &g.temperature[static_cast<std::size_t>(row * g.columns)];
        std::string t_text;
        if (k % 5 == 0) {
            char text[32];
            std::snprintf(text, sizeof text, "%.9g", static_cast<double>(t[any_column(random)]));
            t_text = text;
        } else {
            float floor_t = t[0];
            for (int j = 1; j < g.columns; ++j) floor_t = std::fmin(floor_t, t[j]);
            t_text = decimal(floor_t + (t[0] - floor_t) * share(random), places(random));
        }
        expect_agreement(t_text, p_text);
        if (k % 100 == 0) expect_agreement(t_text, p_text, true);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ProgramAgainstReference,
                         testing::Values(Edition{"vletab-liquid", 1241, 44, false, {"101.3", "1"}, {"101.35", "1.05"}},
                                         Edition{"vletab", 1241, 43, true, {"101.3", "1"}, {"101.35", "1.05"}},
                                         Edition{"vletab-compact", 632, 31, true, {"101", "52"}, {"101.5", "52.25"}},
                                         Edition{"vletab-liquid-compact", 632, 31, false, {"101", "52"}, {"101.5", "52.25"}}),
                         [](const testing::TestParamInfo<Edition>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
