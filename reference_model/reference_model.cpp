#include "reference_model.hpp"

#include <cmath>
#include <limits>

#include "physical_constants.hpp"
#include "portable_math.hpp"
#include "saturation_pressure_facts.hpp"

#include "fitted_nrtl.inc"

const NrtlParameters reference_nrtl = fitted_nrtl;

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// The temperatures between which every answer is sought (K): from as cold as
// the water equation holds for supercooled water (which an ethanol-rich
// liquid below 0 °C holds), to below both critical points, where the
// saturation equations still hold.
constexpr double coldest = water_supercooled_usable_from_k;
constexpr double hottest = 500.0;

// ln pc of each equation, once.
const double water_log_critical = portable_log(water_saturation.critical_pressure_kpa);
const double ethanol_log_critical = portable_log(ethanol_saturation.critical_pressure_kpa);

// ln p and d ln p / d(1/T) of a saturation equation at T.
struct LogPressure {
    double value;
    double slope;  // per 1/K
};

// ln(p/pc) = (Tc/T) s(τ) with τ = 1 − T/Tc: as dτ/d(1/T) = T²/Tc, the slope
// is d ln p / d(1/T) = Tc s(τ) + T s′(τ).
LogPressure water_log_pressure(double kelvin) {
    const IapwsSaturationEquation& w = water_saturation;
    const double tc = w.critical_temperature_k;
    const double tau = 1.0 - kelvin / tc;
    const double root = std::sqrt(tau);
    const double tau2 = tau * tau;
    const double tau3 = tau2 * tau;
    const double tau6 = tau3 * tau3;
    const double s = w.a[0] * tau + w.a[1] * tau * root + w.a[2] * tau3 + w.a[3] * tau3 * root +
                     w.a[4] * tau2 * tau2 + w.a[5] * tau6 * tau * root;
    const double ds = w.a[0] + 1.5 * w.a[1] * root + 3.0 * w.a[2] * tau2 +
                      3.5 * w.a[3] * tau2 * root + 4.0 * w.a[4] * tau3 + 7.5 * w.a[5] * tau6 * root;
    return {water_log_critical + tc / kelvin * s, tc * s + kelvin * ds};
}

LogPressure ethanol_log_pressure(double kelvin) {
    const WagnerSaturationEquation& e = ethanol_saturation;
    const double tc = e.critical_temperature_k;
    const double tau = 1.0 - kelvin / tc;
    const double root = std::sqrt(tau);
    const double tau2 = tau * tau;
    const double tau4 = tau2 * tau2;
    const double s = e.a * tau + e.b * tau * root + e.c * tau2 * root + e.d * tau4 * tau;
    const double ds = e.a + 1.5 * e.b * root + 2.5 * e.c * tau * root + 5.0 * e.d * tau4;
    return {ethanol_log_critical + tc / kelvin * s, tc * s + kelvin * ds};
}

// ln γ and their derivatives with respect to 1/T.
struct Activity {
    double ethanol, water;
    double ethanol_slope, water_slope;
};

// τ12, τ21 at T and their derivatives with respect to 1/T (K): with τ = a +
// b/T + e ln T, dτ/d(1/T) = b − e T.
struct Interactions {
    double t12, t21;
    double t12_slope, t21_slope;
};

Interactions interactions(double kelvin) {
    const NrtlParameters& n = reference_nrtl;
    const double log_t = portable_log(kelvin);
    return {n.a12 + n.b12 / kelvin + n.e12 * log_t, n.a21 + n.b21 / kelvin + n.e21 * log_t,
            n.b12 - n.e12 * kelvin, n.b21 - n.e21 * kelvin};
}

// The pieces every NRTL expression of a liquid at T is made of: the
// interactions, G12 = exp(−α τ12), G21, D1 = x1 + x2 G21, D2 = x2 + x1 G12.
struct NrtlTerms {
    double x1, x2;
    Interactions tau;
    double g12, g21, d1, d2;
};

// What of them depends on T alone: the interactions, G12 and G21.
struct NrtlAtTemperature {
    Interactions tau;
    double g12, g21;
};

