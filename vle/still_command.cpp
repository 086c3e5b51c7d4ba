#include "still_command.hpp"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <CLI/CLI.hpp>

#include "answers.hpp"
#include "phase_data.hpp"
#include "plot_file.hpp"
#include "still_plot.hpp"
#include "still_run.hpp"
#include "svg_chart.hpp"
#include "units.hpp"
#include "value_messages.hpp"

namespace {

constexpr int status_answered = 0;
constexpr int status_unanswered = 1;
constexpr int status_usage = 2;


[[gnu::format(printf, 2, 3)]] void output_format(OutputBuffer& out, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (length > 0)
        output_bytes(out, text, static_cast<std::size_t>(length) < sizeof text
                                    ? static_cast<std::size_t>(length)
                                    : sizeof text - 1);
}


const char* num(double value, int decimals) {
    // Up to eight numbers in one message; each its own slot.
    static ShortNumber slots[8];
    static int next = 0;
    ShortNumber& slot = slots[next++ % 8];
    slot = short_number(value, decimals);
    return slot.text;
}

// ---- Reading ---------------------------------------------------------------

// One value of `quantity`; false (and the message) when it cannot be read.
bool read_one(OutputBuffer& err, const char* what, Quantity quantity, const std::string& text,
              ValueRead& read) {
    read = read_value(text.data(), text.size(), quantity);
    if (read.status == ValueStatus::ok) return true;
    report_unread_value(err, 0, what, quantity, text.data(), text.size(), read);
    return false;
}

// A volume: litres at 20 °C (L when no unit is given; mL, hL, gal), as
// --step, --jars and collected= take it. Status 0 when read.
int read_volume(OutputBuffer& err, const char* what, const std::string& text, double& litres) {
    ValueRead read{};
    if (!read_one(err, what, Quantity::amount, text, read)) return status_usage;
    if (read.basis != Basis::none && read.basis != Basis::volume) {
        output_text(err, "vle: ");
        output_text(err, what);
        output_text(err, " ");
        write_quoted_value(err, text.data(), text.size());
        output_text(err, " is a volume: L, mL, hL or gal (L when none)\n");
        return status_usage;
    }
    litres = read.value;
    if (!(litres > 0.0 && std::isfinite(litres)))
        return report(err, status_unanswered, "%s %s L: a volume must be more than 0", what,
                    num(litres, 6));
    return status_answered;
}

struct Parsed {
    const PhaseData* data;
    double pressure;
    int stages;
    double reflux;
    MixtureAmount charge;
    double charge_litres;
    double charge_volume_percent;
    StillUntil until;
    std::string until_text;
    double step;  // litres; 0 for a twentieth of the run
    double jars;  // litres; 0 for none
};

int read_charge(OutputBuffer& err, const std::vector<std::string>& operands, Parsed& parsed) {
    if (operands.size() != 2) {
        report(err, status_usage, "expected CHARGE and STRENGTH, found %zu value%s",
               operands.size(), operands.size() == 1 ? "" : "s");
        return report(err, status_usage, "see 'vle help still'");
    }
    ValueRead amount{}, strength{};
    if (!read_one(err, "charge", Quantity::amount, operands[0], amount)) return status_usage;
    if (amount.basis == Basis::none) {
        output_text(err, "vle: charge ");
        write_quoted_value(err, operands[0].data(), operands[0].size());
        output_text(err,
                    " has no unit: write it with one, as in 25L (litres at 20 °C; also mL, hL, "
                    "gal), 25kg or 25mol\n");
        return status_usage;
    }
    if (!read_one(err, "strength", Quantity::composition, operands[1], strength))
        return status_usage;
    if (strength.unit_offset == operands[1].size()) {
        const char* typed = operands[1].c_str();
        output_text(err, "vle: strength ");
        write_quoted_value(err, operands[1].data(), operands[1].size());
        output_text(err, " has no unit: write ");
        std::string number(typed);
        output_format(err, "%sabv (%% vol at 20 °C, as distillers do), %smol%% (as textbooks do) "
                           "or %smass%%", number.c_str(), number.c_str(), number.c_str());
        if (0.0 < strength.value && strength.value <= 100.0)
            output_format(err, "; read as mol %%, %s would be %s %% vol", num(strength.value, 6),
                          num(volume_percent_of_mole_percent(strength.value), 2));
        output_text(err, "\n");
        return status_usage;
    }
    const char* scale_name = strength.scale == Scale::mol    ? "mol %"
                             : strength.scale == Scale::mass ? "mass %"
                                                             : "% vol";
    if (!(0.0 <= strength.value && strength.value <= 100.0))
        return report(err, status_unanswered, "strength %s %s is outside 0 to 100",
                    num(strength.value, 6), scale_name);
    if (strength.value == 0.0)
        return report(err, status_unanswered,
                      "a strength of 0 holds no ethanol: nothing to distil");
    double scales[3];
    composition_scales(strength.value, strength.scale, scales);
    parsed.charge.ethanol = scales[0];
    parsed.charge_volume_percent = scales[2];
    if (!(amount.value > 0.0))
        return report(err, status_unanswered,
                      "a charge of %s: nothing to distil (give more than 0)", operands[0].c_str());
    switch (amount.basis) {
    case Basis::volume: parsed.charge.mol = mixture_mol_of_litres(amount.value, scales[0]); break;
    case Basis::mass: parsed.charge.mol = mixture_mol_of_kilograms(amount.value, scales[0]); break;
    case Basis::moles:
    case Basis::none: parsed.charge.mol = amount.value; break;
    }
    if (!(parsed.charge.mol < 1e300))
        return report(err, status_unanswered, "a charge of %s is beyond any still",
                      operands[0].c_str());
    parsed.charge_litres = mixture_litres(parsed.charge.mol, scales[0]);
    return status_answered;
}

// --stages and --reflux: plain numbers, the stages a whole one.
int read_column(OutputBuffer& err, const StillOptions& options, Parsed& parsed) {
    ValueRead stages{}, reflux{};
    if (!read_one(err, "--stages", Quantity::number, options.stages, stages)) return status_usage;
    if (stages.value != std::floor(stages.value))
        return report(err, status_usage,
                      "--stages %s: a whole number of theoretical stages, as in 4",
                      num(stages.value, 6));
    if (stages.value < 0.0)
        return report(err, status_unanswered,
                      "--stages %s: the stages cannot be negative (0 for a pot still)",
                      num(stages.value, 0));
    if (stages.value > still_max_stages)
        return report(err, status_unanswered, "--stages %s: at most %d theoretical stages",
                    num(stages.value, 0), still_max_stages);
    parsed.stages = static_cast<int>(stages.value);
    if (!read_one(err, "--reflux", Quantity::number, options.reflux, reflux)) return status_usage;
    if (!(reflux.value >= 0.0 && std::isfinite(reflux.value)))
        return report(err, status_unanswered, "--reflux %s: the reflux ratio L/D is 0 or more",
                    num(reflux.value, 6));
    parsed.reflux = reflux.value;
    return status_answered;
}

int read_until(OutputBuffer& err, const std::string& typed, Parsed& parsed) {
    const std::string text = typed.empty() ? still_default_until : typed;
    const std::size_t equals = text.find('=');
    const std::string name = text.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : text.substr(equals + 1);
    ValueRead read{};
    parsed.until_text = text;
    if (equals != std::string::npos && (name == "pot" || name == "distillate")) {
        if (!read_one(err, name == "pot" ? "--until pot=" : "--until distillate=",
                      Quantity::strength, value, read))
            return status_usage;
        double scales[3];
        composition_scales(read.value, read.scale, scales);
        if (!(0.0 <= scales[2] && scales[2] <= 100.0))
            return report(err, status_unanswered, "--until %s: a strength from 0 to 100",
                          text.c_str());
        parsed.until = {name == "pot" ? StillLimit::pot_strength : StillLimit::distillate_strength,
                        scales[2]};
        return status_answered;
    }
    if (equals != std::string::npos && name == "collected") {
        double litres = 0.0;
        const int status = read_volume(err, "--until collected", value, litres);
        parsed.until = {StillLimit::collected_volume, litres};
        return status;
    }
    if (equals != std::string::npos && name == "temperature") {
        if (!read_one(err, "--until temperature=", Quantity::temperature, value, read))
            return status_usage;
        parsed.until = {StillLimit::pot_temperature, read.value};
        return status_answered;
    }
    output_text(err, "vle: --until ");
    write_quoted_value(err, text.data(), text.size());
    output_text(err, ": write pot=STRENGTH, distillate=STRENGTH, collected=VOLUME or "
                     "temperature=TEMPERATURE, as in distillate=40abv\n");
    return status_usage;
}

int read_options(OutputBuffer& err, const std::vector<std::string>& operands,
                 const StillOptions& options, Parsed& parsed) {
    parsed.data = find_phase_data(options.data.c_str());
    if (parsed.data == nullptr) {
        write_message(err, 0, unknown_data_message(options.data));
        return report(err, status_usage, "see 'vle help still'");
    }
    ValueRead pressure{};
    if (!read_one(err, "--pressure", Quantity::pressure, options.pressure, pressure))
        return status_usage;
    parsed.pressure = pressure.value;
    if (int status = read_column(err, options, parsed)) return status;
    if (int status = read_until(err, options.until, parsed)) return status;
    parsed.step = parsed.jars = 0.0;
    if (!options.step.empty())
        if (int status = read_volume(err, "--step", options.step, parsed.step)) return status;
    if (!options.jars.empty())
        if (int status = read_volume(err, "--jars", options.jars, parsed.jars)) return status;
    if (int status = read_charge(err, operands, parsed)) return status;
    if (!(parsed.data->pressure_low <= parsed.pressure &&
          parsed.pressure <= parsed.data->pressure_high))
        return report(err, status_unanswered,
                      "pressure %s kPa is outside the range of %s: %s to %s kPa",
                      num(parsed.pressure, 3), parsed.data->description,
                      num(parsed.data->pressure_low, 3), num(parsed.data->pressure_high, 3));
    return status_answered;
}

// Why the run cannot be made, in words.
int explain_run(OutputBuffer& err, const Parsed& p, const StillRun& run) {
    const double vol = p.charge_volume_percent;
    switch (run.status) {
    case StillStatus::ran: return status_answered;
    case StillStatus::pressure_out_of_range:
    case StillStatus::no_charge:
    case StillStatus::no_ethanol:
    case StillStatus::strength_out_of_range:
    case StillStatus::stages_out_of_range:
    case StillStatus::reflux_out_of_range:
        return report(err, status_unanswered, "the run cannot be made from these values");
    case StillStatus::unresolved:
        return report(err, status_unanswered,
                      "the run cannot be followed: with %d stages at reflux %s the distillate "
                      "could not be resolved from the pot's composition",
                      p.stages, num(p.reflux, 6));
    case StillStatus::no_memory:
        return report(err, status_unanswered, "the run found no memory to be followed in");
    case StillStatus::beyond_azeotrope:
        return report(
            err, status_unanswered,
            "a charge of %s %% vol lies at or beyond the azeotrope at %s kPa (%s mol %%, %s %% "
            "vol): its vapour is no stronger than the pot, and the still run starts below it",
            num(vol, 2), num(p.pressure, 3), num(run.curve.azeotrope, 2),
            num(volume_percent_of_mole_percent(run.curve.azeotrope), 2));
    case StillStatus::limit_passed:
    case StillStatus::limit_never_met: break;
    }
    const bool passed = run.status == StillStatus::limit_passed;
    const double reached = run.limit_reached;
    switch (p.until.limit) {
    case StillLimit::pot_strength:
        if (passed)
            return report(
                err, status_unanswered,
                "--until %s: the pot starts at %s %% vol; the strength to stop at must be below it",
                p.until_text.c_str(), num(reached, 2));
        return report(err, status_unanswered,
                      "--until %s: the pot's strength falls towards 0 but never reaches it",
                      p.until_text.c_str());
    case StillLimit::distillate_strength:
        if (reached == 0.0)
            return report(err, status_unanswered,
                        "--until %s: the distillate falls towards 0 but never reaches it",
                        p.until_text.c_str());
        return report(
            err, status_unanswered,
            "--until %s: the distillate never reaches %s %% vol; the strongest this still gives "
            "from this charge is %s %% vol, at the start (more stages or reflux give more)",
            p.until_text.c_str(), num(p.until.value, 2), num(reached, 2));
    case StillLimit::collected_volume:
        if (passed)
            return report(err, status_unanswered,
                          "--until %s: a volume to collect must be more than 0",
                          p.until_text.c_str());
        return report(err, status_unanswered,
                    "--until %s: the run never collects that much: at most about %s L, the "
                    "whole %s L charge boiled dry",
                    p.until_text.c_str(), num(reached, 3), num(p.charge_litres, 3));
    case StillLimit::pot_temperature:
        if (passed)
            return report(err, status_unanswered,
                          "--until %s: the pot boils at %s °C from the start", p.until_text.c_str(),
                          num(reached, 2));
        return report(
            err, status_unanswered,
            "--until %s: the pot never boils that hot; it approaches water's %s °C at %s kPa",
            p.until_text.c_str(), num(reached, 2), num(p.pressure, 3));
    }
    return status_unanswered;
}

// ---- Writing ---------------------------------------------------------------

constexpr const char* row_keys[] = {
    "collected_L",         "collected_kg",           "collected_mol",
    "collected_vol_percent", "distillate_vol_percent", "distillate_mol_percent",
    "pot_L",               "pot_vol_percent",        "pot_mol_percent",
    "pot_temperature_C",   "head_temperature_C",     "ethanol_recovered_percent"};
constexpr int row_key_count = 12;

void row_values(const StillRow& row, double (&v)[row_key_count]) {
    const double values[row_key_count] = {
        row.collected_litres,         row.collected_kilograms,      row.collected_mol,
        row.collected_volume_percent, row.distillate_volume_percent, row.distillate_mole_percent,
        row.pot_litres,               row.pot_volume_percent,       row.pot_mole_percent,
        row.pot_temperature,          row.head_temperature,         row.ethanol_recovered_percent};
    for (int i = 0; i < row_key_count; ++i) v[i] = values[i];
}

void write_number(OutputBuffer& out, double value) {
    if (!std::isfinite(value)) {
        output_text(out, "null");
        return;
    }
    char text[fixed6_max_length];
    output_bytes(out, text, format_fixed6(value, text));
}

double mass_percent_of_mol(double mole_percent) {
    double scales[3];
    composition_scales(mole_percent, Scale::mol, scales);
    return scales[1];
}

void write_text_row(OutputBuffer& out, const StillRow& r) {
    double collected[3];
    composition_scales(r.collected_volume_percent, Scale::vol, collected);
    output_format(out,
                  "%8.3f %8.3f %9.2f %6.2f %6.2f %6.2f  %6.2f %6.2f %6.2f  %8.3f %6.2f %6.2f %6.2f "
                  "%7.2f  %7.2f  %6.2f\n",
                  r.collected_litres, r.collected_kilograms, r.collected_mol, collected[2],
                  collected[1], collected[0], r.distillate_volume_percent,
                  mass_percent_of_mol(r.distillate_mole_percent), r.distillate_mole_percent,
                  r.pot_litres, r.pot_volume_percent, mass_percent_of_mol(r.pot_mole_percent),
                  r.pot_mole_percent, r.pot_temperature, r.head_temperature,
                  r.ethanol_recovered_percent);
}

const char* limit_words(StillLimit limit) {
    switch (limit) {
    case StillLimit::pot_strength: return "the pot's strength falls to";
    case StillLimit::distillate_strength: return "the distillate falls to";
    case StillLimit::collected_volume: return "collected:";
    case StillLimit::pot_temperature: return "the pot boils at";
    }
    return "";
}

const char* limit_unit(StillLimit limit) {
    switch (limit) {
    case StillLimit::pot_strength:
    case StillLimit::distillate_strength: return "% vol";
    case StillLimit::collected_volume: return "L";
    case StillLimit::pot_temperature: return "°C";
    }
    return "";
}

void write_text(OutputBuffer& out, const Parsed& p, const std::vector<StillRow>& rows,
                const std::vector<StillJar>& jars) {
    const double mass = mixture_kilograms(p.charge.mol, p.charge.ethanol);
    output_format(out,
                  "charge     %.3f L, %.3f kg, %.2f mol: %.2f %% vol, %.2f mass %%, %.2f mol %%\n",
                  p.charge_litres, mass, p.charge.mol, p.charge_volume_percent,
                  mass_percent_of_mol(p.charge.ethanol), p.charge.ethanol);
    if (p.stages == 0)
        output_format(out, "still      a pot still at %s kPa, on %s\n", num(p.pressure, 3),
                      p.data->description);
    else
        output_format(
            out,
            "still      %d theoretical stage%s above the pot at reflux %s, %s kPa, on %s;\n"
            "           the column's holdup neglected\n",
            p.stages, p.stages == 1 ? "" : "s", num(p.reflux, 6), num(p.pressure, 3),
            p.data->description);
    output_format(out, "until      %s %s %s\n\n", limit_words(p.until.limit), num(p.until.value, 3),
                  limit_unit(p.until.limit));
    output_text(out,
                "collected, all as one mixture               distillate now         pot"
                "                                 head     ethanol\n"
                "       L       kg       mol  % vol mass %  mol %   % vol mass %  mol %"
                "         L  % vol mass %  mol %      °C       °C  recovered %\n");
    for (const StillRow& row : rows) write_text_row(out, row);
    const StillRow& end = rows.back();
    output_format(out,
                  "\nThe run ends when %s %s %s: %.3f L collected at %.2f %% vol, %.2f %% of the "
                  "ethanol;\nthe pot holds %.3f L at %.2f %% vol, boiling at %.2f °C.\n",
                  limit_words(p.until.limit), num(p.until.value, 3), limit_unit(p.until.limit),
                  end.collected_litres, end.collected_volume_percent, end.ethanol_recovered_percent,
                  end.pot_litres, end.pot_volume_percent, end.pot_temperature);
    if (jars.empty()) return;
    output_text(out, "\njar   volume L   % vol  ethanol L\n");
    for (std::size_t i = 0; i < jars.size(); ++i)
        output_format(out, "%3zu   %8.3f  %6.2f  %9.3f\n", i + 1, jars[i].litres,
                      jars[i].volume_percent, jars[i].ethanol_litres);
}

void write_json_row(OutputBuffer& out, const StillRow& row) {
    double v[row_key_count];
    row_values(row, v);
    output_text(out, "{");
    for (int i = 0; i < row_key_count; ++i) {
        output_format(out, "%s\"%s\":", i > 0 ? "," : "", row_keys[i]);
        write_number(out, v[i]);
    }
    output_text(out, "}");
}

void write_json(OutputBuffer& out, const Parsed& p, const std::vector<StillRow>& rows,
                const std::vector<StillJar>& jars) {
    output_text(out, "{\"charge_L\":");
    write_number(out, p.charge_litres);
    output_text(out, ",\"charge_mol\":");
    write_number(out, p.charge.mol);
    output_text(out, ",\"charge_vol_percent\":");
    write_number(out, p.charge_volume_percent);
    output_text(out, ",\"pressure_kPa\":");
    write_number(out, p.pressure);
    output_format(out, ",\"stages\":%d,\"reflux\":", p.stages);
    write_number(out, p.reflux);
    output_format(out, ",\"data\":\"%s\",\"until\":\"", p.data->name);
    // The condition as typed, read already: letters, digits, signs, '.', '=', '%', '°'.
    for (const char c : p.until_text)
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
            output_bytes(out, &c, 1);
    output_text(out, "\",\"rows\":[");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) output_text(out, ",");
        write_json_row(out, rows[i]);
    }
    output_text(out, "]");
    if (p.jars > 0.0) {
        output_text(out, ",\"jars\":[");
        for (std::size_t i = 0; i < jars.size(); ++i) {
            output_format(out, "%s{\"jar\":%zu,\"volume_L\":", i > 0 ? "," : "", i + 1);
            write_number(out, jars[i].litres);
            output_text(out, ",\"vol_percent\":");
            write_number(out, jars[i].volume_percent);
            output_text(out, ",\"ethanol_L\":");
            write_number(out, jars[i].ethanol_litres);
            output_text(out, "}");
        }
        output_text(out, "]");
    }
    output_text(out, ",\"end\":");
    write_json_row(out, rows.back());
    output_text(out, "}\n");
}

