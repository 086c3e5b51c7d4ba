/*
 * Turns the flows and heats of a column's answer, held per mole of feed, into printed rates and
 * duties. Each figure is scaled by the view's feed_rate, so a rate of 1 lets the same arithmetic
 * serve the per-mole form. The csv, json and raw writers read one array filled by duty_values,
 * whose order has to agree with duty_keys, while the text writer takes its figures from the answer
 * and formats them line by line. Nothing is kept between calls.
 */
#include "column_duties.hpp"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "phase_enthalpies.hpp"
#include "physical_constants.hpp"

namespace {

// 3600 s/h over 1000 mol/kmol is 3.6, so 3.6376 mol/s is 13.095 kmol/h.
constexpr double kmol_h_per_mol_s = seconds_per_hour / 1000.0;

// A stream's rate: mol/s (per mole of feed: mol), and kg/h of its
// composition.
struct Rate {
    double mol_s;
    // NaN stands for a mass rate that is not known; write_rate then leaves the kg/h out.
    double kg_h;
};

// The percentage becomes a mole fraction for the molar mass, and g/s becomes kg/h: 13.095 kmol/h
// of a mixture of 45.55 g/mol is 596.5 kg/h.
Rate rate_of(const DutyView& view, double per_feed, double percent) {
    const double mol_s = per_feed * view.feed_rate;
    return {mol_s, mol_s * mixture_molar_mass(percent / 100.0) * seconds_per_hour / 1000.0};
}

// J per mole of feed times mol/s is watts: 40000 J/mol at 2 mol/s gives 80 kW.
double kilowatts(const DutyView& view, double joules_per_feed) {
    return joules_per_feed * view.feed_rate / 1000.0;
}

// kJ per kg of distillate: J per mole of distillate over its g/mol.
double per_kg_distillate(const ColumnAnswer& answer, double joules_per_feed) {
    // Both figures are per mole of feed, so the feed rate cancels and the result is the same with
    // or without one.
    return specific_enthalpy(joules_per_feed / answer.energy.distillate, answer.distillate);
}

void write_line(OutputBuffer& out, const char* label, const char* text) {
    // Room for the padded label, a text of up to 199 characters and the newline, which a cut line
    // would lose.
    char line[256];
    std::snprintf(line, sizeof line, "%-19s%s\n", label, text);
    output_text(out, line);
}

// "3.6376 mol/s (13.095 kmol/h, 596.5 kg/h; note)", or per mole of feed
// "0.130952 mol per mol of feed (note)".
void write_rate(OutputBuffer& out, const char* label, const DutyView& view, const Rate& rate,
                const char* note) {
    char text[200];
    // Only the per-mole form needs brackets of its own for the note; the other two already have a
    // pair open and add "; " instead.
    const char* open = *note != '\0' ? " (" : "";
    const char* close = *note != '\0' ? ")" : "";
    if (view.per_mole)
        std::snprintf(text, sizeof text, "%.6f mol per mol of feed%s%s%s", rate.mol_s, open, note,
                      close);
    else if (std::isfinite(rate.kg_h))
        std::snprintf(text, sizeof text, "%.4f mol/s (%.3f kmol/h, %.1f kg/h%s%s)", rate.mol_s,
                      rate.mol_s * kmol_h_per_mol_s, rate.kg_h, *note != '\0' ? "; " : "", note);
    else
        std::snprintf(text, sizeof text, "%.4f mol/s (%.3f kmol/h%s%s)", rate.mol_s,
                      rate.mol_s * kmol_h_per_mol_s, *note != '\0' ? "; " : "", note);
    write_line(out, label, text);
}

void write_duty(OutputBuffer& out, const char* label, const DutyView& view,
                const ColumnAnswer& answer, double joules_per_feed) {
    char text[200];
    if (view.per_mole)
        std::snprintf(text, sizeof text, "%.4f kJ per mol of feed (%.1f kJ per kg of distillate)",
                      joules_per_feed / 1000.0, per_kg_distillate(answer, joules_per_feed));
    else
        std::snprintf(text, sizeof text, "%.3f kW (%.1f kJ per kg of distillate)",
                      kilowatts(view, joules_per_feed), per_kg_distillate(answer, joules_per_feed));
    write_line(out, label, text);
}

// The keys after the method, in order, with their values.
struct DutyValues {
    // One slot for each entry of duty_keys. The writers loop to duty_key_count, so a new key needs
    // a wider array and a value at the same place.
    double values[13];
};

// The feed's temperature's key ends in its unit: "feed_temperature_C".
constexpr const char* duty_keys[] = {
    "feed_rate_mol_s",
    "feed_temperature_",
    "duties_reflux",
    "distillate_rate_mol_s",
    "bottoms_rate_mol_s",
    "reflux_rate_mol_s",
    "top_vapour_rate_mol_s",
    "boilup_rate_mol_s",
    "condenser_kW",
    "reboiler_kW",
    "condenser_kJ_per_kg_distillate",
    "reboiler_kJ_per_kg_distillate",
    "feed_enthalpy_kJ_mol",
};
constexpr int duty_key_count = sizeof duty_keys / sizeof duty_keys[0];

// Values go by position: write_key relies on the temperature being at 1, and write_duty_raw picks
// its figures by index.
DutyValues duty_values(const ColumnAnswer& answer, const DutyView& view) {
    const ColumnEnergy& e = answer.energy;
    const double f = view.feed_rate;
    return {{f, temperature_in(view.unit, view.feed_temperature), e.reflux, e.distillate * f, e.bottoms * f,
             e.reflux_flow * f, e.top_vapour * f, e.boil_up * f, kilowatts(view, e.condenser),
             kilowatts(view, e.reboiler), per_kg_distillate(answer, e.condenser),
             per_kg_distillate(answer, e.reboiler), e.feed_enthalpy / 1000.0}};
}

void write_number(OutputBuffer& out, double value, const char* none) {
    // A value that is not finite keeps its place: csv passes an empty text so that later columns
    // do not shift, json passes null because it has no NaN.
    if (!std::isfinite(value)) {
        output_text(out, none);
        return;
    }
    char text[fixed6_max_length];
    output_bytes(out, text, format_fixed6(value, text));
}

}  // namespace

