#include "column.hpp"

#include "bracketed_solver.hpp"
#include "column_energy.hpp"
#include "golden_section.hpp"
#include "highest_need.hpp"
#include "stage_stepping.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// How far (mol %) an operating line may lie above the curve at the pinch:
// the rounding of the line's own arithmetic, far below any digit shown.
constexpr double clearance = 1e-9;

// A rated column's bottoms below this share of its feed is found on the
// bottoms itself: the balance on the distillate resolves a bottoms to about
// 1e-16 of the feed, and a few more digits are wanted.
constexpr double nearly_pure_bottoms = 1e-6;

// Steps counted at total reflux before giving up on a distillate that lies
// too close to the azeotrope for any count to matter.
constexpr int total_reflux_step_limit = 100 * max_column_stages;

bool within(double value, double low, double high) { return low <= value && value <= high; }

// ---- the equilibrium curve ----------------------------------------------

double q_line_vapour(double feed, double q, double liquid) {
    return (q * liquid - feed) / (q - 1.0);
}

// How far the curve lies above the q-line at a liquid.
double above_q_line(const EquilibriumCurve& curve, double feed, double q, double liquid) {
    return vapour_over(curve, liquid) - q_line_vapour(feed, q, liquid);
}

// ---- the operating lines --------------------------------------------------

OperatingLines lines_at(double feed, double distillate, double bottoms, double q, double reflux,
                        double distillate_per_feed) {
    OperatingLines lines{};
    lines.distillate = distillate;
    lines.bottoms = bottoms;
    lines.reflux = reflux;
    lines.distillate_per_feed = distillate_per_feed;
    lines.liquid_down = reflux * distillate_per_feed + q;
    lines.boil_up = (reflux + 1.0) * distillate_per_feed - (1.0 - q);
    lines.intersection = (feed * (reflux + 1.0) + distillate * (q - 1.0)) / (reflux + q);
    return lines;
}

OperatingLine rectifying_line(const OperatingLines& lines);
OperatingLine stripping_line(const OperatingLines& lines);

// The least vapour margin (curve minus line) and where, for a smooth curve:
// a sampled search refined by golden section around the least sample.
struct Margin {
    double least;
    double liquid;
};

Margin smooth_margin(const EquilibriumCurve& curve, const OperatingLines& lines) {
    const auto margin_at = [&](double liquid) {
        return vapour_over(curve, liquid) - operating_vapour(lines, liquid);
    };
    constexpr int samples = 256;
    const double low = lines.bottoms;
    const double high = lines.distillate;
    const double step = (high - low) / samples;
    Margin best{margin_at(lines.intersection), lines.intersection};
    int best_sample = -1;
    for (int i = 1; i < samples; ++i) {
        const double liquid = low + step * i;
        const double margin = margin_at(liquid);
        if (margin < best.least) best = {margin, liquid}, best_sample = i;
    }
    if (best_sample < 0) return best;
    double a = low + step * (best_sample - 1);
    double b = low + step * (best_sample + 1);
    // Where the curve's slope equals the line's, within one section: the
    // touching point to the last bit (a minimum is flat, so its place is
    // found by its slope, not by its value).
    const bool one_section = a > lines.intersection || b <= lines.intersection;
    if (one_section) {
        const double line_slope = (a > lines.intersection ? rectifying_line(lines) : stripping_line(lines)).slope;
        const double touch = solve_bracketed(
            [&](double liquid) { return slope_over(curve, liquid) - line_slope; }, a, b);
        if (touch == touch) {
            const Margin found{margin_at(touch), touch};
            return found.least < best.least ? found : best;
        }
    }
    const GoldenLeast least = golden_section_least(margin_at, a, b, 1e-13 * high, 80);
    const Margin refined{least.value, least.at};
    return refined.least < best.least ? refined : best;
}

// Where the lines at the minimum reflux touch the curve: at their
// intersection (the feed pinch) if there, else where they come closest.
MinimumReflux pinch_at(const EquilibriumCurve& curve, double feed, double distillate,
                       double bottoms, double q, double d, double reflux) {
    const OperatingLines lines = lines_at(feed, distillate, bottoms, q, reflux, d);
    const double meet = lines.intersection;
    const double feed_gap = vapour_over(curve, meet) - rectifying_vapour(lines, meet);
    MinimumReflux found{reflux, Pinch::feed, ColumnSection::rectifying, meet};
    if (feed_gap <= clearance) return found;
    const Margin closest = smooth_margin(curve, lines);
    if (closest.liquid == meet) return found;
    found.pinch = Pinch::tangent;
    found.section = closest.liquid > meet ? ColumnSection::rectifying : ColumnSection::stripping;
    found.liquid = closest.liquid;
    return found;
}

