/*
 * Fills a table of boiling temperatures and vapour fractions, one row per pressure and one column
 * per listed liquid concentration. The build first turns each listed column into a node that holds
 * its activity logs at the anchor pressure, then solves every pressure row from those nodes.
 * Interior columns go through a Newton iteration that re-evaluates the temperature shift,
 * activities and vapour pressures at each step, while the two pure end columns use a closed
 * formula. The functions share only constants, so a result depends on its arguments, the listed
 * row and the fitted coefficients.
 */
#include "fine_model.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "decimal_rounding.hpp"

namespace {

// The Antoine constants give a base-10 logarithm; this factor converts it for std::exp and so also
// appears in the logarithmic slope.
const double ln10 = std::log(10.0);

// Coefficients of d(T) = D0 + D1·t + D2·t², t = T/°C − 78.3, K (fitted, see
// docs/vletab-grids.md).
constexpr double shift_d0 = 0.00368;
constexpr double shift_d1 = 5.6122772843289184e-05;
constexpr double shift_d2 = -1.822265947044085e-06;
constexpr double shift_centre_c = 78.3;

// Reference pressure of the anchor row, bar (101.3 kPa).
constexpr double anchor_pressure_bar = 1.013;

// Terms of the temperature expansion of g^E/RT: a basis function of x, the
// power n of u = 1000·(1/T − 1/T_j) (u in 1000/K) and its coefficient.
enum class Basis { redlich_kister, ethanol_end };
// One summand, coefficient · G(x) · u^power, so its x part and its temperature part can be
// evaluated separately.
struct ExcessTerm {
    Basis basis;
    int order;  // m of R_m, n of E_n
    int power;  // power of u
    double coefficient;
};
// Every power is at least 1, so all terms vanish at u = 0 and the anchor row is reproduced
// whatever the coefficients. A term of power 0 would break that.
constexpr ExcessTerm excess_terms[] = {
    {Basis::redlich_kister, 0, 1, 0.18982354511763305},
    {Basis::redlich_kister, 1, 1, 0.1802052249155513},
    {Basis::redlich_kister, 2, 1, -0.7245865643352382},
    {Basis::redlich_kister, 3, 1, 0.5545809596006093},
    {Basis::redlich_kister, 0, 2, -0.2821574732501172},
    {Basis::redlich_kister, 1, 2, -0.27918195507986676},
    {Basis::redlich_kister, 2, 2, 0.4551823579575154},
    {Basis::ethanol_end, 12, 1, 0.12779111972952822},
    {Basis::ethanol_end, 12, 2, -0.769307461219693},
    {Basis::ethanol_end, 12, 3, 0.5140183410568577},
    {Basis::ethanol_end, 30, 1, -0.37681373307868077},
    {Basis::ethanol_end, 30, 2, 1.3308591609344853},
    {Basis::ethanol_end, 30, 3, -1.148522227136192},
};

// Integer powers by repeated multiplication (same result on every library).
double power(double base, int exponent) {
    // Exponent 0 gives 1 even for base 0, which the slopes below rely on. A negative exponent also
    // gives 1, so callers must not pass one.
    double result = 1.0;
    for (int k = 0; k < exponent; ++k) result *= base;
    return result;
}

// Partial functions of one term's basis G(x): G1 = G + (1 − x) G′ for
// ethanol and G2 = G − x G′ for water (Gibbs–Duhem consistent).
struct PartialBasis {
    double ethanol;
    double water;
};

PartialBasis partial_basis(Basis basis, int order, double x) {
    double g = 0.0;
    double slope = 0.0;
    if (basis == Basis::redlich_kister) {
        // G = x(1 − x)(2x − 1)^m
        const double z = 2.0 * x - 1.0;
        const double zm = power(z, order);
        g = x * (1.0 - x) * zm;
        slope = (1.0 - 2.0 * x) * zm;
        // Product rule for (2x − 1)^m; for m = 0 that factor is constant and the exponent m − 1
        // would be negative.
        if (order > 0) slope += x * (1.0 - x) * 2.0 * order * power(z, order - 1);
    } else {
        // G = x^(n+1) (1 − x)
        g = power(x, order + 1) * (1.0 - x);
        // Derivative of x^(n+1) − x^(n+2). G peaks at x = (n+1)/(n+2), about 0.93 for n = 12 and
        // 0.97 for n = 30, so these terms hardly touch dilute columns.
        slope = (order + 1) * power(x, order) - (order + 2) * power(x, order + 1);
    }
    return {g + (1.0 - x) * slope, g - x * slope};
}

// Solver limits of the Newton iteration on the bubble temperature.
constexpr double newton_step_limit_k = 10.0;
// Far finer than the last of the six stored digits, so the stopping point hardly influences the
// rounded value.
constexpr double newton_tolerance_k = 1e-11;
constexpr int newton_max_iterations = 100;

}  // namespace

double vapour_pressure_bar(const AntoineBarKelvin& k, double temperature_k) {
    return std::exp(ln10 * (k.a - k.b / (temperature_k + k.c)));
}