void write_csv(OutputBuffer& out, const std::vector<StillRow>& rows,
               const std::vector<StillJar>& jars, bool with_jars, char separator) {
    if (with_jars) {
        if (separator == ',') output_text(out, "jar,volume_L,vol_percent,ethanol_L\n");
        for (std::size_t i = 0; i < jars.size(); ++i) {
            output_format(out, "%zu", i + 1);
            for (const double value :
                 {jars[i].litres, jars[i].volume_percent, jars[i].ethanol_litres}) {
                output_bytes(out, &separator, 1);
                write_number(out, value);
            }
            output_text(out, "\n");
        }
        return;
    }
    if (separator == ',') {
        for (int i = 0; i < row_key_count; ++i)
            output_format(out, "%s%s", i > 0 ? "," : "", row_keys[i]);
        output_text(out, "\n");
    }
    for (const StillRow& row : rows) {
        double v[row_key_count];
        row_values(row, v);
        for (int i = 0; i < row_key_count; ++i) {
            if (i > 0) output_bytes(out, &separator, 1);
            write_number(out, v[i]);
        }
        output_text(out, "\n");
    }
}

int write_run(OutputBuffer& out, OutputBuffer& err, const Parsed& parsed, const StillRun& run,
              const std::string& format, const std::string& plot);

}  // namespace