// The least reflux: the highest need of the liquids between the bottoms and
// the distillate (highest_need.hpp). At a liquid x with the vapour y over it
// the rectifying line passes at or below y from R = (x_D − y)/(y − x) up,
// the stripping line from R = (q x − B x_B − y (D − 1 + q))/(D (y − x)) (per
// unit of feed). A tangent's place is found where the curve's slope meets
// the line's from the section's end, to the last bit; a feed pinch is where
// the q-line meets the curve.
MinimumReflux minimum_reflux(const EquilibriumCurve& curve, double feed, double distillate,
                             double bottoms, double q) {
    const double d = (feed - bottoms) / (distillate - bottoms);
    const double b = 1.0 - d;
    const auto rectifying_need = [&](double x, double y) { return (distillate - y) / (y - x); };
    const auto needs_at = [&](double x) {
        const double y = vapour_over(curve, x);
        return SectionNeeds{rectifying_need(x, y),
                            (q * x - b * bottoms - y * (d - 1.0 + q)) / (d * (y - x))};
    };
    const HighestNeed need = highest_need(needs_at, bottoms, distillate);
    MinimumReflux least{need.value, need.pinch, need.section, need.liquid};
    if (need.pinch == Pinch::feed) {
        // The feed pinch as the q-line meets the curve.
        const double liquid = q_line_meets_curve(curve, feed, q);
        if (liquid > bottoms && liquid < distillate) {
            least.liquid = liquid;
            least.reflux = rectifying_need(liquid, vapour_over(curve, liquid));
        }
    } else {
        // Where the line from the section's end (x_D, x_D) or (x_B, x_B)
        // touches the curve: the curve's slope is the line's.
        const double end = need.section == ColumnSection::rectifying ? distillate : bottoms;
        const double touch = solve_bracketed(
            [&](double x) { return slope_over(curve, x) * (end - x) - (end - vapour_over(curve, x)); },
            need.low, need.high);
        // Taken whenever found: the need is flat at its highest, so beside the
        // sampled search's value it may come out a rounding lower, and a choice
        // between them by value would put the pinch wherever the last bits of
        // the platform's arithmetic fell (the slope's root is its place to the
        // last bit, the same on every platform).
        if (touch == touch) least.reflux = needs_at(touch).least(), least.liquid = touch;
    }
    // Below this the reboiler would boil nothing up: a vapour feed so lean
    // that the lines clear the curve as soon as the reboiler boils anything
    // up, where their intersection reaches the bottoms.
    const double least_boil_up = std::max(0.0, (1.0 - q) / d - 1.0);
    if (least_boil_up > 0.0 && least_boil_up >= least.reflux)
        return {least_boil_up, Pinch::feed, ColumnSection::stripping, bottoms};
    // A distillate so weak that the lines clear the curve without reflux:
    // the minimum 0, the pinch where they come closest.
    if (!(least.reflux > 0.0)) return pinch_at(curve, feed, distillate, bottoms, q, d, 0.0);
    return least;
}

// ---- stepping -------------------------------------------------------------

OperatingLine rectifying_line(const OperatingLines& lines) {
    return rectifying_line_of(lines.reflux, lines.distillate);
}

OperatingLine stripping_line(const OperatingLines& lines) {
    return {lines.liquid_down / lines.boil_up,
            -(1.0 - lines.distillate_per_feed) * lines.bottoms / lines.boil_up};
}

OperatingCurve column_line(const OperatingLines& lines) {
    return {rectifying_line(lines), stripping_line(lines), lines.intersection};
}

// The minimum stages: steps between the diagonal and the curve, fractional;
// NaN past the limit.
double total_reflux_stages(const EquilibriumCurve& curve, double distillate, double bottoms) {
    double vapour = distillate;
    double previous = distillate;
    for (int n = 1; n <= total_reflux_step_limit; ++n) {
        const double liquid = stage_below(curve, one_line(diagonal_line), vapour, 1.0).liquid;
        if (!(liquid == liquid)) return not_a_number;
        if (liquid <= bottoms) return (n - 1) + (previous - bottoms) / (previous - liquid);
        vapour = previous = liquid;
    }
    return not_a_number;
}

