#include "still_run.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "bracketed_solver.hpp"
#include "chebyshev_series.hpp"
#include "itp_solver.hpp"
#include "portable_math.hpp"
#include "stage_stepping.hpp"

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// The pot's mol % below which its ethanol counts as gone: what boils over
// after is water (with a column the pot falls there long before it is dry,
// as W falls as a small power of x_W near pure water).
constexpr double leanest = 1e-30;

// The error control of the integration, in ln W: a piece is accepted when
// the last two Chebyshev coefficients of its integrand, times its width, are
// at most this per unit of ln x (plus 1e-14 of the piece's value), or when
// they are down to the rounding of the integrand's own values: near the
// azeotrope x_D − x_W is small, and x_W/(x_D − x_W) carries the rounding of
// x_D magnified, which no narrower piece removes.
constexpr double tolerance_per_unit = 1e-12;

// ---- The column ------------------------------------------------------------

bool is_column(const StillRun& run) { return run.setup.stages > 0 && run.setup.reflux > 0.0; }

// The top over a pot's liquid. Without reflux the stages hold no liquid and
// the top is the pot's vapour. With it, the top x_D whose operating line,
// stepped up from the pot's vapour through the stages, gives x_D back: a
// richer trial top sets leaner liquids against the same vapours and comes
// out leaner, so the miss falls as the trial rises, from the pot's vapour
// (no leaner top) to the curve's limit (no richer one). Where the column
// pinches, the miss jumps across its root (a trial a little too rich falls
// off the pinch towards water, one a little too lean climbs past it): the
// root is then the jump, found at bisection's pace, which is why a search
// starts from a guess where one is known (top_near).
struct Top {
    double top;
    double uncertainty;  // mol %: the search's tolerance and the top's own rounding
};

// Where this pot's top is expected (from its neighbours' tops or from the
// run's series), and how far off it may be (mol %; 0: within the search's
// tolerance); NaN for none. A guess only saves work: a wrong one costs a few
// more shots of the column, never the answer.
struct TopGuess {
    double top;
    double spread;
    // Tops already found at a leaner and at a richer pot: the top rises
    // with the pot, so this one lies between them (to their tolerance); NaN
    // where none is known.
    double below, above;
};

constexpr TopGuess no_guess{not_a_number, not_a_number, not_a_number, not_a_number};

// The root of a falling miss near a guess: from the guess, steps growing
// sixteenfold towards the root until the miss changes sign, then ITP on that
// bracket (at a pinch, where the miss jumps, a few halvings of a small
// bracket instead of some fifty of the whole range). Where the miss keeps
// its sign out to an end of [first, richest], or is no number, NaN: the
// caller searches the whole range.
template <typename Miss>
double top_near(Miss miss, const TopGuess& guess, double first, double richest, double tolerance) {
    double x = guess.top;
    if (!(x > first && x < richest) || !(guess.spread >= 0.0)) return not_a_number;
    double f_x = miss(x);
    if (f_x == 0.0) return x;
    if (!(f_x == f_x)) return not_a_number;
    double step = std::fmax(guess.spread, 2.0 * tolerance);
    double below = guess.below, above = guess.above;
    for (;;) {
        // A positive miss: the trial was too lean, the root richer; no
        // further than the known top on that side, the first time.
        const bool richer = f_x > 0.0;
        double y = richer ? x + step : x - step;
        if (richer && above > x && above < y) y = above;
        if (!richer && below < x && below > y) y = below;
        (richer ? above : below) = not_a_number;
        // At most to the end of the range, once.
        if (richer ? !(y < richest) : !(y > first)) {
            if (x == (richer ? richest : first)) return not_a_number;
            y = richer ? richest : first;
        }
        const double f_y = miss(y);
        if (f_y == 0.0) return y;
        if (!(f_y == f_y)) return not_a_number;
        if (opposite_signs(f_x, f_y))
            return richer ? solve_itp(miss, x, y, f_x, f_y, tolerance)
                          : solve_itp(miss, y, x, f_y, f_x, tolerance);
        x = y;
        f_x = f_y;
        step *= 16.0;
    }
}

