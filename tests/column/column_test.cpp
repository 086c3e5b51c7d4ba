// The column against checks written here from the definitions: the minimum
// reflux as the reflux where the operating lines, looked at on a dense grid
// of liquids, touch the curve and just below which they cross it; the steps
// by a plain stepping on the curve's dew points; rating against design. Each
// on both data sets: the reference model and the fine grid (whose processes
// step on the smooth curve through its nodes).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "column.hpp"
#include "equilibrium_curve.hpp"
#include "phase_data.hpp"
#include "phase_points.hpp"

namespace {

struct Case {
    double pressure;
    double feed, distillate, bottoms, q, reflux, efficiency;
    Pinch pinch;
};

// Tangent pinches (ethanol's curve bends to the diagonal below the
// azeotrope), feed pinches (a dilute distillate), q on both sides of 1, an
// efficiency below 1, and a low pressure.
const Case cases[] = {
    {101.325, 12.0, 85.0, 1.0, 1.0, 3.0, 1.0, Pinch::tangent},
    {101.325, 20.0, 80.0, 2.0, 1.0, 5.0 / 3.0, 1.0, Pinch::tangent},
    {101.325, 5.0, 40.0, 0.5, 1.0, 2.0, 1.0, Pinch::feed},
    {101.325, 10.0, 80.0, 1.0, 1.3, 3.0, 1.0, Pinch::tangent},
    {101.325, 30.0, 80.0, 1.0, 0.0, 4.0, 1.0, Pinch::feed},
    {101.325, 30.0, 80.0, 1.0, -0.4, 5.0, 1.0, Pinch::feed},
    {101.325, 12.0, 80.0, 1.0, 1.0, 3.0, 0.7, Pinch::tangent},
    {20.0, 10.0, 80.0, 1.0, 1.0, 3.0, 1.0, Pinch::feed},
    {20.0, 4.0, 30.0, 0.2, 0.5, 5.0, 0.8, Pinch::feed},
};

double chord_line(double feed, double distillate, double bottoms, double q, double reflux,
                  double liquid) {
    // The two operating lines written from the balances, per unit of feed.
    const double d = (feed - bottoms) / (distillate - bottoms);
    const double top = (reflux * liquid + distillate) / (reflux + 1.0);
    const double boil_up = (reflux + 1.0) * d - (1.0 - q);
    const double bottom = ((reflux * d + q) * liquid - (1.0 - d) * bottoms) / boil_up;
    return std::min(top, bottom);  // the lower line is the column's at each liquid
}

// The most the lines rise above the curve between the bottoms and the
// distillate, on a grid of 20001 liquids plus the curve's nodes.
double most_above_curve(const EquilibriumCurve& curve, const Case& c, double reflux) {
    std::vector<double> liquids;
    for (int i = 0; i <= 20000; ++i) liquids.push_back(c.bottoms + (c.distillate - c.bottoms) * i / 20000.0);
    for (int k = 0; k < curve.node_count; ++k)
        if (curve.nodes[k] > c.bottoms && curve.nodes[k] < c.distillate) liquids.push_back(curve.nodes[k]);
    // Where the lines meet, on the q-line.
    liquids.push_back((c.feed * (reflux + 1.0) + c.distillate * (c.q - 1.0)) / (reflux + c.q));
    double most = -1e300;
    for (const double x : liquids) {
        const double line = chord_line(c.feed, c.distillate, c.bottoms, c.q, reflux, x);
        most = std::max(most, line - vapour_over(curve, x));
    }
    return most;
}

const char* const data_sets[] = {"reference", "fine"};

TEST(Column, MinimumRefluxIsWhereTheLinesFirstTouchTheCurve) {
    auto answer = std::make_unique<ColumnAnswer>();
    for (const char* data : data_sets)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feed + c.distillate * 1000 + c.q * 1e6 + c.pressure * 1e9);
        SCOPED_TRACE(data);
        const EquilibriumCurve curve = equilibrium_curve(*find_phase_data(data), c.pressure);
        design_column(curve, {c.feed, c.distillate, c.bottoms, c.q, c.reflux, c.efficiency}, *answer);
        ASSERT_EQ(answer->status, ColumnStatus::ok);
        const double least = answer->minimum_reflux;
        EXPECT_EQ(answer->pinch, c.pinch);
        // At the minimum the lines touch (no more than rounding above the
        // curve); a millionth less and they cross it.
        EXPECT_LT(most_above_curve(curve, c, least), 1e-9);
        EXPECT_GT(most_above_curve(curve, c, least * (1.0 - 1e-6)), 0.0);
        // The pinch is where they touch: the curve is met there.
        const double x = answer->pinch_liquid;
        EXPECT_NEAR(chord_line(c.feed, c.distillate, c.bottoms, c.q, least, x),
                    vapour_over(curve, x), 1e-9);
    }
}