NrtlAtTemperature nrtl_at(double kelvin) {
    const NrtlParameters& n = reference_nrtl;
    NrtlAtTemperature at;
    at.tau = interactions(kelvin);
    at.g12 = portable_exp(-n.alpha * at.tau.t12);
    at.g21 = portable_exp(-n.alpha * at.tau.t21);
    return at;
}

NrtlTerms nrtl_terms(double x1, const NrtlAtTemperature& at) {
    NrtlTerms t;
    t.x1 = x1;
    t.x2 = 1.0 - x1;
    t.tau = at.tau;
    t.g12 = at.g12;
    t.g21 = at.g21;
    t.d1 = x1 + t.x2 * t.g21;
    t.d2 = t.x2 + x1 * t.g12;
    return t;
}

NrtlTerms nrtl_terms(double x1, double kelvin) { return nrtl_terms(x1, nrtl_at(kelvin)); }

Activity activity_of(const NrtlTerms& terms) {
    const NrtlParameters& n = reference_nrtl;
    const double x1 = terms.x1, x2 = terms.x2;
    const Interactions& tau = terms.tau;
    const double t12 = tau.t12;
    const double t21 = tau.t21;
    const double g12 = terms.g12, g21 = terms.g21, d1 = terms.d1, d2 = terms.d2;
    const double r1 = g21 / d1;  // G21 / (x1 + x2 G21)
    const double r2 = g12 / d2;
    const double q1 = r1 / d1;  // G21 / d1²
    const double q2 = r2 / d2;
    Activity a;
    a.ethanol = x2 * x2 * (t21 * r1 * r1 + t12 * q2);
    a.water = x1 * x1 * (t12 * r2 * r2 + t21 * q1);
    // d/dτ of each term (docs/reference-model.md derives them), times dτ/d(1/T).
    const double e21 = r1 * r1 * (1.0 - 2.0 * n.alpha * t21 * x1 / d1);
    const double e12 = q2 * (1.0 - n.alpha * t12 * (x2 - x1 * g12) / d2);
    const double w12 = r2 * r2 * (1.0 - 2.0 * n.alpha * t12 * x2 / d2);
    const double w21 = q1 * (1.0 - n.alpha * t21 * (x1 - x2 * g21) / d1);
    a.ethanol_slope = x2 * x2 * (tau.t21_slope * e21 + tau.t12_slope * e12);
    a.water_slope = x1 * x1 * (tau.t12_slope * w12 + tau.t21_slope * w21);
    return a;
}

Activity activity(double x1, double kelvin) { return activity_of(nrtl_terms(x1, kelvin)); }

// d ln γ / dx of ethanol and water (x the ethanol mole fraction) at T: the
// derivative of each NRTL term through D1 = x1 + x2 G21 and D2 = x2 + x1 G12.
struct ActivityCompositionSlope {
    double ethanol, water;
};

ActivityCompositionSlope activity_composition_slope_of(const NrtlTerms& terms) {
    const double x1 = terms.x1, x2 = terms.x2;
    const Interactions& tau = terms.tau;
    const double g12 = terms.g12, g21 = terms.g21, d1 = terms.d1, d2 = terms.d2;
    const double r1 = g21 / d1, r2 = g12 / d2;
    const double q1 = r1 / d1, q2 = r2 / d2;
    // ln γ1 = x2² A, ln γ2 = x1² B; dD1/dx1 = 1 − G21, dD2/dx1 = G12 − 1.
    const double a = tau.t21 * r1 * r1 + tau.t12 * q2;
    const double b = tau.t12 * r2 * r2 + tau.t21 * q1;
    const double da = -2.0 * tau.t21 * r1 * r1 * (1.0 - g21) / d1 - 2.0 * tau.t12 * q2 * (g12 - 1.0) / d2;
    const double db = -2.0 * tau.t12 * r2 * r2 * (g12 - 1.0) / d2 - 2.0 * tau.t21 * q1 * (1.0 - g21) / d1;
    return {-2.0 * x2 * a + x2 * x2 * da, 2.0 * x1 * b + x1 * x1 * db};
}

// The partial pressures over a liquid at T, their sum and d ln(sum)/d(1/T).
struct Partial {
    double ethanol, water, total, slope;
};