double vapour_pressure_log_slope(const AntoineBarKelvin& k, double temperature_k) {
    const double denominator = temperature_k + k.c;
    return ln10 * k.b / (denominator * denominator);
}

// Solves log10 p = a − b/(T + c) for T, with kPa divided by 100 to get bar. The pressure must be
// positive; at 100 kPa the logarithm is 0 and the result is b/a − c − offset.
double pure_boiling_point_c(const AntoineBarKelvin& k, double pressure_kpa, double offset) {
    return k.b / (k.a - std::log10(pressure_kpa / 100.0)) - k.c - offset;
}

double vapour_pressure_shift(double temperature_c) {
    const double t = temperature_c - shift_centre_c;
    return shift_d0 + shift_d1 * t + shift_d2 * t * t;
}

// Must stay the exact derivative of the shift above, since the Newton slope uses it. At 100 °C, t
// = 21.7 and the shift is about 0.00404 K.
double vapour_pressure_shift_slope(double temperature_c) {
    const double t = temperature_c - shift_centre_c;
    return shift_d1 + 2.0 * shift_d2 * t;
}

// Solves y·p = x·γ·p_sat(T + d) for γ of ethanol, and likewise for water with 1 − y and 1 − x.
// Both fractions must lie strictly between 0 and 1 for finite logs. The shift must be the one the
// solver applies, or the anchor row would not come back.
ConcentrationNode make_node(double x, double anchor_temperature_c, double anchor_vapour) {
    const double tk = anchor_temperature_c + kelvin_offset;
    const double shifted = tk + vapour_pressure_shift(anchor_temperature_c);
    ConcentrationNode node{};
    node.x = x;
    node.anchor_temperature_k = tk;
    node.ln_gamma_ethanol = std::log(anchor_vapour * anchor_pressure_bar /
                                     (x * vapour_pressure_bar(ethanol_antoine_bar, shifted)));
    node.ln_gamma_water = std::log((1.0 - anchor_vapour) * anchor_pressure_bar /
                                   ((1.0 - x) * vapour_pressure_bar(water_antoine_bar, shifted)));
    return node;
}

ActivityLogs activity_logs(const ConcentrationNode& node, double temperature_k) {
    // Zero at the anchor and negative above it: from 350 K to 360 K, u is about −0.079. The factor
    // 1000 matches the unit of the fitted coefficients.
    const double u = 1000.0 * (1.0 / temperature_k - 1.0 / node.anchor_temperature_k);
    const double du = -1000.0 / (temperature_k * temperature_k);
    ActivityLogs logs{node.ln_gamma_ethanol, node.ln_gamma_water, 0.0, 0.0};
    for (const ExcessTerm& term : excess_terms) {
        const PartialBasis g = partial_basis(term.basis, term.order, node.x);
        const double factor = term.coefficient * power(u, term.power);
        // Chain rule through u. For power 1 the factor u^0 is 1, so the slope stays non-zero at
        // the anchor although the term itself is zero there.
        const double slope = term.coefficient * term.power * power(u, term.power - 1) * du;
        logs.ethanol += factor * g.ethanol;
        logs.water += factor * g.water;
        logs.ethanol_slope += slope * g.ethanol;
        logs.water_slope += slope * g.water;
    }
    return logs;
}

// Finds the temperature at which the two partial pressures add up to the total. At 101.3 kPa
// without an extra shift the root is the anchor temperature, where the partials are y·1.013 and (1
// − y)·1.013 bar. Callers must check `converged`, because the last iterate is returned even when
// the limit is reached.
BubblePoint solve_bubble_point(const ConcentrationNode& node, double pressure_kpa,
                               ExtraShiftFunction extra_shift) {
    const double x = node.x;
    const double pressure_bar = pressure_kpa / 100.0;
    // Start from the mole-fraction-weighted pure boiling points.
    double tk = x * (pure_boiling_point_c(ethanol_antoine_bar, pressure_kpa, kelvin_offset) +
                     kelvin_offset) +
                (1.0 - x) * (pure_boiling_point_c(water_antoine_bar, pressure_kpa, kelvin_offset) +
                             kelvin_offset);
    BubblePoint point{0.0, 0.0, 0, false};
    double ethanol_partial = 0.0;
    for (int iteration = 1; iteration <= newton_max_iterations; ++iteration) {
        const double tc = tk - kelvin_offset;
        double shift = vapour_pressure_shift(tc);
        double shift_slope = vapour_pressure_shift_slope(tc);
        if (extra_shift != nullptr) {
            const ExtraShift extra = extra_shift(x, tc);
            // Value and slope are changed together so that the derivative still belongs to the
            // residual being solved.
            shift -= extra.value;
            shift_slope -= extra.slope;
        }
        const double shifted = tk + shift;
        const ActivityLogs logs = activity_logs(node, tk);
        ethanol_partial = x * std::exp(logs.ethanol) * vapour_pressure_bar(ethanol_antoine_bar, shifted);
        const double water_partial =
            (1.0 - x) * std::exp(logs.water) * vapour_pressure_bar(water_antoine_bar, shifted);
        const double residual = ethanol_partial + water_partial - pressure_bar;
        // Each partial pressure times its logarithmic derivative. The factor 1 + shift_slope
        // arises because the vapour pressure is taken at T + d(T), which itself moves with T.
        const double slope =
            ethanol_partial * (logs.ethanol_slope +
                               vapour_pressure_log_slope(ethanol_antoine_bar, shifted) *
                                   (1.0 + shift_slope)) +
            water_partial * (logs.water_slope +
                             vapour_pressure_log_slope(water_antoine_bar, shifted) *
                                 (1.0 + shift_slope));
        double step = -residual / slope;
        // Limits a step to 10 K either way, so that a poor early slope cannot throw the
        // temperature far off.
        if (step > newton_step_limit_k) step = newton_step_limit_k;
        if (step < -newton_step_limit_k) step = -newton_step_limit_k;
        tk += step;
        point.iterations = iteration;
        // Tested after the step is applied. A NaN step fails the comparison, so such a run ends as
        // not converged.
        if (std::fabs(step) < newton_tolerance_k) {
            point.converged = true;
            break;
        }
    }
    // Vapour at the converged temperature.
    const double tc = tk - kelvin_offset;
    // The partial pressure left from the loop belongs to the temperature before the last step, so
    // shift and activities are evaluated again.
    double shift = vapour_pressure_shift(tc);
    if (extra_shift != nullptr) shift -= extra_shift(x, tc).value;
    const ActivityLogs logs = activity_logs(node, tk);
    ethanol_partial = x * std::exp(logs.ethanol) * vapour_pressure_bar(ethanol_antoine_bar, tk + shift);
    point.temperature_c = tc;
    point.vapour = ethanol_partial / pressure_bar;
    return point;
}