Top top_and_uncertainty(const StillRun& run, double pot, const TopGuess& guess = no_guess) {
    const double first = vapour_over(run.curve, pot);
    // A bubble point's vapour is good to a few of its last bits.
    const double rounding = 4e-16 * first;
    if (!is_column(run) || !(first == first)) return {first, rounding};
    const double richest = distillate_limit(run.curve);
    const double r = run.setup.reflux;
    const int stages = run.setup.stages;
    const auto miss = [&](double top) {
        const OperatingLine line = rectifying_line_of(r, top);
        double vapour = first;
        for (int stage = 0; stage < stages; ++stage) {
            const double above = vapour_above(run.curve, line, vapour, run.setup.efficiency);
            // A stage that gives back the vapour it was fed: so does every
            // stage above it (the column pinched to the last bit).
            if (above == vapour) break;
            vapour = above;
            // A vapour richer than the trial: the line sets the next stage
            // a liquid richer still, whose vapour (below the azeotrope, where
            // every trial lies) is richer again, so the top comes out richer
            // than the trial whatever the stages left (a Murphree stage's
            // vapour lies between the vapour fed and the curve's, so richer
            // too). The trial is too lean,
            // by at least this much.
            if (vapour > top) break;
        }
        return vapour - top;
    };
    if (!(first > 0.0 && first < richest)) return {first, rounding};
    // To a part in 1e13 of how far the pot's vapour is from the pot (the
    // least the top's is; the run's integrand is its inverse), but no finer
    // than a few bits of the top itself: as exact near pure water, where
    // every composition is small, and near the azeotrope, where they differ
    // little, as elsewhere.
    const double tolerance = std::fmax(1e-13 * (first - pot), 1e-15 * first);
    double top = top_near(miss, guess, first, richest, tolerance);
    if (!(top == top)) top = solve_itp(miss, first, richest, tolerance);
    // No sign change: the top sits at the limit (the azeotrope, within its
    // last bits).
    if (!(top == top)) return {richest, tolerance + 4e-16 * richest};
    return {top, tolerance + 4e-16 * top};
}

double top_over_pot(const StillRun& run, double pot) { return top_and_uncertainty(run, pot).top; }

// ---- The integrand -----------------------------------------------------------

// The integrand of the run in t = ln(x_W): d ln(W0/W) = x_W/(x_D − x_W) dt,
// how much of it is the rounding of x_D, and x_D.
struct Integrand {
    double value;
    double rounding;
    double top;
};

Integrand integrand(const StillRun& run, double t, const TopGuess& guess) {
    const double pot = portable_exp(t);
    const Top top = top_and_uncertainty(run, pot, guess);
    const double value = pot / (top.top - pot);
    return {value, std::fabs(value) * top.uncertainty / (top.top - pot), top.top};
}

// ---- Chebyshev pieces ------------------------------------------------------

constexpr int order = still_piece_order;

// Tops found at points of a piece (t = ln of the pot's mol %).
struct KnownTops {
    int count;
    double ts[still_piece_order + 1];
    double tops[still_piece_order + 1];
};

struct PieceFit {
    StillPiece piece;  // series filled; low, high, integral_at_high left to the caller
    double value;      // ∫ over the piece
    double error;
    double rounding;   // the most rounding of the integrand at the piece's points
    bool finite;
    Integrand at_high, at_low;  // the integrand at the ends
    KnownTops tops;             // the tops at the piece's points
};

