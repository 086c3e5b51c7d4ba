// The CSV exports written by the build hold exactly the compiled grids.
#include <charconv>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "compiled_grids.hpp"
#include "grid_csv.hpp"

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

// One field of an exported line as written.
struct ExportedField {
    std::size_t node;  // the node's index; its line in the file is node + 2
    int field;
    const char* text;
};

// The edition's export holds `nodes` lines, each the compiled grid's node
// written as the shortest decimal that reads back as the stored value, and
// the given fields as written.
template <typename Grid>
void expect_export_equals_grid(const std::string& name, const Grid& grid, const char* header,
                               std::size_t nodes, std::initializer_list<ExportedField> fields) {
    constexpr int np = Grid::pressure_count;
    constexpr int nx = Grid::concentration_count;
    const CsvGrid csv = read_edition_csv(name);
    EXPECT_EQ(csv.header, header) << name;
    ASSERT_EQ(csv.nodes.size(), static_cast<std::size_t>(np) * nx) << name;
    ASSERT_EQ(csv.nodes.size(), nodes) << name;
    for (std::size_t k = 0; k < csv.nodes.size(); ++k) {
        const CsvNode& node = csv.nodes[k];
        float expected[4] = {grid.pressure_index[k / nx], grid.concentration_index[k % nx]};
        const int count = 2 + record_fields(grid.dataset[k], expected + 2);
        ASSERT_EQ(node.fields, count) << name << " line " << k + 2;
        for (int f = 0; f < count; ++f) {
            EXPECT_EQ(node.value[f], expected[f]) << name << " line " << k + 2 << " field " << f;
            // The shortest decimal that reads back as the stored value.
            EXPECT_EQ(node.text[f], shortest(expected[f])) << name << " line " << k + 2 << " field " << f;
        }
    }
    for (const ExportedField& f : fields)
        EXPECT_EQ(csv.nodes[f.node].text[f.field], f.text) << name << " line " << f.node + 2;
}

TEST(CsvExport, VletabEqualsTheCompiledGridNodeByNode) {
    expect_export_equals_grid("vletab", fine::edition_grid, liquid_and_vapour_header, 1241u * 43u,
                              {{0, 0, "1"}, {1003 * 43 + 1, 2, "100.087"}, {1003 * 43 + 1, 3, "0.0131684"}});
}

TEST(CsvExport, VletabCompactEqualsTheCompiledGridNodeByNode) {
    // The 101.0 kPa row (row 607), x = 0.9: the row's smallest temperature.
    expect_export_equals_grid("vletab-compact", compact::edition_grid, liquid_and_vapour_header, 632u * 31u,
                              {{607 * 31 + 23, 0, "101"}, {607 * 31 + 23, 1, "0.9"}, {607 * 31 + 23, 2, "78.2064"}});
}

TEST(CsvExport, VletabLiquidEqualsTheCompiledGridNodeByNode) {
    expect_export_equals_grid("vletab-liquid", liquid::edition_grid, liquid_only_header, 1241u * 44u,
                              {{1003 * 44 + 38, 1, "0.995"},
                               {1003 * 44 + 38, 2, "78.3814"},
                               {1003 * 44 + 1, 2, "99.549"}});  // 99.5490
}

TEST(CsvExport, VletabLiquidCompactEqualsTheCompiledGridNodeByNode) {
    expect_export_equals_grid("vletab-liquid-compact", liquid_compact::edition_grid, liquid_only_header,
                              632u * 31u, {{631 * 31, 0, "125"}, {631 * 31, 2, "105.9757"}});
}

}  // namespace
