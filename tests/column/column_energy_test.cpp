// The column's heat: its duties and flows, and the enthalpy method
// (Ponchon-Savarit), against checks written here from the balances: the
// overall heat balance and the condenser's duty from the enthalpies of the
// products, every stage's mass and heat balance from the profile alone, the
// enthalpy method on a model with one latent heat (where it is McCabe-Thiele),
// the least reflux where the operating curve touches the equilibrium curve
// on a dense grid, a condenser's duty by hand, and a feed's q from its
// temperature at its bubble and dew points.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "column.hpp"
#include "column_energy.hpp"
#include "difference_point.hpp"
#include "enthalpy_model.hpp"
#include "equilibrium_curve.hpp"
#include "phase_data.hpp"
#include "phase_enthalpies.hpp"

namespace {

struct Case {
    double pressure;
    double feed, distillate, bottoms, q, reflux, efficiency;
};

// Tangent pinches (a rich distillate), feed pinches (a dilute one), q on
// both sides of 1, an efficiency below 1, a low pressure.
const Case cases[] = {
    {101.325, 12.0, 85.0, 1.0, 1.0, 3.0, 1.0},
    {101.325, 20.0, 80.0, 2.0, 1.0, 5.0 / 3.0, 1.0},
    {101.325, 5.0, 40.0, 0.5, 1.0, 2.0, 1.0},
    {101.325, 10.0, 80.0, 1.0, 1.3, 3.0, 1.0},
    {101.325, 30.0, 80.0, 1.0, 0.0, 4.0, 1.0},
    {101.325, 30.0, 80.0, 1.0, -0.4, 5.0, 1.0},
    {101.325, 12.0, 80.0, 1.0, 1.0, 3.0, 0.7},
    {20.0, 10.0, 80.0, 1.0, 1.0, 3.0, 1.0},
    {20.0, 4.0, 30.0, 0.2, 0.5, 5.0, 0.8},
};

const ColumnMethod methods[] = {ColumnMethod::mccabe_thiele, ColumnMethod::enthalpy};

// `check(curve, case)` for every case, on both data sets or on those named.
template <typename Check>
void each_case(Check check, std::initializer_list<const char*> data = {"reference", "fine"}) {
    for (const char* name : data)
        for (const Case& c : cases) {
            SCOPED_TRACE(c.feed + c.distillate * 1000 + c.q * 1e6 + c.pressure * 1e9);
            SCOPED_TRACE(name);
            check(equilibrium_curve(*find_phase_data(name), c.pressure), c);
        }
}

ColumnDuty duty_of(const Case& c, ColumnMethod method, double reflux) {
    return {c.feed, c.distillate, c.bottoms, c.q, reflux, c.efficiency, method};
}

// The enthalpies the test takes, straight from the data set.
double liquid_h(const EquilibriumCurve& curve, double x) { return saturated_liquid_enthalpy(curve, x); }
double vapour_h(const EquilibriumCurve& curve, double y) { return saturated_vapour_enthalpy(curve, y); }

double relative(double a, double b) { return std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b)); }

TEST(ColumnEnergy, OverallBalanceClosesAndTheCondenserCondensesTheTopVapour) {
    auto answer = std::make_unique<ColumnAnswer>();
    for (const ColumnMethod method : methods)
    each_case([&](const EquilibriumCurve& curve, const Case& c) {
        design_column(curve, duty_of(c, method, c.reflux), *answer);
        ASSERT_EQ(answer->status, ColumnStatus::ok);
        const ColumnEnergy& e = answer->energy;
        ASSERT_TRUE(e.answered);
        // Per mole of feed, from the compositions and the enthalpies alone.
        const double d = (c.feed - c.bottoms) / (c.distillate - c.bottoms);
        const double h_d = liquid_h(curve, c.distillate);
        const double h_b = liquid_h(curve, c.bottoms);
        const double top = vapour_h(curve, c.distillate);
        // The feed as its q says: q of its latent heat still to be given.
        const double h_f = vapour_h(curve, c.feed) - c.q * (vapour_h(curve, c.feed) - liquid_h(curve, c.feed));
        EXPECT_NEAR(e.distillate, d, 1e-15);
        EXPECT_NEAR(e.reflux_flow, c.reflux * d, 1e-14);
        // A total condenser: (R + 1) D of saturated vapour to saturated liquid.
        EXPECT_LT(relative(e.condenser, (c.reflux + 1.0) * d * (top - h_d)), 1e-12);
        // F h_F + Q_R = D h_D + B h_B + Q_C.
        EXPECT_LT(relative(h_f + e.reboiler, d * h_d + (1.0 - d) * h_b + e.condenser), 1e-9);
        EXPECT_GT(e.reboiler, 0.0);
        EXPECT_NEAR(e.reboiler_liquid, e.boil_up + (1.0 - d), 1e-14);
        if (method == ColumnMethod::mccabe_thiele) {
            EXPECT_NEAR(e.boil_up, (c.reflux + 1.0) * d - (1.0 - c.q), 1e-14);
        }
    });
}