// A guess for the top at t from the tops already found near it (the
// piece's earlier points and its parent's, `known` and `parent`): through
// the five nearest by Newton's divided differences, nearest first. Its
// spread is a tenth of what the last term moves it, which on a smooth run
// overstates the error by about that much; where the run bends (a column
// passing from one pinch to another) the guess is worse, and the search
// steps out to the root from it, no further than the nearest known tops on
// either side at first.
TopGuess guessed_top(const KnownTops& known, const KnownTops* parent, double t) {
    double ts[2 * (still_piece_order + 1)], tops[2 * (still_piece_order + 1)];
    int count = 0;
    for (const KnownTops* set : {&known, parent}) {
        if (set == nullptr) continue;
        for (int i = 0; i < set->count; ++i) {
            // A parent's end is the piece's own: once.
            bool seen = set->ts[i] == t;
            for (int j = 0; j < count && !seen; ++j) seen = ts[j] == set->ts[i];
            if (seen || !(set->tops[i] > 0.0)) continue;
            ts[count] = set->ts[i];
            tops[count] = set->tops[i];
            ++count;
        }
    }
    if (count == 0) return no_guess;
    TopGuess guess = no_guess;
    double nearest_below = -HUGE_VAL, nearest_above = HUGE_VAL;
    for (int i = 0; i < count; ++i) {
        if (ts[i] < t && ts[i] > nearest_below) nearest_below = ts[i], guess.below = tops[i];
        if (ts[i] > t && ts[i] < nearest_above) nearest_above = ts[i], guess.above = tops[i];
    }
    // The five nearest, nearest first (a selection over at most 34 points).
    const int used = count < 5 ? count : 5;
    for (int i = 0; i < used; ++i) {
        int best = i;
        for (int j = i + 1; j < count; ++j)
            if (std::fabs(ts[j] - t) < std::fabs(ts[best] - t)) best = j;
        std::swap(ts[i], ts[best]);
        std::swap(tops[i], tops[best]);
    }
    // What is interpolated is ln(x_D / x_W), which changes slowly over the
    // whole run (towards pure water x_D falls with x_W in proportion, near
    // the azeotrope both approach it), where x_D itself spans many decades.
    const double pot = portable_exp(t);
    if (used == 1) {
        guess.top = tops[0] * pot / portable_exp(ts[0]);
        guess.spread = 1e-6 * guess.top;
        return guess;
    }
    double differences[5];
    for (int i = 0; i < used; ++i) differences[i] = portable_log(tops[i]) - ts[i];
    // differences[i] becomes f[t_0, ..., t_i].
    for (int level = 1; level < used; ++level)
        for (int i = used - 1; i >= level; --i)
            differences[i] = (differences[i] - differences[i - 1]) / (ts[i] - ts[i - level]);
    double value = differences[0], product = 1.0, last = 0.0;
    for (int i = 1; i < used; ++i) {
        product *= t - ts[i - 1];
        last = differences[i] * product;
        value += last;
    }
    const double top = pot * portable_exp(value);
    // Within the known tops on either side, where the polynomial strays.
    guess.top = top < guess.below ? guess.below : top > guess.above ? guess.above : top;
    guess.spread = 0.1 * std::fabs(last) * top;
    return guess;
}

// The integrand on [t_low, t_high] at the Chebyshev–Lobatto points, its
// interpolant's coefficients, and their antiderivative; the integrand at
// either end where it is known already (a neighbour's end).
PieceFit fit_piece(const StillRun& run, double t_low, double t_high, const Integrand* at_high,
                   const Integrand* at_low, const KnownTops* parent) {
    const double centre = 0.5 * (t_low + t_high);
    const double half = 0.5 * (t_high - t_low);
    double f[order + 1];
    bool finite = true;
    double rounding = 0.0;
    PieceFit fit{};
    KnownTops& found = fit.tops;
    found.count = 0;
    for (int k = 0; k <= order; ++k) {
        // ξ_k = cos(kπ/n), the pot's richest first; the ends exactly.
        const double t = k == 0 ? t_high : k == order ? t_low : centre + half * chebyshev_point(k);
        const Integrand* known = k == 0 ? at_high : k == order ? at_low : nullptr;
        const Integrand at = known != nullptr ? *known
                                              : integrand(run, t, guessed_top(found, parent, t));
        if (k == 0) fit.at_high = at;
        if (k == order) fit.at_low = at;
        found.ts[k] = t;
        found.tops[k] = at.top;
        found.count = k + 1;
        f[k] = at.value;
        rounding = std::fmax(rounding, at.rounding);
        finite = finite && std::isfinite(f[k]);
    }
    double* antiderivative = fit.piece.series;
    fit.error = chebyshev_antiderivative(f, half, antiderivative);
    fit.piece.series_at_high = chebyshev_sum(antiderivative, order + 2, 1.0);
    fit.value = fit.piece.series_at_high - chebyshev_sum(antiderivative, order + 2, -1.0);
    fit.rounding = rounding;
    fit.finite = finite && std::isfinite(fit.value);
    return fit;
}

