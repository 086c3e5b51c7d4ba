// The CSV export written by the build holds exactly the compiled grid.
#include <charconv>
#include <string>

#include <gtest/gtest.h>

#include "equilibrium_grid.hpp"
#include "grid_axes.hpp"
#include "grid_csv.hpp"

namespace fine {
#include "grids/vletab.inc"
}  // namespace fine

namespace {

std::string shortest(float value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

TEST(CsvExport, EqualsTheCompiledGridNodeByNode) {
    const CsvGrid csv = read_grid_csv(std::string(VLEKIT_EXPORT_DIR) + "/vletab.csv");
    EXPECT_EQ(csv.header, "pressure_kpa,x,temperature,vapour");
    const auto& grid = fine::edition_grid;
    ASSERT_EQ(csv.nodes.size(), 1241u * 43u);
    for (std::size_t k = 0; k < csv.nodes.size(); ++k) {
        const CsvNode& node = csv.nodes[k];
        const float expected[4] = {grid.pressure_index[k / 43], grid.concentration_index[k % 43],
                                   grid.dataset[k].temperature, grid.dataset[k].vapour};
        for (int f = 0; f < 4; ++f) {
            EXPECT_EQ(node.value[f], expected[f]) << "line " << k + 2 << " field " << f;
            // The shortest decimal that reads back as the stored value.
            EXPECT_EQ(node.text[f], shortest(expected[f])) << "line " << k + 2 << " field " << f;
        }
    }
    EXPECT_EQ(csv.nodes.front().text[0], "1");
    EXPECT_EQ(csv.nodes[1003 * 43 + 1].text[2], "100.087");
    EXPECT_EQ(csv.nodes[1003 * 43 + 1].text[3], "0.0131684");
}

}  // namespace