// Everything about liquids at one temperature that does not depend on the
// liquid: the pure components' log pressures and the NRTL interactions. A
// question at a fixed T (an isotherm, equilibrium at T and P) computes them
// once for all the liquids it tries.
struct Isotherm {
    LogPressure ethanol, water;
    NrtlAtTemperature nrtl;
};

Isotherm isotherm(double kelvin) {
    return {ethanol_log_pressure(kelvin), water_log_pressure(kelvin), nrtl_at(kelvin)};
}

Partial partial_pressures(double x1, const Isotherm& at) {
    const LogPressure& pe = at.ethanol;
    const LogPressure& pw = at.water;
    const Activity a = activity_of(nrtl_terms(x1, at.nrtl));
    Partial p;
    p.ethanol = x1 == 0.0 ? 0.0 : x1 * portable_exp(a.ethanol + pe.value);
    p.water = x1 == 1.0 ? 0.0 : (1.0 - x1) * portable_exp(a.water + pw.value);
    p.total = p.ethanol + p.water;
    p.slope = (p.ethanol * (pe.slope + a.ethanol_slope) + p.water * (pw.slope + a.water_slope)) /
              p.total;
    return p;
}

Partial partial_pressures(double x1, double kelvin) { return partial_pressures(x1, isotherm(kelvin)); }

// The partial pressures over a liquid at T with what a Newton step on the
// isobar needs: the total, the vapour, and the derivatives of F1 = ln(total)
// and of y by x and by u = 1/T.
struct IsobarState {
    double total, y;
    double f1_x, f1_u, y_x, y_u;
};

IsobarState isobar_state(double x1, const Isotherm& on) {
    const LogPressure& pe = on.ethanol;
    const LogPressure& pw = on.water;
    const NrtlTerms terms = nrtl_terms(x1, on.nrtl);
    const Activity a = activity_of(terms);
    const ActivityCompositionSlope da = activity_composition_slope_of(terms);
    const double ethanol_fugacity = portable_exp(a.ethanol + pe.value);  // γ1 p1sat
    const double water_fugacity = portable_exp(a.water + pw.value);
    const double p1 = x1 * ethanol_fugacity;
    const double p2 = (1.0 - x1) * water_fugacity;
    IsobarState at;
    at.total = p1 + p2;
    at.y = p1 / at.total;
    const double dp1_dx = ethanol_fugacity * (1.0 + x1 * da.ethanol);
    const double dp2_dx = water_fugacity * (-1.0 + (1.0 - x1) * da.water);
    const double s1 = pe.slope + a.ethanol_slope;  // d ln p1 / du
    const double s2 = pw.slope + a.water_slope;
    at.f1_x = (dp1_dx + dp2_dx) / at.total;
    at.f1_u = at.y * s1 + (1.0 - at.y) * s2;
    at.y_x = ((1.0 - at.y) * dp1_dx - at.y * dp2_dx) / at.total;
    at.y_u = at.y * (1.0 - at.y) * (s1 - s2);
    return at;
}

IsobarState isobar_state(double x1, double kelvin) { return isobar_state(x1, isotherm(kelvin)); }

bool valid_pressure(double kilopascal) { return kilopascal > 0.0 && std::isfinite(kilopascal); }
bool valid_fraction(double x) { return x >= 0.0 && x <= 1.0; }

