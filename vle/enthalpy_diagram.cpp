/*
 * Works out the tie lines of an equilibrium curve and presents them as table rows or as an SVG
 * chart. Liquids go into the calculation in mol %, and the chosen basis matters only where a
 * percentage is read or a result is given. The table and the chart both go through
 * enthalpy_tie_line, so they agree with each other. The chart samples the curve for its two
 * saturation lines, then lays tie lines and the azeotrope over them.
 */
#include "enthalpy_diagram.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "answers.hpp"
#include "column_plot.hpp"
#include "phase_enthalpies.hpp"
#include "svg_chart.hpp"

// On an unknown name `basis` keeps the value it had.
bool read_composition_basis(const std::string& name, CompositionBasis& basis) {
    if (name == "mol") basis = CompositionBasis::mol;
    else if (name == "mass") basis = CompositionBasis::mass;
    else return false;
    return true;
}

const char* basis_percent(CompositionBasis basis) {
    return basis == CompositionBasis::mol ? "mol %" : "mass %";
}
const char* basis_enthalpy_unit(CompositionBasis basis) {
    return basis == CompositionBasis::mol ? "kJ/mol" : "kJ/kg";
}
const char* basis_percent_key(CompositionBasis basis) {
    return basis == CompositionBasis::mol ? "mol_percent" : "mass_percent";
}
const char* basis_enthalpy_key(CompositionBasis basis) {
    return basis == CompositionBasis::mol ? "kJ_mol" : "kJ_kg";
}

double on_basis(double mol, CompositionBasis basis) {
    // A NaN, such as the azeotrope of a curve that has none, is returned before the conversion
    // sees it.
    if (basis == CompositionBasis::mol || !std::isfinite(mol)) return mol;
    double scales[3];
    composition_scales(mol, Scale::mol, scales);
    // The scales come in the order mol, mass, vol, so index 1 is mass %.
    return scales[1];
}

namespace {

// The inverse of on_basis: a percentage read on the basis goes back to the mol % the curve is
// asked in.
double mol_percent_of(double percent, CompositionBasis basis) {
    if (basis == CompositionBasis::mol) return percent;
    double scales[3];
    composition_scales(percent, Scale::mass, scales);
    return scales[0];
}

}  // namespace

EnthalpyTieLine enthalpy_tie_line(const EquilibriumCurve& curve, CompositionBasis basis,
                                  double liquid) {
    return tie_line_enthalpies(curve, liquid, basis == CompositionBasis::mass);
}

