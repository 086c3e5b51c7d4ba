// The lookup: bracket search, row interpolation of both record kinds on
// hand-made grids, and the documented answers of the fine grid.
#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "edition_grids.hpp"
#include "equilibrium_lookup.hpp"
#include "grid_axes.hpp"
#include "vletab_edition.hpp"

namespace fine {
#include "grids/vletab.hpp"
}  // namespace fine

namespace {

constexpr float nan_value = std::numeric_limits<float>::quiet_NaN();

// The pressure index alone is all the bracket search reads.
template <std::size_t N>
struct PressureAxis {
    // The member has to carry the same name as in the real grids, because find_pressure_row
    // reaches the axis through it.
    std::array<float, N> pressure_index;
};

// Last entry not above x, by a plain scan.
template <std::size_t N>
int last_not_above(const std::array<float, N>& axis, float x) {
    // An x below the first entry also gives 0, and an x at or above the last entry gives N - 1.
    int r = 0;
    while (r + 1 < static_cast<int>(N) && axis[static_cast<std::size_t>(r) + 1] <= x) ++r;
    return r;
}

// Probes each interval of the axis at its lower entry, one single above it, half way, and one
// single below the next entry, where an inexact comparison would pick the wrong row. The expected
// row is known from the loop and confirmed by the plain scan. The last entry starts no interval,
// so it is not probed as a row of its own.
template <std::size_t N>
void expect_bracket_search_finds_every_row(const std::array<float, N>& axis) {
    const PressureAxis<N> grid{axis};
    const int hi = static_cast<int>(N) - 1;
    for (int i = 0; i + 1 < static_cast<int>(N); ++i) {
        const float p = axis[static_cast<std::size_t>(i)];
        const float next = axis[static_cast<std::size_t>(i) + 1];
        for (const float x : {p, std::nextafter(p, next), (p + next) / 2.0f, std::nextafter(next, p)}) {
            EXPECT_EQ(find_pressure_row(grid, x, 0, hi), i) << x;
            EXPECT_EQ(find_pressure_row(grid, x, 0, hi), last_not_above(axis, x)) << x;
        }
    }
}

TEST(FindPressureRow, FindsTheRowAtOrBelowOnBothPressureIndexes) {
    expect_bracket_search_finds_every_row(fine_pressure_index);
    expect_bracket_search_finds_every_row(compact_pressure_index);
}

TEST(FindPressureRow, ReturnsLoWhenTheRangeHasNoInterior) {
    const PressureAxis<3> grid{{1.0f, 2.0f, 3.0f}};
    // Rows 1 and 2 are neighbours, so there is no entry between them to compare with and the lower
    // bound comes back. In the two calls below, entry 1 lies inside the range and decides between
    // rows 0 and 1.
    EXPECT_EQ(find_pressure_row(grid, 2.5f, 1, 2), 1);
    EXPECT_EQ(find_pressure_row(grid, 2.0f, 0, 2), 1);  // equal to the probe
    EXPECT_EQ(find_pressure_row(grid, 1.5f, 0, 2), 0);
}

// A kind A grid made by hand: three rows, four columns, markers −1.
using LiquidFixture = EquilibriumGrid<LiquidRecord, 3, 4>;
constexpr std::array<float, 3> liquid_fixture_pressures{{1.0f, 2.0f, 3.0f}};
constexpr std::array<float, 4> liquid_fixture_concentrations{{0.0f, 0.25f, 0.5f, 1.0f}};
// Records run row by row, four to a pressure. Temperatures fall by 10 along a row and rise by 10
// from row to row, and the concentrations are binary fractions, so the expected answers come out
// exact and can be compared with EXPECT_EQ.
constexpr LiquidFixture::Dataset liquid_fixture_records{
    {{100.0f, -1}, {90.0f, -1}, {80.0f, -1}, {70.0f, -1},
     {110.0f, -1}, {100.0f, -1}, {90.0f, -1}, {80.0f, -1},
     {120.0f, -1}, {110.0f, -1}, {100.0f, -1}, {90.0f, -1}}};
constexpr LiquidFixture liquid_fixture{liquid_fixture_pressures, liquid_fixture_concentrations,
                                       liquid_fixture_records};

// Within a row, f is the share of the way from the cooler node up to the hotter one. At 85 between
// 90 (25 %) and 80 (50 %) it is 0.5, so the liquid is 50 - 25 * 0.5 = 37.5. At 95 and 1.5 kPa, row
// 1.0 gives 12.5, row 2.0 gives 37.5, and the blend is 25.
TEST(LiquidOnlyGrid, AnswersLiquidWithVapourMinusOneHundred) {
    struct Case {
        float temperature;
        float pressure;
        float liquid;
    };
    const Case cases[] = {
        {85.0f, 1.0f, 37.5f},   // exact hit, f = 0.5 between 25 and 50
        {100.0f, 1.0f, 0.0f},   // the water entry
        {90.0f, 1.0f, 25.0f},   // a node: f = 1
        {95.0f, 1.5f, 25.0f},   // 12.5 and 37.5 blended half way
        {95.0f, 2.0f, 37.5f},   // exact hit on the second row
        {100.0f, 2.5f, 37.5f},  // 25 and 50, w = 0.5
    };
    for (const Case& c : cases) {
        const EquilibriumResult r = lookup_equilibrium(liquid_fixture, c.temperature, c.pressure);
        EXPECT_EQ(r.liquid, c.liquid) << c.temperature << " " << c.pressure;
        // The marker of -1 is scaled by 100 like a vapour fraction, and blending equal markers
        // leaves it unchanged. The result of -100 is therefore distinct from the -1 that means no
        // answer.
        EXPECT_EQ(r.vapour, -100.0f) << c.temperature << " " << c.pressure;
    }
}

TEST(LiquidOnlyGrid, MarkerArithmeticIsIntegerThenSingle) {
    // Markers other than −1 show the order of the operations: 100 × marker
    // in integers (no 8-bit overflow), the difference converted, then scaled.
    const LiquidRecord before{90.0f, -128};
    const LiquidRecord after{80.0f, 127};
    // 100 * 127 = 12700 and 100 * -128 = -12800, so the difference is 25500 and the result 12700 -
    // 6375 = 6325. Neither product would fit in 8 bits.
    EXPECT_EQ(interpolate_vapour(before, after, 0.25f), 12700.0f - 25500.0f * 0.25f);
    EXPECT_EQ(interpolate_vapour(LiquidRecord{0.0f, 1}, LiquidRecord{0.0f, 0}, 0.5f), 50.0f);
    // Equal markers make the difference zero, so the inexact single 0.3f cannot disturb the
    // result.
    EXPECT_EQ(interpolate_vapour(LiquidRecord{0.0f, -1}, LiquidRecord{0.0f, -1}, 0.3f), -100.0f);
}

// A row answers from just above its smallest temperature up to and including its water entry.
// Between two rows both have to answer: at 1.5 kPa, 105 exceeds the 100 of row 1.0, and 75 lies
// below the 80 of row 2.0. Liquid and vapour both become -1 then.
TEST(LiquidOnlyGrid, NoAnswerOutsideTheRowOrTheGate) {
    const float cases[][2] = {
        {100.5f, 1.0f},     // hotter than the water entry
        {70.0f, 1.0f},      // at the smallest entry of the row
        {69.0f, 1.0f},      // below it
        {105.0f, 1.5f},     // between the two rows' water entries
        {75.0f, 1.5f},      // answered by row 1.0 but not by row 2.0
        {85.0f, 0.99f},     // below the gate
        {nan_value, 1.0f},  // temperature not a number
        {85.0f, nan_value}, // pressure not a number
    };
    for (const auto& c : cases) {
        const EquilibriumResult r = lookup_equilibrium(liquid_fixture, c[0], c[1]);
        EXPECT_EQ(r.liquid, -1.0f) << c[0] << " " << c[1];
        EXPECT_EQ(r.vapour, -1.0f) << c[0] << " " << c[1];
    }
}

// A kind B grid made by hand.
using VapourFixture = EquilibriumGrid<EquilibriumRecord, 2, 3>;
constexpr std::array<float, 2> vapour_fixture_pressures{{1.0f, 2.0f}};
constexpr std::array<float, 3> vapour_fixture_concentrations{{0.0f, 0.5f, 1.0f}};
constexpr VapourFixture::Dataset vapour_fixture_records{
    {{100.0f, 0.0f}, {80.0f, 0.75f}, {70.0f, 1.0f},
     {110.0f, 0.0f}, {90.0f, 0.5f}, {80.0f, 1.0f}}};
constexpr VapourFixture vapour_fixture{vapour_fixture_pressures, vapour_fixture_concentrations,
                                       vapour_fixture_records};

TEST(LiquidAndVapourGrid, InterpolatesVapourWithTheLiquidFraction) {
    // f = 0.25 between 80 and 100: liquid 50 − 50·0.25, vapour 75 − 75·0.25.
    EquilibriumResult r = lookup_equilibrium(vapour_fixture, 85.0f, 1.0f);
    EXPECT_EQ(r.liquid, 37.5f);
    EXPECT_EQ(r.vapour, 56.25f);
    // Row 2.0 at 85: between 90 (0.5) and 80 (1.0), f = 0.5: liquid 75,
    // vapour 75; blended with row 1.0 at w = 0.5.
    r = lookup_equilibrium(vapour_fixture, 85.0f, 1.5f);
    // The blend repeats the form (high - low) * w + low: liquid 37.5 and 75 give 56.25, vapour
    // 56.25 and 75 give 65.625.
    EXPECT_EQ(r.liquid, (75.0f - 37.5f) * 0.5f + 37.5f);
    EXPECT_EQ(r.vapour, (75.0f - 56.25f) * 0.5f + 56.25f);
}

// Checks both ends of the answering range on a single row: the smallest temperature, 70, is
// excluded and the water entry, 100, is included. A temperature that is not a number must be
// refused too, although it compares false with everything.
TEST(LiquidAndVapourGrid, RowInterpolationReportsNoAnswer) {
    EXPECT_FALSE(interpolate_row(vapour_fixture, 0, 100.5f).answered);
    EXPECT_FALSE(interpolate_row(vapour_fixture, 0, 70.0f).answered);
    EXPECT_FALSE(interpolate_row(vapour_fixture, 0, nan_value).answered);
    EXPECT_TRUE(interpolate_row(vapour_fixture, 0, 70.5f).answered);
    EXPECT_TRUE(interpolate_row(vapour_fixture, 0, 100.0f).answered);
}

// The fine grid of `vletab`.
using fine::edition_grid;
constexpr int fine_nx = 43;

float fine_t(int i, int j) {
    return edition_grid.dataset[static_cast<std::size_t>(i * fine_nx + j)].temperature;
}

// The pressure has to be exactly a single that the axis holds, since the scan stops only at an
// equal entry.
int fine_row(float pressure) {
    int r = 0;
    while (edition_grid.pressure_index[static_cast<std::size_t>(r)] != pressure) ++r;
    return r;
}

TEST(FineLookup, PureWaterEntryGivesZeroAndZero) {
    const EquilibriumResult r = lookup_equilibrium(100.434f, 101.3f);
    EXPECT_EQ(r.liquid, 0.0f);
    EXPECT_EQ(r.vapour, 0.0f);
}

TEST(FineLookup, BlendsRowsOneHundredOnePointThreeAndFourAtTheSingleWeight) {
    // The axis starts at 1.0 kPa in steps of 0.1, so 101.3 kPa is row 1013 - 10 = 1003.
    const float p0 = fine_pressure_index[1003];
    const float p1 = fine_pressure_index[1004];
    ASSERT_EQ(p0, 101.3f);
    ASSERT_EQ(p1, 101.4f);
    const float w = (101.35f - p0) / (p1 - p0);
    // Rounding 101.35, 101.3 and 101.4 to singles moves the weight slightly off 0.5. The expected
    // blends below use this exact value, so a lookup that worked out its weight differently would
    // show.
    EXPECT_EQ(w, 0.49996185302734375f);
    for (const float temperature : {80.0f, 85.0f, 95.0f, 99.9f, 78.2f}) {
        const EquilibriumResult low = lookup_equilibrium(temperature, 101.3f);
        const EquilibriumResult high = lookup_equilibrium(temperature, 101.4f);
        ASSERT_GE(low.liquid, 0.0f);
        ASSERT_GE(high.liquid, 0.0f);
        const EquilibriumResult r = lookup_equilibrium(temperature, 101.35f);
        EXPECT_EQ(r.liquid, (high.liquid - low.liquid) * 0.49996185302734375f + low.liquid);
        EXPECT_EQ(r.vapour, (high.vapour - low.vapour) * 0.49996185302734375f + low.vapour);
    }
}

TEST(FineLookup, ExactHitReadsOneRowOnly) {
    // 78.14 is answered at 101.3 kPa but lies below the smallest temperature of
    // the 101.4 kPa row.
    const float temperature = 78.14f;
    // Confirms the premise on the stored grid: if row 1004 could answer this temperature, the last
    // expectation would test nothing.
    ASSERT_LE(temperature, fine_t(1004, 29));
    // At exactly 101.3 kPa row 1004 must not be consulted, as it would turn the answer into none.
    // At 101.35 kPa both rows are needed, so its refusal decides.
    EXPECT_GE(lookup_equilibrium(temperature, 101.3f).liquid, 0.0f);
    EXPECT_EQ(lookup_equilibrium(temperature, 101.35f).liquid, -1.0f);
}

// At a node's own temperature f is 1, so the node's concentration and vapour must come back, times
// 100, without rounding error. Column 0 is left to the pure water test.
TEST(FineLookup, NodeTemperatureGivesItsConcentration) {
    for (int i = 0; i <= 1190; ++i) {
        const float pressure = edition_grid.pressure_index[static_cast<std::size_t>(i)];
        for (int k = 1; k < fine_nx - 1; ++k) {
            // The falling part of the row: the next column strictly lower,
            // every earlier column at or above.
            if (!(fine_t(i, k + 1) < fine_t(i, k))) break;
            const EquilibriumResult r = lookup_equilibrium(fine_t(i, k), pressure);
            EXPECT_EQ(r.liquid, edition_grid.concentration_index[static_cast<std::size_t>(k)] * 100.0f)
                << pressure << " column " << k;
            EXPECT_EQ(r.vapour,
                      edition_grid.dataset[static_cast<std::size_t>(i * fine_nx + k)].vapour * 100.0f)
                << pressure << " column " << k;
        }
    }
}

// The smallest temperature of a row is excluded from its range, so the lookup has no answer there.
// A hundredth of a kelvin higher, two compositions may share the temperature, and the one with
// less ethanol than the minimum must be returned.
TEST(FineLookup, AzeotropeTemperatureHasNoAnswerAndJustAboveIsWaterSide) {
    for (const float pressure : {101.3f, 60.0f, 20.0f, 120.0f}) {
        const int i = fine_row(pressure);
        int m = 0;
        for (int j = 1; j < fine_nx; ++j)
            if (fine_t(i, j) < fine_t(i, m)) m = j;
        EXPECT_EQ(lookup_equilibrium(fine_t(i, m), pressure).liquid, -1.0f) << pressure;
        const EquilibriumResult above = lookup_equilibrium(fine_t(i, m) + 0.01f, pressure);
        EXPECT_GT(above.liquid, 0.0f) << pressure;
        EXPECT_LT(above.liquid, edition_grid.concentration_index[static_cast<std::size_t>(m)] * 100.0f)
            << pressure;
    }
}

// The cases leave the range by temperature, by pressure on either side of the 1 to 120 kPa gate,
// or through values that are infinite or not numbers.
TEST(FineLookup, NoAnswerCases) {
    const float cases[][2] = {
        {50.0f, 120.0f},  {110.0f, 101.3f}, {80.0f, 0.99f},      {80.0f, 120.01f},
        {nan_value, 80.0f}, {80.0f, nan_value}, {80.0f, -5.0f},  {-300.0f, 50.0f},
        {std::numeric_limits<float>::infinity(), 50.0f},
        {80.0f, std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases) {
        const EquilibriumResult r = lookup_equilibrium(c[0], c[1]);
        EXPECT_EQ(r.liquid, -1.0f) << c[0] << " " << c[1];
        EXPECT_EQ(r.vapour, -1.0f) << c[0] << " " << c[1];
    }
}

// Both ends of the gate belong to it and match row 0 and row 1190 alone, although the grid itself
// has rows above 120 kPa.
TEST(FineLookup, GateEndsAreExactHits) {
    EXPECT_EQ(lookup_equilibrium(0.0f, 1.0f).liquid,
              interpolate_row(edition_grid, 0, 0.0f).liquid);
    EXPECT_EQ(lookup_equilibrium(90.0f, 120.0f).liquid,
              interpolate_row(edition_grid, 1190, 90.0f).liquid);
    // Rules out that the two sides above agree merely because neither has an answer.
    EXPECT_GE(lookup_equilibrium(90.0f, 120.0f).liquid, 0.0f);
}

TEST(FineLookup, MovesContinuouslyFromRowToRow) {
    for (int i = 0; i < 1190; ++i) {
        const float p0 = edition_grid.pressure_index[static_cast<std::size_t>(i)];
        const float p1 = edition_grid.pressure_index[static_cast<std::size_t>(i) + 1];
        // A temperature answered by both rows: between the upper row's
        // smallest temperature and the lower row's water entry.
        float floor_t = fine_t(i + 1, 0);
        for (int j = 1; j < fine_nx; ++j) floor_t = std::fmin(floor_t, fine_t(i + 1, j));
        for (const float share : {0.1f, 0.5f, 0.9f}) {
            // The upper row is the hotter one, so its minimum sets the lower limit and the lower
            // row's water entry the upper one. Shares of 0.1 to 0.9 stay clear of both ends.
            const float temperature = floor_t + (fine_t(i, 0) - floor_t) * share;
            const EquilibriumResult at0 = lookup_equilibrium(temperature, p0);
            const EquilibriumResult at1 = lookup_equilibrium(temperature, p1);
            // One single away from a row, the weight of the other row is tiny: near 100 kPa
            // singles are about 0.0000076 apart, which over 0.1 kPa is some 0.00008. A jump beyond
            // 0.001 would mean the wrong pair of rows or a reversed weight.
            const EquilibriumResult after0 = lookup_equilibrium(temperature, std::nextafter(p0, p1));
            const EquilibriumResult before1 = lookup_equilibrium(temperature, std::nextafter(p1, p0));
            ASSERT_GE(at0.liquid, 0.0f) << p0;
            ASSERT_GE(at1.liquid, 0.0f) << p1;
            EXPECT_NEAR(after0.liquid, at0.liquid, 1e-3f) << p0 << " " << temperature;
            EXPECT_NEAR(after0.vapour, at0.vapour, 1e-3f) << p0 << " " << temperature;
            EXPECT_NEAR(before1.liquid, at1.liquid, 1e-3f) << p1 << " " << temperature;
            EXPECT_NEAR(before1.vapour, at1.vapour, 1e-3f) << p1 << " " << temperature;
        }
    }
}

TEST(FineLookup, AnswersLieBetweenZeroAndOneHundred) {
    for (int i = 0; i < 1190; i += 7) {
        // The added 0.03 kPa places the pressure about a third of the way between two rows, so the
        // answers checked here are blends. The temperatures sweep past both ends of the grid, and
        // a refusal must set both fields to -1.
        const float pressure = edition_grid.pressure_index[static_cast<std::size_t>(i)] + 0.03f;
        for (float temperature = -7.0f; temperature < 107.0f; temperature += 0.37f) {
            const EquilibriumResult r = lookup_equilibrium(temperature, pressure);
            if (r.liquid < 0.0f) {
                EXPECT_EQ(r.liquid, -1.0f);
                EXPECT_EQ(r.vapour, -1.0f);
                continue;
            }
            EXPECT_LE(r.liquid, 100.0f);
            EXPECT_GE(r.vapour, 0.0f);
            EXPECT_LE(r.vapour, 100.0f);
        }
    }
}

}  // namespace

namespace {

// A pressure axis that counts how often the bracket search reads it.
template <std::size_t N>
struct CountingAxis {
    // The counters are held by pointer so that the const operator[] can still update them. They
    // belong to expect_probes and must outlive the axis.
    const std::array<float, N>* entries;
    int* reads;
    int* first;
    float operator[](std::size_t k) const {
        // The first index is noted while the count is 0, so resetting the count alone prepares the
        // next search.
        if (*reads == 0) *first = static_cast<int>(k);
        ++*reads;
        return (*entries)[k];
    }
};

template <std::size_t N>
struct CountingGrid {
    CountingAxis<N> pressure_index;
};

// Pins down the path of the search, not just its result. Halving 0 to 1240 starts at entry 620 and
// needs at most 11 reads, since 1240 lies between 2^10 and 2^11; 0 to 631 starts at 315 and needs
// at most 10.
template <std::size_t N>
void expect_probes(const std::array<float, N>& axis, int first_probe, int most_probes) {
    int reads = 0;
    int first = -1;
    const CountingGrid<N> grid{{&axis, &reads, &first}};
    int most = 0;
    for (std::size_t i = 0; i + 1 < N; ++i) {
        for (const float x : {axis[i], (axis[i] + axis[i + 1]) / 2.0f}) {
            reads = 0;
            EXPECT_EQ(find_pressure_row(grid, x, 0, static_cast<int>(N) - 1), static_cast<int>(i));
            EXPECT_EQ(first, first_probe);
            most = std::max(most, reads);
        }
    }
    // The worst case has to be equal to the expected count, so a search that reads fewer entries
    // fails as well as one that reads more.
    EXPECT_EQ(most, most_probes);
}

TEST(FindPressureRow, ProbesEntryByEntryAsTheBracketSearchDoes) {
    expect_probes(fine_pressure_index, 620, 11);
    expect_probes(compact_pressure_index, 315, 10);
}

}  // namespace
