/*
 * Draws a column answer or an equilibrium curve as SVG text. Both picture functions sample the
 * curve through curve_liquids, find a vapour for each liquid, describe the picture as series and
 * markers, and pass the resulting charts to draw_chart between begin_svg and end_svg. Series and
 * markers point into local arrays, vectors and label buffers rather than holding the points
 * themselves, so those locals must stay alive and unresized until drawing is done. Compositions
 * are in mol %, on axes from 0 to 100.
 */
#include "column_plot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "svg_chart.hpp"

namespace {

// The phase diagram's bubble line and the equilibrium curve share curve_colour. The dew line and
// the pinch marker are the same red, which cannot confuse because they appear in different
// pictures.
constexpr const char* curve_colour = "#1f77b4";
constexpr const char* dew_colour = "#d62728";
constexpr const char* line_colour = "#2ca02c";
constexpr const char* q_colour = "#9467bd";
constexpr const char* step_colour = "#ff7f0e";
constexpr const char* pinch_colour = "#d62728";
constexpr const char* azeotrope_colour = "black";

const char* section_name(ColumnSection section) {
    return section == ColumnSection::rectifying ? "rectifying" : "stripping";
}

}  // namespace

// Puts the even steps in first and the curve's nodes after them, then sorts and removes exact
// duplicates. A step of 0.5 gives 201 values (0 to 100 inclusive), so a capacity of 400 leaves
// room for 199 nodes; beyond that, nodes are dropped. Capacity limits the count before duplicates
// are removed. The step must be positive, or the loop only stops at the capacity.
int curve_liquids(const EquilibriumCurve& curve, double step, double* liquids, int capacity) {
    int count = 0;
    // Multiplying the index, rather than adding the step repeatedly, keeps rounding errors from
    // piling up, and 200 * 0.5 lands exactly on 100.
    for (int i = 0; i * step <= 100.0 && count < capacity; ++i) liquids[count++] = i * step;
    for (int k = 0; k < curve.node_count && count < capacity; ++k) liquids[count++] = curve.nodes[k];
    std::sort(liquids, liquids + count);
    return static_cast<int>(std::unique(liquids, liquids + count) - liquids);
}