// Steps down from the distillate on a column's operating line or curve,
// the feed stage the first whose liquid is at or below its split; false
// past the stage limit.
bool step_design(const EquilibriumCurve& curve, const OperatingCurve& line, double distillate,
                 double bottoms, double efficiency, ColumnAnswer& answer) {
    double vapour = distillate;
    double previous = distillate;
    int feed_stage = 0;
    for (int n = 1; n <= max_column_stages; ++n) {
        const CurvePoint dew = dew_on(curve, vapour);
        if (!(dew.liquid == dew.liquid)) return false;
        ColumnStage& stage = answer.profile[n - 1];
        if (dew.liquid <= bottoms) {
            // The reboiler: an equilibrium stage, and the last.
            stage = {dew.temperature, dew.liquid, vapour};
            answer.stage_count = n;
            answer.stages = (n - 1) + (previous - bottoms) / (previous - dew.liquid);
            answer.stages_whole = n;
            answer.feed_stage = feed_stage > 0 ? feed_stage : n;
            return true;
        }
        const CurvePoint made = efficiency < 1.0 ? stage_below(curve, line, vapour, efficiency) : dew;
        stage = {made.temperature, made.liquid, vapour};
        if (feed_stage == 0 && made.liquid <= line.split) feed_stage = n;
        vapour = operating_curve_vapour(line, made.liquid);
        previous = made.liquid;
    }
    return false;
}

// The liquid leaving a built column's reboiler for a trial distillate,
// stepping its stages down with the line of each section; the profile
// written when `profile` is given. -infinity where the steps leave the
// composition range at the bottom.
double step_build(const EquilibriumCurve& curve, const ColumnBuild& build,
                  const OperatingCurve& rectifying, const OperatingCurve& stripping,
                  double distillate, ColumnStage* profile) {
    double vapour = distillate;
    double liquid = distillate;
    for (int n = 1; n <= build.stages; ++n) {
        // A trial distillate whose lines leave the composition range: the
        // column's liquid runs out below (too lean) or above (too rich).
        if (vapour < 0.0) return -std::numeric_limits<double>::infinity();
        if (vapour > 100.0) return std::numeric_limits<double>::infinity();
        const OperatingCurve& line = n >= build.feed_stage ? stripping : rectifying;
        // The reboiler is an equilibrium stage whatever the others' efficiency.
        const double efficiency = n < build.stages ? build.efficiency : 1.0;
        const CurvePoint made = stage_below(curve, line, vapour, efficiency);
        liquid = made.liquid;
        if (!(liquid == liquid)) return not_a_number;
        if (profile != nullptr) profile[n - 1] = {made.temperature, liquid, vapour};
        vapour = operating_curve_vapour(line, liquid);
    }
    return liquid;
}

// A rated column's stripping stages written anew, stepped up from the
// reboiler, whose liquid is the bottoms: below a pinch at the feed the lines
// meet the curve and stepping down multiplies every stage's last bit until
// the profile runs off the curve, while stepping up, as a still's column is
// shot, shrinks it. Each stage's liquid is the one the stripping section's
// line (or, balanced by enthalpy, its curve, which rises with the liquid)
// sets against the vapour from below. Left as stepped down where a step
// leaves the range.
void restep_stripping_up(const EquilibriumCurve& curve, const ColumnBuild& build,
                         const OperatingCurve& stripping, double bottoms, ColumnStage* profile) {
    const auto liquid_under = [&](double from_below) {
        if (stripping.balance == nullptr)
            return (from_below - stripping.lower.intercept) / stripping.lower.slope;
        return solve_bracketed(
            [&](double liquid) { return operating_curve_vapour(stripping, liquid) - from_below; },
            0.0, 100.0);
    };
    ColumnStage up[max_column_stages];
    double liquid = bottoms;
    double vapour = vapour_over(curve, liquid);  // the reboiler: an equilibrium stage
    up[build.stages - 1] = {bubble_on(curve, liquid).temperature, liquid, vapour};
    for (int n = build.stages - 1; n >= build.feed_stage; --n) {
        const double from_below = vapour;
        liquid = liquid_under(from_below);
        if (!(liquid >= 0.0 && liquid <= 100.0)) return;
        vapour = murphree_vapour(curve, liquid, from_below, build.efficiency);
        up[n - 1] = {bubble_on(curve, liquid).temperature, liquid, vapour};
    }
    for (int n = build.feed_stage; n <= build.stages; ++n) profile[n - 1] = up[n - 1];
}

