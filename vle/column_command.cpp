/*
 * Answers two commands: one designs or rates a distillation column, the other tabulates the
 * equilibrium curve at one pressure, with enthalpies on request. Each add function binds the
 * command line to a shared ProcessChoices and returns a function that runs the command on it. A
 * run checks the combination of options, reads the typed values, obtains the curve through
 * read_curve, calculates, writes text, csv, json or raw numbers to out, and last of all draws the
 * picture if one was asked. Refusals are worded on err and travel back as a status, 0 for
 * answered, so a non-zero result ends the run. Compositions are held in mol %, temperatures in °C
 * and pressures in kPa until they are written; only the rows of an enthalpy diagram may be on a
 * mass basis.
 */
#include "column_command.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include <CLI/CLI.hpp>

#include "answers.hpp"
#include "column.hpp"
#include "column_duties.hpp"
#include "column_plot.hpp"
#include "enthalpy_diagram.hpp"
#include "equilibrium_curve.hpp"
#include "help.hpp"
#include "mixture_amount.hpp"
#include "phase_data.hpp"
#include "phase_enthalpies.hpp"
#include "plot_file.hpp"
#include "svg_chart.hpp"
#include "units.hpp"
#include "us_gauging.hpp"
#include "value_messages.hpp"

namespace {

// Zero has to mean answered: callers test a status with if (const int status = ...) and return it
// when it is not zero.
constexpr int status_answered = 0;
// The values could be read, but the question has no answer for them, or the picture could not be
// written.
constexpr int status_unanswered = 1;
// The command line itself is at fault: an unreadable value, a wrong count or options that exclude
// each other. In run_column this status outranks status_unanswered.
constexpr int status_usage = 2;

enum class Format { text, csv, json, raw };

// A name that matches none of the three, including "text", gives the text format; no error is
// raised here.
Format format_named(const std::string& name) {
    if (name == "csv") return Format::csv;
    if (name == "json") return Format::json;
    if (name == "raw") return Format::raw;
    return Format::text;
}

// ---- messages --------------------------------------------------------------

int usage(OutputBuffer& err, const char* command, const char* text) {
    // Writes two lines, the complaint and a pointer to the command's help, and returns the usage
    // status so that callers can write return usage(...).
    output_text(err, "vle: ");
    output_text(err, text);
    output_text(err, "\nvle: see 'vle help ");
    output_text(err, command);
    output_text(err, "'\n");
    return status_usage;
}

// A number for a message without trailing zeros.
struct Short {
    // Returned by value, so brief(x, 6).text can stand directly among printf arguments: the
    // temporary lives until the whole call has finished. Below 1e9 a number needs at most ten
    // digits after rounding, a sign, a point and its decimals, which fits with room to spare.
    char text[40];
};

// Prints with a fixed number of decimals and then cuts what carries no information: with 6
// decimals 0.5 becomes "0.500000" and then "0.5", and 1 becomes "1.000000", "1." and at last "1".
Short brief(double value, int decimals) {
    Short number;
    // Written as a negated comparison so that NaN, for which every comparison is false, takes this
    // branch too.
    if (!(std::fabs(value) < 1e9)) {  // a magnitude no one types on purpose, or inf
        std::snprintf(number.text, sizeof number.text, "%g", value);
        return number;
    }
    std::snprintf(number.text, sizeof number.text, "%.*f", decimals, value);
    // Zeros are cut only behind a decimal point; without this test a number printed with no
    // decimals, such as "100", would shrink to "1".
    if (std::strchr(number.text, '.') != nullptr) {
        // end points at the terminator and walks back. The point itself stops the loop, so zeros
        // in front of it survive.
        char* end = number.text + std::strlen(number.text);
        while (end[-1] == '0') *--end = '\0';
        if (end[-1] == '.') *--end = '\0';
    }
    return number;
}

// ---- reading the values ------------------------------------------------------

// One value of a quantity, read as every vle command reads it; false after
// explaining why not (status 2).
bool read_one(OutputBuffer& err, const char* what, Quantity quantity, const std::string& text,
              ValueRead& read) {
    // read is filled on failure too, because report_unread_value takes the reason from it. The
    // caller gets only false and has to turn that into status_usage itself.
    read = read_value(text.data(), text.size(), quantity);
    if (read.status == ValueStatus::ok) return true;
    report_unread_value(err, 0, what, quantity, text.data(), text.size(), read);
    return false;
}

// The unit words for messages about a composition, on the scale it was typed on.
const char* scale_name(Scale scale) {
    switch (scale) {
    case Scale::mol: return "mol %";
    case Scale::mass: return "mass %";
    case Scale::vol: return "% vol";
    }
    return "";
}

// A composition in mol % (and as read); status 0, or the status of a refusal.
int read_composition(OutputBuffer& err, const char* what, const std::string& text, double& mol,
                     ValueRead& read) {
    // Two kinds of failure, two statuses: text that cannot be read is a usage error, while a
    // readable number outside the scale is a question without an answer.
    if (!read_one(err, what, Quantity::composition, text, read)) return status_usage;
    // The limits apply on the scale typed, before any conversion, so the message can quote the
    // number and scale the user knows. The negated form refuses NaN as well.
    if (!(read.value >= 0.0 && read.value <= 100.0))
        return report(err, status_unanswered, "%s %s %s is outside 0 to 100", what,
                      brief(read.value, 6).text, scale_name(read.scale));
    // composition_scales fills mole, mass and volume percent in that order; only the first is
    // kept. The value as typed stays in read, which run_column later hands to fraction_note.
    double scales[3];
    composition_scales(read.value, read.scale, scales);
    mol = scales[0];
    return status_answered;
}

// Reads a bare number without judging its range: q, reflux, efficiency and the distillate rate are
// judged later, by the column calculation and its status.
int read_number(OutputBuffer& err, const char* what, const std::string& text, double& number) {
    ValueRead read{};
    if (!read_one(err, what, Quantity::number, text, read)) return status_usage;
    number = read.value;
    return status_answered;
}

int read_whole(OutputBuffer& err, const char* command, const char* what, const std::string& text,
               int& whole) {
    // The value is read as a double first, so 12.0 passes as 12 while 12.5 fails the floor test.
    // Values outside 1 to max_column_stages are usage errors here, unlike a composition out of
    // range, which is merely unanswered.
    double number = 0.0;
    if (const int status = read_number(err, what, text, number)) return status;
    if (!(number >= 1.0 && number <= max_column_stages && number == std::floor(number))) {
        char message[160];
        // snprintf cuts the sentence to the buffer if the typed text is very long.
        std::snprintf(message, sizeof message, "%s '%s' must be a whole number from 1 to %d", what,
                      text.c_str(), max_column_stages);
        return usage(err, command, message);
    }
    // The range check above has already excluded NaN and anything too large for an int, for which
    // this conversion would be undefined.
    whole = static_cast<int>(number);
    return status_answered;
}

// The units an answer is written in, and where its pressure came from.
struct Shown {
    // Filled by read_curve and then passed to the writers, so that one pair of settings decides
    // every unit in the answer.
    OutputUnits units;
    PressureChoice pressure;
};

// The data set and its curve at the pressure asked: `typed` (given as
// `what`), or --altitude's, or one atmosphere; and the answer's units.
int read_curve(OutputBuffer& err, const char* command, const ProcessChoices& choices,
               const std::string& typed, const char* what, EquilibriumCurve& curve, Shown& shown) {
    // The help command that messages point to. It is a local string, and its c_str() is used only
    // during the two calls below.
    const std::string see = std::string("vle help ") + command;
    // The unit options come first and receive shown.pressure; choose_pressure then works on the
    // same PressureChoice together with the typed pressure. Swapping the two calls would change
    // what the second one finds there.
    if (const int status =
            read_unit_options(choices.units, err, see.c_str(), shown.units, shown.pressure))
        return status;
    if (const int status =
            choose_pressure(choices.units, typed, what, err, see.c_str(), shown.pressure))
        return status;
    const double pressure = shown.pressure.kpa;
    // An unknown name gives a null pointer, which has to be caught before the pressure limits are
    // read through it.
    const PhaseData* data = find_phase_data(choices.data.c_str());
    if (data == nullptr) {
        return usage(err, command, unknown_data_message(choices.data).c_str());
    }
    // The limits belong to the data set, so they can be tested only after it is found. The message
    // is in kPa whatever unit was typed, and the negated comparison refuses a NaN pressure.
    if (!(pressure >= data->pressure_low && pressure <= data->pressure_high))
        return report(err, status_unanswered,
                      "pressure %s kPa is outside the range of %s: %s to %s kPa",
                      brief(pressure, 3).text, data->description,
                      brief(data->pressure_low, 3).text, brief(data->pressure_high, 3).text);
    // The curve is assigned only when every check has passed; after any other return the caller's
    // curve is as it was.
    curve = equilibrium_curve(*data, pressure);
    return status_answered;
}

// ---- writing the answer ---------------------------------------------------------

void write_fixed(OutputBuffer& out, double value, const char* empty) {
    // NaN and infinity have no form in json and would be misleading in csv, so the caller supplies
    // the substitute: "null" for json, an empty field for csv.
    if (!std::isfinite(value)) {
        output_text(out, empty);
        return;
    }
    // The text is passed on by its length, so this code does not depend on a terminator.
    char text[fixed6_max_length];
    output_bytes(out, text, format_fixed6(value, text));
}

// Declared apart from the definition because GCC does not accept an attribute in this position on
// a function definition. It lets the compiler check the arguments, from the third on, against the
// format, the second.
void write_printf(OutputBuffer& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void write_printf(OutputBuffer& out, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // vsnprintf returns the length the full text would have had. A text of 600 characters is
    // stored as 511 and a terminator, so the length is capped at 511 to keep from reading past the
    // buffer; a negative result, an encoding error, writes nothing.
    if (length > 0)
        output_bytes(out, text, std::min(static_cast<std::size_t>(length), sizeof text - 1));
}

// Pads to 19 columns so that the values of all labelled lines start under each other. A label of
// 19 characters or more would touch its value.
void write_label(OutputBuffer& out, const char* label) { write_printf(out, "%-19s", label); }

// "pressure           29.921 inHg (standard atmosphere at 1600 m), the reference model ..."
void write_pressure_line(OutputBuffer& out, const EquilibriumCurve& curve, const Shown& shown) {
    // The curve keeps kPa; the conversion, the number of decimals and the name all come from the
    // unit chosen for the answer. The note in brackets appears only when the pressure was derived
    // from an altitude.
    const PressureUnit& unit = *shown.units.pressure;
    write_label(out, "pressure");
    write_printf(out, "%.*f %s", unit.decimals, pressure_in(unit, curve.pressure), unit.name);
    if (shown.pressure.altitude_given) write_printf(out, " (%s)", shown.pressure.note.c_str());
    write_printf(out, ", %s\n", curve.data->description);
}

// A temperature for people: "78.32 °C", "173.00 °F", "351.47 K " (as wide as
// the others).
void write_temperature(OutputBuffer& out, const char* format, const Shown& shown, double celsius) {
    // format must hold exactly one conversion, for a double; callers use it to set the width. The
    // space after K makes up for the degree sign, so table columns stay aligned in every unit.
    write_printf(out, format, temperature_in(shown.units.temperature, celsius));
    const TemperatureUnit unit = shown.units.temperature;
    write_printf(out, " %s", unit == TemperatureUnit::kelvin ? "K " : temperature_symbol(unit));
}

// The csv and json keys of a temperature and a pressure: "temperature_F".
std::string temperature_key_of(const Shown& shown) {
    // The unit is part of the key, so a reader of csv or json sees the key change along with the
    // numbers.
    return std::string("temperature_") + temperature_key(shown.units.temperature);
}
std::string pressure_key_of(const Shown& shown) {
    return std::string("pressure_") + shown.units.pressure->name;
}

// A composition's US proof (through its % vol at 20 °C), for --strength-unit proof.
double proof_of_mol(double mol) {
    // Proof is defined by volume, so mole percent has to pass through % vol (scales[2]) first.
    double scales[3];
    composition_scales(mol, Scale::mol, scales);
    return proof_of_volume_percent(scales[2]);
}

// Shows one composition on all three scales from a single conversion; the proof is taken from the
// % vol already at hand instead of converting again through proof_of_mol.
void write_composition_line(OutputBuffer& out, const Shown& shown, const char* label, double mol) {
    double scales[3];
    composition_scales(mol, Scale::mol, scales);
    write_label(out, label);
    write_printf(out, "%.2f mol %%   %.2f mass %%   %.2f %% vol", scales[0], scales[1], scales[2]);
    if (shown.units.proof) write_printf(out, "   %.2f proof", proof_of_volume_percent(scales[2]));
    output_text(out, "\n");
}

// With --strength-unit proof, a composition's proof as a json member or csv
// column (`before` its key or comma); nothing otherwise.
void write_proof_value(OutputBuffer& out, const Shown& shown, const char* before, double mol,
                       const char* empty) {
    // The separator or key is written here, after the test, and not by the caller: otherwise an
    // answer without proof would be left with a stray comma or a key without a value.
    if (!shown.units.proof) return;
    output_text(out, before);
    write_fixed(out, proof_of_mol(mol), empty);
}

// These words, and those of section_name, are the values of pinch and pinch_section in csv and
// json, so changing them changes the output that programs read. section_name also supplies the
// word in the text's sentences and in refusals.
const char* pinch_name(Pinch pinch) { return pinch == Pinch::feed ? "feed" : "tangent"; }
const char* section_name(ColumnSection section) {
    return section == ColumnSection::rectifying ? "rectifying" : "stripping";
}

// The comparisons with 1 and 0 are exact, which suits a typed or default q. Whatever passes all
// four tests lies strictly between 0 and 1: q = 0.4 is part vapour, and so is 0.999.
const char* feed_condition(double q) {
    if (q == 1.0) return "saturated liquid";
    if (q == 0.0) return "saturated vapour";
    if (q > 1.0) return "subcooled liquid";
    if (q < 0.0) return "superheated vapour";
    return "part vapour";
}

// A vapour feed so lean that its q-line meets the curve below the bottoms:
// the minimum is where the reboiler starts to boil up (column.hpp).
bool boil_up_limited(const ColumnAnswer& answer) {
    // The test for equality is exact, so it holds only where the pinch carries the very number of
    // the bottoms. Such an answer is also a feed pinch, so callers have to ask this before they
    // test for Pinch::feed alone.
    return answer.pinch == Pinch::feed && answer.pinch_section == ColumnSection::stripping &&
           answer.pinch_liquid == answer.bottoms;
}

// Writes the lines for people, in two lengths: without a reflux it ends after the minimum stages
// and any duties, with one it goes on to the stages and a table of the profile. A null duties
// means that none were asked.
void write_text(OutputBuffer& out, const EquilibriumCurve& curve, const Shown& shown,
                const ColumnAnswer& answer, const DutyView* duties) {
    write_pressure_line(out, curve, shown);
    write_composition_line(out, shown, "feed", answer.feed);
    write_label(out, "feed condition");
    // The feed temperature is finite only when --feed-temperature was typed. The q shown was then
    // calculated from it, and the line says so; otherwise q is as given or its default.
    if (duties != nullptr && std::isfinite(duties->feed_temperature)) {
        write_printf(out, "q = %s (%s at ", brief(answer.q, 6).text, feed_condition(answer.q));
        write_temperature(out, "%.2f", shown, duties->feed_temperature);
        output_text(out, ", by the enthalpies)\n");
    } else
        write_printf(out, "q = %s (%s)\n", brief(answer.q, 6).text, feed_condition(answer.q));
    write_composition_line(out, shown, "distillate", answer.distillate);
    write_composition_line(out, shown, "bottoms", answer.bottoms);
    write_label(out, "distillate/feed");
    write_printf(out, "%.6f\n", answer.distillate_per_feed);
    write_label(out, "minimum reflux");
    // The boil-up limit is tested first because it is a special case of the feed pinch; in the
    // other order its own explanation would never be printed.
    if (boil_up_limited(answer))
        write_printf(out, "%.4f (the least at which the reboiler boils up: the vapour feed fills "
                          "the stripping section)\n", answer.minimum_reflux);
    else if (answer.pinch == Pinch::feed)
        write_printf(out, "%.4f (feed pinch, where the q-line meets the curve)\n",
                     answer.minimum_reflux);
    else
        write_printf(out, "%.4f (tangent pinch in the %s section)\n", answer.minimum_reflux,
                     section_name(answer.pinch_section));
    write_composition_line(out, shown, "pinch liquid", answer.pinch_liquid);
    write_label(out, "minimum stages");
    write_printf(out, "%.2f (at total reflux)\n", answer.minimum_stages);
    // No reflux was given, so there is no stepping and the fields printed below have nothing to
    // show. The duties are still written before returning.
    if (!answer.stepped) {
        if (duties != nullptr) write_duty_lines(out, answer, *duties);
        return;
    }
    // The ratio in brackets is reflux over minimum: a reflux of 3 with a minimum of 2 reads
    // "3.0000 (1.500 × minimum)".
    write_label(out, "reflux");
    // A distillate so weak that the lines clear the curve without reflux:
    // no multiple of a minimum of 0.
    if (answer.minimum_reflux > 0.0)
        write_printf(out, "%.4f (%.3f × minimum)\n", answer.reflux,
                     answer.reflux / answer.minimum_reflux);
    else
        write_printf(out, "%.4f (the minimum is 0)\n", answer.reflux);
    write_label(out, "efficiency");
    write_printf(out, "%s (Murphree vapour; the reboiler an equilibrium stage)\n",
                 brief(answer.efficiency, 6).text);
    write_label(out, "stages");
    write_printf(out, "%.2f (build %d, the reboiler the last)\n", answer.stages,
                 answer.stages_whole);
    write_label(out, "feed stage");
    write_printf(out, "%d (from the top)\n", answer.feed_stage);
    // Written before the table, so that the table, whose length varies with the column, comes
    // last.
    if (duties != nullptr) write_duty_lines(out, answer, *duties);
    output_text(out, "\nstage  temperature  liquid mol %  vapour mol %");
    output_text(out, shown.units.proof ? "  liquid proof  vapour proof\n" : "\n");
    // The profile is indexed from 0, stages are numbered from 1 at the top. The printed number
    // therefore matches the feed stage above, and the last row is the reboiler.
    for (int n = 0; n < answer.stage_count; ++n) {
        const ColumnStage& stage = answer.profile[n];
        write_printf(out, "%5d  ", n + 1);
        // Eight columns of number, a space and a two-column unit make 11, the width of the heading
        // "temperature". The widths of the following numbers are chosen against the headings in
        // the same way, so a heading and its format have to change together.
        write_temperature(out, "%8.2f", shown, stage.temperature);
        write_printf(out, "   %11.2f  %12.2f", stage.liquid, stage.vapour);
        if (shown.units.proof)
            write_printf(out, "  %12.2f  %12.2f", proof_of_mol(stage.liquid),
                         proof_of_mol(stage.vapour));
        output_text(out, "\n");
    }
}

// The keys of a column's answer, in order, for csv and json.
struct ScalarKey {
    // The name used as csv column and json key. write_csv and write_json both run through
    // leading_keys, so the two formats agree on names and order.
    const char* key;
    // A pointer to a member, so that the table can name a field of ColumnAnswer without having an
    // answer yet; the writers apply it with answer.*key.value.
    double ColumnAnswer::*value;
    // Null for a number that is no composition, such as q or a ratio; the writers then add no
    // proof even when proof was asked.
    const char* proof_key = nullptr;  // a composition's, with --strength-unit proof
};

// After the pressure, in the unit shown.
constexpr ScalarKey leading_keys[] = {
    {"feed_mol_percent", &ColumnAnswer::feed, "feed_proof"},
    {"q", &ColumnAnswer::q},
    {"distillate_mol_percent", &ColumnAnswer::distillate, "distillate_proof"},
    {"bottoms_mol_percent", &ColumnAnswer::bottoms, "bottoms_proof"},
    {"distillate_per_feed", &ColumnAnswer::distillate_per_feed},
    {"minimum_reflux", &ColumnAnswer::minimum_reflux},
};

// Writes a flat table: the numbers that belong to the whole column are repeated on every row,
// followed by the stage of that row. Without a reflux there is a single row and the stage columns
// are absent from both header and row.
void write_csv(OutputBuffer& out, const Shown& shown, const ColumnAnswer& answer,
               const DutyView* duties) {
    write_printf(out, "%s,", pressure_key_of(shown).c_str());
    // The header is built under the same conditions, and in the same order, as the rows below:
    // proof, stepped and duties each add columns in both places. A column added to one has to be
    // added at the same place in the other, or every later value slides under a wrong name.
    for (const ScalarKey& key : leading_keys) {
        write_printf(out, "%s,", key.key);
        if (key.proof_key != nullptr && shown.units.proof) write_printf(out, "%s,", key.proof_key);
    }
    output_text(out, "pinch,pinch_section,pinch_liquid_mol_percent");
    if (shown.units.proof) output_text(out, ",pinch_liquid_proof");
    output_text(out, ",minimum_stages");
    if (answer.stepped) {
        write_printf(out, ",reflux,efficiency,stages,stages_whole,feed_stage,stage,%s,"
                          "liquid_mol_percent,vapour_mol_percent", temperature_key_of(shown).c_str());
        if (shown.units.proof) output_text(out, ",liquid_proof,vapour_proof");
    }
    if (duties != nullptr) write_duty_csv_header(out, *duties);
    output_text(out, "\n");
    // An answer without stages still gets one row, for its minimum reflux and minimum stages.
    const int rows = answer.stepped ? answer.stage_count : 1;
    for (int n = 0; n < rows; ++n) {
        write_fixed(out, pressure_in(*shown.units.pressure, answer.pressure), "");
        output_text(out, ",");
        for (const ScalarKey& key : leading_keys) {
            write_fixed(out, answer.*key.value, "");
            output_text(out, ",");
            if (key.proof_key != nullptr && shown.units.proof) {
                write_fixed(out, proof_of_mol(answer.*key.value), "");
                output_text(out, ",");
            }
        }
        write_printf(out, "%s,%s,", pinch_name(answer.pinch), section_name(answer.pinch_section));
        write_fixed(out, answer.pinch_liquid, "");
        // Brings its own comma in front and writes nothing without proof, so the comma that
        // follows separates correctly in both cases.
        write_proof_value(out, shown, ",", answer.pinch_liquid, "");
        output_text(out, ",");
        write_fixed(out, answer.minimum_stages, "");
        if (answer.stepped) {
            output_text(out, ",");
            write_fixed(out, answer.reflux, "");
            output_text(out, ",");
            write_fixed(out, answer.efficiency, "");
            output_text(out, ",");
            write_fixed(out, answer.stages, "");
            write_printf(out, ",%d,%d,%d,", answer.stages_whole, answer.feed_stage, n + 1);
            // Reached only when stepped, where n runs over the stages of the profile; the single
            // row of an unstepped answer never reads it.
            const ColumnStage& stage = answer.profile[n];
            write_fixed(out, temperature_in(shown.units.temperature, stage.temperature), "");
            output_text(out, ",");
            write_fixed(out, stage.liquid, "");
            output_text(out, ",");
            write_fixed(out, stage.vapour, "");
            write_proof_value(out, shown, ",", stage.liquid, "");
            write_proof_value(out, shown, ",", stage.vapour, "");
        }
        // The duties close the row, as their names closed the header.
        if (duties != nullptr) write_duty_csv_values(out, answer, *duties);
        output_text(out, "\n");
    }
}

// Writes one object on one line. Numbers that are not finite become null, and the stages, which
// csv spreads over rows, are nested as the array "profile".
void write_json(OutputBuffer& out, const Shown& shown, const ColumnAnswer& answer,
                const DutyView* duties) {
    write_printf(out, "{\"%s\":", pressure_key_of(shown).c_str());
    write_fixed(out, pressure_in(*shown.units.pressure, answer.pressure), "null");
    output_text(out, ",");
    // Each member writes the comma after itself. That works because the pinch members always
    // follow the loop.
    for (const ScalarKey& key : leading_keys) {
        write_printf(out, "\"%s\":", key.key);
        write_fixed(out, answer.*key.value, "null");
        output_text(out, ",");
        if (key.proof_key != nullptr && shown.units.proof) {
            write_printf(out, "\"%s\":", key.proof_key);
            write_fixed(out, proof_of_mol(answer.*key.value), "null");
            output_text(out, ",");
        }
    }
    write_printf(out, "\"pinch\":\"%s\",\"pinch_section\":\"%s\",\"pinch_liquid_mol_percent\":",
                 pinch_name(answer.pinch), section_name(answer.pinch_section));
    write_fixed(out, answer.pinch_liquid, "null");
    // The whole key, comma included, is passed as the text in front, so without proof the member
    // vanishes entirely.
    write_proof_value(out, shown, ",\"pinch_liquid_proof\":", answer.pinch_liquid, "null");
    output_text(out, ",\"minimum_stages\":");
    write_fixed(out, answer.minimum_stages, "null");
    if (answer.stepped) {
        output_text(out, ",\"reflux\":");
        write_fixed(out, answer.reflux, "null");
        output_text(out, ",\"efficiency\":");
        write_fixed(out, answer.efficiency, "null");
        output_text(out, ",\"stages\":");
        write_fixed(out, answer.stages, "null");
        write_printf(out, ",\"stages_whole\":%d,\"feed_stage\":%d,\"profile\":[",
                     answer.stages_whole, answer.feed_stage);
        for (int n = 0; n < answer.stage_count; ++n) {
            const ColumnStage& stage = answer.profile[n];
            // The comma goes in front of every stage but the first, so the array has no comma at
            // its end.
            write_printf(out, "%s{\"stage\":%d,\"%s\":", n > 0 ? "," : "", n + 1,
                         temperature_key_of(shown).c_str());
            write_fixed(out, temperature_in(shown.units.temperature, stage.temperature), "null");
            output_text(out, ",\"liquid_mol_percent\":");
            write_fixed(out, stage.liquid, "null");
            output_text(out, ",\"vapour_mol_percent\":");
            write_fixed(out, stage.vapour, "null");
            write_proof_value(out, shown, ",\"liquid_proof\":", stage.liquid, "null");
            write_proof_value(out, shown, ",\"vapour_proof\":", stage.vapour, "null");
            output_text(out, "}");
        }
        output_text(out, "]");
    }
    // Has to come before the closing brace, so that the duties are members of the same object.
    if (duties != nullptr) write_duty_json(out, answer, *duties);
    output_text(out, "}\n");
}

// Raw: the numbers alone, one a line: minimum reflux and stages, then (with
// a reflux) the stages, the whole stages and the feed stage; in rating the
// distillate and bottoms first.
void write_raw(OutputBuffer& out, const ColumnAnswer& answer, bool rating, const DutyView* duties) {
    // In a rating the two products are results and not inputs, so they have to be among the
    // numbers. This writer receives no Shown, so the unit options cannot alter what it prints.
    if (rating) {
        output_fixed6_line(out, answer.distillate);
        output_fixed6_line(out, answer.bottoms);
    }
    output_fixed6_line(out, answer.minimum_reflux);
    output_fixed6_line(out, answer.minimum_stages);
    if (answer.stepped) {
        output_fixed6_line(out, answer.stages);
        output_fixed6_line(out, answer.stages_whole);
        output_fixed6_line(out, answer.feed_stage);
    }
    if (duties != nullptr) write_duty_raw(out, answer, *duties);
}

// ---- refusals ---------------------------------------------------------------------

int explain_refusal(OutputBuffer& err, const EquilibriumCurve& curve, const ColumnAnswer& answer,
                    bool rating, int stages, int feed_stage) {
    // Turns each status into a sentence on err. The switch has no default, so a compiler that
    // warns about unhandled enumerators points here when ColumnStatus grows. stages and feed_stage
    // have meaning only in a rating; a design passes 0 for both.
    switch (answer.status) {
    case ColumnStatus::ok: return status_answered;
    case ColumnStatus::pressure_out_of_range:
        return report(err, status_unanswered, "pressure %s kPa is outside the range of %s",
                      brief(curve.pressure, 3).text, curve.data->description);
    case ColumnStatus::composition_out_of_range:
        // In a rating the feed is the only composition that was typed, so the message can name it
        // and the range it must lie in.
        if (rating)
            return report(err, status_unanswered,
                          "a feed of %s mol %% cannot be separated: it must lie between 0 and "
                          "the azeotrope (%.2f mol %% at %s kPa)",
                          brief(answer.feed, 4).text, curve.azeotrope,
                          brief(curve.pressure, 3).text);
        return report(err, status_unanswered, "compositions lie between 0 and 100 mol %%");
    case ColumnStatus::not_ordered:
        return report(err, status_unanswered,
                      "the compositions must be ordered bottoms < feed < distillate: bottoms "
                      "%s, feed %s, distillate %s mol %%",
                      brief(answer.bottoms, 4).text, brief(answer.feed, 4).text,
                      brief(answer.distillate, 4).text);
    case ColumnStatus::past_azeotrope:
        // The same status covers two situations. A NaN azeotrope means that the curve has none at
        // this pressure, and then the obstacle is a distillate of pure ethanol; otherwise the
        // sentence quotes the azeotrope itself.
        if (std::isnan(curve.azeotrope))
            return report(err, status_unanswered,
                          "no column makes pure ethanol: at %s kPa the curve has no azeotrope, "
                          "but a distillate of %s mol %% would need endless stages; ask a "
                          "distillate below 100 mol %%",
                          brief(curve.pressure, 3).text, brief(answer.distillate, 4).text);
        return report(err, status_unanswered,
                      "no column passes the azeotrope: at %s kPa it lies at %.2f mol %% "
                      "(a distillate of %s mol %% asked)",
                      brief(curve.pressure, 3).text, curve.azeotrope,
                      brief(answer.distillate, 4).text);
    case ColumnStatus::bad_efficiency:
        return report(err, status_unanswered, "the efficiency %s is outside 0 (excluded) to 1",
                      brief(answer.efficiency, 6).text);
    case ColumnStatus::bad_reflux:
        return report(err, status_unanswered, "the reflux %s must be a number above 0",
                      brief(answer.reflux, 6).text);
    case ColumnStatus::reflux_at_or_below_minimum:
        // The boil-up case is asked before the feed pinch, which it would also satisfy, as in
        // write_text.
        if (boil_up_limited(answer))
            return report(err, status_unanswered,
                          "a reflux of %s is at or below the minimum reflux %.4f, the least at "
                          "which the reboiler boils anything up with this vapour feed; give a "
                          "larger reflux, or --reflux-factor",
                          brief(answer.reflux, 6).text, answer.minimum_reflux);
        if (answer.pinch == Pinch::feed)
            return report(err, status_unanswered,
                          "a reflux of %s is at or below the minimum reflux %.4f (a feed pinch at "
                          "%.2f mol %% liquid): the operating lines would cross the equilibrium "
                          "curve; give a larger reflux, or --reflux-factor",
                          brief(answer.reflux, 6).text, answer.minimum_reflux, answer.pinch_liquid);
        return report(err, status_unanswered,
                      "a reflux of %s is at or below the minimum reflux %.4f (a tangent pinch in "
                      "the %s section at %.2f mol %% liquid): the operating line would cross the "
                      "equilibrium curve; give a larger reflux, or --reflux-factor",
                      brief(answer.reflux, 6).text, answer.minimum_reflux,
                      section_name(answer.pinch_section), answer.pinch_liquid);
    case ColumnStatus::no_boil_up:
        return report(err, status_unanswered,
                      "a feed with q = %s brings more vapour than the column carries up at a "
                      "reflux of %s: the reboiler would boil nothing; raise the reflux",
                      brief(answer.q, 6).text, brief(answer.reflux, 6).text);
    case ColumnStatus::too_many_stages:
        // A finite minimum means the stages at total reflux could be counted, so more reflux may
        // help and the message gives both numbers. Without it not even total reflux is enough, and
        // only the distillate is blamed.
        if (std::isfinite(answer.minimum_stages))
            return report(err, status_unanswered,
                          "more than %d stages are needed at a reflux of %s (the minimum is "
                          "%.4f); even at total reflux %.1f: the distillate %s mol %% lies close "
                          "to the azeotrope (%.2f mol %%), where each stage gains little, or the "
                          "reflux close to its minimum",
                          max_column_stages, brief(answer.reflux, 6).text, answer.minimum_reflux,
                          answer.minimum_stages, brief(answer.distillate, 4).text, curve.azeotrope);
        return report(err, status_unanswered,
                      "more than %d stages are needed even at total reflux: the distillate %s "
                      "mol %% lies too close to the azeotrope (%.2f mol %%), where each stage "
                      "gains little",
                      max_column_stages, brief(answer.distillate, 4).text, curve.azeotrope);
    case ColumnStatus::bad_q:
        return report(err, status_unanswered,
                      "q %s is outside %s to %s, the feeds a column takes: about 1.3 for a feed "
                      "subcooled from -20 °C, -0.5 for one superheated by several hundred kelvin",
                      brief(answer.q, 6).text, brief(feed_q_lowest, 1).text,
                      brief(feed_q_highest, 1).text);
    case ColumnStatus::bad_rating:
        // One status, two causes, told apart here: a feed stage of 12 in a column of 10 stages is
        // reported as such, and what remains is a distillate rate outside 0 to 1.
        if (feed_stage > stages)
            return report(err, status_unanswered,
                          "the feed stage %d lies below the column's %d stages", feed_stage,
                          stages);
        return report(err, status_unanswered,
                      "the distillate rate %s must lie between 0 and 1 (a fraction of the feed)",
                      brief(answer.distillate_per_feed, 6).text);
    case ColumnStatus::pure_bottoms:
        // The limit quoted is the smallest normal double, printed as 2e-308. In a rating the
        // bottoms are calculated and fell below what can be counted; in a design they were typed
        // as 0, which needs other advice.
        if (rating)
            return report(err, status_unanswered,
                          "this column strips its bottoms purer than any number can say (below "
                          "%.0e mol %%), where the stages cannot be counted: %d stages with the "
                          "feed on stage %d take out every trace of ethanol; rate fewer stages "
                          "below the feed",
                          std::numeric_limits<double>::min(), stages, feed_stage);
        return report(err, status_unanswered,
                      "a bottoms of 0 mol %% is pure water, which no column makes: near pure "
                      "water each stage takes out the same share of the ethanol left, so the "
                      "stages to none never end; ask a bottoms with a trace of ethanol, as "
                      "0.01 mol %%");
    case ColumnStatus::no_enthalpies:
        return report(err, status_unanswered,
                      "no enthalpy balance at %s kPa: the column's liquids and vapours boil outside "
                      "%s to %s °C, where the enthalpy model holds",
                      brief(curve.pressure, 3).text, brief(enthalpy_temperature_low, 2).text,
                      brief(enthalpy_temperature_high, 2).text);
    case ColumnStatus::rating_unmet:
        return report(err, status_unanswered,
                      "no column of %d stages with the feed on stage %d at a reflux of %s makes "
                      "a distillate of %s of the feed: the balance cannot close",
                      stages, feed_stage, brief(answer.reflux, 6).text,
                      brief(answer.distillate_per_feed, 6).text);
    }
    // Reached only for a value that is none of the enumerators above; it still counts as a
    // refusal.
    return status_unanswered;
}

int write_plot(OutputBuffer& err, const std::string& path, const std::string& svg) {
    // Called after the answer has been written, so a failed picture changes the status to
    // unanswered but leaves the numbers on out. errno is read straight after the failed write, and
    // no call that might change it belongs in between.
    if (write_text_file(path.c_str(), svg)) return status_answered;
    return report(err, status_unanswered, "cannot write the picture to '%s': %s", path.c_str(),
                  std::strerror(errno));
}

// ---- vle column -----------------------------------------------------------------

// --method: McCabe-Thiele (the default) or the enthalpy balance.
bool read_method(const std::string& name, ColumnMethod& method) {
    // Set first, so that an omitted --method gives the default. For an unknown name the result is
    // false and method is left at enthalpy, so the caller must not go on to use it.
    method = ColumnMethod::mccabe_thiele;
    if (name.empty() || name == "mccabe-thiele") return true;
    method = ColumnMethod::enthalpy;
    return name == "enthalpy";
}

// --feed-rate in mol/s of a feed of `feed` mol %; status 0, or the status of
// a refusal.
int read_feed_rate(OutputBuffer& err, const std::string& text, double feed, double& mol_s) {
    // Kilograms and litres become moles only through the composition, so feed has to be a
    // composition already read. At 10 mol % a mole weighs about 20.8 g, so 1 kg/s is about 48
    // mol/s.
    ValueRead rate{};
    if (!read_one(err, "feed rate", Quantity::rate, text, rate)) return status_usage;
    // A bare number could be moles, kilograms or litres, so it is refused as a usage error; no
    // unit is assumed.
    if (rate.basis == Basis::none) {
        output_text(err, "vle: feed rate '");
        output_text(err, text.c_str());
        output_text(err, "' has no unit: write it with one, as in 100kmol/h, 500kg/h or 600L/h "
                         "(litres at 20 °C)\nvle: see 'vle help column'\n");
        return status_usage;
    }
    // The upper bound also keeps infinity out, and the negated form NaN.
    if (!(rate.value > 0.0 && rate.value < 1e12))
        return report(err, status_unanswered, "a feed rate of %s: give a rate above 0",
                      text.c_str());
    // Basis::none was refused above and appears only so that the switch names every basis handled
    // here.
    switch (rate.basis) {
    case Basis::volume: mol_s = mixture_mol_of_litres(rate.value, feed); break;
    case Basis::mass: mol_s = mixture_mol_of_kilograms(rate.value, feed); break;
    case Basis::moles:
    case Basis::none: mol_s = rate.value; break;
    }
    return status_answered;
}

// Works in a fixed order: the combination of options, the values, the curve, the calculation, the
// answer, the picture. Everything that can refuse the question comes before the first byte on out;
// only the picture can fail later.
int run_column(const ProcessChoices& choices, OutputBuffer& out, OutputBuffer& err) {
    // --stages alone decides the mode. With it the column is given and its products are
    // calculated; without it the products are given and the column is calculated.
    const bool rating = !choices.stages.empty();
    if (rating) {
        if (choices.feed_stage.empty() || choices.reflux.empty() || choices.distillate_rate.empty())
            return usage(err, "column",
                         "rating a column (--stages) needs --feed-stage, --reflux and "
                         "--distillate-rate");
        if (!choices.reflux_factor.empty())
            return usage(err, "column", "rating takes --reflux, not --reflux-factor");
        // This count, and the one for a design below, is what allows values[0] to values[2] to be
        // indexed later without further checks.
        if (choices.values.size() != 1)
            return usage(err, "column", "rating a column takes the FEED alone: the column makes "
                                        "its distillate and bottoms");
    } else {
        if (!choices.feed_stage.empty() || !choices.distillate_rate.empty())
            return usage(err, "column", "--feed-stage and --distillate-rate rate a column of "
                                        "--stages; a design takes DISTILLATE and BOTTOMS");
        if (!choices.reflux.empty() && !choices.reflux_factor.empty())
            return usage(err, "column", "give --reflux or --reflux-factor, not both");
        if (choices.values.size() != 3) {
            char message[96];
            std::snprintf(message, sizeof message,
                          "expected FEED, DISTILLATE and BOTTOMS, found %zu value%s",
                          choices.values.size(), choices.values.size() == 1 ? "" : "s");
            return usage(err, "column", message);
        }
    }
    // A feed temperature is another way to state q, so the two exclude each other.
    const bool by_temperature = !choices.feed_temperature.empty();
    if (by_temperature && !choices.q.empty())
        return usage(err, "column", "give --q or --feed-temperature, not both");
    ColumnMethod method{};
    if (!read_method(choices.method, method)) {
        const std::string message =
            "--method '" + choices.method + "': the methods are mccabe-thiele and enthalpy";
        return usage(err, "column", message.c_str());
    }
    // Any one of the three options asks for duties. Naming --method is enough, even when it names
    // the default method.
    const bool duties_asked = !choices.feed_rate.empty() || by_temperature || !choices.method.empty();
    // Every value is read before any is judged: a usage error wins.
    double feed = 0, distillate = 0, bottoms = 0, q = 1, reflux = std::nan(""),
           factor = std::nan(""), feed_temperature = std::nan(""), feed_rate = 1;
    // Defaults for what is not typed: here an efficiency of 1, and above a q of 1, saturated
    // liquid, and a feed rate of 1. The NaN in reflux, factor and feed_temperature marks an option
    // that was not given and is tested for later.
    double efficiency = 1, rate = 0;
    int stages = 0, feed_stage = 0;
    int status = status_answered;
    // Collects the worst status while reading goes on, so one run can report several bad values. A
    // usage error replaces anything, a refusal only replaces success: 1 followed by 2 gives 2, and
    // 2 followed by 1 stays 2.
    const auto keep = [&status](int read) {
        if (read == status_usage || (read != status_answered && status == status_answered))
            status = read;
    };
    // Kept as typed next to the mol % values, because fraction_note looks at what the user wrote.
    ValueRead compositions[3]{};
    keep(read_composition(err, "feed", choices.values[0], feed, compositions[0]));
    if (!rating) {
        keep(read_composition(err, "distillate", choices.values[1], distillate, compositions[1]));
        keep(read_composition(err, "bottoms", choices.values[2], bottoms, compositions[2]));
    }
    if (!choices.q.empty()) keep(read_number(err, "q", choices.q, q));
    if (by_temperature) {
        ValueRead temperature{};
        // read_one answers true or false and no status, so the usage status is recorded by hand.
        if (read_one(err, "feed temperature", Quantity::temperature, choices.feed_temperature,
                     temperature))
            feed_temperature = temperature.value;
        else
            keep(status_usage);
    }
    if (!choices.reflux.empty()) keep(read_number(err, "reflux", choices.reflux, reflux));
    if (!choices.reflux_factor.empty())
        keep(read_number(err, "reflux factor", choices.reflux_factor, factor));
    keep(read_number(err, "efficiency", choices.efficiency, efficiency));
    if (rating) {
        keep(read_whole(err, "column", "stages", choices.stages, stages));
        keep(read_whole(err, "column", "feed stage", choices.feed_stage, feed_stage));
        keep(read_number(err, "distillate rate", choices.distillate_rate, rate));
    }
    // Read last and only if all else succeeded, because converting a mass or volume rate depends
    // on a valid feed composition.
    if (status == status_answered && !choices.feed_rate.empty())
        keep(read_feed_rate(err, choices.feed_rate, feed, feed_rate));
    if (status != status_answered) return status;
    // Only advice: the note goes to err and the calculation continues. A rating has read one
    // composition, so only the first is examined.
    if (const std::string note = fraction_note(compositions, rating ? 1 : 3); !note.empty())
        write_message(err, 0, note);
    EquilibriumCurve curve{};
    Shown shown{};
    if (const int read = read_curve(err, "column", choices, choices.pressure, "--pressure", curve,
                                    shown))
        return read;
    // Has to wait for the curve, since the q that belongs to a temperature depends on the
    // pressure. The result replaces the default of 1, and NaN means that the enthalpy model does
    // not reach this temperature.
    if (by_temperature) {
        q = feed_q_at_temperature(curve, feed, feed_temperature);
        if (std::isnan(q))
            return report(err, status_unanswered,
                          "a feed at %s °C: the enthalpy model holds from %s to %s °C",
                          brief(feed_temperature, 2).text, brief(enthalpy_temperature_low, 2).text,
                          brief(enthalpy_temperature_high, 2).text);
    }

    // A single object reused by every call, so two runs at the same time would overwrite each
    // other. With --reflux-factor it is also filled twice within one run.
    static ColumnAnswer answer;
    if (rating) {
        // The braces fill the question by position, so their order has to follow the struct's
        // declaration.
        rate_column(curve, {feed, q, stages, feed_stage, reflux, rate, efficiency, method}, answer);
    } else {
        // A factor takes two passes: the first, with NaN for the reflux, finds the minimum, and
        // the second steps the stages at the factor times it. A minimum of 2 and a factor of 1.5
        // give a reflux of 3.
        if (!std::isnan(factor)) {
            // At a factor of 1 the reflux would equal the minimum, where the number of stages is
            // without limit; NaN and infinity are refused here too.
            if (!(factor > 1.0 && std::isfinite(factor)))
                return report(err, status_unanswered,
                              "the reflux factor %s must exceed 1: the reflux is that many times "
                              "the minimum",
                              brief(factor, 6).text);
            design_column(curve, {feed, distillate, bottoms, q, std::nan(""), efficiency, method},
                          answer);
            // No multiple of a minimum of 0 is a reflux: the lines clear the
            // curve without reflux, and any --reflux above 0 steps.
            if (answer.status == ColumnStatus::ok && !(answer.minimum_reflux > 0.0))
                return report(err, status_unanswered,
                              "the minimum reflux is 0 here, so no factor of it is a reflux; "
                              "give --reflux R instead");
            if (answer.status == ColumnStatus::ok) reflux = factor * answer.minimum_reflux;
        }
        // Skipped when the first pass failed, so that its status survives for explain_refusal.
        // With neither --reflux nor a factor the reflux is still NaN, and this single pass gives
        // the minimums alone.
        if (answer.status == ColumnStatus::ok || std::isnan(factor))
            design_column(curve, {feed, distillate, bottoms, q, reflux, efficiency, method}, answer);
    }
    if (answer.status != ColumnStatus::ok)
        return explain_refusal(err, curve, answer, rating, stages, feed_stage);
    // Missing energies matter only when duties were asked; otherwise the column is answered
    // without them.
    if (duties_asked && !answer.energy.answered)
        return report(err, status_unanswered,
                      "no duties at %s kPa: the column's liquids and vapours boil outside %s to "
                      "%s °C, where the enthalpy model holds",
                      brief(curve.pressure, 3).text, brief(enthalpy_temperature_low, 2).text,
                      brief(enthalpy_temperature_high, 2).text);
    // The second member records that no rate was typed, in which case feed_rate is the default 1
    // and not a real flow.
    const DutyView view{feed_rate, choices.feed_rate.empty(), feed_temperature,
                        shown.units.temperature};
    // A null pointer tells all four writers to leave the duties out. view has to outlive the
    // writing, so both live in this scope.
    const DutyView* duties = duties_asked ? &view : nullptr;
    switch (format_named(choices.format)) {
    case Format::text: write_text(out, curve, shown, answer, duties); break;
    case Format::csv: write_csv(out, shown, answer, duties); break;
    case Format::json: write_json(out, shown, answer, duties); break;
    case Format::raw: write_raw(out, answer, rating, duties); break;
    }
    // The picture accompanies the answer in any format, and its status becomes the status of the
    // run.
    if (!choices.plot.empty())
        return write_plot(err, choices.plot, mccabe_thiele_svg(curve, answer));
    return status_answered;
}

// ---- vle diagram ------------------------------------------------------------------

int run_diagram(const ProcessChoices& choices, OutputBuffer& out, OutputBuffer& err) {
    // Whether rows carry enthalpies. It also decides if --basis has a meaning: without it the
    // table stays in mol %, and a typed basis is refused before its name is even read.
    const bool enthalpy = choices.enthalpy;
    CompositionBasis basis = CompositionBasis::mol;
    if (!choices.basis.empty() && !enthalpy)
        return usage(err, "diagram",
                     "--basis chooses the enthalpy diagram's units: give --enthalpy too");
    if (!choices.basis.empty() && !read_composition_basis(choices.basis, basis)) {
        const std::string message =
            "--basis '" + choices.basis + "': mol (mol % and kJ/mol) or mass (mass % and kJ/kg)";
        return usage(err, "diagram", message.c_str());
    }
    // With --altitude the PRESSURE is that of the standard atmosphere.
    const std::size_t given = choices.values.size();
    // Exactly one pressure is expected, or none when --altitude supplies it; a pressure together
    // with an altitude passes this check.
    if (given > 1 || (given == 0 && choices.units.altitude.empty())) {
        char message[64];
        std::snprintf(message, sizeof message, "expected PRESSURE, found %zu values", given);
        return usage(err, "diagram", message);
    }
    EquilibriumCurve curve{};
    Shown shown{};
    // Without a typed pressure an empty text is passed, which leaves choose_pressure to take the
    // altitude's.
    if (const int read = read_curve(err, "diagram", choices, given == 1 ? choices.values[0] : "",
                                    "pressure", curve, shown))
        return read;
    // The rows: every 10 mol % and the azeotrope in its place, each a
    // liquid's bubble point; with --enthalpy the tie lines of the H-x-y
    // diagram on the basis asked (enthalpy_diagram.hpp).
    EnthalpyTieLine rows[max_enthalpy_rows]{};
    // The number of rows in use; the rest of the array is unused. The plain table needs at most
    // 12, eleven steps of 10 % and the azeotrope.
    int count = 0;
    if (enthalpy) {
        count = enthalpy_diagram_rows(curve, basis, rows);
        // All rows are checked before anything is written, so a refusal never leaves half a table
        // on out.
        for (int i = 0; i < count; ++i)
            if (!std::isfinite(rows[i].liquid_enthalpy) || !std::isfinite(rows[i].vapour_enthalpy))
                return report(err, status_unanswered,
                              "no enthalpies at %s kPa: the diagram's liquids boil outside %s to "
                              "%s °C, where the enthalpy model holds",
                              brief(curve.pressure, 3).text,
                              brief(enthalpy_temperature_low, 2).text,
                              brief(enthalpy_temperature_high, 2).text);
    } else {
        // The azeotrope goes in front of the first step above it: one at 89.4 falls between 80 and
        // 90 and is placed before 90. Both comparisons are strict, so one lying exactly on a step
        // adds no second row.
        for (int percent = 0; percent <= 100; percent += 10) {
            if (std::isfinite(curve.azeotrope) && curve.azeotrope > percent - 10 &&
                curve.azeotrope < percent)
                rows[count++].liquid = curve.azeotrope;
            rows[count++].liquid = percent;
        }
        // A second loop over the finished list, so the azeotrope's row gets its temperature and
        // vapour from the same calculation as the others.
        for (int i = 0; i < count; ++i) {
            const BubblePoint bubble = curve.data->bubble(rows[i].liquid, curve.pressure);
            rows[i].temperature = bubble.temperature;
            rows[i].vapour = bubble.vapour;
        }
    }
    const Format format = format_named(choices.format);
    // Raw holds the kit's own units, as every raw answer of vle does.
    const TemperatureUnit degrees =
        format == Format::raw ? TemperatureUnit::celsius : shown.units.temperature;
    // The basis is part of the key names, as the unit is for temperatures, so mol and mass tables
    // cannot be confused by a program reading them.
    const char* key = basis_percent_key(basis);
    const char* enthalpy_key = basis_enthalpy_key(basis);
    // With --strength-unit proof, a row's compositions in proof too.
    const auto proof_of = [basis](double value) {
        // A row holds values on the basis asked, so proof has to start from that scale. Using
        // proof_of_mol on a mass % would give a wrong number without any error.
        if (basis == CompositionBasis::mol) return proof_of_mol(value);
        double scales[3];
        composition_scales(value, Scale::mass, scales);
        return proof_of_volume_percent(scales[2]);
    };
    const bool proof = shown.units.proof;
    // Only csv gets a header line; raw has no branch here or below and starts directly with its
    // first number.
    if (format == Format::csv) {
        write_printf(out, "liquid_%s,%s,vapour_%s", key, temperature_key_of(shown).c_str(), key);
        if (proof) output_text(out, ",liquid_proof,vapour_proof");
        if (enthalpy)
            write_printf(out, ",liquid_enthalpy_%s,vapour_enthalpy_%s", enthalpy_key,
                         enthalpy_key);
        output_text(out, "\n");
    }
    // Opens an object and its array "points", which the last json line after the loop closes.
    if (format == Format::json) {
        write_printf(out, "{\"%s\":", pressure_key_of(shown).c_str());
        write_fixed(out, pressure_in(*shown.units.pressure, curve.pressure), "null");
        write_printf(out, ",\"azeotrope_%s\":", key);
        write_fixed(out, on_basis(curve.azeotrope, basis), "null");
        // The curve keeps its azeotrope in mol % whatever the basis, so the proof is taken from
        // that value and not from the converted one; the text below does the same.
        write_proof_value(out, shown, ",\"azeotrope_proof\":", curve.azeotrope, "null");
        output_text(out, ",\"points\":[");
    }
    const char* percent = basis_percent(basis);
    if (format == Format::text) {
        write_pressure_line(out, curve, shown);
        if (enthalpy) {
            write_label(out, "enthalpies");
            write_printf(out, "%s from the pure liquids at 0 °C (each row a tie line)\n",
                         basis_enthalpy_unit(basis));
        }
        write_label(out, "azeotrope");
        if (std::isfinite(curve.azeotrope)) {
            write_printf(out, "%.2f %s", on_basis(curve.azeotrope, basis), percent);
            if (proof) write_printf(out, "   %.2f proof", proof_of_mol(curve.azeotrope));
            output_text(out, " (where the curve's vapour equals its liquid)\n");
        } else
            output_text(out, "none: the vapour is richer than the liquid all the way\n");
        write_printf(out, "\nliquid %s   boils at   vapour %s", percent, percent);
        if (proof) output_text(out, "   liquid proof   vapour proof");
        if (enthalpy)
            write_printf(out, "   h liquid %-6s   H vapour %s", basis_enthalpy_unit(basis),
                         basis_enthalpy_unit(basis));
        output_text(out, "\n");
    }
    // In the text, each number under the end of its heading.
    const int width = basis == CompositionBasis::mol ? 12 : 13;
    // The widths follow the headings: "liquid mol %" takes 12 columns and "liquid mass %" 13.
    // Enthalpies per mole get three decimals, those per kilogram two.
    const int decimals = basis == CompositionBasis::mol ? 3 : 2;
    for (int i = 0; i < count; ++i) {
        const EnthalpyTieLine& row = rows[i];
        // For csv, raw and json. The text passes row.temperature in °C to write_temperature, which
        // converts for itself; giving it this value would convert twice.
        const double temperature = temperature_in(degrees, row.temperature);
        switch (format) {
        case Format::text:
            write_printf(out, "%*.2f  ", width, row.liquid);
            write_temperature(out, "%6.2f", shown, row.temperature);
            write_printf(out, "  %*.2f", width, row.vapour);
            if (proof)
                write_printf(out, "   %12.2f   %12.2f", proof_of(row.liquid), proof_of(row.vapour));
            if (enthalpy)
                write_printf(out, "  %16.*f  %*.*f", decimals, row.liquid_enthalpy,
                             basis == CompositionBasis::mol ? 16 : 15, decimals,
                             row.vapour_enthalpy);
            output_text(out, "\n");
            break;
        case Format::csv:
        case Format::raw: {
            // csv and raw share one branch and differ in the separator: with a line break between
            // the numbers, raw comes out as one number a line with no mark between rows.
            const char* between = format == Format::csv ? "," : "\n";
            write_fixed(out, row.liquid, "");
            output_text(out, between);
            write_fixed(out, temperature, "");
            output_text(out, between);
            write_fixed(out, row.vapour, "");
            // Raw keeps its three (or five) numbers a row.
            if (proof && format == Format::csv) {
                output_text(out, ",");
                write_fixed(out, proof_of(row.liquid), "");
                output_text(out, ",");
                write_fixed(out, proof_of(row.vapour), "");
            }
            // These two make the five numbers of a raw row; without --enthalpy it has three.
            if (enthalpy) {
                output_text(out, between);
                write_fixed(out, row.liquid_enthalpy, "");
                output_text(out, between);
                write_fixed(out, row.vapour_enthalpy, "");
            }
            output_text(out, "\n");
            break;
        }
        case Format::json:
            // As in the column's profile, the comma precedes every point but the first.
            write_printf(out, "%s{\"liquid_%s\":", i > 0 ? "," : "", key);
            write_fixed(out, row.liquid, "null");
            write_printf(out, ",\"%s\":", temperature_key_of(shown).c_str());
            write_fixed(out, temperature, "null");
            write_printf(out, ",\"vapour_%s\":", key);
            write_fixed(out, row.vapour, "null");
            if (proof) {
                output_text(out, ",\"liquid_proof\":");
                write_fixed(out, proof_of(row.liquid), "null");
                output_text(out, ",\"vapour_proof\":");
                write_fixed(out, proof_of(row.vapour), "null");
            }
            if (enthalpy) {
                write_printf(out, ",\"liquid_enthalpy_%s\":", enthalpy_key);
                write_fixed(out, row.liquid_enthalpy, "null");
                write_printf(out, ",\"vapour_enthalpy_%s\":", enthalpy_key);
                write_fixed(out, row.vapour_enthalpy, "null");
            }
            output_text(out, "}");
            break;
        }
    }
    // Closes the array and the object opened before the loop.
    if (format == Format::json) output_text(out, "]}\n");
    if (!choices.plot.empty())
        return write_plot(err, choices.plot,
                          enthalpy ? enthalpy_diagram_svg(curve, basis) : phase_diagram_svg(curve));
    return status_answered;
}

// The options both commands share. CLI11 keeps references to the members of choices and writes to
// them when it parses, so choices has to outlive this call and the parsing.
void add_common_options(CLI::App& command, const CommandHelp& help, ProcessChoices& choices) {
    add_format_of(command, choices.format);
    add_unit_options(command, choices.units, true);
    add_strength_unit_option(command, choices.units);
    command.add_option("--data", choices.data, "the equilibrium data (below); reference by default")
        ->type_name("DATA");
    command.add_option("--plot", choices.plot, "also draw the diagram into an SVG file")
        ->type_name("FILE.svg")
        ->check(plot_file_problem);
    // Takes any number of operands as text; how many are right depends on the command and mode, so
    // the run functions count them and word the error.
    command.add_option("values", choices.values, help.operands);
}

}  // namespace

// The operands and options of vle column that accept units, each with the list for its quantity.
// The three compositions share one list, built once.
CommandUnitsHelp column_units() {
    const std::string composition = unit_list(Quantity::composition);
    return {{{"FEED", composition},
             {"DISTILLATE", composition},
             {"BOTTOMS", composition},
             {"--feed-temperature", unit_list(Quantity::temperature)},
             {"--feed-rate", unit_list(Quantity::rate)}},
            {}};
}

CommandUnitsHelp diagram_units() { return {{{"PRESSURE", unit_list(Quantity::pressure)}}, {}}; }

// Both add functions dereference what these return, so command_help has to know the names "column"
// and "diagram".
const CommandHelp* column_help() { return command_help("column"); }
const CommandHelp* diagram_help() { return command_help("diagram"); }

CommandAnswer add_diagram_command(CLI::App& app) {
    // Shared with the returned function, which runs after this one has ended and after parsing has
    // filled the choices.
    auto choices = std::make_shared<ProcessChoices>();
    CLI::App& command = add_command_of(app, *diagram_help());
    add_common_options(command, *diagram_help(), *choices);
    // Turns the table of boiling points into tie lines with enthalpies, and is what makes --basis
    // below acceptable to run_diagram.
    command.add_flag("--enthalpy", choices->enthalpy,
                     "the enthalpy-composition (H-x-y) diagram: tie lines with their enthalpies");
    command
        .add_option("--basis", choices->basis,
                    "with --enthalpy: mol (mol % and kJ/mol, the default) or mass (mass % and "
                    "kJ/kg)")
        ->type_name("BASIS");
    return [choices](const CommandStreams& streams) {
        return run_diagram(*choices, streams.out, streams.err);
    };
}

CommandAnswer add_column_command(CLI::App& app) {
    auto typed = std::make_shared<ProcessChoices>();
    // A plain reference to shorten the lines below. The function returned at the end has to
    // capture the shared pointer and not this reference, which would keep nothing alive.
    ProcessChoices& choices = *typed;
    CLI::App& command = add_command_of(app, *column_help());
    add_common_options(command, *column_help(), choices);
    command.add_option("--pressure", choices.pressure, "the pressure, any unit (101.325 kPa)")
        ->type_name("P");
    // Like the other numbers here this is stored as text. An empty string can then mean "not
    // given", and the value is read later with the same messages as the operands.
    command
        .add_option("--q", choices.q,
                    "the feed's condition: 1 saturated liquid (default), 0 vapour; -1 to 1.5")
        ->type_name("Q");
    command
        .add_option("--feed-temperature", choices.feed_temperature,
                    "the feed's temperature instead of --q: q from the enthalpies")
        ->type_name("T");
    command
        .add_option("--feed-rate", choices.feed_rate,
                    "the feed's rate (kmol/h, mol/s, kg/h, L/h, ...): flows and duties")
        ->type_name("RATE");
    command
        .add_option("--method", choices.method,
                    "mccabe-thiele (constant molar overflow, the default) or enthalpy "
                    "(Ponchon-Savarit)")
        ->type_name("METHOD");
    command.add_option("--reflux", choices.reflux, "the reflux ratio L/D")->type_name("R");
    // Exclusive with --reflux and not allowed in a rating; run_column enforces both, as CLI11 is
    // not told of it here.
    command.add_option("--reflux-factor", choices.reflux_factor, "the reflux as F × the minimum")
        ->type_name("F");
    command
        .add_option("--efficiency", choices.efficiency,
                    "Murphree vapour efficiency, 0 < E <= 1 (1)")
        ->type_name("E");
    // Its presence switches run_column from design to rating, and makes --feed-stage,
    // --distillate-rate and --reflux compulsory.
    command.add_option("--stages", choices.stages, "rating: the column's stages, reboiler included")
        ->type_name("N");
    command.add_option("--feed-stage", choices.feed_stage, "rating: the feed's stage from the top")
        ->type_name("F");
    command
        .add_option("--distillate-rate", choices.distillate_rate, "rating: D/F, 0 < D/F < 1")
        ->type_name("D");
    return [typed](const CommandStreams& streams) {
        return run_column(*typed, streams.out, streams.err);
    };
}