// The root in u = 1/T of f(u) = ln P(u) − ln P, P(u) rising with T (so f
// falling in u): Newton with its exact slope, kept inside a bracket that
// every evaluation narrows, halving whenever a step leaves it. Ends when a
// step no longer moves u, or when the bracket cannot shrink; NaN when the
// bracket shrank onto one of its ends without f changing sign, the target
// lying beyond the temperatures searched (a pressure no liquid boils at
// below the critical points, or above the lowest one sought).
template <typename LogPressureAt>
double solve_inverse_temperature(LogPressureAt log_pressure_at, double log_target, double u) {
    double hot = 1.0 / hottest;   // f < 0 there (if anywhere)
    double cold = 1.0 / coldest;  // f > 0
    bool too_high = false;        // f > 0 seen
    bool too_low = false;         // f < 0 seen
    const auto bracketed = [&too_high, &too_low](double root) {
        return too_high && too_low ? root : not_a_number;
    };
    if (!(u > hot && u < cold)) u = hot + (cold - hot) / 2.0;  // a start beyond the search
    for (int iteration = 0; iteration < 200; ++iteration) {
        const LogPressure at = log_pressure_at(1.0 / u);
        const double f = at.value - log_target;
        if (f == 0.0) return u;
        if (!std::isfinite(f)) {
            u = hot + (cold - hot) / 2.0;  // outside where the equations hold: halve
            continue;
        }
        (f > 0.0 ? too_high : too_low) = true;
        (f > 0.0 ? hot : cold) = u;  // the vapour pressure too high: colder is larger u
        const double step = f / at.slope;
        if (std::fabs(step) <= 2e-16 * u) return u - step;  // the last bits
        double next = u - step;
        if (!(next > hot && next < cold)) next = hot + (cold - hot) / 2.0;
        if (!(next > hot && next < cold)) return bracketed(u);  // the bracket cannot shrink
        u = next;
    }
    return bracketed(u);
}

double boiling_temperature(LogPressure (*log_pressure)(double), double kilopascal) {
    if (!valid_pressure(kilopascal)) return not_a_number;
    return 1.0 / solve_inverse_temperature(log_pressure, portable_log(kilopascal), 1.0 / 350.0);
}

// A root of a function of x over [low, high] whose value is positive at
// `low` and negative at `high` (the ends need not be evaluated): regula
// falsi with the Illinois correction, ending when the bracket cannot shrink.
template <typename Function>
double falling_root(Function f, double low, double high, double f_low, double f_high) {
    int side = 0;
    for (int iteration = 0; iteration < 400; ++iteration) {
        double x = low + (high - low) * f_low / (f_low - f_high);
        if (!(x > low && x < high)) x = low + (high - low) / 2.0;
        if (!(x > low && x < high)) return x > low ? low : high;
        const double value = f(x);
        if (value == 0.0) return x;
        if (value > 0.0) {
            low = x;
            f_low = value;
            if (side == 1) f_high /= 2.0;
            side = 1;
        } else {
            high = x;
            f_high = value;
            if (side == -1) f_low /= 2.0;
            side = -1;
        }
        if (high - low <= 4e-16 * std::fabs(high)) return low + (high - low) / 2.0;
    }
    return low + (high - low) / 2.0;
}

// A root of a function of x over [low, high] where its values f_low and
// f_high have opposite signs: Newton with the function's exact slope (f
// returns both), from the false position of the ends, kept inside a bracket
// that every evaluation narrows (halving whenever a step leaves it); ends
// when a step no longer moves x, or when the bracket cannot shrink.
template <typename ValueAndSlope>
double bracketed_newton(ValueAndSlope f, double low, double high, double f_low, double f_high) {
    double x = low + (high - low) * f_low / (f_low - f_high);
    if (!(x > low && x < high)) x = low + (high - low) / 2.0;
    const bool rising = f_low < 0.0;
    for (int iteration = 0; iteration < 100; ++iteration) {
        const auto [value, slope] = f(x);
        if (value == 0.0) return x;
        ((value < 0.0) == rising ? low : high) = x;
        const double step = value / slope;
        double next = x - step;
        if (std::fabs(step) <= 2e-16 * std::fabs(x) && next >= low && next <= high) return next;
        if (!(next > low && next < high)) next = low + (high - low) / 2.0;
        if (!(next > low && next < high)) return x;  // the bracket cannot shrink
        x = next;
    }
    return x;
}

// ln(γ1 p1 / γ2 p2) at T: the sign of y − x over that liquid.
double relative_volatility_log(double x1, const Isotherm& at) {
    const Activity a = activity_of(nrtl_terms(x1, at.nrtl));
    return a.ethanol + at.ethanol.value - a.water - at.water.value;
}

double relative_volatility_log(double x1, double kelvin) {
    return relative_volatility_log(x1, isotherm(kelvin));
}

// The same with its slope in x, for Newton.
struct RelativeVolatility {
    double value, slope;
};

