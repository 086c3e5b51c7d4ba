#include "liquid_model.hpp"

#include <cmath>
#include <cstdlib>

#include "decimal_rounding.hpp"
#include "pchip.hpp"

namespace {

// Antoine constants of vlemodel's model, log10(p/mmHg) = A − B/(C + T/°C),
// and mmHg per kPa (760 mmHg = 101.325 kPa); model/vle_model.hpp.
struct MmhgAntoine {
    double a;
    double b;
    double c;
};
constexpr MmhgAntoine mmhg_water{8.07131, 1730.63, 233.426};
constexpr MmhgAntoine mmhg_ethanol{8.2133, 1652.05, 231.48};
constexpr double kpa_to_mmhg = 7.5006158;

// Boiling temperature (°C) by the inverted Antoine equation.
double antoine_boiling_point_c(const MmhgAntoine& k, double pressure_kpa) {
    return k.b / (k.a - std::log10(pressure_kpa * kpa_to_mmhg)) - k.c;
}

// Pressures (kPa) of the knots of the column corrections, and the column
// values there (°C): the listed telling rows. The 101.3 kPa values of x = 0.9
// and x = 1 are one digit finer than listed (78.1571, 78.3932), chosen so
// that the listed entries from 0.92 to 0.999 lie on the straight line between
// them to four decimals.
constexpr double knot_pressures_kpa[] = {1.0, 10.0, 101.3, 120.0, 125.0};
constexpr double water_knots_c[] = {7.0575, 45.8263, 99.9903, 104.7852, 105.9757};
constexpr double x09_knots_c[] = {-6.5757, 29.1007, 78.15708, 82.4046, 83.4748};
constexpr double ethanol_knots_c[] = {-6.4282, 29.2816, 78.39318, 82.6467, 83.7181};

// The pressure (kPa) at and above which the rows keep the 101.3 kPa shape.
constexpr double shape_pressure_kpa = 101.3;

// PCHIP in ln P through the knots of (column value − Antoine boiling point).
Pchip column_correction(const MmhgAntoine& base, const double (&knots)[5]) {
    std::vector<double> x, y;
    for (int k = 0; k < 5; ++k) {
        x.push_back(std::log(knot_pressures_kpa[k]));
        y.push_back(knots[k] - antoine_boiling_point_c(base, knot_pressures_kpa[k]));
    }
    return make_pchip(x, y);
}

const Pchip& water_correction() {
    static const Pchip f = column_correction(mmhg_water, water_knots_c);
    return f;
}
const Pchip& x09_correction() {
    static const Pchip f = column_correction(mmhg_ethanol, x09_knots_c);
    return f;
}
const Pchip& ethanol_correction() {
    static const Pchip f = column_correction(mmhg_ethanol, ethanol_knots_c);
    return f;
}

}  // namespace

// The listed 101.3 kPa row: liquid mole fraction, bubble temperature (°C).
const std::array<LiquidAnchorEntry, liquid_concentration_count> liquid_anchor_row{{
    {"0", "99.9903"},     {"0.001", "99.5490"}, {"0.002", "99.2944"}, {"0.003", "99.0409"},
    {"0.004", "98.7365"}, {"0.006", "98.1842"}, {"0.008", "97.6341"}, {"0.01", "97.1381"},
    {"0.02", "94.9886"},  {"0.03", "93.1083"},  {"0.04", "91.5269"},  {"0.06", "89.1940"},
    {"0.08", "87.6438"},  {"0.1", "86.3744"},   {"0.15", "84.4802"},  {"0.2", "83.2974"},
    {"0.25", "82.3452"},  {"0.3", "81.6678"},   {"0.35", "81.1989"},  {"0.4", "80.7431"},
    {"0.45", "80.4120"},  {"0.5", "80.0066"},   {"0.55", "79.7215"},  {"0.6", "79.5285"},
    {"0.65", "79.2342"},  {"0.7", "78.8800"},   {"0.75", "78.6204"},  {"0.8", "78.3844"},
    {"0.85", "78.2255"},  {"0.9", "78.1571"},   {"0.92", "78.2043"},  {"0.94", "78.2515"},
    {"0.96", "78.2987"},  {"0.97", "78.3224"},  {"0.98", "78.3460"},  {"0.99", "78.3696"},
    {"0.992", "78.3743"}, {"0.994", "78.3790"}, {"0.995", "78.3814"}, {"0.996", "78.3837"},
    {"0.997", "78.3861"}, {"0.998", "78.3885"}, {"0.999", "78.3908"}, {"1", "78.3932"},
}};

double liquid_concentration(int j) {
    return std::strtod(liquid_anchor_row[static_cast<std::size_t>(j)].x, nullptr);
}

int fine_column_of_liquid_column(int j) {
    if (j < 38) return j;
    if (j == 38) return -1;  // 0.995
    return j - 1;
}

