// How far the fine grid lies from measured isobars: at each measured liquid
// composition, the grid's bubble temperature and vapour fraction (linear in
// x between nodes and in pressure between rows) against the measurement.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "edition_grids.hpp"
#include "grid_axes.hpp"

namespace fine {
#include "grids/vletab.hpp"
}  // namespace fine

namespace {

using fine::edition_grid;
constexpr int nx = 43;

struct Measurement {
    double pressure_kpa;
    double temperature_c;
    double x;
    double y;
};

// Rows of a reference file; `columns` names the layout of its data lines.
enum class Layout { pressure_kelvin_x_y, celsius_x_y };

// Yields measurements in kPa, degrees Celsius and fractions. A file that cannot be opened gives an
// empty vector rather than an error, so the caller has to check the count.
std::vector<Measurement> read_isobar(const std::string& name, Layout layout, double pressure_kpa) {
    std::ifstream file(std::string(VLEKIT_SOURCE_DIR) + "/data/reference/" + name);
    std::vector<Measurement> rows;
    std::string line;
    while (std::getline(file, line)) {
        // A data line is known by a digit as its first character, which drops column titles as
        // well as comments. The cast keeps std::isdigit defined for bytes that a signed char would
        // make negative.
        if (line.empty() || line[0] == '#' || !(std::isdigit(static_cast<unsigned char>(line[0])))) continue;
        std::istringstream fields(line);
        Measurement m{};
        if (layout == Layout::pressure_kelvin_x_y) {
            double kelvin = 0;
            fields >> m.pressure_kpa >> kelvin >> m.x >> m.y;
            m.temperature_c = kelvin - 273.15;
        } else {
            fields >> m.temperature_c >> m.x >> m.y;
            // This layout has no pressure column, so the whole file takes the pressure passed in;
            // the other layout ignores that argument.
            m.pressure_kpa = pressure_kpa;
        }
        rows.push_back(m);
    }
    return rows;
}

struct GridPoint {
    double temperature_c;
    double y;
};

// Interpolates row i linearly between columns j - 1 and j. Starting j at 1 and stopping it at nx -
// 1 keeps both columns inside the row: x = 0 gives s = 0 in the first pair, x = 1 gives s = 1 in
// the last.
GridPoint grid_row_at(int i, double x) {
    int j = 1;
    while (j < nx - 1 && edition_grid.concentration_index[static_cast<std::size_t>(j)] < x) ++j;
    const double x0 = edition_grid.concentration_index[static_cast<std::size_t>(j - 1)];
    const double x1 = edition_grid.concentration_index[static_cast<std::size_t>(j)];
    const double s = (x - x0) / (x1 - x0);
    const EquilibriumRecord& a = edition_grid.dataset[static_cast<std::size_t>(i * nx + j - 1)];
    const EquilibriumRecord& b = edition_grid.dataset[static_cast<std::size_t>(i * nx + j)];
    return {a.temperature + s * (b.temperature - a.temperature), a.vapour + s * (b.vapour - a.vapour)};
}

GridPoint grid_at(double pressure_kpa, double x) {
    // Rows stand 0.1 kPa apart from 1.0 kPa up, so 101.325 kPa gives 1013 - 10 = row 1003, p0 =
    // 101.3 and w = 0.25. The 1e-9 keeps a product that rounds to just below a whole tenth from
    // slipping one row down. Row i + 1 is read even when w is 0, so the pressure has to lie below
    // the grid's last row.
    const int i = static_cast<int>(std::floor(pressure_kpa * 10.0 + 1e-9)) - 10;
    const double p0 = (10 + i) / 10.0;
    const double w = (pressure_kpa - p0) / 0.1;
    const GridPoint low = grid_row_at(i, x);
    const GridPoint high = grid_row_at(i + 1, x);
    return {low.temperature_c + w * (high.temperature_c - low.temperature_c), low.y + w * (high.y - low.y)};
}

struct Deviation {
    double mean_t = 0;
    double max_t = 0;
    double mean_y = 0;
    double max_y = 0;
};

// Each difference is divided by the count as it is added, so the means are complete when the loop
// ends. With no rows all four fields stay 0.
Deviation deviation(const std::vector<Measurement>& rows) {
    Deviation d;
    for (const Measurement& m : rows) {
        const GridPoint g = grid_at(m.pressure_kpa, m.x);
        const double dt = std::fabs(g.temperature_c - m.temperature_c);
        const double dy = std::fabs(g.y - m.y);
        d.mean_t += dt / static_cast<double>(rows.size());
        d.mean_y += dy / static_cast<double>(rows.size());
        d.max_t = std::fmax(d.max_t, dt);
        d.max_y = std::fmax(d.max_y, dy);
    }
    return d;
}

void report(const char* name, const std::vector<Measurement>& rows, const Deviation& d) {
    std::printf("%s: %zu points, mean |dT| %.3f K, max |dT| %.3f K, mean |dy| %.4f, max |dy| %.4f\n",
                name, rows.size(), d.mean_t, d.max_t, d.mean_y, d.max_y);
    ::testing::Test::RecordProperty(std::string(name) + "_mean_dT", std::to_string(d.mean_t));
    ::testing::Test::RecordProperty(std::string(name) + "_mean_dy", std::to_string(d.mean_y));
}

// Bounds well above what the grid reaches (see docs/vletab-grids.md): they
// catch a grid that has lost its physics, not the scatter of the data.
TEST(Isobars, GridStaysCloseToTheMeasurements) {
    struct Source {
        const char* file;
        Layout layout;
        double pressure_kpa;
    };
    const Source sources[] = {
        {"kirschbaum1939_33.33kPa.tsv", Layout::pressure_kelvin_x_y, 0.0},
        {"kamihama2012_101.3kPa.tsv", Layout::pressure_kelvin_x_y, 0.0},
        {"handbook_101.325kPa.tsv", Layout::celsius_x_y, 101.325},
    };
    for (const Source& source : sources) {
        const std::vector<Measurement> rows = read_isobar(source.file, source.layout, source.pressure_kpa);
        // Without this check an unreadable file would pass, because the deviation of no rows is 0
        // and lies below all four bounds.
        ASSERT_GT(rows.size(), 10u) << source.file;
        const Deviation d = deviation(rows);
        report(source.file, rows, d);
        EXPECT_LT(d.mean_t, 0.5) << source.file;
        EXPECT_LT(d.max_t, 1.5) << source.file;
        EXPECT_LT(d.mean_y, 0.015) << source.file;
        EXPECT_LT(d.max_y, 0.04) << source.file;
    }
}

}  // namespace
