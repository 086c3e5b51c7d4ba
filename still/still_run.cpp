#include "still_run.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "bracketed_solver.hpp"

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// The leanest parameter (mol %) a run is followed down to: the pot is then
// all but empty (W falls as a small power of x_W near pure water).
constexpr double leanest = 1e-30;

// The error control of the integration, in ln W: each piece is accepted when
// the difference of its 15-point Kronrod and 7-point Gauss sums is at most
// this per unit of ln x (plus 1e-14 of the piece's value); pieces are split
// first where the curve has a corner (a liquid on a node of the curve), so
// that within each the integrand is smooth.
constexpr double tolerance_per_unit = 1e-12;

// ---- The column ------------------------------------------------------------

double top_limit(const EquilibriumCurve& curve) {
    return curve.azeotrope == curve.azeotrope ? curve.azeotrope : 100.0;
}

// The liquids on the stages below a top of `top` mol %, stepped down the
// operating line on the dew points, the pot's last: liquids[0 .. stages].
// Returns the pot's.
double step_down(const StillRun& run, double top, double* liquids) {
    const double r = run.setup.reflux;
    double vapour = top;
    double liquid = top;
    for (int stage = 0; stage <= run.setup.stages; ++stage) {
        liquid = liquid_under(run.curve, vapour);
        if (liquids != nullptr) liquids[stage] = liquid;
        vapour = (r * liquid + top) / (r + 1.0);
    }
    return liquid;
}

// The top over a pot's liquid: the top whose stages reach it.
double top_over_pot(const StillRun& run, double pot) {
    return solve_bracketed([&](double top) { return step_down(run, top, nullptr) - pot; }, pot,
                           top_limit(run.curve));
}

// ---- One moment of the run -------------------------------------------------

struct Moment {
    double pot;  // mol %
    double top;
};

bool is_column(const StillRun& run) { return run.setup.stages > 0; }

Moment moment_at(const StillRun& run, double parameter) {
    if (!is_column(run)) return {parameter, vapour_over(run.curve, parameter)};
    return {step_down(run, parameter, nullptr), parameter};
}

// The integrand of the run in t = ln(parameter). A pot still follows the
// pot's x: d ln W = x_W/(x_D − x_W) dt. A column follows the top's, where
// dx_W = dx_D − d(x_D − x_W), so ln(W0/W) = ∫ x_D/(x_D − x_W) dt − ln(d0/d)
// (d = x_D − x_W): an integrand without the jumps of dx_W/dt.
double integrand(const StillRun& run, double t) {
    const Moment m = moment_at(run, std::exp(t));
    const double numerator = is_column(run) ? m.top : m.pot;
    return numerator / (m.top - m.pot);
}

// ---- Gauss-Kronrod 7-15 ----------------------------------------------------