// ---- The integral, piece by piece -------------------------------------------

// Appends a piece; false when there is no room for it.
bool add_piece(StillRun& run, const StillPiece& piece) {
    if (run.piece_count == run.piece_capacity) {
        const int capacity = run.piece_capacity == 0 ? 64 : 2 * run.piece_capacity;
        void* grown = capacity > (1 << 20) ? nullptr
                                           : std::realloc(run.pieces, sizeof(StillPiece) * capacity);
        if (grown == nullptr) return false;
        run.pieces = static_cast<StillPiece*>(grown);
        run.piece_capacity = capacity;
    }
    run.pieces[run.piece_count++] = piece;
    return true;
}

// The pieces from `high` down to `low` (pot mol %), each split in two until
// its series is good enough: its error within the tolerance, or within what
// the rounding of its own values allows. The integrand at the ends where a
// neighbour has it already; `at_low_found` (if given) receives it at `low`.
bool integrate(StillRun& run, double low, double high, double& total, const Integrand* at_high,
               const Integrand* at_low, Integrand* at_low_found, const KnownTops* parent) {
    const double t_low = portable_log(low);
    const double t_high = portable_log(high);
    const PieceFit fit = fit_piece(run, t_low, t_high, at_high, at_low, parent);
    if (at_low_found != nullptr) *at_low_found = fit.at_low;
    // The distillate no richer than the pot: the top could not be resolved.
    if (!fit.finite || fit.value < 0.0) {
        run.status = StillStatus::unresolved;
        return false;
    }
    const double allowed = tolerance_per_unit * (t_high - t_low) + 1e-14 * std::fabs(fit.value);
    const double middle = portable_exp(0.5 * (t_low + t_high));
    if (fit.error > allowed && fit.error > 16.0 * fit.rounding * (t_high - t_low) && low < middle &&
        middle < high && t_high - t_low > 1e-9) {
        Integrand at_middle;
        return integrate(run, middle, high, total, &fit.at_high, nullptr, &at_middle, &fit.tops) &&
               integrate(run, low, middle, total, &at_middle, &fit.at_low, nullptr, &fit.tops);
    }
    StillPiece piece = fit.piece;
    piece.low = low;
    piece.high = high;
    piece.integral_at_high = total;
    if (!add_piece(run, piece)) return false;
    total += fit.value;
    return true;
}

// The piece holding the pot's `pot` (end <= pot < start).
const StillPiece& piece_of(const StillRun& run, double pot) {
    return run.pieces[still_piece_holding(run, pot)];
}

// The top the run's series says lies over the pot's `pot`: the integrand
// x_W/(x_D − x_W) is the derivative of the piece's antiderivative, and on a
// piece that met the tolerance it gives x_D within a few of the searches'
// tolerances (a row's top is then found in two or three shots).
TopGuess top_from_series(const StillRun& run, double pot) {
    if (run.piece_count == 0 || !(pot >= run.end && pot < run.start)) return no_guess;
    const StillPiece& piece = piece_of(run, pot);
    if (!(pot >= piece.low && pot <= piece.high)) return no_guess;
    const double t_low = portable_log(piece.low);
    const double t_high = portable_log(piece.high);
    const double xi = (2.0 * portable_log(pot) - t_low - t_high) / (t_high - t_low);
    // The antiderivative's slope per unit of t.
    const double value = chebyshev_slope(piece.series, order + 2, xi) / (0.5 * (t_high - t_low));
    if (!(value > 0.0) || !std::isfinite(value)) return no_guess;
    const double over = pot / value;  // x_D − x_W
    return {pot + over, 0.0, not_a_number, not_a_number};
}