void begin_answer(const EquilibriumCurve& curve, ColumnMethod method, ColumnAnswer& answer) {
    answer.status = ColumnStatus::ok;
    answer.method = method;
    answer.energy = {false,        not_a_number, not_a_number, not_a_number, not_a_number,
                     not_a_number, not_a_number, not_a_number, not_a_number, not_a_number,
                     not_a_number, not_a_number, not_a_number, not_a_number};
    answer.balance = {};
    answer.pressure = curve.pressure;
    answer.distillate_per_feed = answer.minimum_reflux = answer.pinch_liquid = not_a_number;
    answer.minimum_stages = answer.reflux = answer.efficiency = answer.stages = not_a_number;
    answer.pinch = Pinch::feed;
    answer.pinch_section = ColumnSection::rectifying;
    answer.stepped = answer.rated = false;
    answer.stages_whole = answer.feed_stage = answer.stage_count = 0;
    answer.azeotrope = curve.azeotrope;
}

// The checks a duty and a build share: the pressure, the feed, q, efficiency.
ColumnStatus check_common(const EquilibriumCurve& curve, double feed, double q, double efficiency) {
    if (!(curve.pressure >= curve.data->pressure_low && curve.pressure <= curve.data->pressure_high))
        return ColumnStatus::pressure_out_of_range;
    if (!within(feed, 0.0, 100.0)) return ColumnStatus::composition_out_of_range;
    if (!(q >= feed_q_lowest && q <= feed_q_highest)) return ColumnStatus::bad_q;
    if (!(efficiency > 0.0 && efficiency <= 1.0)) return ColumnStatus::bad_efficiency;
    return ColumnStatus::ok;
}

const SaturatedEnthalpies& enthalpies_of(const SaturatedEnthalpies* given) {
    return given != nullptr ? *given : data_set_enthalpies;
}

bool ends_known(const ColumnEnds& ends) {
    return std::isfinite(ends.feed) && std::isfinite(ends.distillate) &&
           std::isfinite(ends.top_vapour) && std::isfinite(ends.bottoms);
}

// The minimum reflux and stages of ordered compositions below the azeotrope,
// by the answer's method.
void answer_minimum(const EquilibriumCurve& curve, double feed, double distillate, double bottoms,
                    double q, const SaturatedEnthalpies& enthalpies, const ColumnEnds& ends,
                    ColumnAnswer& answer) {
    answer.distillate_per_feed = (feed - bottoms) / (distillate - bottoms);
    const MinimumReflux least =
        answer.method == ColumnMethod::enthalpy
            ? enthalpy_minimum_reflux(curve, enthalpies, ends, feed, distillate, bottoms)
            : minimum_reflux(curve, feed, distillate, bottoms, q);
    answer.minimum_reflux = least.reflux;
    answer.pinch = least.pinch;
    answer.pinch_section = least.section;
    answer.pinch_liquid = least.liquid;
    answer.minimum_stages = total_reflux_stages(curve, distillate, bottoms);
}

// The duties at a reflux, by the answer's method: with the enthalpy balance
// the answer's own difference points at that reflux.
void answer_energy(const EquilibriumCurve& curve, const SaturatedEnthalpies& enthalpies,
                   const ColumnEnds& ends, double reflux, ColumnAnswer& answer) {
    if (!ends_known(ends)) return;
    const double d = answer.distillate_per_feed;
    if (answer.method != ColumnMethod::enthalpy) {
        answer.energy = column_energy(ends, answer.q, d, reflux, nullptr);
        return;
    }
    answer.balance = column_balance(curve, enthalpies, ends, answer.distillate, answer.bottoms, d, reflux);
    answer.energy = column_energy(ends, answer.q, d, reflux, &answer.balance);
}

}  // namespace

