// The rules that several editions' grids share, checked on each of them as
// compiled into the programs.
#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "compiled_grids.hpp"
#include "expected_axes.hpp"
#include "grid_rows.hpp"

namespace {

// The grid's axes against the values written from their decimals (not
// against the compiled axes the grid refers to).
template <typename Grid>
void expect_axes(const char* edition, const Grid& grid, const std::vector<float>& pressures,
                 const std::vector<float>& concentrations, std::size_t records) {
    SCOPED_TRACE(edition);
    EXPECT_EQ(std::vector<float>(grid.pressure_index.begin(), grid.pressure_index.end()), pressures);
    EXPECT_EQ(std::vector<float>(grid.concentration_index.begin(), grid.concentration_index.end()),
              concentrations);
    EXPECT_EQ(grid.dataset.size(), records);
    EXPECT_EQ(records, pressures.size() * concentrations.size());
}

// Each grid's record kind, axes and number of records.
TEST(EditionGrids, HaveTheirAxesAndRecordKinds) {
    static_assert(std::is_same_v<fine::EditionGrid, EquilibriumGrid<EquilibriumRecord, 1241, 43>>);
    static_assert(std::is_same_v<compact::EditionGrid, EquilibriumGrid<EquilibriumRecord, 632, 31>>);
    static_assert(std::is_same_v<liquid::EditionGrid, EquilibriumGrid<LiquidRecord, 1241, 44>>);
    static_assert(std::is_same_v<liquid_compact::EditionGrid, EquilibriumGrid<LiquidRecord, 632, 31>>);
    const std::vector<float> fine_pressures = expected_fine_pressures();
    const std::vector<float> compact_pressures = expected_compact_pressures();
    expect_axes("vletab", fine::edition_grid, fine_pressures, singles(concentrations_43()), 53363u);
    expect_axes("vletab-compact", compact::edition_grid, compact_pressures, singles(concentrations_31), 19592u);
    expect_axes("vletab-liquid", liquid::edition_grid, fine_pressures, singles(concentrations_44), 54604u);
    expect_axes("vletab-liquid-compact", liquid_compact::edition_grid, compact_pressures,
                singles(concentrations_31), 19592u);
}

TEST(LiquidAndVapourGrids, TellingRows) {
    expect_telling_rows("vletab", fine::edition_grid,
                        {
                            {10, 7.3777f, -6.1311f, 1.0f, -6.1311f},
                            {100, 45.5238f, 29.1645f, 0.94f, 29.1839f},
                            {1013, 100.434f, 78.1313f, 0.9f, 78.2867f},
                            {1200, 105.399f, 82.4773f, 0.9f, 82.6294f},
                            {1250, 106.619f, 83.5436f, 0.9f, 83.6944f},
                        });
    expect_telling_rows("vletab-compact", compact::edition_grid,
                        {
                            {100, 45.5238f, 29.1839f, 1.0f, 29.1839f},
                            {1010, 100.348f, 78.2064f, 0.9f, 78.2118f},
                            {1250, 106.619f, 83.6942f, 0.9f, 83.6944f},
                        });
}

TEST(LiquidAndVapourGrids, WaterEntryIsTheLargestAndEthanolEntryBelowItsNeighbour) {
    expect_water_entry_largest_and_ethanol_entry_below_its_neighbour("vletab", fine::edition_grid);
    expect_water_entry_largest_and_ethanol_entry_below_its_neighbour("vletab-compact", compact::edition_grid);
}

TEST(LiquidAndVapourGrids, ColumnsRowMinimaAndWaterEntriesRiseStrictlyWithPressure) {
    expect_columns_row_minima_and_water_entries_rise_strictly("vletab", fine::edition_grid);
    expect_columns_row_minima_and_water_entries_rise_strictly("vletab-compact", compact::edition_grid);
}

TEST(LiquidAndVapourGrids, VapourRunsFromZeroToOneStrictlyRising) {
    expect_vapour_from_zero_to_one_strictly_rising("vletab", fine::edition_grid);
    expect_vapour_from_zero_to_one_strictly_rising("vletab-compact", compact::edition_grid);
}

// The lowest temperature stands in the first row (1.0 kPa), at pure ethanol in
// the liquid-and-vapour grids and at x = 0.9 in the liquid-only grid; the
// highest at pure water in the last row (125.0 kPa).
TEST(EditionGrids, TemperaturesLieBetweenTheListedBounds) {
    expect_temperature_bounds("vletab", fine::edition_grid, -6.1311f, 42, 106.619f);
    expect_temperature_bounds("vletab-compact", compact::edition_grid, -6.1311f, 30, 106.619f);
    expect_temperature_bounds("vletab-liquid", liquid::edition_grid, -6.5757f, 29, 105.9757f);
}

}  // namespace