// ∫ from the start to the pot's `pot` (end <= pot <= start): ln(W0/W).
double integral_to(const StillRun& run, double pot) {
    if (run.piece_count == 0 || pot >= run.start) return 0.0;
    const StillPiece& piece = piece_of(run, pot);
    if (pot >= piece.high) return piece.integral_at_high;
    const double t_low = portable_log(piece.low);
    const double t_high = portable_log(piece.high);
    double xi = (2.0 * portable_log(pot) - t_low - t_high) / (t_high - t_low);
    if (xi < -1.0) xi = -1.0;
    return piece.integral_at_high + piece.series_at_high -
           chebyshev_sum(piece.series, order + 2, xi);
}

// ---- Amounts ---------------------------------------------------------------

// What the run has done by a moment: the pot's mol %, moles collected and
// their ethanol, and the pot's moles; `water_only` once the ethanol is gone.
struct Collected {
    double pot;
    double mol;
    double ethanol_mol;
    double pot_mol;
    bool water_only;
};

// By the time the pot's liquid has fallen to `pot` (end <= pot <= start).
Collected collected_at(const StillRun& run, double pot) {
    // The start is the charge itself.
    if (pot >= run.start) return {run.start, 0.0, 0.0, run.charge.mol, false};
    const double lnw = integral_to(run, pot);  // ln(W0 / W)
    const double w0 = run.charge.mol;
    const double shrink = portable_expm1(-lnw);  // W/W0 − 1
    // Without cancellation at the start: D = −W0·(W/W0 − 1), and the ethanol
    // collected W0·x0 − W·x_W = W0·((x0 − x_W) − x_W·(W/W0 − 1)).
    return {pot, -w0 * shrink, w0 * ((run.charge.ethanol - pot) - pot * shrink) / 100.0,
            w0 + w0 * shrink, false};
}

// The distillate coming off at that moment.
double top_of(const StillRun& run, const Collected& c) {
    if (c.water_only) return 0.0;
    return top_and_uncertainty(run, c.pot, top_from_series(run, c.pot)).top;
}

// The run's progress as one number that rises from 0 at the charge: ln of
// the pot's fall in mol % while its ethanol lasts, then the water boiled
// over after, in charges. Rows, jars and the end are found on it.
double progress_of_pot(const StillRun& run, double pot) { return portable_log(run.start / pot); }

double head_progress(const StillRun& run) { return progress_of_pot(run, run.end); }

double end_progress(const StillRun& run) {
    return head_progress(run) + run.water_after / run.charge.mol;
}

Collected collected_at_progress(const StillRun& run, double progress) {
    const double head = head_progress(run);
    if (progress <= 0.0) return collected_at(run, run.start);
    if (progress < head) {
        const double pot = run.start * portable_exp(-progress);
        return collected_at(run, pot > run.end ? pot : run.end);
    }
    Collected c = collected_at(run, run.end);
    if (run.water_after <= 0.0) return c;
    // After the pot's ethanol is gone: water alone boils over.
    double water = (progress - head) * run.charge.mol;
    if (water > c.pot_mol) water = c.pot_mol;
    c.pot = 0.0;
    c.water_only = true;
    c.mol += water;
    c.pot_mol -= water;
    return c;
}

double mole_percent_of(double ethanol_mol, double mol, double otherwise) {
    return mol > 0.0 ? 100.0 * ethanol_mol / mol : otherwise;
}

double collected_litres(const Collected& c) {
    return c.mol > 0.0 ? mixture_litres(c.mol, mole_percent_of(c.ethanol_mol, c.mol, 0.0)) : 0.0;
}

