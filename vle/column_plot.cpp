/*
 * Draws a column's stages on the x–y diagram, and the phase equilibrium by itself, as SVG pages.
 * Each picture samples the equilibrium curve, gathers lines, markers and labels in local arrays
 * and strings, and gives draw_chart pointers to them, so those locals must stay alive and unmoved
 * until it returns. The steps come from the answer's stage profile, while the operating lines are
 * worked out again from its feed, products and reflux. The chart's scale in px per mol % then
 * decides which stages are numbered and whether tight steps get an inset.
 */
#include "column_plot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* curve_colour = "#1f77b4";
constexpr const char* dew_colour = "#d62728";
constexpr const char* line_colour = "#2ca02c";
constexpr const char* q_colour = "#9467bd";
constexpr const char* step_colour = "#ff7f0e";
// The same red as the dew curve; the two are drawn in different pictures.
constexpr const char* pinch_colour = "#d62728";
constexpr const char* azeotrope_colour = "black";
constexpr const char* pseudo_colour = "#17becf";

const char* section_name(ColumnSection section) {
    return section == ColumnSection::rectifying ? "rectifying" : "stripping";
}

// By the enthalpy method the operating lines are curves: a section's vapour
// from below against the liquid, from `from` to `to`, every half mol % and at
// both ends.
void sample_section(const OperatingCurve& line, double from, double to, std::vector<double>& x,
                    std::vector<double>& y) {
    // At least two intervals, even for a section of no length: 5 to 95 takes 180 intervals, 30 to
    // 30.3 takes 2. The ends must not be NaN, which has no conversion to int.
    const int steps = std::max(2, static_cast<int>(std::ceil((to - from) / 0.5)));
    for (int i = 0; i <= steps; ++i) {
        // The last point is `to` itself, so rounding cannot stop the curve short of its end or
        // carry it past.
        const double liquid = i == steps ? to : from + (to - from) * i / steps;
        x.push_back(liquid);
        y.push_back(operating_curve_vapour(line, liquid));
    }
}

}  // namespace

// Merges an even grid with the curve's own nodes, sorted and without repeats, and returns how many
// there are. At a step of 0.5 the grid takes 201 places, which leaves 199 of a capacity of 400 for
// nodes; nodes beyond the capacity are dropped without notice.
int curve_liquids(const EquilibriumCurve& curve, double step, double* liquids, int capacity) {
    int count = 0;
    // Multiplying, not adding up the step, keeps rounding errors from building up before 100.
    for (int i = 0; i * step <= 100.0 && count < capacity; ++i) liquids[count++] = i * step;
    // With the nodes among the points the drawn line bends exactly where the data does, and does
    // not cut the corner between two grid points.
    for (int k = 0; k < curve.node_count && count < capacity; ++k) liquids[count++] = curve.nodes[k];
    std::sort(liquids, liquids + count);
    return static_cast<int>(std::unique(liquids, liquids + count) - liquids);
}

PseudoEquilibriumCurve pseudo_equilibrium_curve(const EquilibriumCurve& curve,
                                                const OperatingCurve& line, double efficiency,
                                                double low, double high) {
    PseudoEquilibriumCurve pseudo{{}, {}, {}, efficiency};
    double liquids[400];
    const int count = curve_liquids(curve, 0.5, liquids, 400);
    // The two ends go in first and the grid adds only what lies strictly between them, so the
    // curve reaches both products even when they fall off the half mol % grid.
    std::vector<double> at{low, high};
    for (int i = 0; i < count; ++i)
        if (liquids[i] > low && liquids[i] < high) at.push_back(liquids[i]);
    // Where the line changes sections the curve changes too (in a rating it
    // jumps): both sides of the split.
    if (line.split > low && line.split < high) {
        // The split and the next double above it share practically one x, so a jump is drawn
        // upright, not as a slope across half a mol %. A NaN split fails the test above and adds
        // nothing.
        at.push_back(line.split);
        at.push_back(std::nextafter(line.split, high));
    }
    std::sort(at.begin(), at.end());
    // The split can fall on a grid point, and its neighbour on `high`; equal liquids are kept
    // once.
    at.erase(std::unique(at.begin(), at.end()), at.end());
    for (const double liquid : at) {
        pseudo.liquids.push_back(liquid);
        pseudo.vapours.push_back(stage_vapour(curve, line, liquid, efficiency));
    }
    char label[96];
    std::snprintf(label, sizeof label, "pseudo-equilibrium curve, E = %g", efficiency);
    pseudo.label = label;
    return pseudo;
}