OperatingLines operating_lines(double feed, double distillate, double bottoms, double q,
                               double reflux) {
    return lines_at(feed, distillate, bottoms, q, reflux,
                    (feed - bottoms) / (distillate - bottoms));
}

double rectifying_vapour(const OperatingLines& lines, double liquid) {
    return line_vapour(rectifying_line(lines), liquid);
}

double stripping_vapour(const OperatingLines& lines, double liquid) {
    return line_vapour(stripping_line(lines), liquid);
}

double operating_vapour(const OperatingLines& lines, double liquid) {
    return operating_curve_vapour(column_line(lines), liquid);
}

OperatingCurve stepping_line(const ColumnAnswer& answer) {
    if (answer.method == ColumnMethod::enthalpy) {
        OperatingCurve line{diagonal_line, diagonal_line, balance_split(answer.balance),
                            &answer.balance};
        if (answer.rated && answer.feed_stage >= 1 && answer.feed_stage <= answer.stage_count)
            line.split = answer.profile[answer.feed_stage - 1].liquid;
        return line;
    }
    if (!answer.rated)
        return column_line(
            operating_lines(answer.feed, answer.distillate, answer.bottoms, answer.q, answer.reflux));
    const OperatingCurve line = column_line(lines_at(answer.feed, answer.distillate, answer.bottoms,
                                                     answer.q, answer.reflux,
                                                     answer.distillate_per_feed));
    if (answer.feed_stage < 1 || answer.feed_stage > answer.stage_count) return line;
    return {line.upper, line.lower, answer.profile[answer.feed_stage - 1].liquid};
}

EnthalpyBalance answer_balance_at(const EquilibriumCurve& curve, const ColumnAnswer& answer,
                                  double reflux) {
    const SaturatedEnthalpies& enthalpies = answer.balance.enthalpies.liquid != nullptr
                                                ? answer.balance.enthalpies
                                                : data_set_enthalpies;
    const ColumnEnds ends =
        column_ends(curve, enthalpies, answer.feed, answer.distillate, answer.bottoms, answer.q);
    return column_balance(curve, enthalpies, ends, answer.distillate, answer.bottoms,
                          answer.distillate_per_feed, reflux);
}

double q_line_meets_curve(const EquilibriumCurve& curve, double feed, double q) {
    if (q == 1.0) return feed;
    // The curve lies above the q-line at the feed and below it at the far
    // end (pure ethanol for q > 1, pure water otherwise): the first crossing
    // from the feed outwards, looked for every hundredth of the way.
    const bool rising = q > 1.0;
    const double end = rising ? 100.0 : 0.0;
    double near = feed;
    for (int i = 1; i <= 100; ++i) {
        const double far = i == 100 ? end : feed + (end - feed) * i / 100.0;
        if (above_q_line(curve, feed, q, far) <= 0.0) {
            const auto above = [&](double liquid) { return above_q_line(curve, feed, q, liquid); };
            const double met = rising ? solve_bracketed(above, near, far) : solve_bracketed(above, far, near);
            return met == met ? met : far;
        }
        near = far;
    }
    return end;
}

