// Writes the azeotrope table: temperature and ethanol mole percent of the
// ethanol-water azeotrope at 4.0, 4.1, ... 125.0 kPa.
//
// Only the telling rows below are fixed; the rows between follow a smooth,
// shape-keeping construction (see docs/ptables.md):
// - composition: c = c_min + s^2, s a monotone cubic (PCHIP) in ln P through
//   s_k = sign(P_k - 77.5) sqrt(c_k - c_min), with the 77.0 kPa row replaced by
//   two anchors at 77.0 and 78.0 kPa that make the flat minimum;
// - temperature: T = T_eth(P) + D(P), T_eth the unrounded pure-ethanol boiling
//   point, D a PCHIP in ln P through the telling rows' offsets from it.
// Both rounded to four decimals.
//
// usage: azeotrope_generator OUTPUT.inc [--margins]
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "pchip.hpp"
#include "table_file.hpp"

namespace {

constexpr int first_tenths = 40;  // 4.0 kPa
constexpr int last_tenths = 1250;  // 125.0 kPa

struct TellingRow {
    int tenths;
    double temperature;  // °C
    double ethanol;      // mole percent
};

// The azeotrope's telling rows.
constexpr TellingRow telling_rows[] = {
    {40, 13.885, 99.9114},    {45, 15.7503, 99.0868},   {50, 17.4424, 98.3845},
    {60, 20.4252, 97.2447},   {80, 25.2787, 95.6279},   {100, 29.1743, 94.5169},
    {150, 36.5678, 92.7956},  {200, 42.0784, 91.7954},  {300, 50.2526, 90.6886},
    {400, 56.3652, 90.1202},  {500, 61.2993, 89.8084},  {600, 65.4633, 89.6421},
    {700, 69.0812, 89.5673},  {770, 71.3645, 89.5529},  {800, 72.2903, 89.5543},
    {900, 75.1807, 89.5854},  {1000, 77.8153, 89.6491}, {1013, 78.1416, 89.6593},
    {1100, 80.2396, 89.7377}, {1200, 82.4877, 89.8458}, {1250, 83.554, 89.906},
};

// The composition's minimum and the flat stretch around it: c_min lies just
// below 89.5529 and the anchors at 77.0 and 78.0 kPa just above, so every row
// between rounds to 89.5529 and six rows on either side stay flat for a step.
constexpr double ethanol_floor = 89.55288;   // mole percent
constexpr double flat_anchor = 89.552935;    // mole percent, at 77.0 and 78.0 kPa
constexpr int flat_first_tenths = 770;
constexpr int flat_last_tenths = 780;
constexpr double flat_centre_kpa = 77.5;

// Pure-ethanol boiling point (°C): log10(p / bar) = A - B / (T / K + C),
// the ethanol equation of the boiling-point table, unrounded.
constexpr double ethanol_a = 5.24677;
constexpr double ethanol_b = 1598.673;  // K
constexpr double ethanol_c = -46.424;   // K
constexpr double celsius_zero = 273.15;  // K

double ethanol_boiling_point(double pressure_kpa) {
    const double bar = pressure_kpa / 100.0;
    return ethanol_b / (ethanol_a - std::log10(bar)) - ethanol_c - celsius_zero;
}

double pressure_of(int tenths) { return tenths / 10.0; }

Pchip composition_curve() {
    std::vector<double> x, s;
    for (const TellingRow& row : telling_rows) {
        if (row.tenths == flat_first_tenths) {
            const double root = std::sqrt(flat_anchor - ethanol_floor);
            x.push_back(std::log(pressure_of(flat_first_tenths)));
            s.push_back(-root);
            x.push_back(std::log(pressure_of(flat_last_tenths)));
            s.push_back(root);
            continue;
        }
        const double root = std::sqrt(row.ethanol - ethanol_floor);
        x.push_back(std::log(pressure_of(row.tenths)));
        s.push_back(pressure_of(row.tenths) < flat_centre_kpa ? -root : root);
    }
    return make_pchip(x, s);
}

Pchip temperature_offset_curve() {
    std::vector<double> x, d;
    for (const TellingRow& row : telling_rows) {
        x.push_back(std::log(pressure_of(row.tenths)));
        d.push_back(row.temperature - ethanol_boiling_point(pressure_of(row.tenths)));
    }
    return make_pchip(x, d);
}

// The table's values as four-decimal units, for checking the shape.
struct UnitRow {
    long long temperature;
    long long ethanol;
};

int row_of(int tenths) { return tenths - first_tenths; }

// Counts the broken shape rules of a table in four-decimal units. Used to
// refuse a construction that breaks one, and to find which values' rounding
// the rules depend on.
int broken_rules(const std::vector<UnitRow>& rows, const std::vector<long long>& ethanol_boiling) {
    int broken = 0;
    const int n = static_cast<int>(rows.size());
    const int flat_first = row_of(flat_first_tenths);
    const int flat_last = row_of(flat_last_tenths);
    const long long flat_value = 895529;
    int flat_before = 0, flat_after = 0;
    for (int i = 0; i < n; ++i) {
        if ((rows[i].ethanol == flat_value) != (i >= flat_first && i <= flat_last)) ++broken;
        if (i + 1 == n) break;
        if (rows[i + 1].temperature <= rows[i].temperature) ++broken;
        const long long step = rows[i + 1].ethanol - rows[i].ethanol;
        if (i < flat_first && step > 0) ++broken;
        if (i >= flat_last && step < 0) ++broken;
        if (step == 0 && i < flat_first) ++flat_before;
        if (step == 0 && i >= flat_last) ++flat_after;
    }
    if (flat_before != 6 || flat_after != 6) ++broken;
    const int thresholds[][2] = {{990000, 46}, {950000, 91}, {900000, 432}};
    for (const auto& threshold : thresholds) {
        int first_below = 0;
        while (first_below < n && rows[first_below].ethanol >= threshold[0]) ++first_below;
        if (first_below != row_of(threshold[1])) ++broken;
    }
    for (int i = 0; i < n; ++i) {
        const long long above = rows[i].temperature - ethanol_boiling[i];
        const bool low_pressure = first_tenths + i <= 72;
        if (low_pressure && (above < 0 || above > 177)) ++broken;
        if (!low_pressure && above >= 0) ++broken;
    }
    if (rows[row_of(40)].temperature - ethanol_boiling[0] != 177) ++broken;
    if (ethanol_boiling[row_of(1013)] - rows[row_of(1013)].temperature != 1551) ++broken;
    for (const TellingRow& row : telling_rows) {
        const UnitRow& value = rows[row_of(row.tenths)];
        if (value.temperature != std::llround(row.temperature * 1e4) ||
            value.ethanol != std::llround(row.ethanol * 1e4))
            ++broken;
    }
    return broken;
}

// For every value whose rounding to the other side of its nearest tie would
// break a rule, how far it lies from that tie; prints the closest few.
void print_margins(const std::vector<DecimalRow>& rows, std::vector<UnitRow> units,
                   const std::vector<long long>& ethanol_boiling) {
    struct Critical {
        double distance;
        int tenths;
        int column;
    };
    std::vector<Critical> critical;
    double closest_any = 1.0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int column = 0; column < 2; ++column) {
            const RoundedDecimal& value = column == 0 ? rows[i].col0 : rows[i].col1;
            closest_any = std::fmin(closest_any, value.tie_distance);
            long long& unit = column == 0 ? units[i].temperature : units[i].ethanol;
            const long long kept = unit;
            unit = kept + value.tie_side;
            if (broken_rules(units, ethanol_boiling) != 0)
                critical.push_back({value.tie_distance, first_tenths + static_cast<int>(i), column});
            unit = kept;
        }
    }
    std::printf("closest to a rounding tie of all values: %.3g\n", closest_any);
    for (int column = 0; column < 2; ++column) {
        for (int pass = 0; pass < 4; ++pass) {
            std::size_t best = critical.size();
            for (std::size_t k = 0; k < critical.size(); ++k)
                if (critical[k].column == column &&
                    (best == critical.size() || critical[k].distance < critical[best].distance))
                    best = k;
            if (best == critical.size()) break;
            std::printf("rule-critical: %s at %s kPa, %.3g from a tie\n",
                        column == 0 ? "temperature" : "ethanol",
                        pressure_text(critical[best].tenths).c_str(), critical[best].distance);
            critical.erase(critical.begin() + static_cast<std::ptrdiff_t>(best));
        }
    }
}