// Stepping written plainly: dew points down from the distillate (the liquid
// whose vapour on the curve is the stage's, by bisection), the rectifying
// line above the lines' intersection, the stripping one below; with an
// efficiency, the stage's liquid found by bisection too.
struct Steps {
    double stages;
    int feed_stage;
    std::vector<double> liquids;
};

double liquid_bisected(const EquilibriumCurve& curve, double y) {
    double low = 0.0, high = 100.0;
    for (int i = 0; i < 200; ++i) {
        const double middle = (low + high) / 2.0;
        (vapour_over(curve, middle) < y ? low : high) = middle;
    }
    return (low + high) / 2.0;
}

Steps step_plainly(const EquilibriumCurve& curve, const Case& c) {
    const double d = (c.feed - c.bottoms) / (c.distillate - c.bottoms);
    const double R = c.reflux;
    const double meet = (c.feed * (R + 1.0) + c.distillate * (c.q - 1.0)) / (R + c.q);
    const auto line = [&](double x) {
        if (x > meet) return (R * x + c.distillate) / (R + 1.0);
        return ((R * d + c.q) * x - (1.0 - d) * c.bottoms) / ((R + 1.0) * d - (1.0 - c.q));
    };
    Steps steps{0.0, 0, {}};
    double y = c.distillate;
    double previous = c.distillate;
    for (int n = 1; n < 1000; ++n) {
        const double equilibrium = liquid_bisected(curve, y);
        if (equilibrium <= c.bottoms) {
            steps.liquids.push_back(equilibrium);
            steps.stages = n - 1 + (previous - c.bottoms) / (previous - equilibrium);
            if (steps.feed_stage == 0) steps.feed_stage = n;
            return steps;
        }
        double x = equilibrium;
        if (c.efficiency < 1.0) {
            double low = 0.0, high = 100.0;
            for (int i = 0; i < 200; ++i) {
                const double middle = (low + high) / 2.0;
                const double made = line(middle) + c.efficiency * (vapour_over(curve, middle) - line(middle));
                (made < y ? low : high) = middle;
            }
            x = (low + high) / 2.0;
        }
        steps.liquids.push_back(x);
        if (steps.feed_stage == 0 && x <= meet) steps.feed_stage = n;
        y = line(x);
        previous = x;
    }
    return steps;
}