RelativeVolatility relative_volatility_log_and_slope(double x1, const Isotherm& at) {
    const NrtlTerms terms = nrtl_terms(x1, at.nrtl);
    const Activity a = activity_of(terms);
    const ActivityCompositionSlope da = activity_composition_slope_of(terms);
    return {a.ethanol + at.ethanol.value - a.water - at.water.value, da.ethanol - da.water};
}

// Where the vapour over a liquid at T equals the liquid (below pure
// ethanol), given the signs at the ends: ln(γ1 p1 / γ2 p2) falls through 0.
double azeotrope_liquid(const Isotherm& at, double at_water, double at_ethanol) {
    return bracketed_newton([&at](double x) { return relative_volatility_log_and_slope(x, at); },
                            0.0, 1.0, at_water, at_ethanol);
}

// The bubble pressure and vapour of a liquid on an isotherm.
ModelBubblePressure bubble_pressure(double x1, const Isotherm& at) {
    const Partial p = partial_pressures(x1, at);
    return {p.total, p.ethanol / p.total};
}

}  // namespace

double water_saturation_pressure(double kelvin) {
    return portable_exp(water_log_pressure(kelvin).value);
}
double ethanol_saturation_pressure(double kelvin) {
    return portable_exp(ethanol_log_pressure(kelvin).value);
}
double water_boiling_temperature(double kilopascal) {
    return boiling_temperature(water_log_pressure, kilopascal);
}
double ethanol_boiling_temperature(double kilopascal) {
    return boiling_temperature(ethanol_log_pressure, kilopascal);
}
// d ln p/dT = −(1/T²) d ln p/d(1/T).
SaturationSlope water_saturation_slope(double kelvin) {
    const LogPressure log = water_log_pressure(kelvin);
    const double pressure = portable_exp(log.value);
    return {pressure, -pressure * log.slope / (kelvin * kelvin)};
}

LogActivity log_activity_coefficients(double liquid, double kelvin) {
    const Activity a = activity(liquid, kelvin);
    return {a.ethanol, a.water};
}

// G^E/RT = x1 x2 (τ21 G21/(x1 + x2 G21) + τ12 G12/(x2 + x1 G12)); each term
// τ G/D has d/dτ = (G/D)(1 − α τ x_i/D), x_i the other mole fraction in D.
double excess_enthalpy(double liquid, double kelvin) {
    if (!valid_fraction(liquid) || !(kelvin > 0.0)) return not_a_number;
    const NrtlParameters& n = reference_nrtl;
    const NrtlTerms terms = nrtl_terms(liquid, kelvin);
    const double x1 = liquid, x2 = terms.x2;
    const Interactions& tau = terms.tau;
    const double g12 = terms.g12, g21 = terms.g21, d1 = terms.d1, d2 = terms.d2;
    const double slope = tau.t21_slope * g21 / d1 * (1.0 - n.alpha * tau.t21 * x1 / d1) +
                         tau.t12_slope * g12 / d2 * (1.0 - n.alpha * tau.t12 * x2 / d2);
    return molar_gas_constant * x1 * x2 * slope;
}

ModelBubblePressure model_bubble_pressure(double liquid, double kelvin) {
    if (!valid_fraction(liquid) || !(kelvin > 0.0)) return {not_a_number, not_a_number};
    return bubble_pressure(liquid, isotherm(kelvin));
}

ModelDewPressure model_dew_pressure(double vapour, double kelvin) {
    if (!valid_fraction(vapour) || !(kelvin > 0.0)) return {not_a_number, not_a_number};
    const Isotherm at = isotherm(kelvin);
    if (vapour == 0.0 || vapour == 1.0) return {bubble_pressure(vapour, at).kilopascal, vapour};
    const double liquid = falling_root(
        [vapour, &at](double x) { return vapour - bubble_pressure(x, at).vapour; }, 0.0, 1.0,
        vapour, vapour - 1.0);
    return {bubble_pressure(liquid, at).kilopascal, liquid};
}