constexpr double kronrod_nodes[8] = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0};
constexpr double kronrod_weights[8] = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
// The Gauss points are the Kronrod nodes 1, 3, 5 and 7.
constexpr double gauss_weights[4] = {
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

struct Quadrature {
    double value;
    double error;
};

Quadrature kronrod(const StillRun& run, double a, double b) {
    const double centre = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    const double f_centre = integrand(run, centre);
    double kronrod_sum = kronrod_weights[7] * f_centre;
    double gauss_sum = gauss_weights[3] * f_centre;
    for (int i = 0; i < 7; ++i) {
        const double offset = half * kronrod_nodes[i];
        const double pair = integrand(run, centre - offset) + integrand(run, centre + offset);
        kronrod_sum += kronrod_weights[i] * pair;
        if (i % 2 == 1) gauss_sum += gauss_weights[i / 2] * pair;
    }
    return {kronrod_sum * half, std::fabs((kronrod_sum - gauss_sum) * half)};
}

// ---- Corners ---------------------------------------------------------------

// How many of the curve's nodes lie at or below a liquid.
int nodes_below(const EquilibriumCurve& curve, double liquid) {
    int count = 0;
    while (count < curve.node_count && curve.nodes[count] <= liquid) ++count;
    return count;
}

// Where between parameters low and high a liquid of the run crosses a node of
// the curve (the integrand has a corner there); NaN when none does.
double corner_between(const StillRun& run, double low, double high) {
    if (run.curve.node_count == 0) return not_a_number;
    const int count = run.setup.stages + 1;
    double at_low[still_max_stages + 1], at_high[still_max_stages + 1];
    if (is_column(run)) {
        step_down(run, low, at_low);
        step_down(run, high, at_high);
    } else {
        at_low[0] = low;
        at_high[0] = high;
    }
    for (int k = 0; k < count; ++k) {
        const int below_low = nodes_below(run.curve, at_low[k]);
        if (below_low == nodes_below(run.curve, at_high[k])) continue;
        const double node = run.curve.nodes[below_low];
        if (!is_column(run)) return node;
        double liquids[still_max_stages + 1];
        return solve_bracketed(
            [&](double top) {
                step_down(run, top, liquids);
                return liquids[k] - node;
            },
            low, high);
    }
    return not_a_number;
}

// ---- The integral, piece by piece -------------------------------------------

// Appends a piece; false when there is no room for it.
bool add_piece(StillRun& run, const StillPiece& piece) {
    if (run.piece_count == run.piece_capacity) {
        const int capacity = run.piece_capacity == 0 ? 256 : 2 * run.piece_capacity;
        void* grown = capacity > (1 << 24) ? nullptr
                                           : std::realloc(run.pieces, sizeof(StillPiece) * capacity);
        if (grown == nullptr) return false;
        run.pieces = static_cast<StillPiece*>(grown);
        run.piece_capacity = capacity;
    }
    run.pieces[run.piece_count++] = piece;
    return true;
}

bool integrate_smooth(StillRun& run, double low, double high, double& total) {
    const double t_low = std::log(low);
    const double t_high = std::log(high);
    const Quadrature q = kronrod(run, t_low, t_high);
    // Where the stepping cannot resolve the column (a top pinched at the
    // azeotrope through many stages and much reflux), the pot no longer
    // falls with the top, or the distillate is no richer than the pot.
    const bool resolved = std::isfinite(q.value) && q.value >= 0.0 &&
                          (!is_column(run) || moment_at(run, low).pot < moment_at(run, high).pot);
    if (!resolved) {
        run.status = StillStatus::azeotrope_pinch;
        return false;
    }
    const double allowed = tolerance_per_unit * (t_high - t_low) + 1e-14 * std::fabs(q.value);
    const double middle = std::exp(0.5 * (t_low + t_high));
    if (q.error > allowed && low < middle && middle < high && t_high - t_low > 1e-9)
        return integrate_smooth(run, middle, high, total) && integrate_smooth(run, low, middle, total);
    if (!add_piece(run, {low, high, total})) return false;
    total += q.value;
    return true;
}

// The pieces from `high` down to `low`, split first at the corners between.
bool integrate(StillRun& run, double low, double high, double& total, int depth) {
    if (!(low < high)) return true;
    const double corner = depth < 4000 ? corner_between(run, low, high) : not_a_number;
    if (low < corner && corner < high)
        return integrate(run, corner, high, total, depth + 1) &&
               integrate(run, low, corner, total, depth + 1);
    return integrate_smooth(run, low, high, total);
}

// ∫ from the start to `parameter` (end <= parameter <= start).
double integral_to(const StillRun& run, double parameter) {
    const StillPiece* pieces = run.pieces;
    if (run.piece_count == 0 || parameter >= run.start) return 0.0;
    // The pieces fall; the first whose low end is at or below the parameter.
    int lo = 0, hi = run.piece_count - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (pieces[mid].low <= parameter) hi = mid;
        else lo = mid + 1;
    }
    const StillPiece& piece = pieces[lo];
    if (parameter >= piece.high) return piece.integral_at_high;
    return piece.integral_at_high + kronrod(run, std::log(parameter), std::log(piece.high)).value;
}