int run_still(const std::vector<std::string>& operands, const StillOptions& options,
              const std::string& format, OutputBuffer& out, OutputBuffer& err) {
    Parsed parsed{};
    if (int status = read_options(err, operands, options, parsed)) return status;
    StillRun run = still_run({parsed.data, parsed.pressure, parsed.stages, parsed.reflux},
                             parsed.charge, parsed.until);
    const int status = write_run(out, err, parsed, run, format, options.plot);
    still_release(run);
    return status;
}

namespace {

int write_run(OutputBuffer& out, OutputBuffer& err, const Parsed& parsed, const StillRun& run,
              const std::string& format, const std::string& plot) {
    if (run.status != StillStatus::ran) return explain_run(err, parsed, run);
    const double collected = run.end_litres;
    const double step = parsed.step > 0.0 ? parsed.step : collected / 20.0;
    if (collected / step > still_max_lines)
        return report(err, status_unanswered,
                      "--step %s L: the run of %s L would take more than %s rows", num(step, 6),
                      num(collected, 3), num(still_max_lines, 0));
    if (parsed.jars > 0.0 && collected / parsed.jars > still_max_lines)
        return report(err, status_unanswered,
                      "--jars %s L: the run of %s L would fill more than %s jars",
                      num(parsed.jars, 6), num(collected, 3), num(still_max_lines, 0));
    std::vector<StillRow> rows(static_cast<std::size_t>(still_row_count(run, step)));
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = still_row(run, step, static_cast<long>(i));
    std::vector<StillJar> jars;
    if (parsed.jars > 0.0) {
        jars.resize(static_cast<std::size_t>(still_max_lines) + 2);
        jars.resize(static_cast<std::size_t>(still_jars(run, parsed.jars, jars.data(),
                                                        static_cast<long>(jars.size()))));
    }
    if (format == "json") write_json(out, parsed, rows, jars);
    else if (format == "csv") write_csv(out, rows, jars, parsed.jars > 0.0, ',');
    else if (format == "raw") write_csv(out, rows, jars, parsed.jars > 0.0, ' ');
    else write_text(out, parsed, rows, jars);
    if (!plot.empty()) {
        char charge[80];
        std::snprintf(charge, sizeof charge, "%.3f L at %.2f %% vol; ", parsed.charge_litres,
                      parsed.charge_volume_percent);
        std::string subtitle = charge;
        if (parsed.stages == 0) subtitle += "a pot still";
        else
            subtitle += std::to_string(parsed.stages) +
                        (parsed.stages == 1 ? " stage" : " stages") + " at reflux " +
                        num(parsed.reflux, 6);
        subtitle += "; until " + parsed.until_text;
        const std::string svg = still_run_svg(run, subtitle.c_str(), jars.data(),
                                              static_cast<int>(jars.size()), parsed.jars);
        if (!write_text_file(plot.c_str(), svg))
            return report(err, status_unanswered, "cannot write the picture to '%s': %s",
                          plot.c_str(), std::strerror(errno));
    }
    return status_answered;
}

}  // namespace