constexpr char heading[] =
    "// Azeotrope table: {temperature in °C, ethanol in mole percent}, one row per\n"
    "// 0.1 kPa from 4.0 to 125.0 kPa. Written by\n"
    "// tools/ptables_tables/azeotrope_generator.cpp; do not edit.\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.inc [--margins]\n", argv[0]);
        return 2;
    }
    const Pchip composition = composition_curve();
    const Pchip offset = temperature_offset_curve();
    std::vector<DecimalRow> rows;
    std::vector<UnitRow> units;
    std::vector<long long> ethanol_boiling;  // the boiling-point table's six digits
    for (int tenths = first_tenths; tenths <= last_tenths; ++tenths) {
        const double pressure = pressure_of(tenths);
        const double at = std::log(pressure);
        const double root = pchip_value(composition, at);
        const double ethanol = ethanol_floor + root * root;
        const double pure = ethanol_boiling_point(pressure);
        const double temperature = pure + pchip_value(offset, at);
        rows.push_back(DecimalRow{round_decimals(temperature, 4), round_decimals(ethanol, 4)});
        units.push_back(UnitRow{rows.back().col0.units, rows.back().col1.units});
        ethanol_boiling.push_back(round_decimals(pure, 4).units);  // all >= 10 °C here
    }
    const int broken = broken_rules(units, ethanol_boiling);
    if (broken != 0) {
        std::fprintf(stderr, "%s: the construction breaks %d rule(s) of the table\n", argv[0],
                     broken);
        return 1;
    }
    if (argc > 2 && std::strcmp(argv[2], "--margins") == 0)
        print_margins(rows, units, ethanol_boiling);
    return write_table_file(argv[1], heading, first_tenths, rows) ? 0 : 1;
}