// ---- Amounts ---------------------------------------------------------------

// What the run has done by a moment: moles collected and their ethanol, and
// the pot's moles.
struct Collected {
    Moment moment;
    double mol;
    double ethanol_mol;
    double pot_mol;
};

Collected collected_at(const StillRun& run, double parameter) {
    // The start is the charge itself, whatever the last bit of the top.
    if (parameter >= run.start) return {{run.charge.ethanol, moment_at(run, run.start).top}, 0.0, 0.0,
                                        run.charge.mol};
    const Moment m = moment_at(run, parameter);
    double lnw = integral_to(run, parameter);  // ln(W0 / W)
    if (is_column(run)) {
        const Moment first = moment_at(run, run.start);
        lnw -= std::log((first.top - first.pot) / (m.top - m.pot));
    }
    const double w0 = run.charge.mol;
    const double shrink = std::expm1(-lnw);  // W/W0 − 1
    // Without cancellation at the start: D = −W0·(W/W0 − 1), and the ethanol
    // collected W0·x0 − W·x_W = W0·((x0 − x_W) − x_W·(W/W0 − 1)).
    return {m, -w0 * shrink, w0 * ((run.charge.ethanol - m.pot) - m.pot * shrink) / 100.0,
            w0 + w0 * shrink};
}

double mole_percent_of(double ethanol_mol, double mol, double otherwise) {
    return mol > 0.0 ? 100.0 * ethanol_mol / mol : otherwise;
}

double collected_litres(const Collected& c) {
    return c.mol > 0.0 ? mixture_litres(c.mol, mole_percent_of(c.ethanol_mol, c.mol, 0.0)) : 0.0;
}

StillRow row_of(const StillRun& run, const Collected& c) {
    const double collected_percent = mole_percent_of(c.ethanol_mol, c.mol, c.moment.top);
    const double charge_ethanol = run.charge.mol * run.charge.ethanol / 100.0;
    StillRow row{};
    row.collected_litres = collected_litres(c);
    row.collected_kilograms = mixture_kilograms(c.mol, collected_percent);
    row.collected_mol = c.mol;
    row.collected_volume_percent = volume_percent_of_mole_percent(collected_percent);
    row.distillate_volume_percent = volume_percent_of_mole_percent(c.moment.top);
    row.distillate_mole_percent = c.moment.top;
    row.pot_litres = mixture_litres(c.pot_mol, c.moment.pot);
    row.pot_volume_percent = volume_percent_of_mole_percent(c.moment.pot);
    row.pot_mole_percent = c.moment.pot;
    row.pot_temperature = run.curve.data->bubble(c.moment.pot, run.curve.pressure).temperature;
    row.head_temperature = run.curve.data->dew(c.moment.top, run.curve.pressure).temperature;
    row.ethanol_recovered_percent = 100.0 * c.ethanol_mol / charge_ethanol;
    return row;
}

// The parameter (end <= it <= from) where f, rising as the run goes on
// (as the parameter falls), reaches 0.
template <typename Function>
double parameter_where(const StillRun& run, double from, Function f) {
    return solve_bracketed(f, run.end, from);
}

// The pot's mole percent where its bubble point reaches `celsius`.
double pot_at_temperature(const StillRun& run, double celsius) {
    return solve_bracketed(
        [&](double pot) {
            return celsius - run.curve.data->bubble(pot, run.curve.pressure).temperature;
        },
        0.0, run.charge.ethanol);
}

// The run's parameter at a pot's mole percent, and at a distillate's.
double parameter_of_pot(const StillRun& run, double pot) {
    return is_column(run) ? top_over_pot(run, pot) : pot;
}
double parameter_of_top(const StillRun& run, double top) {
    if (is_column(run)) return top;
    return solve_bracketed([&](double pot) { return vapour_over(run.curve, pot) - top; }, 0.0,
                           run.charge.ethanol);
}