const CommandHelp* still_help() { return command_help("still"); }

CommandAnswer add_still_command(CLI::App& app) {
    const CommandHelp& help = *still_help();
    CLI::App& command = add_command_of(app, help);
    struct Typed {
        std::vector<std::string> values;
        std::string format = "text";
        StillOptions still;
    };
    auto typed = std::make_shared<Typed>();
    command
        .add_option("--format", typed->format,
                    "text (for people, the default), csv or json (a row for every query), or raw "
                    "(the small program's lines, answered queries only)")
        ->type_name("FORMAT")
        ->check(CLI::IsMember({"text", "csv", "json", "raw"}));
    command.add_option("values", typed->values, help.operands);
    StillOptions& still = typed->still;
    command.add_option("--pressure", still.pressure, "the pressure (101.325 kPa by default)")
        ->type_name("P");
    command.add_option("--data", still.data, "the equilibrium data (reference by default)")
        ->type_name("DATA");
    command.add_option("--stages", still.stages, "theoretical stages above the pot (0: a pot still)")
        ->type_name("N");
    command.add_option("--reflux", still.reflux, "the reflux ratio L/D (0 by default)")
        ->type_name("R");
    command.add_option("--until", still.until, "where the run ends (distillate=1abv by default)")
        ->type_name("CONDITION");
    command.add_option("--step", still.step, "a row every V collected (a twentieth of the run)")
        ->type_name("V");
    command.add_option("--jars", still.jars, "the run cut into jars of V each")->type_name("V");
    command.add_option("--plot", still.plot, "also draw the run into an SVG file")
        ->type_name("FILE.svg")
        ->check(plot_file_problem);
    return [typed](const CommandStreams& streams) {
        return run_still(typed->values, typed->still, typed->format, streams.out, streams.err);
    };
}
