/*
 * Writes answers as text for people, or as CSV, JSON or bare numbers for programs. The command's
 * field list drives the first three: the CSV header, CSV rows and JSON members all walk it with
 * value_count and write_key or field_value, which keeps names and numbers in step. Answers keep
 * their own units, and the conversion to the units asked for happens only as a value is written. A
 * row without an answer still fills its CSV columns and JSON members, but writes nothing as text
 * or raw. write_answer serves a single answer by wrapping it in a row with default units.
 */
#include "formats.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "us_gauging.hpp"

namespace {

// Scales of a composition, in the order of Answer::values, and its US proof
// after them with --strength-unit proof.
constexpr const char* scale_keys[4] = {"_mol_percent", "_mass_percent", "_vol_percent", "_proof"};
// Only the three stored scales; the text layout writes proof separately, since it is worked out
// from % vol.
constexpr const char* scale_labels[3] = {"mol %", "mass %", "% vol"};

// How many columns a field takes: 3 or 4 for a composition, 2 for an enthalpy, 1 for the rest. The
// header and the rows must both use it, or the CSV columns would shift against their names.
int value_count(FieldKind kind, const OutputUnits& units) {
    if (kind == FieldKind::composition) return units.proof ? 4 : 3;
    return kind == FieldKind::enthalpy ? 2 : 1;
}

// A field's value in the unit it is written in.
double shown_value(const FieldDef& field, const OutputUnits& units, double value) {
    // Only temperature and pressure have a unit to choose here; the other kinds are listed so that
    // the compiler can warn when a new kind is left out.
    switch (field.kind) {
    case FieldKind::temperature: return temperature_in(units.temperature, value);
    case FieldKind::pressure: return pressure_in(*units.pressure, value);
    case FieldKind::composition:
    case FieldKind::volume:
    case FieldKind::amount:
    case FieldKind::enthalpy: break;
    }
    return value;
}

// A number written as "-0.00" is 0: the sign of a value that rounds to zero
// says nothing.
std::size_t drop_negative_zero(char* text, std::size_t length) {
    // Any character other than 0 or the point keeps the sign, so "-0.04" and "-inf" stay whole
    // while "-0.00" loses its minus. The terminating null is not moved, so callers must use the
    // returned length.
    if (length < 2 || text[0] != '-') return length;
    for (std::size_t i = 1; i < length; ++i)
        if (text[i] != '0' && text[i] != '.') return length;
    std::memmove(text, text + 1, length - 1);
    return length - 1;
}

// ---- for people ---------------------------------------------------------

void output_number(OutputBuffer& out, int decimals, double value) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (length <= 0) return;
    // snprintf returns the length the number needed, which can exceed the buffer; the count is
    // then cut to the 63 characters really written.
    const std::size_t written =
        static_cast<std::size_t>(length) < sizeof text ? static_cast<std::size_t>(length)
                                                        : sizeof text - 1;
    output_bytes(out, text, drop_negative_zero(text, written));
}

void write_text_field(const FieldDef& field, const OutputUnits& units, const Answer& answer,
                      const double (&values)[3], const char* pressure_note, OutputBuffer& out) {
    // An amount that was not asked for, as in a dilution without a volume, leaves out its whole
    // line, label included.
    if (field.kind == FieldKind::amount && std::isnan(values[0])) return;
    constexpr std::size_t label_width = 15;
    output_text(out, field.label);
    // Padded by characters: a UTF-8 continuation byte takes no column.
    std::size_t label_length = 0;
    // "H of vapour" counts 11 and gets 4 spaces, so values line up at the sixteenth column. A
    // label of 15 characters or more gets no padding.
    for (const char* c = field.label; *c != '\0'; ++c)
        label_length += (static_cast<unsigned char>(*c) & 0xc0u) == 0x80u ? 0 : 1;
    for (std::size_t i = label_length; i < label_width; ++i) output_bytes(out, " ", 1);
    const double value = shown_value(field, units, values[0]);
    switch (field.kind) {
    case FieldKind::temperature:
        output_number(out, 2, value);
        output_text(out, " ");
        output_text(out, temperature_symbol(units.temperature));
        break;
    case FieldKind::pressure:
        output_number(out, units.pressure->decimals, value);
        output_text(out, " ");
        output_text(out, units.pressure->name);
        if (pressure_note != nullptr) {
            output_text(out, " (");
            output_text(out, pressure_note);
            output_text(out, ")");
        }
        break;
    case FieldKind::volume:
        output_number(out, 3, value);
        output_text(out, " L per litre of spirit");
        break;
    case FieldKind::amount:
        // Amounts are held in litres and shown in the answer's own unit: 1.5 L in a unit of 0.75 L
        // reads 2.000. CSV and JSON keep litres, as their "_L" key says.
        output_number(out, 3, value / answer.amount_unit.litres_per_unit);
        output_text(out, " ");
        output_text(out, answer.amount_unit.name);
        break;
    case FieldKind::enthalpy:
        // An enthalpy that could not be computed, for instance for want of a vapour, is named as
        // missing instead of printed as "nan".
        if (std::isnan(values[0])) {
            output_text(out, "none");
            break;
        }
        output_number(out, 3, values[0]);
        output_text(out, " kJ/mol   ");
        output_number(out, 2, values[1]);
        output_text(out, " kJ/kg");
        break;
    case FieldKind::composition:
        if (std::isnan(values[0])) {
            output_text(out, "none: this data set has no vapour");
            break;
        }
        for (int k = 0; k < 3; ++k) {
            // A scale without a number is skipped together with its separator. The mol % was
            // checked above, so the line cannot open with a separator.
            if (std::isnan(values[k])) continue;
            if (k > 0) output_text(out, "   ");
            output_number(out, 2, values[k]);
            output_text(out, " ");
            output_text(out, scale_labels[k]);
        }
        // Proof follows from the % vol, so it is left out when that scale has no number.
        if (units.proof && !std::isnan(values[2])) {
            output_text(out, "   ");
            output_number(out, 2, proof_of_volume_percent(values[2]));
            output_text(out, " proof");
        }
        break;
    }
    output_bytes(out, "\n", 1);
}