// Every stage of the enthalpy method from its profile: the flows between
// two stages from the compositions (V − L = D at x_D above the feed stage,
// L − V = B at x_B from it down), then the heat: above the feed the vapour
// rising less the liquid falling carries D h_D + Q_C out of the top, below
// it the liquid falling less the vapour rising carries B h_B − Q_R out of
// the bottom. The reboiler's own balance gives its boil-up.
TEST(ColumnEnergy, EnthalpyMethodBalancesEveryStage) {
    auto answer = std::make_unique<ColumnAnswer>();
    each_case([&](const EquilibriumCurve& curve, const Case& c) {
        design_column(curve, duty_of(c, ColumnMethod::enthalpy, c.reflux), *answer);
        ASSERT_EQ(answer->status, ColumnStatus::ok);
        const ColumnEnergy& e = answer->energy;
        const double D = e.distillate, B = e.bottoms;
        const double top_out = D * liquid_h(curve, c.distillate) + e.condenser;
        const double bottom_out = B * liquid_h(curve, c.bottoms) - e.reboiler;
        const int n = answer->stage_count;
        for (int k = 0; k + 1 < n; ++k) {
            // The liquid leaving stage k + 1 meets the vapour from the stage below.
            const double x = answer->profile[k].liquid;
            const double y = answer->profile[k + 1].vapour;
            const double h = liquid_h(curve, x);
            const double H = vapour_h(curve, y);
            if (k + 1 < answer->feed_stage) {
                const double V = D * (c.distillate - x) / (y - x);
                const double L = V - D;
                EXPECT_LT(std::fabs(V * H - L * h - top_out) / top_out, 1e-9) << "stage " << k + 1;
            } else {
                const double V = B * (x - c.bottoms) / (y - x);
                const double L = V + B;
                EXPECT_LT(std::fabs(L * h - V * H - bottom_out) / e.reboiler, 1e-9) << "stage " << k + 1;
            }
        }
        // The reboiler: its vapour over the bottoms, the liquid into it the
        // mixture of both that the boil-up says, and the heat between them.
        const double y_b = vapour_over(curve, c.bottoms);
        const double x_in = (e.boil_up * y_b + B * c.bottoms) / e.reboiler_liquid;
        EXPECT_LT(relative(e.reboiler_liquid * liquid_h(curve, x_in) + e.reboiler,
                           e.boil_up * vapour_h(curve, y_b) + B * liquid_h(curve, c.bottoms)),
                  1e-9);
    });
}

// A model with one molar latent heat and enthalpies linear in composition
// (no heat of mixing): constant molar overflow holds exactly, and the
// enthalpy method must step as McCabe-Thiele does.
double linear_liquid(const EquilibriumCurve&, double x) { return 2000.0 + 35.0 * x; }
double linear_vapour(const EquilibriumCurve&, double y) { return 2000.0 + 40000.0 + 35.0 * y; }
constexpr SaturatedEnthalpies one_latent_heat{linear_liquid, linear_vapour};

TEST(ColumnEnergy, EnthalpyMethodWithOneLatentHeatIsMcCabeThiele) {
    auto lines = std::make_unique<ColumnAnswer>();
    auto balance = std::make_unique<ColumnAnswer>();
    each_case([&](const EquilibriumCurve& curve, const Case& c) {
        design_column(curve, duty_of(c, ColumnMethod::mccabe_thiele, c.reflux), *lines);
        ColumnDuty by_enthalpy = duty_of(c, ColumnMethod::enthalpy, c.reflux);
        by_enthalpy.enthalpies = &one_latent_heat;
        design_column(curve, by_enthalpy, *balance);
        ASSERT_EQ(lines->status, ColumnStatus::ok);
        ASSERT_EQ(balance->status, ColumnStatus::ok);
        EXPECT_LT(relative(balance->minimum_reflux, lines->minimum_reflux), 1e-9);
        EXPECT_EQ(balance->pinch, lines->pinch);
        EXPECT_EQ(balance->pinch_section, lines->pinch_section);
        EXPECT_NEAR(balance->stages, lines->stages, 1e-9);
        EXPECT_EQ(balance->stages_whole, lines->stages_whole);
        EXPECT_EQ(balance->feed_stage, lines->feed_stage);
        for (int k = 0; k < lines->stage_count; ++k)
            EXPECT_NEAR(balance->profile[k].liquid, lines->profile[k].liquid, 1e-9) << "stage " << k + 1;
        // The boil-up of the balance is constant molar overflow's.
        EXPECT_LT(relative(balance->energy.boil_up, lines->energy.boil_up), 1e-9);
    });
}

