/*
 * Turns the typed operands and options of the gauging commands into numbers, and gathers their
 * answers for output. The readers share one convention: they return gauging_answered and fill
 * their last argument, or write a message on `err` and return gauging_usage. They keep what was
 * typed beside the converted value, so that the word functions at the end can show both. A
 * GaugingReport collects text lines, keyed fields and raw values independently, and write() prints
 * just one of the three, as the format asks. The conversions to % vol and mass % are for display
 * and leave the proof itself as it was.
 */
#include "gauging_values.hpp"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <CLI/CLI.hpp>

#include "answers.hpp"
#include "command_unit.hpp"
#include "gauging_commands.hpp"
#include "physical_constants.hpp"
#include "short_number.hpp"
#include "units.hpp"
#include "value_messages.hpp"

namespace {

std::string quoted(const std::string& text) {
    std::string message;
    append_quoted(message, text.data(), text.size());
    return message;
}

// Compares without regard to ASCII case. Only `a` is lowered, so `b` has to be given in lower
// case: "LB" matches "lb". `a` needs no terminator, as its length is passed, and checking the
// lengths first keeps b[i] in bounds.
bool same_letters(const char* a, std::size_t length, const char* b) {
    if (std::strlen(b) != length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

std::string formatted(const char* format, va_list arguments) {
    // A longer message is cut to 1023 bytes and still terminated. The argument list is used up
    // here, so a caller cannot format from it twice.
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    return text;
}

}  // namespace

// printf-style, so a literal percent sign in `format` is written %%, and typed text goes in
// through %s rather than into the format. It returns the usage status so that a caller can report
// and return in one statement.
int gauging_usage_error(OutputBuffer& err, const char* command, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string message = formatted(format, arguments);
    va_end(arguments);
    write_message(err, 0, message);
    write_message(err, 0, std::string("see 'vle help ") + command + "'");
    return gauging_usage;
}

// ---- Values ----

int read_proof(OutputBuffer& err, const char* what, const std::string& text, double& proof) {
    const ValueRead read = read_value(text.data(), text.size(), Quantity::strength);
    // A bare number is taken as proof. With a unit, typed_proof has to give a number, so 120 and
    // 120proof both pass, while a strength on another scale goes on to the message below.
    if (read.status == ValueStatus::ok && (read.unit == nullptr || !std::isnan(typed_proof(read)))) {
        proof = read.typed;
        return gauging_answered;
    }
    // Covers two cases with one piece of advice: a value that was read but is not a proof, and a
    // unit that was not recognised. Text that fails in another way is reported further down.
    if (read.status == ValueStatus::ok || read.status == ValueStatus::unknown_unit) {
        write_message(err, 0,
                      std::string(what) + " " + quoted(text) +
                          ": write a US proof, as 120 or 120proof (vle convert --to proof gives the "
                          "proof of a % vol at 20 °C or a mass %)");
        return gauging_usage;
    }
    report_unread_value(err, 0, what, Quantity::number, text.data(), text.size(), read);
    return gauging_usage;
}

int read_temperature(OutputBuffer& err, const char* what, const std::string& text,
                     TypedTemperature& temperature) {
    const ValueRead read = read_value(text.data(), text.size(), Quantity::temperature);
    if (read.status != ValueStatus::ok) {
        report_unread_value(err, 0, what, Quantity::temperature, text.data(), text.size(), read);
        return gauging_usage;
    }
    // Gauging temperatures are in °F unless a unit says otherwise, so this starting value also
    // serves the case without a unit.
    TemperatureUnit unit = TemperatureUnit::fahrenheit;
    if (read.unit != nullptr) find_temperature_unit(read.unit, unit);
    temperature.typed = read.typed;
    // Null stands for °F, typed or assumed. temperature_words then prints the value once, and a
    // correction without a unit is taken in °F too.
    temperature.unit = unit == TemperatureUnit::fahrenheit ? nullptr : read.unit;
    // A °F value is taken as typed, not converted to the reader's scale and back, so 75F stays
    // exactly 75 for the table lookups and the printed line.
    temperature.fahrenheit = unit == TemperatureUnit::fahrenheit
                                 ? read.typed
                                 : temperature_in(TemperatureUnit::fahrenheit, read.value);
    return gauging_answered;
}

int read_temperature_correction(OutputBuffer& err, const std::string& text,
                                const TypedTemperature& of, double& fahrenheit) {
    const ValueRead read = read_value(text.data(), text.size(), Quantity::temperature);
    if (read.status != ValueStatus::ok) {
        report_unread_value(err, 0, "--thermometer-correction", Quantity::temperature, text.data(),
                            text.size(), read);
        return gauging_usage;
    }
    // A difference: a degree Celsius or a kelvin is 1.8 °F.
    const char* unit = read.unit != nullptr ? read.unit : of.unit;
    // The correction's own unit wins, then the unit of the temperature it corrects; °F remains
    // when neither has one.
    TemperatureUnit scale = TemperatureUnit::fahrenheit;
    if (unit != nullptr) find_temperature_unit(unit, scale);
    // Uses the typed number and not read.value, because a difference has no zero offset: a
    // correction of 0.5 °C is 0.9 °F, whereas a temperature of 0.5 °C is 32.9 °F.
    fahrenheit = scale == TemperatureUnit::fahrenheit ? read.typed : read.typed * fahrenheit_per_kelvin;
    return gauging_answered;
}

int read_quantity(OutputBuffer& err, const char* what, const std::string& text,
                  TypedQuantity& quantity) {
    quantity.text = text;
    const ValueRead read = read_value(text.data(), text.size(), Quantity::amount);
    const std::size_t unit_length = text.size() - read.unit_offset;
    // The general amount reader does not know pounds and stops at them as an unknown unit. They
    // are picked up here, before that status is treated as an error.
    if (read.status == ValueStatus::unknown_unit &&
        (same_letters(text.data() + read.unit_offset, unit_length, "lb") ||
         same_letters(text.data() + read.unit_offset, unit_length, "lbs"))) {
        // Reads again only the part before the unit: in "400lb" the offset is 3, so "400" is read
        // as a plain number.
        const ValueRead number = read_value(text.data(), read.unit_offset, Quantity::number);
        quantity.amount = number.typed;
        quantity.unit = QuantityUnit::pounds;
        return gauging_answered;
    }
    const char* units = "gal, L, mL, hL (a volume) or lb, kg (a net weight)";
    if (read.status == ValueStatus::unknown_unit) {
        write_message(err, 0,
                      std::string(what) + " " + quoted(text) + ": unknown unit " +
                          quoted(text.substr(read.unit_offset)) + "; a quantity of spirits is in " +
                          units);
        return gauging_usage;
    }
    if (read.status != ValueStatus::ok) {
        report_unread_value(err, 0, what, Quantity::amount, text.data(), text.size(), read);
        return gauging_usage;
    }
    // These read well as amounts, but neither says whether to gauge by volume or by weight, so
    // they are refused with an example of each.
    if (read.basis == Basis::none || read.basis == Basis::moles) {
        write_message(err, 0,
                      std::string(what) + " " + quoted(text) +
                          (read.basis == Basis::none ? " has no unit" : " is in moles") +
                          ": write 53gal to gauge by volume or 400lb by weight (also L, mL, hL, kg)");
        return gauging_usage;
    }
    if (read.basis == Basis::mass) {
        quantity.amount = read.typed;
        quantity.unit = QuantityUnit::kilograms;
    } else if (std::strcmp(read.unit, "gal") == 0) {
        // Gallons keep the typed number, which spares 53gal a trip through litres that could
        // disturb its last digits before rounding.
        quantity.amount = read.typed;
        quantity.unit = QuantityUnit::gallons;
    } else {
        // Other volumes are brought to litres, so quantity_words shows them in litres too: 750mL
        // is stored as 0.75 and shown as 0.75 L.
        quantity.amount = read.value;  // litres
        quantity.unit = QuantityUnit::litres;
    }
    return gauging_answered;
}

int read_method(OutputBuffer& err, const char* command, const std::string& text,
                GaugingMethod& method) {
    // The match is exact, in lower case. The callers pass the option's text even when nobody typed
    // it, so its initial value has to be one of the accepted words.
    if (text == "table" || text == "tables") {
        method = GaugingMethod::tables;
        return gauging_answered;
    }
    if (text == "formula") {
        method = GaugingMethod::formula;
        return gauging_answered;
    }
    return gauging_usage_error(err, command,
                               "--method %s: table (the federal tables, the default) or formula "
                               "(the density formula, where the tables have no cell)",
                               quoted(text).c_str());
}

int read_strength_unit(OutputBuffer& err, const char* command, const std::string& text,
                       StrengthUnit& unit) {
    // Like the method, an option left out arrives here with its initial text, and a text outside
    // these lists, an empty one included, is a usage error.
    if (text == "proof") unit = StrengthUnit::proof;
    else if (text == "vol" || text == "abv" || text == "%vol" || text == "vol%") unit = StrengthUnit::vol;
    else if (text == "mass" || text == "mass%") unit = StrengthUnit::mass;
    else
        return gauging_usage_error(err, command,
                                   "--strength-unit %s: proof (the default), vol (%% vol at "
                                   "20 °C) or mass (mass %%)",
                                   quoted(text).c_str());
    return gauging_answered;
}

// ---- The units in the help ----

namespace {

// A unit list without its "when none": "C, °C, K, F, °F".
std::string names_of(Quantity quantity) {
    const std::string list = unit_list(quantity);
    // Cuts the list where its bracketed note begins, so that another default can be added. Without
    // a note, find gives npos and substr returns the whole list.
    return list.substr(0, list.find(" ("));
}

// What the gauging commands read, as their help lists it: temperatures in °F
// without a unit, proofs as 120 or 120proof, quantities by volume or weight.
const std::string& fahrenheit() {
    // Built on first use and kept for the rest of the run. That makes the returned reference
    // lasting, and avoids calling unit_list while other files' globals may still be uninitialised.
    static const std::string list = names_of(Quantity::temperature) + " (°F when none)";
    return list;
}
const char* const proof_units = "proof (proof when none)";
const std::string& quantity_units() {
    static const std::string list = litre_unit_list() + ", lb, kg (one is needed)";
    return list;
}
const char* const strength_units = "proof, vol, mass (proof when none)";
const std::string& correction_units() {
    // The default differs from the other temperatures because read_temperature_correction falls
    // back on the unit of the temperature being corrected.
    static const std::string list = names_of(Quantity::temperature) + " (the temperature's when none)";
    return list;
}

}  // namespace

// The first list holds the values read, the second the units the answer can be shown in. The names
// are those of the usage line and options, so renaming one there means renaming it here.
CommandUnitsHelp proof_units_help() {
    return {{{"READING", proof_units},
             {"TEMPERATURE", fahrenheit()},
             {"--hydrometer-correction", proof_units},
             {"--thermometer-correction", correction_units()}},
            {{"--strength-unit", strength_units}}};
}

CommandUnitsHelp gauge_units_help() {
    return {{{"QUANTITY", quantity_units()},
             {"PROOF", proof_units},
             {"[TEMPERATURE]", fahrenheit()},
             {"--hydrometer-correction", proof_units},
             {"--thermometer-correction", correction_units()},
             {"--reading", proof_units},
             {"--reading-temperature", fahrenheit()},
             {"--to-proof", proof_units}},
            {{"--strength-unit", strength_units}}};
}

CommandUnitsHelp blend_units_help() {
    // The usage names each lot's QUANTITY PROOF [TEMPERATURE]: one line each.
    return {{{"QUANTITY", quantity_units()}, {"PROOF", proof_units}, {"[TEMPERATURE]", fahrenheit()}},
            {{"--strength-unit", strength_units}}};
}

// CLI11 keeps references to the members of `options` and fills them during parsing, so the caller
// must keep the structure alive until then.
void add_gauging_options(CLI::App& command, GaugingOptions& options, const char* operands) {
    add_format_of(command, options.format);
    command
        .add_option("--strength-unit", options.strength_unit,
                    "strengths also in vol (% vol at 20 °C) or mass (mass %); proof alone by default")
        ->type_name("UNIT");
    // A vector positional takes any number of values. How many make sense depends on the other
    // options, so each command checks the count itself.
    command.add_option("values", options.values, operands);
}

void add_reading_options(CLI::App& command, ReadingOptions& options) {
    command.add_option("--method", options.method, "table (the federal tables, the default) or formula")
        ->type_name("METHOD");
    command
        .add_option("--hydrometer-correction", options.hydrometer_correction,
                    "the hydrometer's certificate correction, proof, added to the reading")
        ->type_name("C");
    command
        .add_option("--thermometer-correction", options.thermometer_correction,
                    "the thermometer's certificate correction, added to its temperature")
        ->type_name("D");
}

// The word in the answer's method field. read_method accepts both of these, so a script can pass
// the value back as --method.
const char* method_key(GaugingMethod method) { return method == GaugingMethod::tables ? "tables" : "formula"; }

// ---- Answers ----

void GaugingReport::line(const char* label, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = label;
    // Pads the label to column 15 so that the values line up, with at least one space after a
    // longer label: "spirits" (7) is filled to 15, while a label of 20 characters takes 21.
    text.resize(std::max<std::size_t>(text.size() + 1, 15), ' ');
    text_ += text + formatted(format, arguments) + "\n";
    va_end(arguments);
}

void GaugingReport::number(const std::string& key, double value) {
    // Fields are kept in the order they are added, which is the order of the JSON keys and CSV
    // columns. Nothing checks for a repeated key.
    fields_.push_back({key, value, "", false});
}

void GaugingReport::word(const std::string& key, const char* value) {
    fields_.push_back({key, 0.0, value, true});
}

void GaugingReport::raw(double value) { raw_.push_back(value); }

namespace {

// The strength of a proof on the scale asked: % vol at 20 °C by the density
// formula, or its mass %.
double strength_in(StrengthUnit unit, double proof) {
    // A NaN proof passes through unconverted, so a missing strength stays missing on each scale.
    if (unit == StrengthUnit::proof || std::isnan(proof)) return proof;
    double scales[3];
    // Converts by way of % vol: the call fills the strength on all three scales, of which index 1
    // is read as mass % and index 2 as % vol.
    composition_scales(volume_percent_of_proof(proof), Scale::vol, scales);
    return unit == StrengthUnit::vol ? scales[2] : scales[1];
}

}  // namespace

void GaugingReport::strength(const std::string& key, double proof) {
    // The proof is written under its own key whatever the unit, so scripts can rely on it; another
    // scale only adds a key, such as proof_vol_percent. The raw value has no key and is given in
    // the chosen scale alone.
    number(key, proof);
    if (strength_unit_ == StrengthUnit::vol) number(key + "_vol_percent", strength_in(strength_unit_, proof));
    if (strength_unit_ == StrengthUnit::mass) number(key + "_mass_percent", strength_in(strength_unit_, proof));
    raw(strength_in(strength_unit_, proof));
}

std::string GaugingReport::strength_words(double proof) const {
    // The result begins with a space and is empty for proof, so callers put it straight after the
    // word "proof" without testing the unit.
    switch (strength_unit_) {
    case StrengthUnit::proof: break;
    case StrengthUnit::vol: return " (" + places(strength_in(strength_unit_, proof), 2) + " % vol at 20 °C)";
    case StrengthUnit::mass: return " (" + places(strength_in(strength_unit_, proof), 2) + " mass %)";
    }
    return "";
}

namespace {

void write_field_number(OutputBuffer& out, double value, const char* empty) {
    if (!std::isfinite(value)) {
        output_text(out, empty);
        return;
    }
    char text[fixed6_max_length];
    std::size_t length = format_fixed6(value, text);
    // "-0.000000" says nothing a 0 does not.
    if (length > 1 && text[0] == '-' && std::strspn(text + 1, "0.") == length - 1) {
        // Drops the sign when only zeros and the point follow it: -0.0000001 formats as
        // "-0.000000" and becomes "0.000000", while "-0.500000" keeps its sign. No terminator is
        // moved, so the shortened length has to be passed on to output_bytes.
        std::memmove(text, text + 1, length - 1);
        --length;
    }
    output_bytes(out, text, length);
}

}  // namespace

void GaugingReport::write(const std::string& format, OutputBuffer& out) const {
    // Keys and words go out without escaping, so they must contain no quotes, backslashes, commas
    // or line breaks. The callers' fixed identifiers and method names meet this.
    if (format == "json") {
        output_text(out, "{");
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const Field& field = fields_[i];
            output_text(out, i > 0 ? ",\"" : "\"");
            output_text(out, field.key.c_str());
            output_text(out, "\":");
            if (field.is_word) {
                output_text(out, "\"");
                output_text(out, field.word.c_str());
                output_text(out, "\"");
            } else {
                write_field_number(out, field.number, "null");
            }
        }
        output_text(out, "}\n");
    } else if (format == "csv") {
        // Header and row are two passes over the same fields, so the columns and their values
        // cannot fall out of step.
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (i > 0) output_text(out, ",");
            output_text(out, fields_[i].key.c_str());
        }
        output_text(out, "\n");
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (i > 0) output_text(out, ",");
            if (fields_[i].is_word) output_text(out, fields_[i].word.c_str());
            else write_field_number(out, fields_[i].number, "");
        }
        output_text(out, "\n");
    } else if (format == "raw") {
        for (const double value : raw_) {
            write_field_number(out, value, "nan");
            output_text(out, "\n");
        }
    } else {
        // Any format name other than the three above ends here, as the text lines gathered by
        // line().
        output_text(out, text_.c_str());
    }
}