TEST(Column, StagesAreAPlainSteppingOnTheDewPoints) {
    auto answer = std::make_unique<ColumnAnswer>();
    for (const char* data : data_sets)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feed + c.distillate * 1000 + c.q * 1e6 + c.pressure * 1e9);
        SCOPED_TRACE(data);
        const EquilibriumCurve curve = equilibrium_curve(*find_phase_data(data), c.pressure);
        design_column(curve, {c.feed, c.distillate, c.bottoms, c.q, c.reflux, c.efficiency}, *answer);
        ASSERT_EQ(answer->status, ColumnStatus::ok);
        const Steps steps = step_plainly(curve, c);
        EXPECT_NEAR(answer->stages, steps.stages, 1e-6);
        EXPECT_EQ(answer->stages_whole, static_cast<int>(steps.liquids.size()));
        EXPECT_EQ(answer->feed_stage, steps.feed_stage);
        ASSERT_EQ(answer->stage_count, static_cast<int>(steps.liquids.size()));
        for (int n = 0; n < answer->stage_count; ++n)
            EXPECT_NEAR(answer->profile[n].liquid, steps.liquids[static_cast<std::size_t>(n)], 1e-9);
        // At total reflux: a step from each liquid's own vapour.
        double y = c.distillate, previous = c.distillate, minimum = 0.0;
        for (int n = 1;; ++n) {
            const double x = liquid_bisected(curve, y);
            if (x <= c.bottoms) {
                minimum = n - 1 + (previous - c.bottoms) / (previous - x);
                break;
            }
            y = previous = x;
        }
        EXPECT_NEAR(answer->minimum_stages, minimum, 1e-9);
        EXPECT_LT(answer->minimum_stages, answer->stages);
    }
}

// A column built as designed (whole stages, its feed stage, reflux and
// distillate rate) makes at least the distillate and at most the bottoms
// asked, and closes the balance.
TEST(Column, RatingTheDesignedColumnMeetsItsDuty) {
    auto design = std::make_unique<ColumnAnswer>();
    auto rating = std::make_unique<ColumnAnswer>();
    for (const char* data : data_sets)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feed + c.distillate * 1000 + c.q * 1e6 + c.pressure * 1e9);
        SCOPED_TRACE(data);
        const EquilibriumCurve curve = equilibrium_curve(*find_phase_data(data), c.pressure);
        design_column(curve, {c.feed, c.distillate, c.bottoms, c.q, c.reflux, c.efficiency}, *design);
        ASSERT_EQ(design->status, ColumnStatus::ok);
        rate_column(curve, {c.feed, c.q, design->stages_whole, design->feed_stage, c.reflux,
                            design->distillate_per_feed, c.efficiency}, *rating);
        ASSERT_EQ(rating->status, ColumnStatus::ok);
        EXPECT_GE(rating->distillate, c.distillate - 1e-9);
        EXPECT_LE(rating->bottoms, c.bottoms + 1e-9);
        const double d = design->distillate_per_feed;
        EXPECT_NEAR(d * rating->distillate + (1.0 - d) * rating->bottoms, c.feed, 1e-9);
        EXPECT_NEAR(rating->profile[rating->stage_count - 1].liquid, rating->bottoms, 1e-9);
    }
}