void design_column(const EquilibriumCurve& curve, const ColumnDuty& duty, ColumnAnswer& answer) {
    begin_answer(curve, duty.method, answer);
    answer.feed = duty.feed;
    answer.q = duty.q;
    answer.distillate = duty.distillate;
    answer.bottoms = duty.bottoms;
    answer.efficiency = duty.efficiency;
    answer.reflux = duty.reflux;
    ColumnStatus status = check_common(curve, duty.feed, duty.q, duty.efficiency);
    if (status == ColumnStatus::ok &&
        !(within(duty.distillate, 0.0, 100.0) && within(duty.bottoms, 0.0, 100.0)))
        status = ColumnStatus::composition_out_of_range;
    if (status == ColumnStatus::ok && !(duty.bottoms < duty.feed && duty.feed < duty.distillate))
        status = ColumnStatus::not_ordered;
    if (status == ColumnStatus::ok && !(duty.distillate < distillate_limit(curve)))
        status = ColumnStatus::past_azeotrope;
    // Near pure water each stage takes the same share of what ethanol is
    // left (the curve is a straight line through 0 there): the stages to
    // reach 0 never end, however many were counted before the digits ran out.
    if (status == ColumnStatus::ok && duty.bottoms == 0.0) status = ColumnStatus::pure_bottoms;
    const bool with_reflux = !std::isnan(duty.reflux);
    if (status == ColumnStatus::ok && with_reflux && !(duty.reflux > 0.0 && std::isfinite(duty.reflux)))
        status = ColumnStatus::bad_reflux;
    const SaturatedEnthalpies& enthalpies = enthalpies_of(duty.enthalpies);
    const ColumnEnds ends = status == ColumnStatus::ok
                                ? column_ends(curve, enthalpies, duty.feed, duty.distillate,
                                              duty.bottoms, duty.q)
                                : ColumnEnds{};
    if (status == ColumnStatus::ok && duty.method == ColumnMethod::enthalpy && !ends_known(ends))
        status = ColumnStatus::no_enthalpies;
    if (status != ColumnStatus::ok) {
        answer.status = status;
        return;
    }
    answer_minimum(curve, duty.feed, duty.distillate, duty.bottoms, duty.q, enthalpies, ends, answer);
    if (!with_reflux) {
        answer_energy(curve, enthalpies, ends, answer.minimum_reflux, answer);
        return;
    }
    if (!(duty.reflux > answer.minimum_reflux)) {
        answer.status = ColumnStatus::reflux_at_or_below_minimum;
        return;
    }
    const OperatingLines lines = operating_lines(duty.feed, duty.distillate, duty.bottoms, duty.q,
                                                 duty.reflux);
    answer_energy(curve, enthalpies, ends, duty.reflux, answer);
    const bool by_enthalpy = duty.method == ColumnMethod::enthalpy;
    if (!(by_enthalpy ? answer.energy.reboiler > 0.0 && answer.energy.boil_up > 0.0
                      : lines.boil_up > 0.0)) {
        answer.status = ColumnStatus::no_boil_up;
        return;
    }
    const OperatingCurve line =
        by_enthalpy ? OperatingCurve{diagonal_line, diagonal_line, balance_split(answer.balance),
                                     &answer.balance}
                    : column_line(lines);
    answer.stepped = true;
    if (!step_design(curve, line, duty.distillate, duty.bottoms, duty.efficiency, answer)) {
        answer.status = ColumnStatus::too_many_stages;
        answer.stage_count = 0;
    }
}

