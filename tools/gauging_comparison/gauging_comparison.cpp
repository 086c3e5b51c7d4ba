// Compares the kit's copy of the federal gauging tables, cell by cell, with
// the density formula of the International Alcoholometric Tables (OIML R 22)
// as the gauging library evaluates it (`GaugingMethod::formula`), and writes
// the pictures and the table of figures of docs/gauging.md.
//
//   gauging_comparison KIND OUTPUT
//   KIND: table1 (SVG), table7 (SVG), weights (SVG: Tables 4, 5 and 6) or
//         summary (the Markdown table docs/gauging.md shows)
//
// Every difference is the table's printed value minus the formula's value,
// not rounded:
// - Table 1: true proof at 60 °F of a hydrometer reading at a temperature,
//   the formula's with a glass hydrometer graduated at 60 °F whose cubic
//   expansion is 25e-6/°C; in proof.
// - Table 7: the factor to 60 °F, the formula's ρ(t)/ρ(60 °F); in 10⁻⁵.
// - Table 6: specific gravity 60/60 °F in vacuum, ρ/ρ(water), and in air,
//   (ρ − ρa)/(ρ(water) − ρa) with air of the conventional 1.2 kg/m³; in 10⁻⁵.
// - Table 5: pounds per wine gallon, 8.32823 lb (a gallon of water in air)
//   times the formula's gravity in air; Table 4: wine gallons per pound, its
//   reciprocal; both relative, in parts per 10⁵.
// The formula takes proof as twice the % vol at 60 °F, as the library does.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "federal_tables.hpp"
#include "gauging_arithmetic.hpp"
#include "physical_constants.hpp"
#include "svg_chart.hpp"
#include "us_gauging.hpp"
#include "us_gauging_facts.hpp"

namespace {

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "gauging_comparison: %s\n", message.c_str());
    std::exit(1);
}

// ---- The differences, cell by cell ----

struct Cell {
    double row;        // Table 1: the hydrometer reading; the others: the proof
    double fahrenheit;  // Tables 1 and 7; 60 elsewhere
    double difference;  // table − formula, in the table's unit of comparison
    bool equal;         // the formula's value rounded as the table prints it is the table's
};

double decimal(int units, int places) {
    return gauging_arithmetic::decimal_value(units, places);
}

// Table 1, readings 0..200 (the formula's reach), every cell printed.
std::vector<Cell> table1_cells(int& refused) {
    std::vector<Cell> cells;
    refused = 0;
    for (int reading = federal_tables::table1_lowest_reading; reading <= 200; ++reading) {
        for (int f = federal_tables::table1_lowest_fahrenheit; f <= federal_tables::table1_highest_fahrenheit;
             ++f) {
            const int tenths = federal_tables::table1_tenths(reading, f);
            if (tenths == federal_tables::not_tabulated) continue;
            const TrueProof formula = true_proof(reading, f, {}, GaugingMethod::formula);
            if (formula.problem != GaugeProblem::none) {
                ++refused;
                continue;
            }
            cells.push_back({static_cast<double>(reading), static_cast<double>(f),
                             decimal(tenths, 1) - formula.unrounded,
                             std::llround(formula.true_proof * 10.0) == tenths});
        }
    }
    return cells;
}

// Table 7: every printed cell.
std::vector<Cell> table7_cells() {
    std::vector<Cell> cells;
    for (int proof = 0; proof <= 200; proof += federal_tables::table7_proof_step) {
        for (int f = federal_tables::table7_lowest_fahrenheit; f <= federal_tables::table7_highest_fahrenheit;
             f += federal_tables::table7_fahrenheit_step) {
            const int thousandths = federal_tables::table7_thousandths(proof, f);
            if (thousandths == federal_tables::not_tabulated) continue;
            const VolumeFactor formula = volume_factor(proof, f, GaugingMethod::formula);
            if (formula.problem != GaugeProblem::none) fail("the formula has no factor in a cell of Table 7");
            cells.push_back({static_cast<double>(proof), static_cast<double>(f),
                             1e5 * (decimal(thousandths, 3) - formula.factor),
                             std::llround(formula.factor * 1e3) == thousandths});
        }
    }
    return cells;
}

// The formula's mixture of a proof at 60 °F: density, kg/m³.
double density_of_proof(double proof) {
    return gauging_arithmetic::density_at_fahrenheit(gauging_arithmetic::mass_fraction_of_proof(proof),
                                                     gauging_reference_fahrenheit);
}