// The series borrows the label and both arrays, so `pseudo` must outlive it and stay unchanged
// while it is in use.
ChartSeries as_series(const PseudoEquilibriumCurve& pseudo) {
    return {pseudo.label.c_str(), pseudo.liquids.data(), pseudo.vapours.data(),
            static_cast<int>(pseudo.liquids.size()), pseudo_colour, 1.6, true, false, false};
}

std::string data_note(const EquilibriumCurve& curve) {
    std::string note = std::string("Data: ") + curve.data->description + ".";
    // A curve without nodes gets the data set's description alone.
    if (curve.node_count > 0)
        note += " Its curves bend at the grid's " + std::to_string(curve.node_count) +
                " nodes: that is the data set's, not the mixture's; the reference model "
                "(--data reference) is smooth.";
    return note;
}

namespace {

// The steps, from the top: across to each stage's liquid, down to the
// vapour from below.
void step_path(const ColumnAnswer& answer, std::vector<double>& x, std::vector<double>& y) {
    // The path starts on the diagonal because a total condenser gives the distillate the
    // composition of the top vapour. Each stage then adds two points: with a distillate of 80, a
    // first stage of liquid 75 and vapour 80 and a second of vapour 77, the path runs (80, 80),
    // (75, 80), (75, 77).
    x.push_back(answer.distillate);
    y.push_back(answer.distillate);
    for (int n = 0; n < answer.stage_count; ++n) {
        const ColumnStage& stage = answer.profile[n];
        x.push_back(stage.liquid);
        y.push_back(stage.vapour);
        // The last stage has no vapour from below, so its drop ends on the diagonal, at y = x.
        const double below = n + 1 < answer.stage_count ? answer.profile[n + 1].vapour : stage.liquid;
        x.push_back(stage.liquid);
        y.push_back(below);
    }
}

// How far apart (mol %) a stage's corner lies from the one above, across,
// and from the next step (the diagonal after the reboiler), down.
struct Step {
    double across;
    double down;
};

// `n` counts from 0 and must be below stage_count. In the example of step_path, stage 0 has across
// 80 - 75 = 5 and down 80 - 77 = 3.
Step step_of(const ColumnAnswer& answer, int n) {
    const ColumnStage& stage = answer.profile[n];
    const double above = n == 0 ? answer.distillate : answer.profile[n - 1].liquid;
    const double below = n + 1 < answer.stage_count ? answer.profile[n + 1].vapour : stage.liquid;
    return {above - stage.liquid, stage.vapour - below};
}

// Steps narrower or lower than this (px) on the diagram are magnified in an
// inset, so that the narrowest spans about `inset_step` px; a stage is
// numbered where its step is this far (px) from the next.
constexpr double narrow_step = 4.0;
constexpr double inset_step = 8.0;
constexpr double numbered_step = 8.0;
constexpr double inset_size = 240.0;

// The part of the diagram that holds the narrowest steps (those of the top
// near the azeotrope, or round a pinch), when they are narrower than
// `narrow_step` at `px_per_mol` px per mol %; false when every step reads.
bool narrow_steps(const ColumnAnswer& answer, double px_per_mol, ChartInset& inset) {
    // The last step is left out below, so a single stage would leave nothing to measure.
    if (!answer.stepped || answer.stage_count < 2) return false;
    int narrowest = -1;
    double least = 0;
    // The reboiler's step (the last, partial) is left out.
    for (int n = 0; n + 1 < answer.stage_count; ++n) {
        const Step step = step_of(answer, n);
        const double size = std::min(step.across, step.down);
        // The strict comparison keeps the uppermost of equally narrow steps.
        if (narrowest < 0 || size < least) narrowest = n, least = size;
    }
    // Written as a negation so that a NaN size gives no inset either.
    if (!(least * px_per_mol < narrow_step)) return false;
    // The window's side in mol %, chosen so that the narrowest step spans inset_step px: a step of
    // 0.1 gives 240 * 0.1 / 8 = 3 mol %, or 80 px per mol %. The lower limit of 0.5 means that
    // steps under about 0.017 mol % still come out narrower than 8 px.
    const double span = std::clamp(inset_size * least / inset_step, 0.5, 40.0);
    const ColumnStage& stage = answer.profile[narrowest];
    double x_low = stage.liquid - span / 2, y_low = stage.vapour - span / 2;
    // Not past the top of the column (the distillate) nor the ends of the axes.
    const double top = std::min(answer.distillate + 0.04 * span, 100.0);
    // The window starts centred on the stage's corner, and the larger overshoot moves both axes
    // alike. With a distillate of 85 and a span of 3, the limit is 85.12; a liquid of 84.5 would
    // give 83 to 86 across, so both axes move down by 0.88.
    const double over = std::max(x_low + span - top, y_low + span - 100.0);
    if (over > 0) x_low -= over, y_low -= over;
    // Applied after the upper limits, so where both cannot be met the axes' lower ends win.
    const double under = std::max(-x_low, -y_low);
    if (under > 0) x_low += under, y_low += under;
    // The labels stay empty here: the caller can pick them only once it knows the window's scale.
    inset = {{nullptr, x_low, x_low + span}, {nullptr, y_low, y_low + span}, inset_size, nullptr, 0};
    return true;
}

// Every fifth stage numbered at its corner, where its step reads at
// `px_per_mol` px per mol %.
std::vector<ChartLabel> stage_numbers(const ColumnAnswer& answer, const std::vector<std::string>& numbers,
                                      double px_per_mol) {
    // `numbers` holds "5", "10", "15" and so on, so stage 15 reads slot 15 / 5 - 1 = 2. It needs a
    // string for each fifth stage up to stage_count, and has to outlive the labels, which point
    // into it.
    std::vector<ChartLabel> labels;
    for (int n = 5; n <= answer.stage_count; n += 5) {
        const ColumnStage& stage = answer.profile[n - 1];
        const Step step = step_of(answer, n - 1);
        // Measured as the straight distance over the step: 5 across and 3 down is 5.83 mol %, or
        // 35 px at 6 px per mol %, far enough to number.
        if (std::hypot(step.across, step.down) * px_per_mol < numbered_step) continue;
        labels.push_back({stage.liquid, stage.vapour, numbers[static_cast<std::size_t>(n / 5 - 1)].c_str(),
                          false});
    }
    return labels;
}

}  // namespace