void rate_column(const EquilibriumCurve& curve, const ColumnBuild& build, ColumnAnswer& answer) {
    begin_answer(curve, build.method, answer);
    answer.feed = build.feed;
    answer.q = build.q;
    answer.reflux = build.reflux;
    answer.efficiency = build.efficiency;
    answer.distillate_per_feed = build.distillate_per_feed;
    answer.distillate = answer.bottoms = not_a_number;
    ColumnStatus status = check_common(curve, build.feed, build.q, build.efficiency);
    const double d = build.distillate_per_feed;
    if (status == ColumnStatus::ok &&
        !(build.stages >= 1 && build.stages <= max_column_stages && build.feed_stage >= 1 &&
          build.feed_stage <= build.stages && d > 0.0 && d < 1.0))
        status = ColumnStatus::bad_rating;
    if (status == ColumnStatus::ok && !(build.reflux > 0.0 && std::isfinite(build.reflux)))
        status = ColumnStatus::bad_reflux;
    if (status == ColumnStatus::ok && !(build.feed > 0.0 && build.feed < distillate_limit(curve)))
        status = ColumnStatus::composition_out_of_range;
    if (status == ColumnStatus::ok && !((build.reflux + 1.0) * d - (1.0 - build.q) > 0.0))
        status = ColumnStatus::no_boil_up;
    if (status != ColumnStatus::ok) {
        answer.status = status;
        return;
    }
    // The bottoms the balance leaves for a trial distillate, and how far the
    // column's reboiler liquid misses them: rising with the distillate.
    const SaturatedEnthalpies& enthalpies = enthalpies_of(build.enthalpies);
    const auto bottoms_of = [&](double distillate) { return (build.feed - d * distillate) / (1.0 - d); };
    const auto miss_with = [&](double distillate, double bottoms, ColumnStage* profile) {
        if (build.method == ColumnMethod::enthalpy) {
            // Each section on its own curve: the split past every liquid.
            const ColumnEnds ends = column_ends(curve, enthalpies, build.feed, distillate, bottoms, build.q);
            const EnthalpyBalance balance =
                column_balance(curve, enthalpies, ends, distillate, bottoms, d, build.reflux);
            const double beyond = std::numeric_limits<double>::infinity();
            const OperatingCurve above{diagonal_line, diagonal_line, -beyond, &balance};
            const OperatingCurve below{diagonal_line, diagonal_line, beyond, &balance};
            return step_build(curve, build, above, below, distillate, profile) - bottoms;
        }
        const OperatingLines lines = lines_at(build.feed, distillate, bottoms, build.q, build.reflux, d);
        return step_build(curve, build, one_line(rectifying_line(lines)),
                          one_line(stripping_line(lines)), distillate, profile) - bottoms;
    };
    const auto miss = [&](double distillate, ColumnStage* profile) {
        return miss_with(distillate, bottoms_of(distillate), profile);
    };
    double low = build.feed;
    double high = std::min(build.feed / d, distillate_limit(curve));
    if (!(miss(low, nullptr) < 0.0) || !(miss(high, nullptr) >= 0.0)) {
        answer.status = ColumnStatus::rating_unmet;
        return;
    }
    for (;;) {
        const double middle = low + (high - low) / 2.0;
        if (middle <= low || middle >= high) break;
        (miss(middle, nullptr) < 0.0 ? low : high) = middle;
    }
    double distillate = high;
    double bottoms = bottoms_of(distillate);
    if (bottoms < build.feed * nearly_pure_bottoms) {
        // Stripped nearly to pure water: a bottoms far below the last digit
        // of the distillate, which the balance found above cannot resolve.
        // Found again on the bottoms itself, halving its logarithm; its
        // miss falls as it rises.
        const auto distillate_of = [&](double b) { return (build.feed - (1.0 - d) * b) / d; };
        const auto miss_of_bottoms = [&](double b) { return miss_with(distillate_of(b), b, nullptr); };
        double low_b = std::numeric_limits<double>::min();
        double high_b = build.feed * nearly_pure_bottoms;
        if (!(miss_of_bottoms(low_b) >= 0.0)) {
            // Purer than the smallest number the arithmetic holds: the
            // stages to it cannot be counted.
            answer.distillate = distillate;
            answer.bottoms = 0.0;
            answer.status = ColumnStatus::pure_bottoms;
            return;
        }
        if (miss_of_bottoms(high_b) < 0.0) {
            for (;;) {
                const double middle = std::sqrt(low_b) * std::sqrt(high_b);
                if (!(middle > low_b && middle < high_b)) break;
                (miss_of_bottoms(middle) >= 0.0 ? low_b : high_b) = middle;
            }
            bottoms = low_b;
            distillate = distillate_of(bottoms);
        }
    }
    answer.distillate = distillate;
    answer.bottoms = bottoms;
    if (bottoms < 0.0 || !(bottoms < build.feed && build.feed < distillate)) {
        answer.status = ColumnStatus::rating_unmet;
        return;
    }
    const ColumnEnds ends = column_ends(curve, enthalpies, build.feed, distillate, bottoms, build.q);
    if (build.method == ColumnMethod::enthalpy && !ends_known(ends)) {
        answer.status = ColumnStatus::no_enthalpies;
        return;
    }
    answer_minimum(curve, build.feed, distillate, bottoms, build.q, enthalpies, ends, answer);
    answer.distillate_per_feed = d;
    answer_energy(curve, enthalpies, ends, build.reflux, answer);
    miss_with(distillate, bottoms, answer.profile);
    if (build.method == ColumnMethod::enthalpy) {
        const EnthalpyBalance balance =
            column_balance(curve, enthalpies, ends, distillate, bottoms, d, build.reflux);
        const OperatingCurve below{diagonal_line, diagonal_line,
                                   std::numeric_limits<double>::infinity(), &balance};
        restep_stripping_up(curve, build, below, bottoms, answer.profile);
    } else {
        const OperatingLines lines = lines_at(build.feed, distillate, bottoms, build.q, build.reflux, d);
        restep_stripping_up(curve, build, one_line(stripping_line(lines)), bottoms, answer.profile);
    }
    answer.stepped = answer.rated = true;
    answer.stages = build.stages;
    answer.stages_whole = build.stages;
    answer.feed_stage = build.feed_stage;
    answer.stage_count = build.stages;
}