ModelAzeotropePressure model_azeotrope_at_temperature(double kelvin) {
    if (!(kelvin > 0.0)) return {not_a_number, not_a_number};
    const Isotherm at = isotherm(kelvin);
    const double at_water = relative_volatility_log(0.0, at);
    const double at_ethanol = relative_volatility_log(1.0, at);
    if (!(at_water > 0.0 && at_ethanol < 0.0)) return {not_a_number, not_a_number};
    const double liquid = azeotrope_liquid(at, at_water, at_ethanol);
    return {bubble_pressure(liquid, at).kilopascal, liquid};
}

namespace {

// A start for 1/T between the pure components' boiling points, each from a
// Clausius–Clapeyron line through 1 and 101.325 kPa of its equation.
double start_inverse_temperature(double liquid, double kilopascal) {
    constexpr double water_u0 = 1.0 / 373.124, water_u_per_log = -1.0 / 5190.0;
    constexpr double ethanol_u0 = 1.0 / 351.437, ethanol_u_per_log = -1.0 / 5110.0;
    const double log_ratio = portable_log(kilopascal / 101.325);
    return liquid * (ethanol_u0 + ethanol_u_per_log * log_ratio) +
           (1.0 - liquid) * (water_u0 + water_u_per_log * log_ratio);
}

}  // namespace

ModelBubble model_bubble(double liquid, double kilopascal) {
    if (!valid_fraction(liquid) || !valid_pressure(kilopascal)) return {not_a_number, not_a_number};
    const double start = start_inverse_temperature(liquid, kilopascal);
    // The vapour of the last evaluation: where the solver stops, or within
    // its last step (below a unit in the last place of 1/T).
    double vapour = not_a_number;
    const double u = solve_inverse_temperature(
        [liquid, &vapour](double kelvin) {
            const Partial p = partial_pressures(liquid, kelvin);
            vapour = p.ethanol / p.total;
            return LogPressure{portable_log(p.total), p.slope};
        },
        portable_log(kilopascal), start);
    return {1.0 / u, vapour};
}

ModelBubbleSlope model_bubble_slope(double liquid, double kilopascal) {
    const ModelBubble point = model_bubble(liquid, kilopascal);
    if (!(point.kelvin == point.kelvin)) return {not_a_number, not_a_number, not_a_number};
    // With F1 = ln(p1 + p2) − ln P held at 0 along the isobar, u = 1/T moves
    // with x by −(∂F1/∂x)/(∂F1/∂u); y = p1/(p1 + p2) follows both.
    const IsobarState at = isobar_state(liquid, point.kelvin);
    return {point.kelvin, point.vapour, at.y_x - at.y_u * at.f1_x / at.f1_u};
}