TEST(Column, RefusesWhatNoColumnDoes) {
    auto answer = std::make_unique<ColumnAnswer>();
    const EquilibriumCurve curve = equilibrium_curve(*find_phase_data("fine"), 101.325);
    // The smooth curve's azeotrope is within 0.02 mol % of the one the grid's
    // azeotrope table gives (89.66).
    EXPECT_NEAR(curve.azeotrope, 89.67, 0.005);
    EXPECT_NEAR(curve.azeotrope, find_phase_data("fine")->azeotrope(101.325).ethanol, 0.02);
    const double none = std::nan("");
    struct Refusal {
        ColumnDuty duty;
        ColumnStatus status;
    };
    const Refusal refusals[] = {
        {{10, 90, 1, 1, none, 1}, ColumnStatus::past_azeotrope},
        {{10, 95, 1, 1, none, 1}, ColumnStatus::past_azeotrope},
        {{10, 80, 20, 1, none, 1}, ColumnStatus::not_ordered},
        {{10, 8, 1, 1, none, 1}, ColumnStatus::not_ordered},
        {{10, 80, 1, 1, 0.5, 1}, ColumnStatus::reflux_at_or_below_minimum},
        {{10, 80, 1, 1, 3, 0}, ColumnStatus::bad_efficiency},
        {{10, 80, 1, 1, 3, 1.5}, ColumnStatus::bad_efficiency},
        {{10, 89.6721, 1, 1, 7.1, 1}, ColumnStatus::too_many_stages},
        {{10, 80, -1, 1, none, 1}, ColumnStatus::composition_out_of_range},
    };
    for (const Refusal& refusal : refusals) {
        design_column(curve, refusal.duty, *answer);
        EXPECT_EQ(answer->status, refusal.status) << refusal.duty.distillate;
    }
    // A feed stage below the reboiler, a distillate rate of the whole feed.
    rate_column(curve, {10, 1, 12, 13, 2, 0.1, 1}, *answer);
    EXPECT_EQ(answer->status, ColumnStatus::bad_rating);
    rate_column(curve, {10, 1, 12, 9, 2, 1.0, 1}, *answer);
    EXPECT_EQ(answer->status, ColumnStatus::bad_rating);
    // A superheated vapour feed that more than fills the column's vapour.
    rate_column(curve, {10, -0.5, 12, 9, 2, 0.1, 1}, *answer);
    EXPECT_EQ(answer->status, ColumnStatus::no_boil_up);
    // A q no feed has, refused as such (not as a reflux, not answered from
    // the end of a search).
    for (const double q : {-3.0, 1.6, 1e15, 1e300, std::numeric_limits<double>::infinity(), none}) {
        rate_column(curve, {10, q, 12, 9, 2, 0.1, 1}, *answer);
        EXPECT_EQ(answer->status, ColumnStatus::bad_q) << q;
        design_column(curve, {10, 80, 1, q, 3, 1}, *answer);
        EXPECT_EQ(answer->status, ColumnStatus::bad_q) << q;
    }
}

// Near pure water the curve is a straight line through 0, y = K x (Henry's
// law): at total reflux each stage divides the liquid by K, so the stages to
// a bottoms of 0 never end and those to a trace grow with its logarithm. A
// bottoms K^6 times leaner takes 6 stages more, whole, and its fraction of
// a stage the same.
TEST(Column, APureBottomsIsRefusedATraceIsCounted) {
    auto answer = std::make_unique<ColumnAnswer>();
    const double none = std::nan("");
    for (const char* data : data_sets) {
        SCOPED_TRACE(data);
        const EquilibriumCurve curve = equilibrium_curve(*find_phase_data(data), 101.325);
        for (const double q : {1.0, 0.0, 1.3})
            for (const double reflux : {3.0, none}) {
                design_column(curve, {10, 80, 0, q, reflux, 1}, *answer);
                EXPECT_EQ(answer->status, ColumnStatus::pure_bottoms) << q << " " << reflux;
            }
        const double tiny = 1e-12;
        const double k = vapour_over(curve, tiny) / tiny;
        ASSERT_GT(k, 5.0);
        const double trace = 1e-6;
        design_column(curve, {10, 80, trace, 1, 3, 1}, *answer);
        ASSERT_EQ(answer->status, ColumnStatus::ok);
        const double stages_to_trace = answer->minimum_stages;
        const double leaner = trace / std::pow(k, 6);
        design_column(curve, {10, 80, leaner, 1, 3, 1}, *answer);
        ASSERT_EQ(answer->status, ColumnStatus::ok);
        EXPECT_NEAR(answer->minimum_stages - stages_to_trace, 6.0, 1e-3);
        // Down to the least number there is, a count a column could have.
        design_column(curve, {10, 80, 1e-300, 1, none, 1}, *answer);
        ASSERT_EQ(answer->status, ColumnStatus::ok);
        EXPECT_NEAR(answer->minimum_stages - stages_to_trace, std::log(trace / 1e-300) / std::log(k), 1.0);
    }
}