// Sets the run's end from its limit, or its status when none can be.
void find_end(StillRun& run, const StillUntil& until) {
    const Moment first = moment_at(run, run.start);
    const double value = until.value;
    switch (until.limit) {
    case StillLimit::pot_strength: {
        const double start = volume_percent_of_mole_percent(run.charge.ethanol);
        if (!(value < start)) {
            run.status = StillStatus::limit_passed;
            run.limit_reached = start;
        } else if (!(value > 0.0)) {
            run.status = StillStatus::limit_never_met;
            run.limit_reached = 0.0;
        } else {
            run.end = parameter_of_pot(run, mole_percent_of_volume_percent(value));
        }
        break;
    }
    case StillLimit::distillate_strength: {
        const double start = volume_percent_of_mole_percent(first.top);
        if (!(value <= start)) {
            run.status = StillStatus::limit_never_met;
            run.limit_reached = start;
        } else if (!(value > 0.0)) {
            run.status = StillStatus::limit_never_met;
            run.limit_reached = 0.0;
        } else {
            run.end = parameter_of_top(run, mole_percent_of_volume_percent(value));
        }
        break;
    }
    case StillLimit::pot_temperature: {
        const double start = run.curve.data->bubble(run.charge.ethanol, run.curve.pressure).temperature;
        const double water = run.curve.data->bubble(0.0, run.curve.pressure).temperature;
        if (!(value > start)) {
            run.status = StillStatus::limit_passed;
            run.limit_reached = start;
        } else if (!(value < water)) {
            run.status = StillStatus::limit_never_met;
            run.limit_reached = water;
        } else {
            run.end = parameter_of_pot(run, pot_at_temperature(run, value));
        }
        break;
    }
    case StillLimit::collected_volume:
        if (!(value > 0.0)) {
            run.status = StillStatus::limit_passed;
            run.limit_reached = 0.0;
        } else {
            run.end = leanest;
        }
        break;
    }
}

}  // namespace

StillRun still_run(const StillSetup& setup, const MixtureAmount& charge, const StillUntil& until) {
    StillRun run{setup, {}, charge, StillStatus::ran, not_a_number, not_a_number, 0.0, nullptr, 0, 0,
                 not_a_number};
    run.curve = equilibrium_curve(*setup.data, setup.pressure);
    if (!(setup.data->pressure_low <= setup.pressure && setup.pressure <= setup.data->pressure_high))
        run.status = StillStatus::pressure_out_of_range;
    else if (!(charge.mol > 0.0 && charge.mol < std::numeric_limits<double>::infinity()))
        run.status = StillStatus::no_charge;
    else if (!(charge.ethanol > 0.0))
        run.status = StillStatus::no_ethanol;
    else if (!(charge.ethanol <= 100.0))
        run.status = StillStatus::strength_out_of_range;
    else if (!(charge.ethanol < top_limit(run.curve)))
        run.status = StillStatus::beyond_azeotrope;
    else if (!(setup.stages >= 0 && setup.stages <= still_max_stages))
        run.status = StillStatus::stages_out_of_range;
    else if (!(setup.reflux >= 0.0 && setup.reflux < std::numeric_limits<double>::infinity()))
        run.status = StillStatus::reflux_out_of_range;
    if (run.status != StillStatus::ran) return run;
    // With many stages and much reflux, even a top at the azeotrope steps
    // down (through the data's resolution) below the charge: the top stays at
    // the azeotrope while the pot falls, which a run followed on the top
    // cannot show.
    if (is_column(run) && !(step_down(run, top_limit(run.curve), nullptr) >= charge.ethanol)) {
        run.status = StillStatus::azeotrope_pinch;
        return run;
    }
    run.start = parameter_of_pot(run, charge.ethanol);
    find_end(run, until);
    if (run.status != StillStatus::ran) return run;
    double total = 0.0;
    if (!integrate(run, run.end, run.start, total, 0)) {
        if (run.status == StillStatus::ran) run.status = StillStatus::no_memory;
        return run;
    }
    if (until.limit == StillLimit::collected_volume) {
        const double most = collected_litres(collected_at(run, run.end));
        if (!(until.value < most)) {
            run.status = StillStatus::limit_never_met;
            run.limit_reached = most;
            return run;
        }
        const double litres = until.value;
        const double end = parameter_where(
            run, run.start, [&](double p) { return litres - collected_litres(collected_at(run, p)); });
        // The pieces below the new end are no longer part of the run.
        while (run.piece_count > 0 && run.pieces[run.piece_count - 1].high <= end) --run.piece_count;
        if (run.piece_count > 0) run.pieces[run.piece_count - 1].low = end;
        run.end = end;
    }
    // What is collected lies between the first distillate and pure water: a
    // run that says otherwise was not resolved by the stepping (see above).
    const Collected last = collected_at(run, run.end);
    const double first_top = moment_at(run, run.start).top;
    if (!(last.mol > 0.0 && last.ethanol_mol >= 0.0 &&
          last.ethanol_mol <= last.mol * first_top / 100.0 * (1.0 + 1e-9))) {
        run.status = StillStatus::azeotrope_pinch;
        return run;
    }
    run.end_litres = collected_litres(last);
    return run;
}