StillRow row_of(const StillRun& run, const Collected& c) {
    const double top = top_of(run, c);
    const double collected_percent = mole_percent_of(c.ethanol_mol, c.mol, top);
    const double charge_ethanol = run.charge.mol * run.charge.ethanol / 100.0;
    StillRow row{};
    row.collected_litres = collected_litres(c);
    row.collected_kilograms = mixture_kilograms(c.mol, collected_percent);
    row.collected_mol = c.mol;
    row.collected_volume_percent = volume_percent_of_mole_percent(collected_percent);
    row.distillate_volume_percent = volume_percent_of_mole_percent(top);
    row.distillate_mole_percent = top;
    row.pot_litres = c.pot_mol > 0.0 ? mixture_litres(c.pot_mol, c.pot) : 0.0;
    row.pot_volume_percent = volume_percent_of_mole_percent(c.pot);
    row.pot_mole_percent = c.pot;
    row.pot_temperature = bubble_on(run.curve, c.pot).temperature;
    row.head_temperature = dew_on(run.curve, top).temperature;
    row.ethanol_recovered_percent = 100.0 * c.ethanol_mol / charge_ethanol;
    if (run.setup.heat.asked) still_heat_row(run, row, c.pot_mol);
    return row;
}

// The progress (from .. the end) where f of what has been collected, rising
// as the run goes on, reaches 0.
template <typename Function>
double progress_where(const StillRun& run, double from, Function f) {
    const double found = solve_bracketed(
        [&](double progress) { return f(collected_at_progress(run, progress)); }, from,
        end_progress(run));
    return found == found ? found : end_progress(run);
}

double litres_progress(const StillRun& run, double from, double litres) {
    return progress_where(run, from, [litres](const Collected& c) { return collected_litres(c) - litres; });
}

// The pot's mole percent (0 to the charge's) where f, rising with it,
// reaches 0; NaN where it does not in that range.
template <typename Function>
double pot_where(const StillRun& run, Function f) {
    return solve_bracketed(f, 0.0, run.charge.ethanol);
}

double at_least_leanest(double pot) { return pot > leanest ? pot : leanest; }

// The end where a thermometer, the pot's or the head's, reads `value`: it
// reads `start` at the charge and rises towards water's boiling point as the
// run goes on; `reading(pot)` is what it reads over a pot.
template <typename Reading>
void end_at_temperature(StillRun& run, double value, double start, Reading reading) {
    const double water = bubble_on(run.curve, 0.0).temperature;
    if (!(value > start)) {
        run.status = StillStatus::limit_passed;
        run.limit_reached = start;
    } else if (!(value < water)) {
        run.status = StillStatus::limit_never_met;
        run.limit_reached = water;
    } else {
        const double pot = pot_where(run, [&](double p) { return value - reading(p); });
        run.end = at_least_leanest(pot == pot ? pot : 0.0);
    }
}

// Sets the run's end from its limit, or its status when none can be.
void find_end(StillRun& run, const StillUntil& until) {
    const double first_top = top_over_pot(run, run.start);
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
            run.end = at_least_leanest(mole_percent_of_volume_percent(value));
        }
        break;
    }
    case StillLimit::distillate_strength: {
        const double start = volume_percent_of_mole_percent(first_top);
        if (!(value <= start)) {
            run.status = StillStatus::limit_never_met;
            run.limit_reached = start;
        } else if (!(value > 0.0)) {
            run.status = StillStatus::limit_never_met;
            run.limit_reached = 0.0;
        } else {
            const double top = mole_percent_of_volume_percent(value);
            const double pot = value == start ? run.start
                                              : pot_where(run, [&](double p) { return top_over_pot(run, p) - top; });
            run.end = at_least_leanest(pot == pot ? pot : run.start);
        }
        break;
    }
    case StillLimit::pot_temperature:
        end_at_temperature(run, value, bubble_on(run.curve, run.charge.ethanol).temperature,
                           [&](double p) { return bubble_on(run.curve, p).temperature; });
        break;
    case StillLimit::head_temperature:
        // The head reads the dew point of the top vapour: the first
        // distillate's, rising as the top leans.
        end_at_temperature(run, value, dew_on(run.curve, first_top).temperature, [&](double p) {
            return dew_on(run.curve, top_over_pot(run, p)).temperature;
        });
        break;
    case StillLimit::collected_volume:
        if (!(value > 0.0)) {
            run.status = StillStatus::limit_passed;
            run.limit_reached = 0.0;
        } else {
            run.end = leanest;
        }
        break;
    case StillLimit::run_time:
        // Found on the whole run, as a volume collected is (still_run).
        if (!run.setup.heat.asked) {
            run.status = StillStatus::time_without_power;
        } else if (!(value > 0.0)) {
            run.status = StillStatus::limit_passed;
            run.limit_reached = 0.0;
        } else {
            run.end = leanest;
        }
        break;
    }
}

