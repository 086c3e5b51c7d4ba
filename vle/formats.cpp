#include "formats.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Scales of a composition, in the order of Answer::values.
constexpr const char* scale_keys[3] = {"_mol_percent", "_mass_percent", "_vol_percent"};
constexpr const char* scale_labels[3] = {"mol %", "mass %", "% vol"};

const char* unit_key(FieldKind kind) {
    switch (kind) {
    case FieldKind::temperature: return "_C";
    case FieldKind::pressure: return "_kPa";
    case FieldKind::volume: return "_L";
    case FieldKind::composition: break;
    }
    return "";
}

int value_count(FieldKind kind) { return kind == FieldKind::composition ? 3 : 1; }

// ---- for people ---------------------------------------------------------

void output_printf(OutputBuffer& out, const char* format, double value) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, format, value);
    if (length > 0) output_bytes(out, text, static_cast<std::size_t>(length) < sizeof text
                                                 ? static_cast<std::size_t>(length)
                                                 : sizeof text - 1);
}

void write_text_field(const FieldDef& field, const double (&values)[3], OutputBuffer& out) {
    constexpr std::size_t label_width = 15;
    output_text(out, field.label);
    const std::size_t label_length = std::strlen(field.label);
    for (std::size_t i = label_length; i < label_width; ++i) output_bytes(out, " ", 1);
    switch (field.kind) {
    case FieldKind::temperature: output_printf(out, "%.2f °C", values[0]); break;
    case FieldKind::pressure: output_printf(out, "%.3f kPa", values[0]); break;
    case FieldKind::volume: output_printf(out, "%.3f L per litre of spirit", values[0]); break;
    case FieldKind::composition:
        if (std::isnan(values[0])) {
            output_text(out, "none: this data set has no vapour");
            break;
        }
        for (int k = 0; k < 3; ++k) {
            if (std::isnan(values[k])) continue;
            if (k > 0) output_text(out, "   ");
            output_printf(out, "%.2f ", values[k]);
            output_text(out, scale_labels[k]);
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
    output_bytes(out, text, format_fixed6(value, text));
}

// The CSV column and JSON member of a field's k-th value: "liquid_mol_percent".
void write_key(const FieldDef& field, int k, OutputBuffer& out) {
    output_text(out, field.key);
    output_text(out, field.kind == FieldKind::composition ? scale_keys[k] : unit_key(field.kind));
}

}  // namespace

void write_preamble(OutputFormat format, const CommandDef& command, OutputBuffer& out) {
    if (format != OutputFormat::csv) return;
    for (int i = 0; i < command.field_count; ++i) {
        for (int k = 0; k < value_count(command.fields[i].kind); ++k) {
            if (i > 0 || k > 0) output_bytes(out, ",", 1);
            write_key(command.fields[i], k, out);
        }
    }
    output_bytes(out, "\n", 1);
}

void write_answer(OutputFormat format, const CommandDef& command, const Answer& answer, int index,
                  OutputBuffer& out) {
    switch (format) {
    case OutputFormat::text:
        if (index > 0) output_bytes(out, "\n", 1);
        for (int i = 0; i < command.field_count; ++i)
            write_text_field(command.fields[i], answer.values[i], out);
        return;
    case OutputFormat::csv:
        for (int i = 0; i < command.field_count; ++i) {
            for (int k = 0; k < value_count(command.fields[i].kind); ++k) {
                if (i > 0 || k > 0) output_bytes(out, ",", 1);
                write_number(answer.values[i][k], "", out);
            }
        }
        output_bytes(out, "\n", 1);
        return;
    case OutputFormat::json:
        output_bytes(out, "{", 1);
        for (int i = 0; i < command.field_count; ++i) {
            const FieldDef& field = command.fields[i];
            for (int k = 0; k < value_count(field.kind); ++k) {
                if (i > 0 || k > 0) output_bytes(out, ",", 1);
                output_bytes(out, "\"", 1);
                write_key(field, k, out);
                output_bytes(out, "\":", 2);
                write_number(answer.values[i][k], "null", out);
            }
        }
        output_bytes(out, "}\n", 2);
        return;
    case OutputFormat::raw:
        for (int i = 0; i < answer.raw_count; ++i) output_fixed6_line(out, answer.raw[i]);
        return;
    }
}