// ---- for programs ---------------------------------------------------------

// Six decimals as the small programs write them; `empty` where there is no
// number (a NaN, or an infinity JSON cannot hold).
void write_number(double value, const char* empty, OutputBuffer& out) {
    if (!std::isfinite(value)) {
        output_text(out, empty);
        return;
    }
    char text[fixed6_max_length];
    output_bytes(out, text, drop_negative_zero(text, format_fixed6(value, text)));
}

// The CSV column and JSON member of a field's k-th value: "liquid_mol_percent",
// "temperature_F", "pressure_inHg".
void write_key(const FieldDef& field, const OutputUnits& units, int k, OutputBuffer& out) {
    // `k` matters only for compositions and enthalpies, the kinds with several values. The unit is
    // part of the name, so a program reading the output can tell °C from °F without the command
    // line.
    output_text(out, field.key);
    switch (field.kind) {
    case FieldKind::composition: output_text(out, scale_keys[k]); return;
    case FieldKind::temperature:
        output_text(out, "_");
        output_text(out, temperature_key(units.temperature));
        return;
    case FieldKind::pressure:
        output_text(out, "_");
        output_text(out, units.pressure->name);
        return;
    case FieldKind::volume:
    case FieldKind::amount: output_text(out, "_L"); return;
    case FieldKind::enthalpy: output_text(out, k == 0 ? "_kJ_mol" : "_kJ_kg"); return;
    }
}

const char* status_name(RowStatus status) {
    switch (status) {
    case RowStatus::answered: break;
    case RowStatus::no_answer: return "no answer";
    case RowStatus::out_of_range: return "out of range";
    case RowStatus::usage: return "usage";
    }
    return "answered";
}

void write_line_number(long line, const char* empty, OutputBuffer& out) {
    // Zero or less means the row came from no input line, as in write_answer.
    if (line <= 0) {
        output_text(out, empty);
        return;
    }
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%ld", line);
    output_bytes(out, text, static_cast<std::size_t>(length));
}

// A CSV field in quotes, its quotes doubled.
void write_csv_text(const char* text, OutputBuffer& out) {
    output_bytes(out, "\"", 1);
    // Commas and line breaks pass through as they are, since the quotes around the field already
    // protect them.
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '"') output_bytes(out, "\"", 1);
        output_bytes(out, c, 1);
    }
    output_bytes(out, "\"", 1);
}

// A JSON string: quotes, backslashes and control characters escaped; the
// text is UTF-8 already.
void write_json_text(const char* text, OutputBuffer& out) {
    static constexpr char hex[] = "0123456789abcdef";
    output_bytes(out, "\"", 1);
    for (const char* c = text; *c != '\0'; ++c) {
        const unsigned char byte = static_cast<unsigned char>(*c);
        if (*c == '"' || *c == '\\') {
            const char escaped[2] = {'\\', *c};
            output_bytes(out, escaped, 2);
        } else if (byte < 0x20) {
            // Bytes below 0x20 fit in two hex digits, so the first two of the four are fixed at
            // 00. A tab, 0x09, gives the digits 0 and 9, so the escape ends in 0009.
            const char escaped[6] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 15]};
            output_bytes(out, escaped, 6);
        } else {
            output_bytes(out, c, 1);
        }
    }
    output_bytes(out, "\"", 1);
}