// Computed on first use: the library's own constants are set up by then.
double water_density() {
    static const double density = density_of_proof(0.0);
    return density;
}

double gravity_in_vacuum(double proof) {
    return density_of_proof(proof) / water_density();
}

double gravity_in_air(double proof) {
    return (density_of_proof(proof) - conventional_air_density) / (water_density() - conventional_air_density);
}

double pounds_per_wine_gallon(double proof) {
    return decimal(water_pounds_per_gallon_in_air.units, water_pounds_per_gallon_in_air.places) *
           gravity_in_air(proof);
}

bool equal_at(double formula, int units, int places) {
    return std::llround(formula * static_cast<double>(gauging_arithmetic::power_of_ten(places))) == units;
}

enum class WeightTable { gravity_in_vacuum, gravity_in_air, pounds_per_gallon, gallons_per_pound };

// Table 6 (either gravity) and Table 5 at each whole proof 1..200; Table 4
// at each tenth 1.0..200.0.
std::vector<Cell> weight_cells(WeightTable table) {
    std::vector<Cell> cells;
    if (table == WeightTable::gallons_per_pound) {
        for (int tenths = federal_tables::table4_lowest_tenths; tenths <= federal_tables::table4_highest_tenths;
             ++tenths) {
            const double proof = decimal(tenths, 1);
            const double formula = 1.0 / pounds_per_wine_gallon(proof);
            const int units = federal_tables::table4(tenths).wine_gallons;
            cells.push_back({proof, 60.0, 1e5 * (decimal(units, 5) / formula - 1.0), equal_at(formula, units, 5)});
        }
        return cells;
    }
    for (int proof = 1; proof <= 200; ++proof) {
        double formula = 0.0;
        int units = 0;
        switch (table) {
            case WeightTable::gravity_in_vacuum:
                formula = gravity_in_vacuum(proof);
                units = federal_tables::table6(proof).gravity_in_vacuum;
                break;
            case WeightTable::gravity_in_air:
                formula = gravity_in_air(proof);
                units = federal_tables::table6(proof).gravity_in_air;
                break;
            default:
                formula = pounds_per_wine_gallon(proof);
                units = federal_tables::table5(proof).wine_gallon;
                break;
        }
        const double difference = table == WeightTable::pounds_per_gallon
                                      ? 1e5 * (decimal(units, 5) / formula - 1.0)
                                      : 1e5 * (decimal(units, 5) - formula);
        cells.push_back({static_cast<double>(proof), 60.0, difference, equal_at(formula, units, 5)});
    }
    return cells;
}

// ---- Figures ----

struct Figures {
    int count;
    double rms;
    Cell largest;  // the cell of the largest |difference|
    int equal;
    int within;  // cells with |difference| <= the bound asked
};

Figures figures(const std::vector<Cell>& cells, double bound, double low_fahrenheit = -1e9,
                double high_fahrenheit = 1e9) {
    Figures result{0, 0.0, {0, 0, 0, false}, 0, 0};
    double squares = 0.0;
    for (const Cell& cell : cells) {
        if (cell.fahrenheit < low_fahrenheit || cell.fahrenheit > high_fahrenheit) continue;
        ++result.count;
        squares += cell.difference * cell.difference;
        if (std::fabs(cell.difference) > std::fabs(result.largest.difference)) result.largest = cell;
        if (cell.equal) ++result.equal;
        // A little room for the binary value of a difference printed on the bound.
        if (std::fabs(cell.difference) <= bound + 1e-9) ++result.within;
    }
    if (result.count == 0) fail("no cells compared");
    result.rms = std::sqrt(squares / result.count);
    return result;
}

std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    std::string written = text;
    drop_negative_zeros(written);
    return written;
}