std::string places(double value, int decimals) {
    char text[64];
    // Keeps trailing zeros, so the decimals show the precision of the figure: 53 to two places is
    // "53.00".
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string as_typed(double value) {
    std::string text = short_number(value, 3).text;
    // Marks a whole number as a measurement, so 75 is shown as "75.0". From 1e9 up the text is
    // left as short_number wrote it.
    if (std::fabs(value) < 1e9 && text.find('.') == std::string::npos) text += ".0";
    return text;
}

std::string shortest(double value, int decimals) { return short_number(value, decimals).text; }

std::string temperature_words(double fahrenheit) { return as_typed(fahrenheit) + " °F"; }

std::string temperature_words(const TypedTemperature& temperature) {
    // The °F used in the calculation comes first and the typed value follows in brackets: 20C
    // gives "68.0 °F (20 °C)".
    std::string words = temperature_words(temperature.fahrenheit);
    if (temperature.unit == nullptr) return words;
    TemperatureUnit unit = TemperatureUnit::celsius;
    find_temperature_unit(temperature.unit, unit);
    return words + " (" + short_number(temperature.typed, 3).text + " " + temperature_symbol(unit) + ")";
}

std::string quantity_words(const TypedQuantity& typed, double rules_amount) {
    // `rules_amount` is in gallons for the two volume units and in pounds for the two weights. A
    // metric quantity shows both, as "200 L (52.83 gal)"; the others show only the amount the
    // rules used, to the hundredth.
    switch (typed.unit) {
    case QuantityUnit::gallons: return places(rules_amount, 2) + " gal";
    case QuantityUnit::pounds: return places(rules_amount, 2) + " lb";
    case QuantityUnit::litres:
        return std::string(short_number(typed.amount, 3).text) + " L (" + places(rules_amount, 2) + " gal)";
    case QuantityUnit::kilograms:
        return std::string(short_number(typed.amount, 3).text) + " kg (" + places(rules_amount, 2) + " lb)";
    }
    return "";
}