StillRow still_start_row(const StillRun& run) { return row_of(run, collected_at(run, run.start)); }

StillRow still_end_row(const StillRun& run) { return row_of(run, collected_at(run, run.end)); }

StillRow still_row_at_collected(const StillRun& run, double litres) {
    if (!(litres > 0.0)) return still_start_row(run);
    const double parameter = parameter_where(
        run, run.start, [&](double p) { return litres - collected_litres(collected_at(run, p)); });
    return row_of(run, collected_at(run, parameter));
}

// A row's volume short of the end's by less than this share is the end's.
constexpr double end_share = 1e-9;

long still_row_count(const StillRun& run, double step) {
    const double last = run.end_litres * (1.0 - end_share);
    long count = 1;  // the start
    while (static_cast<double>(count) * step < last) ++count;
    return count + 1;  // and the end
}

StillRow still_row(const StillRun& run, double step, long index) {
    if (index <= 0) return still_start_row(run);
    const double litres = static_cast<double>(index) * step;
    if (!(litres < run.end_litres * (1.0 - end_share))) return still_end_row(run);
    return still_row_at_collected(run, litres);
}

long still_jars(const StillRun& run, double litres, StillJar* jars, long capacity) {
    long count = 0;
    Collected from = collected_at(run, run.start);
    const Collected last = collected_at(run, run.end);
    const auto jar_of = [](const Collected& a, const Collected& b) {
        const double mol = b.mol - a.mol;
        const double ethanol = b.ethanol_mol - a.ethanol_mol;
        const double percent = mole_percent_of(ethanol, mol, b.moment.top);
        return StillJar{mol > 0.0 ? mixture_litres(mol, percent) : 0.0,
                        volume_percent_of_mole_percent(percent), ethanol_litres(ethanol, 100.0)};
    };
    const auto keep = [&](const StillJar& jar) {
        if (count < capacity && jars != nullptr) jars[count] = jar;
        ++count;
    };
    double parameter = run.start;
    for (;;) {
        const StillJar rest = jar_of(from, last);
        if (!(rest.litres > litres)) {
            if (rest.litres > 0.0) keep(rest);
            return count;
        }
        parameter = parameter_where(run, parameter, [&](double p) {
            return litres - jar_of(from, collected_at(run, p)).litres;
        });
        const Collected to = collected_at(run, parameter);
        keep(jar_of(from, to));
        from = to;
    }
}

void still_release(StillRun& run) {
    std::free(run.pieces);
    run.pieces = nullptr;
    run.piece_count = run.piece_capacity = 0;
}