// Minutes since the first boil by the time `c` has been collected.
double minutes_of(const StillRun& run, const Collected& c) {
    return still_heat_minutes(run, c.pot, c.pot_mol);
}

}  // namespace

StillRun still_run(const StillSetup& setup, const MixtureAmount& charge, const StillUntil& until) {
    StillRun run{setup, {}, charge, StillStatus::ran, not_a_number, not_a_number, 0.0, 0.0,
                 nullptr, 0, 0, not_a_number, until};
    run.curve = equilibrium_curve(*setup.data, setup.pressure);
    if (!(setup.data->pressure_low <= setup.pressure && setup.pressure <= setup.data->pressure_high))
        run.status = StillStatus::pressure_out_of_range;
    else if (!(charge.mol > 0.0 && charge.mol < std::numeric_limits<double>::infinity()))
        run.status = StillStatus::no_charge;
    else if (!(charge.ethanol > 0.0))
        run.status = StillStatus::no_ethanol;
    else if (!(charge.ethanol <= 100.0))
        run.status = StillStatus::strength_out_of_range;
    else if (!(charge.ethanol < distillate_limit(run.curve)))
        run.status = StillStatus::beyond_azeotrope;
    else if (!(setup.stages >= 0 && setup.stages <= still_max_stages))
        run.status = StillStatus::stages_out_of_range;
    else if (!(setup.reflux >= 0.0 && setup.reflux < std::numeric_limits<double>::infinity()))
        run.status = StillStatus::reflux_out_of_range;
    else if (!(setup.efficiency > 0.0 && setup.efficiency <= 1.0))
        run.status = StillStatus::efficiency_out_of_range;
    if (run.status != StillStatus::ran) return run;
    run.start = charge.ethanol;
    if (setup.heat.asked) run.status = still_heat_check(run);
    if (run.status != StillStatus::ran) return run;
    find_end(run, until);
    if (run.status != StillStatus::ran) return run;
    double total = 0.0;
    if (run.end < run.start && !integrate(run, run.end, run.start, total, nullptr, nullptr, nullptr, nullptr)) {
        if (run.status == StillStatus::ran) run.status = StillStatus::no_memory;
        return run;
    }
    if (setup.heat.asked && !still_heat_integrate(run)) {
        run.status = StillStatus::no_memory;
        return run;
    }
    const bool by_time = until.limit == StillLimit::run_time;
    if (until.limit == StillLimit::collected_volume || by_time) {
        // The whole charge, boiled dry, is the most a run collects, and the
        // longest it lasts.
        run.water_after = collected_at(run, run.end).pot_mol;
        if (setup.heat.asked) still_heat_keep_pieces(run);
        const auto measure = [&run, by_time](const Collected& c) {
            return by_time ? minutes_of(run, c) : collected_litres(c);
        };
        const double most = measure(collected_at_progress(run, end_progress(run)));
        if (!(until.value < most)) {
            run.status = StillStatus::limit_never_met;
            run.limit_reached = most;
            return run;
        }
        const double progress =
            by_time ? progress_where(run, 0.0, [&](const Collected& c) { return measure(c) - until.value; })
                    : litres_progress(run, 0.0, until.value);
        if (progress < head_progress(run)) {
            const double end = run.start * portable_exp(-progress);
            run.end = end > run.end ? end : run.end;
            run.water_after = 0.0;
            // The pieces below the new end are no longer part of the run.
            while (run.piece_count > 0 && run.pieces[run.piece_count - 1].high <= run.end) --run.piece_count;
            if (setup.heat.asked) still_heat_keep_pieces(run);
        } else {
            run.water_after = (progress - head_progress(run)) * run.charge.mol;
        }
    }
    // What is collected lies between the first distillate and pure water: a
    // run that says otherwise was not resolved.
    const Collected last = collected_at_progress(run, end_progress(run));
    if (!(collected_litres(last) >=
          mixture_litres(run.charge.mol, run.charge.ethanol) * still_least_share)) {
        run.status = StillStatus::run_too_short;
        run.limit_reached = collected_litres(last);
        return run;
    }
    const double first_top = top_over_pot(run, run.start);
    if (!(last.mol > 0.0 && last.ethanol_mol >= 0.0 &&
          last.ethanol_mol <= last.mol * first_top / 100.0 * (1.0 + 1e-9))) {
        run.status = StillStatus::unresolved;
        return run;
    }
    run.end_litres = collected_litres(last);
    if (setup.heat.asked) still_heat_finish(run, last.pot, last.pot_mol);
    return run;
}