// A built column that strips its bottoms to a trace far below the last digit
// of its distillate: the bottoms found all the same, its reboiler's liquid,
// and its minimum stages those of the trace (not of pure water). One that
// strips past the least number there is cannot be counted.
TEST(Column, RatingFindsATraceOfBottoms) {
    auto answer = std::make_unique<ColumnAnswer>();
    for (const char* data : data_sets) {
        SCOPED_TRACE(data);
        const EquilibriumCurve curve = equilibrium_curve(*find_phase_data(data), 101.325);
        const double k = vapour_over(curve, 1e-12) / 1e-12;
        auto trace = std::make_unique<ColumnAnswer>();
        for (const double q : {1.0, 0.0, 1.5}) {
            SCOPED_TRACE(q);
            rate_column(curve, {10, q, 100, 50, 10, 0.12, 1}, *answer);
            ASSERT_EQ(answer->status, ColumnStatus::ok);
            const double bottoms = answer->bottoms;
            EXPECT_GT(bottoms, 0.0);
            EXPECT_LT(bottoms, 1e-12);
            EXPECT_NEAR(answer->profile[answer->stage_count - 1].liquid / bottoms, 1.0, 1e-6);
            EXPECT_NEAR(0.12 * answer->distillate + 0.88 * bottoms, 10.0, 1e-12);
            // The same distillate with a bottoms of 1e-6 mol %, and as many
            // stages more as the trace is K's powers leaner.
            design_column(curve, {10, answer->distillate, 1e-6, q, std::nan(""), 1}, *trace);
            ASSERT_EQ(trace->status, ColumnStatus::ok);
            EXPECT_NEAR(answer->minimum_stages - trace->minimum_stages,
                        std::log(1e-6 / bottoms) / std::log(k), 1.0);
        }
        rate_column(curve, {10, 1, 1000, 10, 10, 0.12, 1}, *answer);
        EXPECT_EQ(answer->status, ColumnStatus::pure_bottoms);
    }
}

// Below the pressure where its azeotrope reaches pure ethanol the fine curve
// has none: a distillate short of pure ethanol is designed and rated, pure
// ethanol is refused.
TEST(Column, WithoutAnAzeotropeEveryDistillateShortOfPureEthanol) {
    auto answer = std::make_unique<ColumnAnswer>();
    const EquilibriumCurve curve = equilibrium_curve(*find_phase_data("fine"), 2.0);
    ASSERT_TRUE(std::isnan(curve.azeotrope));
    design_column(curve, {12, 85, 1, 1, 3, 1}, *answer);
    EXPECT_EQ(answer->status, ColumnStatus::ok);
    EXPECT_GT(answer->stages, answer->minimum_stages);
    design_column(curve, {12, 100, 1, 1, 3, 1}, *answer);
    EXPECT_EQ(answer->status, ColumnStatus::past_azeotrope);
    rate_column(curve, {12, 1, 12, 9, 3, 0.1, 1}, *answer);
    EXPECT_EQ(answer->status, ColumnStatus::ok);
}

// The fine grid's nodes lie 5 mol % apart where ethanol–water's tangent
// pinch lies. The reference model's own curve, kept only at those nodes and
// read linearly between them, puts the pinch on a node and the minimum
// reflux several per cent low (not conservative); the smooth curve the
// processes draw through the same nodes comes within 0.1 % of the
// model's own minimum, and follows its vapour six times closer.
const PhaseData* reference_data = nullptr;
double nodes[EquilibriumCurve::max_nodes];
int node_count = 0;
BubblePoint reference_between_nodes(double x, double p) {
    int k = 0;
    while (k < node_count - 2 && nodes[k + 1] <= x) ++k;
    const double a = reference_data->bubble(nodes[k], p).vapour;
    const double b = reference_data->bubble(nodes[k + 1], p).vapour;
    return {reference_data->bubble(x, p).temperature,
            a + (b - a) * (x - nodes[k]) / (nodes[k + 1] - nodes[k])};
}
int fine_nodes(double, double* liquids, int capacity) {
    for (int k = 0; k < node_count && k < capacity; ++k) liquids[k] = nodes[k];
    return node_count;
}