// Columns of 0, 0.01, 0.02, …, 0.99, 1 in the 44-point index.
const std::array<int, 31> liquid_compact_columns{{0,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                                  17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                                  28, 29, 30, 31, 32, 33, 34, 35, 43}};

LiquidEdges liquid_edges(double pressure_kpa) {
    const double ln_p = std::log(pressure_kpa);
    const double water = antoine_boiling_point_c(mmhg_water, pressure_kpa);
    const double ethanol = antoine_boiling_point_c(mmhg_ethanol, pressure_kpa);
    return {water + pchip_value(water_correction(), ln_p),
            ethanol + pchip_value(x09_correction(), ln_p),
            ethanol + pchip_value(ethanol_correction(), ln_p)};
}

// w0 · (ln(101.3/P) / ln 101.3)² below 101.3 kPa, zero from there up: the
// weight and its slope vanish at 101.3 kPa, so that row keeps its listed shape.
double shape_weight(double w0, double pressure_kpa) {
    if (pressure_kpa >= shape_pressure_kpa) return 0.0;
    const double r = std::log(shape_pressure_kpa / pressure_kpa) / std::log(shape_pressure_kpa);
    return w0 * r * r;
}

LiquidDataSet build_liquid_data_set(const FineDataSet& fine, double w0) {
    constexpr int nx = liquid_concentration_count;
    constexpr int fine_nx = fine_concentration_count;
    const std::size_t rows = fine.pressures_kpa.size();
    LiquidDataSet set;
    set.pressures_kpa = fine.pressures_kpa;
    set.exact_temperature_c.assign(rows * nx, 0.0);
    set.temperature_c.assign(rows * nx, 0.0);
    set.weight = w0;
    // The listed row's shape: 1 at x = 0, 0 at x = 0.9.
    const double listed_water = std::strtod(liquid_anchor_row[0].temperature_c, nullptr);
    const double listed_x09 = x09_knots_c[2];
    double listed_shape[nx] = {};
    for (int j = 0; j <= liquid_column_09; ++j)
        listed_shape[j] =
            (std::strtod(liquid_anchor_row[static_cast<std::size_t>(j)].temperature_c, nullptr) -
             listed_x09) /
            (listed_water - listed_x09);
    for (std::size_t i = 0; i < rows; ++i) {
        const double p = fine.pressures_kpa[i];
        const LiquidEdges edges = liquid_edges(p);
        const double w = shape_weight(w0, p);
        const double* v = &fine.temperature_c[i * fine_nx];
        double* t = &set.exact_temperature_c[i * nx];
        t[0] = edges.water;
        t[liquid_column_09] = edges.x09;
        for (int j = 1; j < liquid_column_09; ++j) {
            const double fine_shape = (v[j] - v[liquid_column_09]) / (v[0] - v[liquid_column_09]);
            const double f = (1.0 - w) * listed_shape[j] + w * fine_shape;
            t[j] = edges.x09 + f * (edges.water - edges.x09);
        }
        for (int j = liquid_column_09 + 1; j < nx; ++j) {
            const double along = (liquid_concentration(j) - 0.9) / 0.1;
            t[j] = edges.x09 + along * (edges.ethanol - edges.x09);
        }
        for (int j = 0; j < nx; ++j)
            set.temperature_c[i * nx + static_cast<std::size_t>(j)] =
                decimal_value(round_decimals(t[j], liquid_decimal_places));
    }
    return set;
}

double largest_fine_difference(const LiquidDataSet& liquid, const FineDataSet& fine, bool rounded) {
    const std::vector<double>& values = rounded ? liquid.temperature_c : liquid.exact_temperature_c;
    double largest = 0.0;
    const std::size_t rows = liquid.pressures_kpa.size();
    for (std::size_t i = 0; i < rows; ++i)
        for (int j = 0; j < liquid_concentration_count; ++j) {
            const int fine_j = fine_column_of_liquid_column(j);
            if (fine_j < 0) continue;
            const double difference =
                values[i * liquid_concentration_count + static_cast<std::size_t>(j)] -
                fine.temperature_c[i * fine_concentration_count + static_cast<std::size_t>(fine_j)];
            largest = std::fmax(largest, std::fabs(difference));
        }
    return largest;
}

double smallest_shape_weight(const FineDataSet& fine, double limit) {
    // Bisection over whole millionths: the difference shrinks as the fine
    // shape gains weight.
    long lo = 0;          // too small
    long hi = 1000000;    // large enough
    auto passes = [&](long millionths) {
        return largest_fine_difference(build_liquid_data_set(fine, millionths * 1e-6), fine, true) <=
               limit;
    };
    if (passes(lo)) return 0.0;
    if (!passes(hi)) return -1.0;
    while (hi - lo > 1) {
        const long mid = (lo + hi) / 2;
        if (passes(mid)) hi = mid; else lo = mid;
    }
    return hi * 1e-6;
}