StillRow still_start_row(const StillRun& run) { return row_of(run, collected_at(run, run.start)); }

StillRow still_end_row(const StillRun& run) {
    return row_of(run, collected_at_progress(run, end_progress(run)));
}

StillRow still_row_at_collected(const StillRun& run, double litres) {
    if (!(litres > 0.0)) return still_start_row(run);
    return row_of(run, collected_at_progress(run, litres_progress(run, 0.0, litres)));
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
    const Collected last = collected_at_progress(run, end_progress(run));
    const auto jar_of = [&run](const Collected& a, const Collected& b) {
        const double mol = b.mol - a.mol;
        const double ethanol = b.ethanol_mol - a.ethanol_mol;
        const double percent = mol > 0.0 ? mole_percent_of(ethanol, mol, 0.0) : top_of(run, b);
        return StillJar{mol > 0.0 ? mixture_litres(mol, percent) : 0.0,
                        volume_percent_of_mole_percent(percent), ethanol_litres(ethanol, 100.0),
                        0.0};
    };
    double full_at = 0.0;  // minutes since the first boil when the last jar was full
    const auto keep = [&](StillJar jar, const Collected& to) {
        jar.collected_litres = collected_litres(to);
        if (run.setup.heat.asked) {
            jar.time_minutes = minutes_of(run, to);
            jar.minutes = jar.time_minutes - full_at;
            full_at = jar.time_minutes;
        }
        if (count < capacity && jars != nullptr) jars[count] = jar;
        ++count;
    };
    double progress = 0.0;
    for (;;) {
        const StillJar rest = jar_of(from, last);
        if (!(rest.litres > litres)) {
            if (rest.litres > 0.0) keep(rest, last);
            return count;
        }
        progress = progress_where(run, progress, [&](const Collected& c) {
            return jar_of(from, c).litres - litres;
        });
        const Collected to = collected_at_progress(run, progress);
        keep(jar_of(from, to), to);
        from = to;
    }
}

void still_release(StillRun& run) {
    std::free(run.pieces);
    run.pieces = nullptr;
    run.piece_count = run.piece_capacity = 0;
    still_heat_release(run);
}

double still_top_over_pot(const StillRun& run, double pot) { return top_over_pot(run, pot); }

int still_piece_holding(const StillRun& run, double pot) {
    // The pieces fall; the first whose low end is at or below the pot's.
    const StillPiece* pieces = run.pieces;
    int lo = 0, hi = run.piece_count - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (pieces[mid].low <= pot) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

double still_pot_mol(const StillRun& run, double pot) { return collected_at(run, pot).pot_mol; }
