// The grids carried as byte planes (the web page's form of them) come back as
// the very records compiled into the programs, to the bit, in every grid.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "compiled_grids.hpp"
#include "grid_planes.hpp"

namespace {

template <typename Record>
bool same_fields(const Record& a, const Record& b) {
    return grid_planes::field_bytes(a) == grid_planes::field_bytes(b);
}

template <typename Dataset>
void expect_round_trip(const Dataset& records, const char* grid) {
    const auto planes = std::make_unique<decltype(grid_planes::to_planes(records))>(
        grid_planes::to_planes(records));
    const auto again = std::make_unique<Dataset>();
    grid_planes::from_planes(*planes, *again);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < records.size(); ++i)
        differing += !same_fields(records[i], (*again)[i]);
    EXPECT_EQ(differing, 0u) << grid;
    // Plane 3 holds the temperatures' sign and high exponent bits, record by record.
    const std::size_t last = records.size() - 1;
    std::uint32_t bits;
    std::memcpy(&bits, &records[last].temperature, sizeof bits);
    EXPECT_EQ((*planes)[3 * records.size() + last], bits >> 24) << grid;
}

TEST(GridPlanes, EveryGridComesBackToTheBit) {
    expect_round_trip(fine::edition_dataset, "vletab");
    expect_round_trip(compact::edition_dataset, "vletab-compact");
    expect_round_trip(liquid::edition_dataset, "vletab-liquid");
    expect_round_trip(liquid_compact::edition_dataset, "vletab-liquid-compact");
}

TEST(GridPlanes, TheLiquidMarkerKeepsItsSign) {
    using Records = std::array<LiquidRecord, 2>;
    const Records records{{{-6.5f, -1}, {100.0f, 0}}};
    Records again{};
    grid_planes::from_planes(grid_planes::to_planes(records), again);
    EXPECT_EQ(again[0].vapour_marker, -1);
    EXPECT_EQ(again[1].vapour_marker, 0);
    EXPECT_EQ(again[0].temperature, -6.5f);
}

}  // namespace