// Steps of 0.1 kPa from 1.0 at i = 0; i = 1003 gives 101.3 and i = 1240 gives 125.0. One division
// of whole numbers yields the double nearest to the decimal, which adding up 0.1 would not.
double fine_pressure_kpa(int i) { return (10 + i) / 10.0; }

double fine_concentration(int j) {
    return std::strtod(fine_listed_row[static_cast<std::size_t>(j)].x, nullptr);
}

// `node_columns` holds indices into the listed row and may be a subset; the output has one column
// per entry, in that order.
FineDataSet build_fine_data_set(const std::vector<double>& pressures_kpa,
                                const std::vector<int>& node_columns,
                                ExtraShiftFunction extra_shift) {
    const std::size_t rows = pressures_kpa.size();
    const std::size_t columns = node_columns.size();
    FineDataSet set;
    set.pressures_kpa = pressures_kpa;
    set.exact_temperature_c.assign(rows * columns, 0.0);
    set.exact_vapour.assign(rows * columns, 0.0);
    set.temperature_c.assign(rows * columns, 0.0);
    set.vapour.assign(rows * columns, 0.0);
    set.max_iterations = 0;
    std::vector<ConcentrationNode> nodes(columns);
    // Nodes do not depend on pressure, so they are built once. Those of the pure columns are never
    // passed to the solver.
    for (std::size_t c = 0; c < columns; ++c) {
        const FineListedEntry& anchor = fine_listed_row[static_cast<std::size_t>(node_columns[c])];
        nodes[c] = make_node(std::strtod(anchor.x, nullptr),
                             std::strtod(anchor.temperature_c, nullptr),
                             std::strtod(anchor.vapour, nullptr));
    }
    for (std::size_t r = 0; r < rows; ++r) {
        const double p = pressures_kpa[r];
        for (std::size_t c = 0; c < columns; ++c) {
            const std::size_t k = r * columns + c;
            const int column = node_columns[c];
            // Tests the listed column, not the position c, so a subset still treats its pure ends
            // correctly. Neither the shift d nor `extra_shift` acts on these columns.
            if (column == 0 || column == fine_concentration_count - 1) {
                // Pure components: the inverted Antoine equation with 273.16.
                const AntoineBarKelvin& constants =
                    column == 0 ? water_antoine_bar : ethanol_antoine_bar;
                set.exact_temperature_c[k] =
                    pure_boiling_point_c(constants, p, pure_column_kelvin_offset);
                set.exact_vapour[k] = column == 0 ? 0.0 : 1.0;
            } else {
                const BubblePoint point = solve_bubble_point(nodes[c], p, extra_shift);
                // Ends the whole program, so no caller receives a set with an unsolved point.
                if (!point.converged) {
                    std::fprintf(stderr, "no convergence at %g kPa, x = %g\n", p, nodes[c].x);
                    std::exit(1);
                }
                if (point.iterations > set.max_iterations) set.max_iterations = point.iterations;
                set.exact_temperature_c[k] = point.temperature_c;
                set.exact_vapour[k] = point.vapour;
            }
            // Rounded values are stored beside the unrounded ones, so later steps can use either.
            set.temperature_c[k] =
                decimal_value(round_significant(set.exact_temperature_c[k], grid_significant_digits));
            set.vapour[k] = decimal_value(round_significant(set.exact_vapour[k], grid_significant_digits));
        }
    }
    return set;
}
