// The axes of the four editions: every entry the single nearest to its decimal.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expected_axes.hpp"
#include "grid_axes.hpp"

namespace {

// Compares the compiled pressure and concentration axes, entry by entry and without tolerance,
// with values worked out separately from decimals and step rules. Exact equality is right because
// both sides should be the single nearest to the same decimal. Order is checked as well, along
// with the entries where the pressure step changes.
template <std::size_t N>
void expect_decimals(const std::array<float, N>& axis, const std::vector<const char*>& decimals) {
    // Guards the indexing below. On failure it leaves only this helper, so the calling test goes
    // on to its next check.
    ASSERT_EQ(axis.size(), decimals.size());
    for (std::size_t k = 0; k < N; ++k)
        EXPECT_EQ(axis[k], std::strtof(decimals[k], nullptr)) << "entry " << k;
}

// The comparison is strict, so a repeated entry fails as well as a falling one.
template <std::size_t N>
void expect_ascending(const std::array<float, N>& axis) {
    for (std::size_t k = 1; k < N; ++k) EXPECT_LT(axis[k - 1], axis[k]) << "entry " << k;
}

TEST(GridAxes, FinePressuresAreTenthsFromOneToOneHundredTwentyFive) {
    ASSERT_EQ(fine_pressure_index.size(), 1241u);
    for (int i = 0; i < 1241; ++i) EXPECT_EQ(fine_pressure_index[i], tenths(10 + i)) << "entry " << i;
    // Index 620 is the middle of 0 to 1240, and tenths(10 + 620) is 63.0.
    EXPECT_EQ(fine_pressure_index[620], 63.0f);  // first probe of the bracket search
    expect_ascending(fine_pressure_index);
}

TEST(GridAxes, CompactPressuresChangeStepAfterFiftyTwoAndOneHundred) {
    ASSERT_EQ(compact_pressure_index.size(), 632u);
    for (int i = 0; i <= 510; ++i) EXPECT_EQ(compact_pressure_index[i], tenths(10 + i)) << i;
    // Steps of five tenths: entry 511 gives tenths(525), or 52.5, and entry 606 gives
    // tenths(1000), or 100.0.
    for (int i = 511; i <= 606; ++i)
        EXPECT_EQ(compact_pressure_index[i], tenths(520 + 5 * (i - 510))) << i;
    // Steps of ten tenths: entry 607 gives tenths(1010), or 101.0, and entry 631 gives
    // tenths(1250), or 125.0.
    for (int i = 607; i <= 631; ++i)
        EXPECT_EQ(compact_pressure_index[i], tenths(1000 + 10 * (i - 606))) << i;
    EXPECT_EQ(compact_pressure_index[510], 52.0f);
    EXPECT_EQ(compact_pressure_index[511], 52.5f);
    EXPECT_EQ(compact_pressure_index[606], 100.0f);
    EXPECT_EQ(compact_pressure_index[607], 101.0f);
    EXPECT_EQ(compact_pressure_index[315], 32.5f);  // first probe of the bracket search
    expect_ascending(compact_pressure_index);
}

// Equality is exact, so a pressure that differed in its last bit between the two axes would count
// as not found.
TEST(GridAxes, EveryCompactPressureIsAFinePressure) {
    for (const float p : compact_pressure_index) {
        bool found = false;
        for (const float q : fine_pressure_index) found = found || p == q;
        EXPECT_TRUE(found) << p;
    }
}

TEST(GridAxes, ConcentrationIndexesAreTheListedDecimals) {
    expect_decimals(concentration_index_44, concentrations_44);
    // This expected list is derived from the 44 by dropping 0.995, so an edit to that list changes
    // both expectations.
    expect_decimals(concentration_index_43, concentrations_43());
    expect_decimals(concentration_index_31, concentrations_31);
    expect_ascending(concentration_index_44);
    expect_ascending(concentration_index_43);
    expect_ascending(concentration_index_31);
    EXPECT_EQ(concentration_index_43.front(), 0.0f);
    EXPECT_EQ(concentration_index_43.back(), 1.0f);
}

}  // namespace