// Anything but enthalpy is named mccabe-thiele, so a third method would need a branch here.
const char* column_method_name(ColumnMethod method) {
    return method == ColumnMethod::enthalpy ? "enthalpy" : "mccabe-thiele";
}

void write_duty_lines(OutputBuffer& out, const ColumnAnswer& answer, const DutyView& view) {
    const ColumnEnergy& e = answer.energy;
    write_line(out, "method",
               answer.method == ColumnMethod::enthalpy
                   ? "enthalpy (Ponchon-Savarit: a heat balance on every stage, no constant "
                     "molar overflow)"
                   : "McCabe-Thiele (constant molar overflow)");
    char text[200];
    if (view.per_mole) {
        write_line(out, "feed rate", "none given: flows and duties per mol of feed");
    } else {
        // The feed is 1 mole per mole of itself, hence the 1.0.
        const Rate feed = rate_of(view, 1.0, answer.feed);
        std::snprintf(text, sizeof text, "%.4f mol/s (%.3f kmol/h, %.1f kg/h)", feed.mol_s,
                      feed.mol_s * kmol_h_per_mol_s, feed.kg_h);
        write_line(out, "feed rate", text);
    }
    if (!answer.stepped) {
        std::snprintf(text, sizeof text, "the minimum reflux, %.4f", e.reflux);
        write_line(out, "duties at", text);
    }
    write_rate(out, "distillate rate", view, rate_of(view, e.distillate, answer.distillate), "");
    write_rate(out, "bottoms rate", view, rate_of(view, e.bottoms, answer.bottoms), "");
    // A total condenser turns the top vapour into one liquid, split into reflux and distillate, so
    // all three take the distillate's composition. With D = 0.13 and R = 3, L is 0.39 and V is
    // 0.52 per mole of feed.
    write_rate(out, "reflux rate", view, rate_of(view, e.reflux_flow, answer.distillate),
               "L = R D, a saturated liquid");
    write_rate(out, "top vapour rate", view, rate_of(view, e.top_vapour, answer.distillate),
               "V = L + D, into the total condenser");
    // No composition is at hand here for the boil-up, so its mass rate is NaN and only the molar
    // rates are printed.
    const Rate boil_up{e.boil_up * view.feed_rate, std::nan("")};
    write_rate(out, "boil-up rate", view, boil_up,
               answer.method == ColumnMethod::enthalpy ? "from the reboiler, by its heat balance"
                                                       : "V' = V - (1 - q) F");
    write_duty(out, "condenser duty", view, answer, e.condenser);
    write_duty(out, "reboiler duty", view, answer, e.reboiler);
}

namespace {

// A key as written: the feed's temperature with its unit.
void write_key(OutputBuffer& out, const DutyView& view, int i) {
    output_text(out, duty_keys[i]);
    // Index 1 is "feed_temperature_", the one key without its unit.
    if (i == 1) output_text(out, temperature_key(view.unit));
}

}  // namespace

// Needs the same view as the rows, or the unit in the temperature's column name would not match
// the values.
void write_duty_csv_header(OutputBuffer& out, const DutyView& view) {
    output_text(out, ",method");
    for (int i = 0; i < duty_key_count; ++i) {
        output_text(out, ",");
        write_key(out, view, i);
    }
}

void write_duty_csv_values(OutputBuffer& out, const ColumnAnswer& answer, const DutyView& view) {
    output_text(out, ",");
    output_text(out, column_method_name(answer.method));
    const DutyValues values = duty_values(answer, view);
    for (int i = 0; i < duty_key_count; ++i) {
        output_text(out, ",");
        write_number(out, values.values[i], "");
    }
}

void write_duty_json(OutputBuffer& out, const ColumnAnswer& answer, const DutyView& view) {
    output_text(out, ",\"method\":\"");
    output_text(out, column_method_name(answer.method));
    output_text(out, "\"");
    const DutyValues values = duty_values(answer, view);
    for (int i = 0; i < duty_key_count; ++i) {
        output_text(out, ",\"");
        write_key(out, view, i);
        output_text(out, "\":");
        write_number(out, values.values[i], "null");
    }
}

void write_duty_raw(OutputBuffer& out, const ColumnAnswer& answer, const DutyView& view) {
    const DutyValues values = duty_values(answer, view);
    // Index 6, the top vapour, is skipped: it is the sum of the distillate and the reflux.
    for (const int i : {3, 4, 5, 7, 8, 9}) output_fixed6_line(out, values.values[i]);
}
