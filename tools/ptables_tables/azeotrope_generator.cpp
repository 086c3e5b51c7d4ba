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
#include "physical_constants.hpp"
#include "pressure_table_facts.hpp"
#include "table_file.hpp"

namespace {

constexpr int first_tenths = azeotrope_first_tenths;
constexpr int last_tenths = azeotrope_last_tenths;
constexpr const auto& telling_rows = azeotrope_telling_rows;
constexpr int flat_first_tenths = azeotrope_flat_first_tenths;
constexpr int flat_last_tenths = azeotrope_flat_last_tenths;

// The construction's choice for the composition's minimum and the flat
// stretch around it (docs/ptables.md): c_min lies just below the flat value
// and the anchors at 77.0 and 78.0 kPa just above, so every row between
// rounds to it and six rows on either side stay flat for a step.
constexpr double ethanol_floor = 89.55288;   // mole percent
constexpr double flat_anchor = 89.552935;    // mole percent, at 77.0 and 78.0 kPa
constexpr double flat_centre_kpa = 77.5;

// Pure-ethanol boiling point (°C): log10(p / bar) = A - B / (T / K + C),
// the ethanol equation of the boiling-point table, unrounded.
double ethanol_boiling_point(double pressure_kpa) {
    const AntoineBarKelvin& k = ethanol_antoine_bar;
    const double bar = pressure_kpa / 100.0;
    return k.b / (k.a - std::log10(bar)) - k.c - celsius_zero_k;
}

double pressure_of(int tenths) { return tenths / 10.0; }

Pchip composition_curve() {
    std::vector<double> x, s;
    for (const AzeotropeTellingRow& row : telling_rows) {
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
    for (const AzeotropeTellingRow& row : telling_rows) {
        x.push_back(std::log(pressure_of(row.tenths)));
        d.push_back(row.temperature - ethanol_boiling_point(pressure_of(row.tenths)));
    }
    return make_pchip(x, d);
}

// A value of the table as a whole number of four-decimal units.
long long four_decimal_units(double value) { return std::llround(value * 1e4); }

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
    const long long flat_value = four_decimal_units(azeotrope_flat_ethanol);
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
    if (flat_before != azeotrope_flat_steps_each_side ||
        flat_after != azeotrope_flat_steps_each_side)
        ++broken;
    for (const AzeotropeThreshold& threshold : azeotrope_thresholds) {
        const long long limit = four_decimal_units(threshold.ethanol);
        int first_below = 0;
        while (first_below < n && rows[first_below].ethanol >= limit) ++first_below;
        if (first_below != row_of(threshold.first_below_tenths)) ++broken;
    }
    // Against pure ethanol: equal or at most the given amount above up to
    // the last given pressure, the most at the first row; below after it.
    const long long most_above = four_decimal_units(azeotrope_most_above_ethanol_c);
    for (int i = 0; i < n; ++i) {
        const long long above = rows[i].temperature - ethanol_boiling[i];
        const bool low_pressure = first_tenths + i <= azeotrope_above_ethanol_last_tenths;
        if (low_pressure && (above < 0 || above > most_above)) ++broken;
        if (!low_pressure && above >= 0) ++broken;
    }
    if (rows[0].temperature - ethanol_boiling[0] != most_above) ++broken;
    const int below_row = row_of(azeotrope_below_ethanol_tenths);
    if (ethanol_boiling[below_row] - rows[below_row].temperature !=
        four_decimal_units(azeotrope_below_ethanol_c))
        ++broken;
    for (const AzeotropeTellingRow& row : telling_rows) {
        const UnitRow& value = rows[row_of(row.tenths)];
        if (value.temperature != four_decimal_units(row.temperature) ||
            value.ethanol != four_decimal_units(row.ethanol))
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