TEST(Column, SmoothCurveThroughNodesFindsTheTangentPinch) {
    reference_data = find_phase_data("reference");
    node_count = fine_column_count;
    for (int k = 0; k < node_count; ++k) nodes[k] = fine_column_liquid(k);
    PhaseData at_nodes = *reference_data;
    at_nodes.bubble = reference_between_nodes;
    at_nodes.curve_nodes = fine_nodes;
    const EquilibriumCurve exact = equilibrium_curve(*reference_data, 101.325);
    const EquilibriumCurve smooth = equilibrium_curve(at_nodes, 101.325);
    double smooth_error = 0.0, linear_error = 0.0;
    for (int i = 0; i <= 10000; ++i) {
        const double x = i / 100.0;
        const double truth = vapour_over(exact, x);
        smooth_error = std::max(smooth_error, std::fabs(vapour_over(smooth, x) - truth));
        linear_error = std::max(linear_error, std::fabs(reference_between_nodes(x, 101.325).vapour - truth));
    }
    EXPECT_LT(smooth_error, 0.1);
    EXPECT_GT(linear_error, 0.4);
    auto model = std::make_unique<ColumnAnswer>();
    auto through_nodes = std::make_unique<ColumnAnswer>();
    const ColumnDuty duty{30.0, 88.0, 1.0, 1.0, std::nan(""), 1.0};
    design_column(exact, duty, *model);
    design_column(smooth, duty, *through_nodes);
    ASSERT_EQ(model->pinch, Pinch::tangent);
    EXPECT_EQ(through_nodes->pinch, Pinch::tangent);
    EXPECT_NEAR(through_nodes->minimum_reflux, model->minimum_reflux, 0.001 * model->minimum_reflux);
    EXPECT_NEAR(through_nodes->pinch_liquid, model->pinch_liquid, 0.1);
}

}  // namespace

// A rated column whose feed stage pinches (a reflux well above the minimum,
// more stages than it needs): stepped down from the top, the stripping
// section below the pinch ran off the curve into stages of 0 °C. Every stage
// must be an equilibrium stage on the curve, its liquid leaner than the one
// above, its temperature between the azeotrope's and water's.
TEST(Column, RatedProfileThroughAFeedPinchStaysOnTheCurve) {
    auto answer = std::make_unique<ColumnAnswer>();
    for (const ColumnMethod method : {ColumnMethod::mccabe_thiele, ColumnMethod::enthalpy})
    for (const char* data : data_sets) {
        SCOPED_TRACE(data);
        SCOPED_TRACE(method == ColumnMethod::enthalpy ? "enthalpy" : "McCabe-Thiele");
        const EquilibriumCurve curve = equilibrium_curve(*find_phase_data(data), 101.325);
        rate_column(curve, {20, 1, 100, 50, 8, 0.22, 1, method}, *answer);
        ASSERT_EQ(answer->status, ColumnStatus::ok);
        const double coolest = bubble_on(curve, curve.azeotrope).temperature;
        const double hottest = bubble_on(curve, 0.0).temperature;
        for (int n = 1; n <= answer->stage_count; ++n) {
            SCOPED_TRACE(n);
            const ColumnStage& stage = answer->profile[n - 1];
            EXPECT_NEAR(stage.vapour, vapour_over(curve, stage.liquid), 1e-9);
            EXPECT_GE(stage.temperature, coolest - 1e-9);
            EXPECT_LE(stage.temperature, hottest + 1e-9);
            if (n > 1) {
                EXPECT_LE(stage.liquid, answer->profile[n - 2].liquid + 1e-9);
            }
        }
        EXPECT_NEAR(answer->profile[answer->stage_count - 1].liquid, answer->bottoms, 1e-9);
    }
}
