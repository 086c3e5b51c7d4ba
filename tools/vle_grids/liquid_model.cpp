#include "liquid_model.hpp"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "decimal_rounding.hpp"
#include "pchip.hpp"

namespace {

// Boiling temperature (°C) by the inverted Antoine equation of vlemodel's
// model, log10(p/mmHg) = A − B/(C + T/°C), with that model's mmHg per kPa
// (physical_constants.hpp).
double antoine_boiling_point_c(const AntoineMmhgCelsius& k, double pressure_kpa) {
    return k.b / (k.a - std::log10(pressure_kpa * model_mmhg_per_kpa)) - k.c;
}

// The knots of the column corrections: the telling rows (grid_facts.hpp),
// pressure and column values (°C). At 101.3 kPa the values of x = 0.9 and
// x = 1 are one digit finer than listed (78.1571, 78.3932), chosen so that
// the listed entries from 0.92 to 0.999 lie on the straight line between
// them to four decimals.
constexpr double listed_x09_finer_c = 78.15708;
constexpr double listed_ethanol_finer_c = 78.39318;
constexpr int knot_count = static_cast<int>(std::size(liquid_telling_rows));
using Knots = std::array<double, knot_count>;

double knot_pressure_kpa(int k) { return fine_pressure_kpa(liquid_telling_rows[k].row); }

Knots knots_of(double LiquidTellingRow::*column) {
    Knots knots{};
    for (int k = 0; k < knot_count; ++k)
        knots[static_cast<std::size_t>(k)] = liquid_telling_rows[k].*column;
    return knots;
}
// The same with the 101.3 kPa knot one digit finer.
Knots knots_with_finer_listed(double LiquidTellingRow::*column, double finer_listed_c) {
    Knots knots = knots_of(column);
    for (int k = 0; k < knot_count; ++k)
        if (liquid_telling_rows[k].row == fine_listed_row_index)
            knots[static_cast<std::size_t>(k)] = finer_listed_c;
    return knots;
}
const Knots water_knots_c = knots_of(&LiquidTellingRow::water);
const Knots x09_knots_c = knots_with_finer_listed(&LiquidTellingRow::x09, listed_x09_finer_c);
const Knots ethanol_knots_c =
    knots_with_finer_listed(&LiquidTellingRow::ethanol, listed_ethanol_finer_c);

// The pressure (kPa) at and above which the rows keep the 101.3 kPa shape.
constexpr double shape_pressure_kpa = 101.3;

// PCHIP in ln P through the knots of (column value − Antoine boiling point).
Pchip column_correction(const AntoineMmhgCelsius& base, const Knots& knots) {
    std::vector<double> x, y;
    for (int k = 0; k < knot_count; ++k) {
        x.push_back(std::log(knot_pressure_kpa(k)));
        y.push_back(knots[static_cast<std::size_t>(k)] - antoine_boiling_point_c(base, knot_pressure_kpa(k)));
    }
    return make_pchip(x, y);
}

const Pchip& water_correction() {
    static const Pchip f = column_correction(water_antoine_mmhg, water_knots_c);
    return f;
}
const Pchip& x09_correction() {
    static const Pchip f = column_correction(ethanol_antoine_mmhg, x09_knots_c);
    return f;
}
const Pchip& ethanol_correction() {
    static const Pchip f = column_correction(ethanol_antoine_mmhg, ethanol_knots_c);
    return f;
}

}  // namespace

double liquid_concentration(int j) {
    return std::strtod(liquid_listed_row[static_cast<std::size_t>(j)].x, nullptr);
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
    const double water = antoine_boiling_point_c(water_antoine_mmhg, pressure_kpa);
    const double ethanol = antoine_boiling_point_c(ethanol_antoine_mmhg, pressure_kpa);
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
    const double listed_water = std::strtod(liquid_listed_row[0].temperature_c, nullptr);
    const double listed_x09 = listed_x09_finer_c;
    double listed_shape[nx] = {};
    for (int j = 0; j <= liquid_column_09; ++j)
        listed_shape[j] =
            (std::strtod(liquid_listed_row[static_cast<std::size_t>(j)].temperature_c, nullptr) -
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