// Serves three kinds of answer: one without stepped stages, whose lines are drawn dashed at the
// minimum reflux; a design; and a rating, whose lines may run past their meeting point. The
// straight lines are prepared for both methods, and the enthalpy method then replaces them with
// sampled curves.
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
    // Each line from where they meet; in a rating whose feed stage lies off
    // their intersection, as far as the stages stepped on it.
    const double meet = lines.intersection;
    double top_from = meet, bottom_to = meet;
    if (answer.rated && answer.feed_stage >= 1 && answer.feed_stage <= answer.stage_count) {
        // The profile counts from 0, so this is the feed stage's own liquid, the last point needed
        // on the stripping line; the rectifying line needs the liquid of the stage above. If the
        // lines meet at 30 and those liquids are 22 and 25, the stripping line still ends at 30
        // and the rectifying line runs down to 25.
        bottom_to = std::max(meet, answer.profile[answer.feed_stage - 1].liquid);
        if (answer.feed_stage >= 2) top_from = std::min(meet, answer.profile[answer.feed_stage - 2].liquid);
    }
    const double top_x[2] = {top_from, answer.distillate};
    const double top_y[2] = {rectifying_vapour(lines, top_from), answer.distillate};
    const double bottom_x[2] = {answer.bottoms, bottom_to};
    const double bottom_y[2] = {answer.bottoms, stripping_vapour(lines, bottom_to)};
    // With a reflux, the lines at the minimum too, dashed, through the pinch.
    const OperatingLines least =
        operating_lines(answer.feed, answer.distillate, answer.bottoms, answer.q, answer.minimum_reflux);
    // Both sections fit in one broken line of three points, as they share the intersection.
    const double least_x[3] = {answer.bottoms, least.intersection, answer.distillate};
    const double least_y[3] = {answer.bottoms, rectifying_vapour(least, least.intersection),
                               answer.distillate};
    // The q-line from the feed on the diagonal to the curve.
    const double q_liquid = q_line_meets_curve(curve, answer.feed, answer.q);
    // At q = 1 the line stands upright over the feed; at q = 0 it lies level at y = feed.
    const double q_x[2] = {answer.feed, q_liquid};
    const double q_y[2] = {answer.feed, vapour_over(curve, q_liquid)};

    // By the enthalpy method each section's curve from where they meet, at
    // the reflux and at the minimum; no q-line (the feed's line lies in the
    // enthalpy-composition diagram).
    const bool by_enthalpy = answer.method == ColumnMethod::enthalpy;
    // Declared outside the block because the series point into them until the chart is drawn.
    std::vector<double> top_cx, top_cy, bottom_cx, bottom_cy, least_cx, least_cy;
    if (by_enthalpy) {
        const EnthalpyBalance at_reflux = answer_balance_at(curve, answer, reflux);
        // `line` holds the address of at_reflux, so it may be used only inside this block.
        OperatingCurve line{diagonal_line, diagonal_line, balance_split(at_reflux), &at_reflux};
        double from = line.split, to = line.split;
        if (answer.rated && answer.feed_stage >= 1 && answer.feed_stage <= answer.stage_count) {
            to = std::max(line.split, answer.profile[answer.feed_stage - 1].liquid);
            if (answer.feed_stage >= 2) from = std::min(line.split, answer.profile[answer.feed_stage - 2].liquid);
        }
        // A split below 0 puts the whole range in the rectifying section, and one above 100 puts
        // it in the stripping section. Each curve can thus run past the true split, as a rating
        // needs; `from` and `to` are read from that split before it is overwritten.
        line.split = -1.0;
        sample_section(line, from, answer.distillate, top_cx, top_cy);
        line.split = 101.0;
        sample_section(line, answer.bottoms, to, bottom_cx, bottom_cy);
        const EnthalpyBalance at_least = answer_balance_at(curve, answer, answer.minimum_reflux);
        const OperatingCurve least_line{diagonal_line, diagonal_line, balance_split(at_least), &at_least};
        // False only when the split is NaN; the curve at the minimum then stays empty, with a
        // count of 0.
        if (least_line.split == least_line.split)
            sample_section(least_line, answer.bottoms, answer.distillate, least_cx, least_cy);
    }

    std::vector<double> step_x;
    std::vector<double> step_y;
    if (answer.stepped) step_path(answer, step_x, step_y);
    // Stages of an efficiency below 1 step on the pseudo-equilibrium curve
    // (the reboiler, an equilibrium stage, on the curve itself).
    const bool pseudo_drawn = answer.stepped && answer.efficiency < 1.0;
    // Kept in a variable of the function's scope because as_series takes pointers into it.
    const PseudoEquilibriumCurve pseudo =
        pseudo_drawn ? pseudo_equilibrium_curve(curve, stepping_line(answer), answer.efficiency,
                                                answer.bottoms, answer.distillate)
                     : PseudoEquilibriumCurve{};

    char reflux_label[96];
    std::snprintf(reflux_label, sizeof reflux_label, "%s, R = %.3f%s",
                  by_enthalpy ? "operating curves (enthalpy balance)" : "operating lines", reflux,
                  answer.stepped ? "" : " (minimum)");
    char steps_label[96];
    std::snprintf(steps_label, sizeof steps_label, "%.2f stages (build %d, feed on %d)",
                  answer.stages, answer.stages_whole, answer.feed_stage);
    // The order is fixed, because slots 2 to 5 are changed by index for the enthalpy method. The
    // stripping section carries no label, since reflux_label speaks for both.
    std::vector<ChartSeries> series = {
        {"equilibrium curve", liquids, vapours.data(), count, curve_colour, 2.2, false, false, false},
        {"diagonal y = x", diagonal, diagonal, 2, "#7f7f7f", 1, true, false, false},
        {"q-line", q_x, q_y, 2, q_colour, 1.5, false, false, false},
        {reflux_label, top_x, top_y, 2, line_colour, 1.8, !answer.stepped, false, false},
        {nullptr, bottom_x, bottom_y, 2, line_colour, 1.8, !answer.stepped, false, false},
        {answer.stepped ? "lines at the minimum reflux" : nullptr, least_x, least_y,
         answer.stepped ? 3 : 0, "#8c564b", 1.2, true, false, false},
    };
    if (by_enthalpy) {
        // Emptied, not erased, so that the indices below still hold.
        series[2].count = 0;
        series[2].label = nullptr;
        series[3] = {reflux_label, top_cx.data(), top_cy.data(), static_cast<int>(top_cx.size()),
                     line_colour, 1.8, !answer.stepped, false, false};
        series[4] = {nullptr, bottom_cx.data(), bottom_cy.data(), static_cast<int>(bottom_cx.size()),
                     line_colour, 1.8, !answer.stepped, false, false};
        series[5] = {answer.stepped ? "curves at the minimum reflux" : nullptr, least_cx.data(),
                     least_cy.data(), answer.stepped ? static_cast<int>(least_cx.size()) : 0,
                     "#8c564b", 1.2, true, false, false};
    }
    if (pseudo_drawn) series.push_back(as_series(pseudo));
    // The last series to be added: the chart takes series.data() below, and a later push_back
    // could move the storage. Without stepped stages it has no points and no label.
    series.push_back({answer.stepped ? steps_label : nullptr, step_x.data(), step_y.data(),
                      static_cast<int>(step_x.size()), step_colour, 1.4, false, false, false});

    std::vector<std::string> numbers;
    // Filled completely before a label takes a c_str() from it, since growing the vector would
    // move the strings.
    for (int n = 5; answer.stepped && n <= answer.stage_count; n += 5) numbers.push_back(std::to_string(n));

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
    // A feed pinch between straight lines takes its height from the rectifying line at the minimum
    // reflux, the other pinches from the equilibrium curve. The azeotrope lies on the diagonal,
    // where liquid and vapour are alike.
    const ChartMarker markers[2] = {
        {answer.pinch_liquid,
         answer.pinch == Pinch::feed && !by_enthalpy ? rectifying_vapour(least, answer.pinch_liquid)
                                                     : pinch_vapour,
         pinch_label, pinch_colour, false},
        {curve.azeotrope, curve.azeotrope, azeotrope_label, azeotrope_colour, false},
    };
    // Without an azeotrope the count hides the second marker, so that one must stay last.
    const int marker_count = std::isfinite(curve.azeotrope) ? 2 : 1;

    char subtitle[200];
    std::snprintf(subtitle, sizeof subtitle,
                  "feed %.2f, distillate %.2f, bottoms %.2f mol %%; q = %g; minimum stages %.2f",
                  answer.feed, answer.distillate, answer.bottoms, answer.q, answer.minimum_stages);
    // Not const, because the labels and the inset depend on the frame's width, which is measured
    // from this chart first.
    Chart chart{.title = subtitle,
                .x = {"ethanol in the liquid, x (mol %)", 0.0, 100.0},
                .y = {"ethanol in the vapour, y (mol %)", 0.0, 100.0},
                .series = series.data(),
                .series_count = static_cast<int>(series.size()),
                .markers = markers,
                .marker_count = marker_count,
                .legend = true};
    constexpr double page_width = 760;
    SvgDocument document = begin_svg(page_width);
    char title[96];
    std::snprintf(title, sizeof title, "%s: ethanol–water at %.3f kPa",
                  by_enthalpy ? "Ponchon–Savarit" : "McCabe–Thiele", curve.pressure);
    const double top = draw_page_heading(document, title, data_note(curve).c_str());
    const ChartArea area{0, top, page_width, 760};
    // The x axis runs from 0 to 100, so a frame 600 px wide gives 6 px per mol %.
    const double px_per_mol = chart_frame_width(chart, area) / 100.0;
    const std::vector<ChartLabel> stage_labels = stage_numbers(answer, numbers, px_per_mol);
    chart.labels = stage_labels.data();
    chart.label_count = static_cast<int>(stage_labels.size());
    ChartInset inset{};
    std::vector<ChartLabel> inset_labels;
    if (narrow_steps(answer, px_per_mol, inset)) {
        // The inset has its own, larger scale, so stages too close to number on the main chart can
        // be numbered here. The vector lives outside the block because draw_chart reads it through
        // the inset.
        inset_labels = stage_numbers(answer, numbers, inset.size / (inset.x.high - inset.x.low));
        inset.labels = inset_labels.data();
        inset.label_count = static_cast<int>(inset_labels.size());
        chart.inset = &inset;
    }
    draw_chart(document, chart, area);
    return end_svg(document);
}