// 13912 as "13,912".
std::string count_text(int count) {
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string percent(int part, int whole) {
    return format("%.1f", 100.0 * part / whole) + " %";
}

std::string summary() {
    std::string text =
        "| table, compared | cells | table − formula: rms | largest (where) | within | equal as printed |\n"
        "|---|---|---|---|---|---|\n";
    int refused = 0;
    const std::vector<Cell> table1 = table1_cells(refused);
    if (refused != 0) fail("the formula refuses cells of Table 1");
    const struct {
        const char* name;
        double low;
        double high;
    } bands[] = {{"1, true proof, 30–100 °F", 30, 100}, {"1, true proof, 1–29 °F", 1, 29}};
    for (const auto& band : bands) {
        const Figures f = figures(table1, 0.15, band.low, band.high);
        text += std::string("| ") + band.name + " | " + count_text(f.count) + " | " + format("%.3f", f.rms) +
                " proof | " + format("%+.2f", f.largest.difference) + " (reading " +
                format("%.0f", f.largest.row) + ", " + format("%.0f", f.largest.fahrenheit) + " °F) | " +
                percent(f.within, f.count) + " within 0.15 proof | " + percent(f.equal, f.count) + " |\n";
    }
    const struct {
        WeightTable table;
        const char* name;
        const char* unit;
        double bound;
        const char* bound_text;
    } weights[] = {
        {WeightTable::gallons_per_pound, "4, wine gallons per pound, relative", "", 5.0, "5 × 10⁻⁵"},
        {WeightTable::pounds_per_gallon, "5, pounds per wine gallon, relative", "", 5.0, "5 × 10⁻⁵"},
        {WeightTable::gravity_in_vacuum, "6, specific gravity in vacuum", "", 5.0, "5 × 10⁻⁵"},
        {WeightTable::gravity_in_air, "6, specific gravity in air", "", 5.0, "5 × 10⁻⁵"},
    };
    for (const auto& weight : weights) {
        const Figures f = figures(weight_cells(weight.table), weight.bound);
        text += std::string("| ") + weight.name + " | " + count_text(f.count) + " | " + format("%.1f", f.rms) +
                " × 10⁻⁵ | " + format("%+.1f", f.largest.difference) + " × 10⁻⁵ (" +
                format(weight.table == WeightTable::gallons_per_pound ? "%.1f" : "%.0f", f.largest.row) +
                " proof) | " + percent(f.within, f.count) + " within " + weight.bound_text + " | " +
                percent(f.equal, f.count) + " |\n";
    }
    const Figures f = figures(table7_cells(), 80.0);
    text += "| 7, factor to 60 °F | " + count_text(f.count) + " | " + format("%.1f", f.rms) + " × 10⁻⁵ | " +
            format("%+.1f", f.largest.difference) + " × 10⁻⁵ (" + format("%.0f", f.largest.row) + " proof, " +
            format("%.0f", f.largest.fahrenheit) + " °F) | " + percent(f.within, f.count) +
            " within 0.0008 | " + percent(f.equal, f.count) + " |\n";
    return text;
}

// ---- Pictures ----

const char* const colours[] = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e"};

struct Line {
    std::string label;
    std::vector<double> x;
    std::vector<double> y;
};

std::vector<ChartSeries> as_series(const std::vector<Line>& lines, double width, bool points) {
    std::vector<ChartSeries> series;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        series.push_back({lines[i].label.c_str(), lines[i].x.data(), lines[i].y.data(),
                          static_cast<int>(lines[i].x.size()), colours[i % 5], width, false, points, false});
    }
    return series;
}

// The cells of one temperature, in the order of their rows.
Line line_at(const std::vector<Cell>& cells, double fahrenheit, const char* unit) {
    Line line{format("%.0f", fahrenheit) + unit, {}, {}};
    for (const Cell& cell : cells) {
        if (cell.fahrenheit != fahrenheit) continue;
        line.x.push_back(cell.row);
        line.y.push_back(cell.difference);
    }
    return line;
}

// One chart of a page: its lines drawn in a frame `height` px high.
struct Panel {
    const char* title;
    ChartAxis x;
    ChartAxis y;
    std::vector<ChartSeries> series;
    double height;
};

// A page 720 px wide: the heading, then the panels one below the other.
std::string page_svg(const char* title, const char* note, const std::vector<Panel>& panels) {
    constexpr double page_width = 720;
    SvgDocument document = begin_svg(page_width);
    double top = draw_page_heading(document, title, note);
    for (const Panel& panel : panels) {
        const Chart chart{.title = panel.title,
                          .x = panel.x,
                          .y = panel.y,
                          .series = panel.series.data(),
                          .series_count = static_cast<int>(panel.series.size()),
                          .legend = true};
        draw_chart(document, chart, {0, top, page_width, panel.height});
        top = document.height + 10;
    }
    return end_svg(document);
}