// The operating curve of the enthalpy method at a reflux, looked at on a
// dense grid: the most its vapour rises above the curve's, the lower of the
// two sections' curves at each liquid; and where they meet (the grid would
// miss a feed pinch's crossing, as narrow as the reflux is close to it).
double most_above_curve(const EquilibriumCurve& curve, const Case& c, const EnthalpyBalance& balance) {
    double most = -1e300;
    std::vector<double> liquids{balance_split(balance)};
    for (int i = 1; i < 2000; ++i) liquids.push_back(c.bottoms + (c.distillate - c.bottoms) * i / 2000.0);
    for (const double x : liquids) {
        const double top = difference_point_vapour(curve, balance.enthalpies, balance.upper, x);
        const double bottom = difference_point_vapour(curve, balance.enthalpies, balance.lower, x);
        most = std::max(most, std::min(top, bottom) - vapour_over(curve, x));
    }
    return most;
}

TEST(ColumnEnergy, EnthalpyMinimumRefluxIsWhereTheCurvesFirstTouch) {
    auto answer = std::make_unique<ColumnAnswer>();
    each_case([&](const EquilibriumCurve& curve, const Case& c) {
        // The difference points at a reflux, from their definitions: the
        // distillate's enthalpy with the condenser's duty per mole of it
        // added, and the bottoms' on the line through them and the feed.
        const auto balance_at = [&](double reflux) {
            const double d = (c.feed - c.bottoms) / (c.distillate - c.bottoms);
            const double h_d = liquid_h(curve, c.distillate);
            const double upper = h_d + (reflux + 1.0) * (vapour_h(curve, c.distillate) - h_d);
            const double h_f = vapour_h(curve, c.feed) - c.q * (vapour_h(curve, c.feed) - liquid_h(curve, c.feed));
            const double lower = (h_f - d * upper) / (1.0 - d);
            return EnthalpyBalance{&curve, data_set_enthalpies, {c.distillate, upper, true},
                                   {c.bottoms, lower, false}};
        };
        design_column(curve, duty_of(c, ColumnMethod::enthalpy, std::nan("")), *answer);
        ASSERT_EQ(answer->status, ColumnStatus::ok);
        const double least = answer->minimum_reflux;
        const EnthalpyBalance at_least = balance_at(least);
        // Touching at the minimum (the grid misses the touching point by
        // its spacing), crossing a thousandth below it.
        EXPECT_LT(most_above_curve(curve, c, at_least), 1e-9);
        EXPECT_GT(most_above_curve(curve, c, balance_at(least * 0.999)), 1e-6);
        // Where they touch, the vapour from below is the curve's.
        const double x = answer->pinch_liquid;
        const double top = difference_point_vapour(curve, at_least.enthalpies, at_least.upper, x);
        const double bottom = difference_point_vapour(curve, at_least.enthalpies, at_least.lower, x);
        EXPECT_NEAR(std::min(top, bottom), vapour_over(curve, x), 1e-7);
    }, {"reference"});
}

// The condenser of worked example 1 (12 -> 85 mol %, bottoms 1 mol %, L/D 3,
// 100 kmol/h) by hand from the model's pure components. The distillate
// boils at 78.16 °C and its vapour condenses from 78.19 °C (the dew point of
// 85 mol %): at ~78.2 °C water's saturated vapour is 2640.3 kJ/kg above its
// liquid at 0 °C (steam tables, h'' at 75 and 80 °C 2635.3 and 2643.0
// kJ/kg), 47.57 kJ/mol; water's liquid 327.4 kJ/kg, 5.90 kJ/mol; ethanol's
// liquid from 0 °C, about 119 J/(mol K) times 78.2 K, 9.3 kJ/mol, and its
// latent heat at the normal boiling point 38.56 kJ/mol. So
// H_V = 0.85 (9.3 + 38.56) + 0.15 (47.57) = 47.82 kJ/mol and
// h_L = 0.85 (9.3) + 0.15 (5.90) + H^E (about +0.1) = 8.89 kJ/mol:
// 38.93 kJ per mole condensed. D = (12 - 1)/(85 - 1) of 27.778 mol/s =
// 3.6376 mol/s, V = 4 D = 14.550 mol/s: Q_C = 14.550 × 38.93 = 566.4 kW
// (within 0.5 %: the hand values carry a few tenths of a per cent).
TEST(ColumnEnergy, CondenserOfTheFirstWorkedExampleByHand) {
    auto answer = std::make_unique<ColumnAnswer>();
    const EquilibriumCurve curve = equilibrium_curve(*find_phase_data("reference"), 101.325);
    for (const ColumnMethod method : methods) {
        design_column(curve, {12.0, 85.0, 1.0, 1.0, 3.0, 1.0, method}, *answer);
        ASSERT_EQ(answer->status, ColumnStatus::ok);
        const double feed_mol_s = 100.0 * 1000.0 / 3600.0;
        EXPECT_NEAR(answer->energy.condenser * feed_mol_s / 1000.0, 566.4, 566.4 * 0.005);
    }
}