// The field's values in the order of the header; none where there is no answer.
double field_value(const QueryRow& row, const FieldDef& field, const OutputUnits& units, int i,
                   int k) {
    // NaN becomes an empty CSV column or a JSON null in write_number, so a refused row has as many
    // columns as an answered one.
    if (row.answer == nullptr) return NAN;
    // A composition's US proof, from its % vol at 20 °C.
    if (field.kind == FieldKind::composition && k == 3) return proof_of_volume_percent(row.answer->values[i][2]);
    // Only a first value can need converting, as temperature and pressure have just one. Proof
    // must be handled before this line, because only three values are stored per field and index 3
    // lies past them.
    return k == 0 ? shown_value(field, units, row.answer->values[i][0]) : row.answer->values[i][k];
}

}  // namespace

void write_preamble(OutputFormat format, const CommandDef& command, const OutputUnits& units,
                    OutputBuffer& out) {
    // CSV alone has a header. It must be written with the same command and units as the rows that
    // follow, since both decide the columns.
    if (format != OutputFormat::csv) return;
    output_text(out, "line,status");
    for (int i = 0; i < command.field_count; ++i) {
        for (int k = 0; k < value_count(command.fields[i].kind, units); ++k) {
            output_bytes(out, ",", 1);
            write_key(command.fields[i], units, k, out);
        }
    }
    output_text(out, ",explanation\n");
}

void write_row(OutputFormat format, const CommandDef& command, const OutputUnits& units,
               const QueryRow& row, int index, OutputBuffer& out) {
    switch (format) {
    case OutputFormat::text:
        if (row.answer == nullptr) return;
        // The blank line goes before every block but the first, so the output does not end with
        // one.
        if (index > 0) output_bytes(out, "\n", 1);
        for (int i = 0; i < command.field_count; ++i)
            write_text_field(command.fields[i], units, *row.answer, row.answer->values[i],
                             row.pressure_note, out);
        // NaN here means the answer carries no proof of its own, and the line is left out.
        if (!std::isnan(row.answer->proof)) {
            // US proof is the % vol at 60 °F, twice over.
            output_text(out, "at 60 °F       ");
            // A proof of 80 is written as 40.00 % vol = 80.00 proof. The label above is padded by
            // hand to the same 15 columns as the fields, and so is "data" below.
            output_number(out, 2, row.answer->proof / 2.0);
            output_text(out, " % vol = ");
            output_number(out, 2, row.answer->proof);
            output_text(out, " proof\n");
        }
        if (row.answer->data != nullptr) {
            output_text(out, "data           ");
            output_text(out, row.answer->data);
            output_bytes(out, "\n", 1);
        }
        return;
    case OutputFormat::csv:
        write_line_number(row.line, "", out);
        output_bytes(out, ",", 1);
        output_text(out, status_name(row.status));
        for (int i = 0; i < command.field_count; ++i) {
            for (int k = 0; k < value_count(command.fields[i].kind, units); ++k) {
                output_bytes(out, ",", 1);
                write_number(field_value(row, command.fields[i], units, i, k), "", out);
            }
        }
        // The comma is written even without an explanation, so that the last column exists in
        // every row.
        output_bytes(out, ",", 1);
        if (row.explanation != nullptr) write_csv_text(row.explanation, out);
        output_bytes(out, "\n", 1);
        return;
    case OutputFormat::json:
        // Each row is a complete object on a line of its own, with no array around them, so a
        // reader can take the output line by line.
        output_text(out, "{\"line\":");
        write_line_number(row.line, "null", out);
        output_text(out, ",\"status\":\"");
        output_text(out, status_name(row.status));
        output_text(out, "\"");
        for (int i = 0; i < command.field_count; ++i) {
            const FieldDef& field = command.fields[i];
            for (int k = 0; k < value_count(field.kind, units); ++k) {
                output_bytes(out, ",\"", 2);
                write_key(field, units, k, out);
                output_bytes(out, "\":", 2);
                write_number(field_value(row, field, units, i, k), "null", out);
            }
        }
        output_text(out, ",\"explanation\":");
        if (row.explanation != nullptr) write_json_text(row.explanation, out);
        else output_text(out, "null");
        output_bytes(out, "}\n", 2);
        return;
    case OutputFormat::raw:
        // An unanswered row leaves no line here; the others write only the numbers the command put
        // in `raw`, one to a line and without names or unit conversion.
        if (row.answer == nullptr) return;
        for (int i = 0; i < row.answer->raw_count; ++i) output_fixed6_line(out, row.answer->raw[i]);
        return;
    }
}

void write_answer(OutputFormat format, const CommandDef& command, const Answer& answer, int index,
                  OutputBuffer& out) {
    write_row(format, command, default_output_units(),
              QueryRow{0, RowStatus::answered, &answer, nullptr, nullptr}, index, out);
}
