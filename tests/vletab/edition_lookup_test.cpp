// The lookup over the compiled grids of the liquid-only and compact editions:
// the documented answers at nodes, the record kinds' vapour values and the
// blends between the compact grid's rows.
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "compiled_grids.hpp"
#include "equilibrium_lookup.hpp"
#include "grid_rows.hpp"

namespace {

// On every row up to 120 kPa: the pure-water entry answers 0; a node
// temperature in the falling part answers its concentration; the row's
// smallest temperature has no answer and 0.01 K above it the answer lies on
// the water side of the minimum.
template <typename Grid>
void expect_documented_answers_at_nodes(const Grid& grid) {
    constexpr int nx = Grid::concentration_count;
    for (int i = 0; i < Grid::pressure_count; ++i) {
        const float p = grid.pressure_index[static_cast<std::size_t>(i)];
        if (p > 120.0f) break;
        const EquilibriumResult water = lookup_equilibrium(grid, temperature_at(grid, i, 0), p);
        EXPECT_EQ(water.liquid, 0.0f) << p;
        // Columns in the falling part: below the column before and above the
        // column after, so the scan passes them (≥) and stops right after.
        int checked = 0;
        for (int k = 1; k + 1 < nx; ++k) {
            const float t = temperature_at(grid, i, k);
            if (!(t < temperature_at(grid, i, k - 1) && temperature_at(grid, i, k + 1) < t)) break;
            const EquilibriumResult node = lookup_equilibrium(grid, t, p);
            EXPECT_EQ(node.liquid, grid.concentration_index[static_cast<std::size_t>(k)] * 100.0f)
                << p << " column " << k;
            ++checked;
        }
        EXPECT_GE(checked, 20) << p;
        const int m = minimum_column(grid, i);
        const float floor_t = temperature_at(grid, i, m);
        EXPECT_LT(lookup_equilibrium(grid, floor_t, p).liquid, 0.0f) << p;
        const EquilibriumResult above = lookup_equilibrium(grid, floor_t + 0.01f, p);
        EXPECT_GE(above.liquid, 0.0f) << p;
        EXPECT_LE(above.liquid, grid.concentration_index[static_cast<std::size_t>(m)] * 100.0f) << p;
    }
}

TEST(EditionLookup, DocumentedAnswersAtTheNodesOfEveryRow) {
    expect_documented_answers_at_nodes(compact::edition_grid);
    expect_documented_answers_at_nodes(liquid::edition_grid);
    expect_documented_answers_at_nodes(liquid_compact::edition_grid);
}

TEST(EditionLookup, PureWaterEntryOfTheCompactGridAnswersNoEthanolInEitherPhase) {
    const EquilibriumResult r = lookup_equilibrium(compact::edition_grid, 100.348f, 101.0f);
    EXPECT_EQ(r.liquid, 0.0f);
    EXPECT_EQ(r.vapour, 0.0f);
}

// Random queries over each grid's range: a liquid-only grid answers vapour
// −100 exactly, a liquid-and-vapour grid both values between 0 and 100.
template <typename Grid>
int check_answers(const Grid& grid, bool liquid_only) {
    std::mt19937 random(7u);
    std::uniform_real_distribution<float> pressure(1.0f, 120.0f);
    std::uniform_real_distribution<float> temp(-8.0f, 108.0f);
    int answered = 0;
    for (int k = 0; k < 20000; ++k) {
        const EquilibriumResult r = lookup_equilibrium(grid, temp(random), pressure(random));
        if (r.liquid < 0.0f) {
            EXPECT_EQ(r.liquid, -1.0f);
            EXPECT_EQ(r.vapour, -1.0f);
            continue;
        }
        ++answered;
        EXPECT_LE(r.liquid, 100.0f);
        if (liquid_only) {
            EXPECT_EQ(r.vapour, -100.0f);
        } else {
            EXPECT_GE(r.vapour, 0.0f);
            EXPECT_LE(r.vapour, 100.0f);
        }
    }
    return answered;
}

TEST(EditionLookup, LiquidOnlyGridsAnswerVapourMinusOneHundred) {
    EXPECT_GT(check_answers(liquid::edition_grid, true), 1000);
    EXPECT_GT(check_answers(liquid_compact::edition_grid, true), 1000);
}

TEST(EditionLookup, CompactGridAnswersBothPhasesWithinZeroToOneHundred) {
    EXPECT_GT(check_answers(compact::edition_grid, false), 1000);
}

// Between 101.0 and 102.0 kPa, and between 52.0 and 52.5 kPa, the weight of
// the midpoint is 0.5 exactly: the answer is the two rows' answers blended
// half and half.
template <typename Grid>
void expect_half_blends(const Grid& grid, bool has_vapour) {
    struct Blend {
        float low;
        float high;
        float middle;
    };
    for (const Blend b : {Blend{101.0f, 102.0f, 101.5f}, Blend{52.0f, 52.5f, 52.25f}}) {
        EXPECT_EQ((b.middle - b.low) / (b.high - b.low), 0.5f);
        int answered = 0;
        for (float t = 60.0f; t <= 102.0f; t += 0.125f) {
            const EquilibriumResult low = lookup_equilibrium(grid, t, b.low);
            const EquilibriumResult high = lookup_equilibrium(grid, t, b.high);
            const EquilibriumResult middle = lookup_equilibrium(grid, t, b.middle);
            if (low.liquid < 0.0f || high.liquid < 0.0f) {
                EXPECT_EQ(middle.liquid, -1.0f) << t << " at " << b.middle;
                continue;
            }
            ++answered;
            EXPECT_EQ(middle.liquid, (high.liquid - low.liquid) * 0.5f + low.liquid) << t << " at " << b.middle;
            if (has_vapour) {
                EXPECT_EQ(middle.vapour, (high.vapour - low.vapour) * 0.5f + low.vapour) << t;
            }
        }
        EXPECT_GT(answered, 50);
    }
}

TEST(EditionLookup, CompactGridsBlendHalfAndHalfBetweenStretchesOfDifferentStep) {
    expect_half_blends(compact::edition_grid, true);
    expect_half_blends(liquid_compact::edition_grid, false);
}

// On a row that both liquid-only grids share, both answer alike.
TEST(EditionLookup, LiquidOnlyGridsAgreeOnSharedRows) {
    for (const float p : compact_pressure_index) {
        if (p > 120.0f) break;
        for (float t = -6.0f; t < 106.0f; t += 0.37f) {
            const EquilibriumResult fine_answer = lookup_equilibrium(liquid::edition_grid, t, p);
            const EquilibriumResult compact_answer = lookup_equilibrium(liquid_compact::edition_grid, t, p);
            // The compact grid lacks some concentrations, so only the
            // presence of an answer must agree.
            EXPECT_EQ(fine_answer.liquid < 0.0f, compact_answer.liquid < 0.0f) << t << " at " << p;
        }
    }
}

}  // namespace
