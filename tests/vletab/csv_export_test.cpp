// The CSV exports written by the build hold exactly the compiled grids.
#include <charconv>
#include <string>

#include <gtest/gtest.h>

#include "equilibrium_grid.hpp"
#include "grid_axes.hpp"
#include "grid_csv.hpp"

namespace fine {
#include "grids/vletab.inc"
}  // namespace fine
namespace compact {
#include "grids/vletab-compact.inc"
}  // namespace compact
namespace liquid {
#include "grids/vletab-liquid.inc"
}  // namespace liquid
namespace liquid_compact {
#include "grids/vletab-liquid-compact.inc"
}  // namespace liquid_compact

namespace {

std::string shortest(float value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

constexpr const char* liquid_and_vapour_header = "pressure_kpa,x,temperature,vapour";
constexpr const char* liquid_only_header = "pressure_kpa,x,temperature";

// The fields a line must hold for a record: temperature, and vapour for a
// liquid-and-vapour record; a liquid-only record's marker is not exported.
int record_fields(const EquilibriumRecord& record, float* out) {
    out[0] = record.temperature;
    out[1] = record.vapour;
    return 2;
}
int record_fields(const LiquidRecord& record, float* out) {
    out[0] = record.temperature;
    return 1;
}

template <typename Grid>
void expect_csv_equals_grid(const std::string& name, const Grid& grid, const char* header) {
    constexpr int np = Grid::pressure_count;
    constexpr int nx = Grid::concentration_count;
    const CsvGrid csv = read_grid_csv(std::string(VLEKIT_EXPORT_DIR) + "/" + name + ".csv");
    EXPECT_EQ(csv.header, header) << name;
    ASSERT_EQ(csv.nodes.size(), static_cast<std::size_t>(np) * nx) << name;
    for (std::size_t k = 0; k < csv.nodes.size(); ++k) {
        const CsvNode& node = csv.nodes[k];
        float expected[4] = {grid.pressure_index[k / nx], grid.concentration_index[k % nx]};
        const int fields = 2 + record_fields(grid.dataset[k], expected + 2);
        ASSERT_EQ(node.fields, fields) << name << " line " << k + 2;
        for (int f = 0; f < fields; ++f) {
            EXPECT_EQ(node.value[f], expected[f]) << name << " line " << k + 2 << " field " << f;
            // The shortest decimal that reads back as the stored value.
            EXPECT_EQ(node.text[f], shortest(expected[f])) << name << " line " << k + 2 << " field " << f;
        }
    }
}

TEST(CsvExport, VletabEqualsTheCompiledGridNodeByNode) {
    expect_csv_equals_grid("vletab", fine::edition_grid, liquid_and_vapour_header);
    const CsvGrid csv = read_grid_csv(std::string(VLEKIT_EXPORT_DIR) + "/vletab.csv");
    ASSERT_EQ(csv.nodes.size(), 1241u * 43u);
    EXPECT_EQ(csv.nodes.front().text[0], "1");
    EXPECT_EQ(csv.nodes[1003 * 43 + 1].text[2], "100.087");
    EXPECT_EQ(csv.nodes[1003 * 43 + 1].text[3], "0.0131684");
}

TEST(CsvExport, VletabCompactEqualsTheCompiledGridNodeByNode) {
    expect_csv_equals_grid("vletab-compact", compact::edition_grid, liquid_and_vapour_header);
    const CsvGrid csv = read_grid_csv(std::string(VLEKIT_EXPORT_DIR) + "/vletab-compact.csv");
    ASSERT_EQ(csv.nodes.size(), 632u * 31u);
    // The 101.0 kPa row (row 607), x = 0.9: the row's smallest temperature.
    EXPECT_EQ(csv.nodes[607 * 31 + 23].text[0], "101");
    EXPECT_EQ(csv.nodes[607 * 31 + 23].text[1], "0.9");
    EXPECT_EQ(csv.nodes[607 * 31 + 23].text[2], "78.2064");
}

TEST(CsvExport, VletabLiquidEqualsTheCompiledGridNodeByNode) {
    expect_csv_equals_grid("vletab-liquid", liquid::edition_grid, liquid_only_header);
    const CsvGrid csv = read_grid_csv(std::string(VLEKIT_EXPORT_DIR) + "/vletab-liquid.csv");
    ASSERT_EQ(csv.nodes.size(), 1241u * 44u);
    EXPECT_EQ(csv.nodes[1003 * 44 + 38].text[1], "0.995");
    EXPECT_EQ(csv.nodes[1003 * 44 + 38].text[2], "78.3814");
    EXPECT_EQ(csv.nodes[1003 * 44 + 1].text[2], "99.549");  // 99.5490
}

TEST(CsvExport, VletabLiquidCompactEqualsTheCompiledGridNodeByNode) {
    expect_csv_equals_grid("vletab-liquid-compact", liquid_compact::edition_grid, liquid_only_header);
    const CsvGrid csv = read_grid_csv(std::string(VLEKIT_EXPORT_DIR) + "/vletab-liquid-compact.csv");
    ASSERT_EQ(csv.nodes.size(), 632u * 31u);
    EXPECT_EQ(csv.nodes[631 * 31].text[0], "125");
    EXPECT_EQ(csv.nodes[631 * 31].text[2], "105.9757");
}

}  // namespace