namespace {

// The dew point as one Newton iteration on z = ln(x/(1 − x)) and u = 1/T,
// with the analytic Jacobian, on the two conditions of equilibrium in
// logarithms: ln x + ln γ1 + ln p1sat = ln(y P) and ln(1 − x) + ln γ2 +
// ln p2sat = ln((1 − y) P). In z both run nearly straight out to either
// pure end (ln x ≈ z towards water, ln(1 − x) ≈ −z towards ethanol), so
// Newton settles in three or four steps from the vapour's own log-ratio
// less ln α ≈ 3(1 − y), the relative volatility's log falling from about 3
// in dilute ethanol to 0 at the azeotrope, and the temperature where the
// vapour would boil as a liquid. Newton's error squares at every step: once
// a step moves z and u by at most 1e-8 (of |z| + 1, of u) what it leaves is
// below their rounding. NaN where it does not settle within its steps (then
// the slower, bracketed way is taken).
ModelDew direct_dew(double vapour, double kilopascal) {
    const double log_pressure = portable_log(kilopascal);
    const double log_ethanol = portable_log(vapour) + log_pressure;     // ln(y P)
    const double log_water = portable_log(1.0 - vapour) + log_pressure;  // ln((1 − y) P)
    double u = start_inverse_temperature(vapour, kilopascal);
    double z = portable_log(vapour / (1.0 - vapour)) - 3.0 * (1.0 - vapour);
    for (int iteration = 0; iteration < 16; ++iteration) {
        const double e = portable_exp(-z);  // (1 − x)/x
        const double x = 1.0 / (1.0 + e);
        // ln x = −ln(1 + e): what it loses to rounding near x = 1 is below
        // the rounding of the other terms of g1.
        const double log_x = -portable_log(1.0 + e);
        const double log_rest = log_x - z;  // ln(1 − x)
        const double kelvin = 1.0 / u;
        const LogPressure pe = ethanol_log_pressure(kelvin);
        const LogPressure pw = water_log_pressure(kelvin);
        const NrtlTerms terms = nrtl_terms(x, kelvin);
        const Activity a = activity_of(terms);
        const ActivityCompositionSlope da = activity_composition_slope_of(terms);
        const double g1 = log_x + a.ethanol + pe.value - log_ethanol;
        const double g2 = log_rest + a.water + pw.value - log_water;
        // dx/dz = x(1 − x); d ln x/dz = 1 − x, d ln(1 − x)/dz = −x.
        const double dx_dz = x * (1.0 - x);
        const double g1_z = (1.0 - x) + dx_dz * da.ethanol;
        const double g1_u = pe.slope + a.ethanol_slope;
        const double g2_z = -x + dx_dz * da.water;
        const double g2_u = pw.slope + a.water_slope;
        const double determinant = g1_z * g2_u - g1_u * g2_z;
        if (!(std::fabs(determinant) > 0.0) || !std::isfinite(determinant)) break;
        const double dz = (g1 * g2_u - g2 * g1_u) / determinant;
        const double du = (g1_z * g2 - g2_z * g1) / determinant;
        const double next_z = z - dz;
        const double next_u = u - du;
        if (!(next_u > 1.0 / hottest && next_u < 1.0 / coldest) || !std::isfinite(next_z)) break;
        if (std::fabs(dz) <= 1e-8 * (std::fabs(z) + 1.0) && std::fabs(du) <= 1e-8 * u)
            return {1.0 / next_u, 1.0 / (1.0 + portable_exp(-next_z))};
        z = next_z;
        u = next_u;
    }
    return {not_a_number, not_a_number};
}

}  // namespace

// The liquid whose bubble point's vapour is `vapour`: Newton on the
// liquid's log-ratio and 1/T directly; where that does not settle, Newton in x alone with the bubble
// curve's exact slope, kept inside a bracket that every bubble point narrows
// (the vapour rises with the liquid from 0 to 1, so one bracket holds it),
// and regula falsi where that stalls.
ModelDew model_dew(double vapour, double kilopascal) {
    if (!valid_fraction(vapour) || !valid_pressure(kilopascal)) return {not_a_number, not_a_number};
    if (vapour == 0.0 || vapour == 1.0)
        return {model_bubble(vapour, kilopascal).kelvin, vapour};
    const ModelDew direct = direct_dew(vapour, kilopascal);
    if (direct.liquid == direct.liquid) return direct;
    double low = 0.0, high = 1.0;  // vapour leaner at low, richer at high
    double f_low = -vapour, f_high = 1.0 - vapour;
    double x = vapour;
    for (int iteration = 0; iteration < 60; ++iteration) {
        const ModelBubbleSlope at = model_bubble_slope(x, kilopascal);
        const double f = at.vapour - vapour;
        if (!(f == f)) break;
        if (f == 0.0) return {at.kelvin, x};
        (f < 0.0 ? low : high) = x;
        (f < 0.0 ? f_low : f_high) = f;
        const double step = f / at.slope;
        double next = x - step;
        if (!(next > low && next < high) || !(at.slope > 0.0)) next = low + (high - low) / 2.0;
        if (std::fabs(next - x) <= 2e-16 * std::fabs(x) || !(next > low && next < high)) {
            // The last bits: the end of the bracket with the smaller miss.
            const double liquid = std::fabs(f_low) < std::fabs(f_high) ? low : high;
            return {model_bubble(liquid, kilopascal).kelvin, liquid};
        }
        x = next;
    }
    const double liquid = falling_root(
        [vapour, kilopascal](double x) { return vapour - model_bubble(x, kilopascal).vapour; }, low,
        high, -f_low, -f_high);
    return {model_bubble(liquid, kilopascal).kelvin, liquid};
}