TEST(ColumnEnergy, FeedQFromItsTemperature) {
    for (const char* data : {"reference", "fine"}) {
        SCOPED_TRACE(data);
        const EquilibriumCurve curve = equilibrium_curve(*find_phase_data(data), 101.325);
        for (const double feed : {5.0, 12.0, 40.0}) {
            SCOPED_TRACE(feed);
            const double bubble = bubble_on(curve, feed).temperature;
            const double dew = dew_on(curve, feed).temperature;
            // At its bubble point a saturated liquid, at its dew point a
            // saturated vapour, between them part boiled.
            EXPECT_NEAR(feed_q_at_temperature(curve, feed, bubble), 1.0, 1e-12);
            EXPECT_NEAR(feed_q_at_temperature(curve, feed, dew), 0.0, 1e-12);
            double previous = 1.0;
            for (int i = 1; i < 10; ++i) {
                const double q = feed_q_at_temperature(curve, feed, bubble + (dew - bubble) * i / 10.0);
                EXPECT_LT(q, previous);
                EXPECT_GT(q, 0.0);
                previous = q;
            }
            // Subcooled from 20 °C: q − 1 is the sensible heat over the
            // latent heat, cp ΔT / λ, with the pure liquids' heat capacities
            // over 20 to 90 °C (water 75.4 J/(mol K); ethanol about 125:
            // Zabransky's 112 at 25 °C, 123 at 50 °C, 138 at 78 °C) and
            // Larkin's excess heat capacity at 25 °C (+15 J/(mol K) from 10
            // to 50 mol %): within a tenth. Not for the dilute feed, where
            // Larkin's fit is least sure.
            if (feed >= 10.0) {
                const double cp = (feed * 125.0 + (100.0 - feed) * 75.4) / 100.0 + 15.0;
                const double latent = vapour_h(curve, feed) - liquid_h(curve, feed);
                EXPECT_NEAR((feed_q_at_temperature(curve, feed, 20.0) - 1.0) /
                                (cp * (bubble - 20.0) / latent),
                            1.0, 0.1);
            }
            // Superheated, the feed takes heat away: q below 0.
            EXPECT_LT(feed_q_at_temperature(curve, feed, 120.0), 0.0);
        }
        EXPECT_TRUE(std::isnan(feed_q_at_temperature(curve, 12.0, -5.0)));
        EXPECT_TRUE(std::isnan(feed_q_at_temperature(curve, 12.0, 170.0)));
    }
}

TEST(ColumnEnergy, RatingTheDesignedColumnByTheEnthalpyMethodMeetsItsDuty) {
    auto design = std::make_unique<ColumnAnswer>();
    auto rating = std::make_unique<ColumnAnswer>();
    each_case([&](const EquilibriumCurve& curve, const Case& c) {
        design_column(curve, duty_of(c, ColumnMethod::enthalpy, c.reflux), *design);
        ASSERT_EQ(design->status, ColumnStatus::ok);
        const double d = design->distillate_per_feed;
        rate_column(curve, {c.feed, c.q, design->stages_whole, design->feed_stage, c.reflux, d,
                            c.efficiency, ColumnMethod::enthalpy},
                    *rating);
        ASSERT_EQ(rating->status, ColumnStatus::ok);
        // Whole stages do at least the duty's fraction of them.
        EXPECT_GE(rating->distillate, c.distillate - 1e-9);
        EXPECT_LE(rating->bottoms, c.bottoms + 1e-9);
        // The balance closes by construction, the heat too.
        EXPECT_NEAR(d * rating->distillate + (1.0 - d) * rating->bottoms, c.feed, 1e-9);
        const ColumnEnergy& e = rating->energy;
        const double h_f = vapour_h(curve, c.feed) - c.q * (vapour_h(curve, c.feed) - liquid_h(curve, c.feed));
        EXPECT_LT(relative(h_f + e.reboiler, d * liquid_h(curve, rating->distillate) +
                                                 (1.0 - d) * liquid_h(curve, rating->bottoms) + e.condenser),
                  1e-9);
    }, {"reference"});
}

}  // namespace