// Needs a solved answer. When answer.stepped is false there is no reflux or staircase to show, so
// the operating lines are drawn at the minimum reflux and the series for steps and comparison
// lines are left empty.
std::string mccabe_thiele_svg(const EquilibriumCurve& curve, const ColumnAnswer& answer) {
    double liquids[400];
    const int count = curve_liquids(curve, 0.5, liquids, 400);
    std::vector<double> vapours(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) vapours[static_cast<std::size_t>(i)] = vapour_over(curve, liquids[i]);
    const double diagonal[2] = {0.0, 100.0};

    // The lines at the reflux asked, or at the minimum.
    const double reflux = answer.stepped ? answer.reflux : answer.minimum_reflux;
    const OperatingLines lines =
        operating_lines(answer.feed, answer.distillate, answer.bottoms, answer.q, reflux);
    // Both operating lines end at their crossing. The upper one runs from there to the distillate
    // on the diagonal, the lower one from the bottoms on the diagonal back to it.
    const double meet = lines.intersection;
    const double top_x[2] = {meet, answer.distillate};
    const double top_y[2] = {rectifying_vapour(lines, meet), answer.distillate};
    const double bottom_x[2] = {answer.bottoms, meet};
    const double bottom_y[2] = {answer.bottoms, stripping_vapour(lines, meet)};
    // With a reflux, the lines at the minimum too, dashed, through the pinch.
    const OperatingLines least =
        operating_lines(answer.feed, answer.distillate, answer.bottoms, answer.q, answer.minimum_reflux);
    const double least_x[3] = {answer.bottoms, least.intersection, answer.distillate};
    // Three points draw both minimum-reflux lines as one bent line. The rectifying line alone
    // gives the middle height, since the two lines have the same vapour at their intersection.
    const double least_y[3] = {answer.bottoms, rectifying_vapour(least, least.intersection),
                               answer.distillate};
    // The q-line from the feed on the diagonal to the curve.
    const double q_liquid = q_line_meets_curve(curve, answer.feed, answer.q);
    const double q_x[2] = {answer.feed, q_liquid};
    const double q_y[2] = {answer.feed, vapour_over(curve, q_liquid)};

    // The steps: across to each stage's liquid, down to the vapour from below.
    std::vector<double> step_x;
    std::vector<double> step_y;
    // The staircase starts on the diagonal at the distillate and works down the profile from the
    // top stage. A stage adds two points, so 3 stages give 1 + 2 * 3 = 7 points. The profile must
    // hold at least stage_count entries.
    if (answer.stepped) {
        step_x.push_back(answer.distillate);
        step_y.push_back(answer.distillate);
        for (int n = 0; n < answer.stage_count; ++n) {
            const ColumnStage& stage = answer.profile[n];
            step_x.push_back(stage.liquid);
            step_y.push_back(stage.vapour);
            // The vapour from the next stage down is also the height of the next stage's first
            // point, which makes the following stretch horizontal. The last stage has no stage
            // below it, so its drop ends on the diagonal, where vapour equals liquid.
            const double below =
                n + 1 < answer.stage_count ? answer.profile[n + 1].vapour : stage.liquid;
            step_x.push_back(stage.liquid);
            step_y.push_back(below);
        }
    }

    char reflux_label[96];
    std::snprintf(reflux_label, sizeof reflux_label, "operating lines, R = %.3f%s", reflux,
                  answer.stepped ? "" : " (minimum)");
    char steps_label[96];
    std::snprintf(steps_label, sizeof steps_label, "%.2f stages (build %d, feed on %d)",
                  answer.stages, answer.stages_whole, answer.feed_stage);
    // Series that do not apply keep their place with a null label and no points, so the array has
    // a fixed size. The stripping line has no label because the rectifying line's label names the
    // pair. Lines at the minimum reflux are dashed whether they are the main pair or the
    // comparison.
    const ChartSeries series[] = {
        {"equilibrium curve", liquids, vapours.data(), count, curve_colour, 2.2, false, false, false},
        {"diagonal y = x", diagonal, diagonal, 2, "#7f7f7f", 1, true, false, false},
        {"q-line", q_x, q_y, 2, q_colour, 1.5, false, false, false},
        {reflux_label, top_x, top_y, 2, line_colour, 1.8, !answer.stepped, false, false},
        {nullptr, bottom_x, bottom_y, 2, line_colour, 1.8, !answer.stepped, false, false},
        {answer.stepped ? "lines at the minimum reflux" : nullptr, least_x, least_y,
         answer.stepped ? 3 : 0, "#8c564b", 1.2, true, false, false},
        {answer.stepped ? steps_label : nullptr, step_x.data(), step_y.data(),
         static_cast<int>(step_x.size()), step_colour, 1.4, false, false, false},
    };

    char pinch_label[128];
    const double pinch_vapour = vapour_over(curve, answer.pinch_liquid);
    if (answer.pinch == Pinch::feed)
        std::snprintf(pinch_label, sizeof pinch_label, "feed pinch, R min = %.3f",
                      answer.minimum_reflux);
    else
        std::snprintf(pinch_label, sizeof pinch_label, "tangent pinch (%s), R min = %.3f",
                      section_name(answer.pinch_section), answer.minimum_reflux);
    char azeotrope_label[64];
    std::snprintf(azeotrope_label, sizeof azeotrope_label, "azeotrope %.2f mol %%", curve.azeotrope);
    // A feed pinch is placed on the rectifying line at the minimum reflux, a tangent pinch on the
    // equilibrium curve itself.
    ChartMarker markers[2] = {
        {answer.pinch_liquid, answer.pinch == Pinch::feed ? rectifying_vapour(
                                                                operating_lines(answer.feed, answer.distillate,
                                                                                answer.bottoms, answer.q,
                                                                                answer.minimum_reflux),
                                                                answer.pinch_liquid)
                                                          : pinch_vapour,
         pinch_label, pinch_colour, false},
        {curve.azeotrope, curve.azeotrope, azeotrope_label, azeotrope_colour, false},
    };
    // A curve without an azeotrope holds a non-finite value there. Its marker and label are still
    // built, but the count of 1 keeps them out of the chart.
    const int marker_count = std::isfinite(curve.azeotrope) ? 2 : 1;

    char title[160];
    std::snprintf(title, sizeof title, "McCabe–Thiele: ethanol–water at %.3f kPa, %s", curve.pressure,
                  curve.data->description);
    char subtitle[200];
    std::snprintf(subtitle, sizeof subtitle,
                  "feed %.2f, distillate %.2f, bottoms %.2f mol %%; q = %g; minimum stages %.2f",
                  answer.feed, answer.distillate, answer.bottoms, answer.q, answer.minimum_stages);
    const Chart chart{subtitle,
                      {"ethanol in the liquid, x (mol %)", 0.0, 100.0},
                      {"ethanol in the vapour, y (mol %)", 0.0, 100.0},
                      false,
                      {nullptr, 0.0, 1.0},
                      series,
                      static_cast<int>(std::size(series)),
                      markers,
                      marker_count,
                      true};
    // The 800 of height is 40 for the page title plus a 760 by 760 square for the chart.
    SvgDocument document = begin_svg(760, 800);
    draw_page_title(document, title);
    draw_chart(document, chart, {0, 40, 760, 760});
    return end_svg(document);
}