int enthalpy_diagram_rows(const EquilibriumCurve& curve, CompositionBasis basis,
                          EnthalpyTieLine (&rows)[max_enthalpy_rows]) {
    // The dilute end, where the vapour's curve climbs fastest, more closely.
    static constexpr double percents[] = {0, 2, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    const bool has_azeotrope = std::isfinite(curve.azeotrope);
    const double azeotrope = on_basis(curve.azeotrope, basis);
    int count = 0;
    double previous = -1.0;
    for (const double percent : percents) {
        // Compared on the basis but computed from the curve's own mol %. An azeotrope at 89.4 goes
        // in after 80 and before 90; one that falls exactly on a grid value adds no row, as both
        // comparisons are strict. That makes at most 13 + 1 = 14 rows, within the array's 16.
        if (has_azeotrope && azeotrope > previous && azeotrope < percent)
            rows[count++] = enthalpy_tie_line(curve, basis, curve.azeotrope);
        rows[count++] = enthalpy_tie_line(curve, basis, mol_percent_of(percent, basis));
        // The grid's own value, not its round trip through mol %.
        if (basis == CompositionBasis::mass) rows[count - 1].liquid = percent;
        previous = percent;
    }
    return count;
}

namespace {

constexpr const char* liquid_colour = "#1f77b4";
constexpr const char* vapour_colour = "#d62728";
constexpr const char* tie_colour = "#7f7f7f";

}  // namespace

std::string enthalpy_diagram_svg(const EquilibriumCurve& curve, CompositionBasis basis) {
    // Half mol % steps over 0 to 100 take 201 places; the rest is room for the curve's nodes.
    double liquids[400];
    const int count = curve_liquids(curve, 0.5, liquids, 400);
    const auto size = static_cast<std::size_t>(count);
    // The series below keep bare pointers into these vectors, so they are sized once here and must
    // live until the chart is drawn.
    std::vector<double> x(size), h(size), y(size), H(size);
    double high = 0.0;
    for (std::size_t i = 0; i < size; ++i) {
        const EnthalpyTieLine tie = enthalpy_tie_line(curve, basis, liquids[i]);
        x[i] = tie.liquid;
        h[i] = tie.liquid_enthalpy;
        y[i] = tie.vapour;
        H[i] = tie.vapour_enthalpy;
        // `high` stands first in the list, so a NaN enthalpy cannot replace it.
        high = std::max({high, tie.liquid_enthalpy, tie.vapour_enthalpy});
    }
    const char* percent = basis_percent(basis);
    const char* unit = basis_enthalpy_unit(basis);
    char tie_label[64];
    std::snprintf(tie_label, sizeof tie_label, "tie lines, every 10 %s", percent);

    // A tie line every 10 % on the basis, between the pure ends (where the
    // liquid and the vapour are one and the line stands on the axis).
    constexpr int tie_count = 9;
    // Fixed arrays for the same reason: each series points at its own pair of ends until
    // draw_chart has run.
    double tie_x[tie_count][2];
    double tie_h[tie_count][2];
    std::vector<ChartSeries> series;
    series.push_back({"saturated liquid, h(x)", x.data(), h.data(), count, liquid_colour, 2.2,
                      false, false, false});
    series.push_back({"saturated vapour, H(y)", y.data(), H.data(), count, vapour_colour, 2.2,
                      false, false, false});
    for (int k = 0; k < tie_count; ++k) {
        // k from 0 to 8 gives 10 to 90 % on the basis, converted to mol % for the curve.
        const double mol = mol_percent_of(10.0 * (k + 1), basis);
        const EnthalpyTieLine tie = enthalpy_tie_line(curve, basis, mol);
        tie_x[k][0] = tie.liquid;
        tie_x[k][1] = tie.vapour;
        tie_h[k][0] = tie.liquid_enthalpy;
        tie_h[k][1] = tie.vapour_enthalpy;
        // Only the first tie line carries the label, so that the legend does not repeat it nine
        // times.
        series.push_back({k == 0 ? tie_label : nullptr, tie_x[k], tie_h[k], 2, tie_colour, 1.0,
                          true, false, false});
    }
    const bool has_azeotrope = std::isfinite(curve.azeotrope);
    // Without an azeotrope the 100 mol % end fills in, so the marker can still be built; a marker
    // count of 0 then keeps it off the chart.
    const EnthalpyTieLine azeotrope =
        enthalpy_tie_line(curve, basis, has_azeotrope ? curve.azeotrope : 100.0);
    char azeotrope_label[96];
    std::snprintf(azeotrope_label, sizeof azeotrope_label, "azeotrope %.2f %s, %.2f °C",
                  azeotrope.liquid, percent, azeotrope.temperature);
    const ChartMarker marker[] = {
        {azeotrope.vapour, azeotrope.vapour_enthalpy, azeotrope_label, "black", false}};

    char x_label[64];
    std::snprintf(x_label, sizeof x_label, "ethanol, x or y (%s)", percent);
    char y_label[96];
    std::snprintf(y_label, sizeof y_label, "enthalpy (%s, from the pure liquids at 0 °C)", unit);
    char chart_title[64];
    std::snprintf(chart_title, sizeof chart_title, "H–x–y, %s against %s", unit, percent);
    // The enthalpy axis starts at 0 and ends 8 % above the highest value, rounded up: a highest
    // value of 47 gives 50.76, so 51.
    const Chart chart{.title = chart_title,
                      .x = {x_label, 0.0, 100.0},
                      .y = {y_label, 0.0, std::ceil(high * 1.08)},
                      .series = series.data(),
                      .series_count = static_cast<int>(series.size()),
                      .markers = marker,
                      .marker_count = has_azeotrope ? 1 : 0,
                      .legend = true};
    char title[128];
    std::snprintf(title, sizeof title,
                  "Enthalpy–composition diagram of ethanol–water at %.3f kPa", curve.pressure);
    SvgDocument document = begin_svg(900);
    // The heading returns where it ends, and the chart is placed below it at the document's full
    // width.
    const double top = draw_page_heading(document, title, data_note(curve).c_str());
    draw_chart(document, chart, {0, top, 900, 640});
    return end_svg(document);
}