// Samples the bubble points once and uses them for two charts side by side, temperature against
// composition and vapour against liquid.
std::string phase_diagram_svg(const EquilibriumCurve& curve) {
    double liquids[400];
    const int count = curve_liquids(curve, 0.5, liquids, 400);
    std::vector<double> vapours(static_cast<std::size_t>(count));
    std::vector<double> temperatures(static_cast<std::size_t>(count));
    // Every point is scanned because the lowest temperature can lie between the ends, at an
    // azeotrope.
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
    // A margin of 5 % on either side, rounded outwards to whole degrees: 78.2 to 100 °C gives an
    // axis from 77 to 102.
    const double t_low = std::floor(low - 0.05 * span);
    const double t_high = std::ceil(high + 0.05 * span);
    const double diagonal[2] = {0.0, 100.0};
    const bool has_azeotrope = std::isfinite(curve.azeotrope);
    // The 0.0 is never drawn, as both charts then have a marker count of 0.
    const double azeotrope_t =
        has_azeotrope ? curve.data->bubble(curve.azeotrope, curve.pressure).temperature : 0.0;
    char azeotrope_label[96];
    std::snprintf(azeotrope_label, sizeof azeotrope_label, "azeotrope %.2f mol %%, %.2f °C",
                  curve.azeotrope, azeotrope_t);

    // Both curves share the temperatures: a liquid of 10 boiling at 87 °C under a vapour of 44
    // puts (10, 87) on the bubble curve and (44, 87) on the dew curve.
    const ChartSeries boiling[] = {
        {"bubble point (liquid)", liquids, temperatures.data(), count, curve_colour, 2.2, false, false, false},
        {"dew point (vapour)", vapours.data(), temperatures.data(), count, dew_colour, 2.2, false, false, false},
    };
    const ChartMarker boiling_marker[] = {
        {curve.azeotrope, azeotrope_t, azeotrope_label, azeotrope_colour, false}};
    const Chart txy{.title = "T–x–y",
                    .x = {"ethanol, x or y (mol %)", 0.0, 100.0},
                    .y = {"temperature (°C)", t_low, t_high},
                    .series = boiling,
                    .series_count = 2,
                    .markers = boiling_marker,
                    .marker_count = has_azeotrope ? 1 : 0,
                    .legend = true};
    const ChartSeries exchange[] = {
        {"equilibrium curve", liquids, vapours.data(), count, curve_colour, 2.2, false, false, false},
        {"diagonal y = x", diagonal, diagonal, 2, "#7f7f7f", 1, true, false, false},
    };
    const ChartMarker exchange_marker[] = {
        {curve.azeotrope, curve.azeotrope, azeotrope_label, azeotrope_colour, false}};
    const Chart xy{.title = "x–y",
                   .x = {"ethanol in the liquid, x (mol %)", 0.0, 100.0},
                   .y = {"ethanol in the vapour, y (mol %)", 0.0, 100.0},
                   .series = exchange,
                   .series_count = 2,
                   .markers = exchange_marker,
                   .marker_count = has_azeotrope ? 1 : 0,
                   .legend = true};
    char title[96];
    std::snprintf(title, sizeof title, "Ethanol–water at %.3f kPa", curve.pressure);
    // Two panels of 660 px each; a change of this width must go with the areas below.
    SvgDocument document = begin_svg(1320);
    const double top = draw_page_heading(document, title, data_note(curve).c_str());
    draw_chart(document, txy, {0, top, 660, 600});
    draw_chart(document, xy, {660, top, 660, 600});
    return end_svg(document);
}