std::string table1_svg() {
    int refused = 0;
    const std::vector<Cell> cells = table1_cells(refused);
    std::vector<Line> lines;
    for (const double f : {10.0, 30.0, 45.0, 80.0, 100.0}) lines.push_back(line_at(cells, f, " °F"));
    // At each temperature: the rms and the largest difference over the readings.
    Line rms{"rms", {}, {}};
    Line largest{"largest |table − formula|", {}, {}};
    for (int f = federal_tables::table1_lowest_fahrenheit; f <= federal_tables::table1_highest_fahrenheit; ++f) {
        const Figures at = figures(cells, 0.15, f, f);
        rms.x.push_back(f);
        rms.y.push_back(at.rms);
        largest.x.push_back(f);
        largest.y.push_back(std::fabs(at.largest.difference));
    }
    const std::vector<Line> spread = {rms, largest};
    return page_svg(
        "Table 1 (27 CFR 30.61) against the density formula",
        "True proof of a hydrometer reading, the table's cell minus the OIML R 22 formula's with a glass "
        "hydrometer graduated at 60 °F (cubic expansion 25 × 10⁻⁶/°C), not rounded; the table prints tenths.",
        {{"At five temperatures, against the reading", {"hydrometer reading (proof)", 0.0, 200.0},
          {"table − formula (proof)", -0.5, 0.5}, as_series(lines, 1.2, false), 400},
         {"Over all readings 0–200, at each temperature", {"temperature (°F)", 0.0, 100.0},
          {"table − formula (proof)", 0.0, 0.5}, as_series(spread, 1.5, false), 320}});
}

std::string table7_svg() {
    const std::vector<Cell> cells = table7_cells();
    std::vector<Line> lines;
    for (const double f : {20.0, 40.0, 80.0, 100.0}) lines.push_back(line_at(cells, f, " °F"));
    return page_svg("Table 7 (27 CFR 30.67) against the density formula",
                    "Factor taking a volume to 60 °F, the table's cell minus the OIML R 22 formula's "
                    "ρ(t)/ρ(60 °F), not rounded; the table prints thousandths (100 × 10⁻⁵).",
                    {{"At four temperatures, against the proof", {"proof", 0.0, 200.0},
                      {"table − formula (10⁻⁵)", -100.0, 100.0}, as_series(lines, 1.2, true), 420}});
}

Line weight_line(WeightTable table, const char* label) {
    Line line{label, {}, {}};
    for (const Cell& cell : weight_cells(table)) {
        line.x.push_back(cell.row);
        line.y.push_back(cell.difference);
    }
    return line;
}

std::string weights_svg() {
    const std::vector<Line> gravity = {
        weight_line(WeightTable::gravity_in_vacuum, "Table 6, specific gravity in vacuum"),
        weight_line(WeightTable::gravity_in_air, "Table 6, specific gravity in air"),
        weight_line(WeightTable::pounds_per_gallon, "Table 5, pounds per wine gallon (relative)"),
    };
    const std::vector<Line> gallons = {
        weight_line(WeightTable::gallons_per_pound, "Table 4, wine gallons per pound (relative)")};
    return page_svg(
        "Tables 4–6 (27 CFR 30.64–30.66) against the density formula",
        "At 60 °F, the table minus the OIML R 22 formula: specific gravity ρ/ρ(water) in vacuum, "
        "(ρ − 1.2)/(ρ(water) − 1.2) in air (kg/m³), pounds per gallon 8.32823 × the gravity in air, "
        "gallons per pound its reciprocal; the tables print five decimals.",
        {{"Tables 5 and 6, at each whole proof", {"proof", 0.0, 200.0}, {"table − formula (10⁻⁵)", -10.0, 10.0},
          as_series(gravity, 1.2, false), 380},
         {"Table 4, at each tenth of proof", {"proof", 0.0, 200.0},
          {"table − formula (10⁻⁵, relative)", -15.0, 15.0}, as_series(gallons, 0.8, false), 320}});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s table1|table7|weights|summary OUTPUT\n", argv[0]);
        return 2;
    }
    const std::string kind = argv[1];
    std::string text;
    if (kind == "table1") {
        text = table1_svg();
    } else if (kind == "table7") {
        text = table7_svg();
    } else if (kind == "weights") {
        text = weights_svg();
    } else if (kind == "summary") {
        text = summary();
    } else {
        fail("unknown kind '" + kind + "'");
    }
    if (!write_text_file(argv[2], text)) fail(std::string("cannot write ") + argv[2]);
    return 0;
}