// One bubble-point call per liquid yields both the vapour and the temperature. Plotting the same
// temperatures against liquid gives the bubble line and against vapour the dew line; plotting
// vapour against liquid gives the second chart.
std::string phase_diagram_svg(const EquilibriumCurve& curve) {
    double liquids[400];
    const int count = curve_liquids(curve, 0.5, liquids, 400);
    std::vector<double> vapours(static_cast<std::size_t>(count));
    std::vector<double> temperatures(static_cast<std::size_t>(count));
    // Starting values beyond any real temperature, so the first bubble point replaces both.
    double low = 1e300;
    double high = -1e300;
    for (int i = 0; i < count; ++i) {
        const BubblePoint bubble = curve.data->bubble(liquids[i], curve.pressure);
        vapours[static_cast<std::size_t>(i)] = bubble.vapour;
        temperatures[static_cast<std::size_t>(i)] = bubble.temperature;
        low = std::min(low, bubble.temperature);
        high = std::max(high, bubble.temperature);
    }
    const double span = high - low;
    // The axis gets a margin of 5 % of the span and is then rounded outwards to whole degrees.
    // With temperatures from 78.2 to 100.0 the span is 21.8 and the margin 1.09, so the axis runs
    // from floor(77.11) = 77 to ceil(101.09) = 102.
    const double t_low = std::floor(low - 0.05 * span);
    const double t_high = std::ceil(high + 0.05 * span);
    const double diagonal[2] = {0.0, 100.0};
    const bool has_azeotrope = std::isfinite(curve.azeotrope);
    // The bubble point is asked for only at a finite composition. The 0.0 otherwise is never
    // drawn, because both charts then get a marker count of 0.
    const double azeotrope_t =
        has_azeotrope ? curve.data->bubble(curve.azeotrope, curve.pressure).temperature : 0.0;
    char azeotrope_label[96];
    std::snprintf(azeotrope_label, sizeof azeotrope_label, "azeotrope %.2f mol %%, %.2f °C",
                  curve.azeotrope, azeotrope_t);

    const ChartSeries boiling[] = {
        {"bubble point (liquid)", liquids, temperatures.data(), count, curve_colour, 2.2, false, false, false},
        {"dew point (vapour)", vapours.data(), temperatures.data(), count, dew_colour, 2.2, false, false, false},
    };
    const ChartMarker boiling_marker[] = {
        {curve.azeotrope, azeotrope_t, azeotrope_label, azeotrope_colour, false}};
    const Chart txy{"T–x–y",
                    {"ethanol, x or y (mol %)", 0.0, 100.0},
                    {"temperature (°C)", t_low, t_high},
                    false,
                    {nullptr, 0.0, 1.0},
                    boiling,
                    2,
                    boiling_marker,
                    has_azeotrope ? 1 : 0,
                    true};
    const ChartSeries exchange[] = {
        {"equilibrium curve", liquids, vapours.data(), count, curve_colour, 2.2, false, false, false},
        {"diagonal y = x", diagonal, diagonal, 2, "#7f7f7f", 1, true, false, false},
    };
    // The azeotrope lies on the diagonal, its vapour having the composition of its liquid.
    const ChartMarker exchange_marker[] = {
        {curve.azeotrope, curve.azeotrope, azeotrope_label, azeotrope_colour, false}};
    const Chart xy{"x–y",
                   {"ethanol in the liquid, x (mol %)", 0.0, 100.0},
                   {"ethanol in the vapour, y (mol %)", 0.0, 100.0},
                   false,
                   {nullptr, 0.0, 1.0},
                   exchange,
                   2,
                   exchange_marker,
                   has_azeotrope ? 1 : 0,
                   true};
    char title[160];
    std::snprintf(title, sizeof title, "Ethanol–water at %.3f kPa, %s", curve.pressure,
                  curve.data->description);
    SvgDocument document = begin_svg(1320, 640);
    draw_page_title(document, title);
    draw_chart(document, txy, {0, 40, 660, 600});
    draw_chart(document, xy, {660, 40, 660, 600});
    return end_svg(document);
}