ModelLiquids model_equilibrium(double kelvin, double kilopascal) {
    ModelLiquids none{0, {not_a_number, not_a_number}, {not_a_number, not_a_number}};
    if (!valid_pressure(kilopascal) || !(kelvin >= coldest && kelvin <= hottest)) return none;
    const double log_target = portable_log(kilopascal);
    const Isotherm at = isotherm(kelvin);
    // At T the total pressure rises from pure water's to a highest one where
    // y = x (the azeotrope at T, where ln(γ1 p1 / γ2 p2) changes sign), then
    // falls to pure ethanol's; without a sign change it rises all the way.
    const double at_water = relative_volatility_log(0.0, at);
    const double at_ethanol = relative_volatility_log(1.0, at);
    double top = 1.0;
    if (at_water > 0.0 && at_ethanol < 0.0)
        top = azeotrope_liquid(at, at_water, at_ethanol);
    const auto excess = [&at, log_target](double x) {
        return portable_log(partial_pressures(x, at).total) - log_target;
    };
    // With its slope d ln P/dx, for Newton.
    struct Excess {
        double value, slope;
    };
    const auto excess_and_slope = [&at, log_target](double x) {
        const IsobarState state = isobar_state(x, at);
        return Excess{portable_log(state.total) - log_target, state.f1_x};
    };
    const double highest = excess(top);
    ModelLiquids found = none;
    const auto add = [&found, &at](double x) {
        const Partial p = partial_pressures(x, at);
        found.liquid[found.count] = x;
        found.vapour[found.count] = p.ethanol / p.total;
        ++found.count;
    };
    if (highest < 0.0) return none;
    const double water_end = excess(0.0);
    if (water_end <= 0.0) {
        add(water_end == 0.0 ? 0.0
                             : bracketed_newton(excess_and_slope, 0.0, top, water_end, highest));
    }
    if (top < 1.0) {
        const double ethanol_end = excess(1.0);
        if (ethanol_end <= 0.0 && highest > 0.0)
            add(ethanol_end == 0.0 ? 1.0
                                   : bracketed_newton(excess_and_slope, top, 1.0, highest, ethanol_end));
    }
    if (found.count == 0 && highest == 0.0) add(top);
    return found;
}

double model_azeotrope_lowest_pressure() {
    // At infinite dilution of water, ln γ2 = τ12 + τ21 G21 and γ1 = 1: the
    // azeotrope reaches pure ethanol where p1 = γ2∞ p2.
    const auto ethanol_end = [](double kelvin) { return relative_volatility_log(1.0, kelvin); };
    // Rising temperature makes ethanol's end the more volatile (the sign
    // falls in 1/T): the root in u = 1/T.
    const double hot = -ethanol_end(420.0);
    const double cold = -ethanol_end(220.0);
    if (!(hot > 0.0 && cold < 0.0)) return not_a_number;
    const double u = falling_root([&ethanol_end](double u) { return -ethanol_end(1.0 / u); },
                                  1.0 / 420.0, 1.0 / 220.0, hot, cold);
    return ethanol_saturation_pressure(1.0 / u);
}

ModelAzeotrope model_azeotrope(double kilopascal) {
    if (!valid_pressure(kilopascal)) return {not_a_number, not_a_number};
    const double ethanol_kelvin = ethanol_boiling_temperature(kilopascal);
    const double at_ethanol = relative_volatility_log(1.0, ethanol_kelvin);
    if (!(at_ethanol < 0.0)) return {not_a_number, not_a_number};
    const auto sign_at = [kilopascal](double x) {
        return relative_volatility_log(x, model_bubble(x, kilopascal).kelvin);
    };
    // Between a liquid whose vapour is richer in ethanol than itself (the
    // azeotrope lies richer than 50 mol % at every pressure the model
    // answers) and pure ethanol.
    const double low = 0.5;
    const double at_low = sign_at(low);
    if (!(at_low > 0.0)) return {not_a_number, not_a_number};
    const double liquid = falling_root(sign_at, low, 1.0, at_low, at_ethanol);
    return {model_bubble(liquid, kilopascal).kelvin, liquid};
}
