/*
 * Turns what a run could not read or answer into the sentences vle writes on standard error, and
 * quotes temperatures and pressures for explanations. Typed bytes pass through append_quoted,
 * which uses printable_utf8_length and write_quoted_byte to escape what is not printable, into a
 * std::string; write_message then puts the program name and input line before it and hands it to
 * the caller's OutputBuffer. The functions that return text write nothing themselves, so a caller
 * can also use that text in an output row. No state is kept between calls.
 */
#include "value_messages.hpp"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

#include "phase_data.hpp"
#include "short_number.hpp"

namespace {

// Length of the printable UTF-8 character at text[0 .. length) (a code
// point from U+00A0 up, well formed and shortest), 0 when there is none.
std::size_t printable_utf8_length(const unsigned char* text, std::size_t length) {
    // Reads text[0] unconditionally, so length must be at least 1.
    const unsigned char lead = text[0];
    std::size_t count = 0;
    std::uint32_t code = 0;
    // The lead byte gives the count and the code's top bits. 0xc0 and 0xc1 could only begin
    // overlong forms, and leads above 0xf4 only codes past U+10FFFF.
    if (lead >= 0xc2 && lead <= 0xdf) count = 2, code = lead & 0x1fu;
    else if (lead >= 0xe0 && lead <= 0xef) count = 3, code = lead & 0x0fu;
    else if (lead >= 0xf0 && lead <= 0xf4) count = 4, code = lead & 0x07u;
    else return 0;
    // The caller passes what is left of its 40 bytes, so a character straddling that limit counts
    // as none and its bytes are escaped instead of being read past the limit.
    if (count > length) return 0;
    for (std::size_t k = 1; k < count; ++k) {
        if ((text[k] & 0xc0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: "°" is c2 b0, so code goes from 2 to (2 << 6) |
        // 0x30 = 0xb0, which passes the checks below with count 2.
        code = (code << 6) | (text[k] & 0x3fu);
    }
    constexpr std::uint32_t shortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    // The shortest table, indexed by count, rejects overlong forms such as e0 80 80. The 0xa0
    // bound rejects U+0080 to U+009F, control characters that some terminals act on.
    if (code < shortest[count] || code < 0xa0 || surrogate || code > 0x10ffff) return 0;
    return count;
}

}  // namespace

// A byte as \xHH.
void write_quoted_byte(std::string& text, char byte) {
    static constexpr char hex[] = "0123456789abcdef";
    // Where char is signed, a byte from 0x80 up is negative and would index before hex; as
    // unsigned, 0xb0 gives hex[11] and hex[0], "\xb0".
    const unsigned char c = static_cast<unsigned char>(byte);
    const char escaped[4] = {'\\', 'x', hex[c >> 4], hex[c & 15]};
    text.append(escaped, 4);
}

// A value as typed, for a message: at most 40 bytes, anything but printable
// ASCII and printable UTF-8 (as in "°C") as \xHH, so that hostile input
// cannot reach the terminal.
void append_quoted(std::string& message, const char* text, std::size_t length) {
    // The limit counts input bytes; with each escaped to four characters, the quoted text can
    // reach 165 with its quotes and dots.
    constexpr std::size_t shown = 40;
    const std::size_t end = length < shown ? length : shown;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    message += '\'';
    for (std::size_t i = 0; i < end;) {
        const unsigned char c = bytes[i];
        std::size_t run = 0;
        // The quote and the backslash are escaped too, so a typed one cannot be mistaken for the
        // closing quote or for an escape written here.
        if (c >= 0x20 && c < 0x7f && c != '\'' && c != '\\') run = 1;
        else if (c >= 0x80) run = printable_utf8_length(bytes + i, end - i);
        if (run == 0) {
            write_quoted_byte(message, text[i]);
            // Only the one bad byte is consumed, so the next is judged afresh: c2 41 becomes
            // \xc2A.
            run = 1;
        } else {
            message.append(text + i, run);
        }
        i += run;
    }
    if (length > shown) message += "...";
    message += '\'';
}

void write_string(OutputBuffer& out, const std::string& text) {
    output_bytes(out, text.data(), text.size());
}

// "vle: line 3: " before a message about input line 3; "vle: " alone for
// the command line (line 0).
void write_message(OutputBuffer& err, long line, const std::string& message) {
    output_text(err, "vle: ");
    if (line > 0) {
        // "line ", at most 19 digits of a 64-bit long, ": " and the terminator need 27 bytes, so
        // nothing is cut and snprintf's result is the length written.
        char number[32];
        const int length = std::snprintf(number, sizeof number, "line %ld: ", line);
        output_bytes(err, number, static_cast<std::size_t>(length));
    }
    // The message goes out unescaped: typed text in it must already have passed through
    // append_quoted.
    write_string(err, message);
    output_bytes(err, "\n", 1);
}

int report(OutputBuffer& err, int status, const char* format, ...) {
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    // A sentence longer than 1023 bytes is cut there, still terminated.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    output_text(err, "vle: ");
    output_text(err, text);
    output_text(err, "\n");
    return status;
}

// A value as typed, quoted as every message quotes it.
void write_quoted_value(OutputBuffer& err, const char* text, std::size_t length) {
    std::string quoted;
    append_quoted(quoted, text, length);
    write_string(err, quoted);
}

// Why a value could not be read ("80,5", "12abc"), in words; `what` names the
// value.
std::string unread_value_message(const char* what, Quantity quantity, const char* text,
                                 std::size_t length, const ValueRead& read) {
    std::string message;
    switch (read.status) {
    // Leaves the message empty.
    case ValueStatus::ok: break;
    case ValueStatus::empty:
        message = std::string("the ") + what + " is empty";
        break;
    case ValueStatus::not_number:
        message = std::string(what) + " ";
        append_quoted(message, text, length);
        message += " is not a number";
        break;
    case ValueStatus::decimal_comma: {
        message = std::string(what) + " ";
        append_quoted(message, text, length);
        message += ": the decimal point is \".\", as in ";
        // The value as typed with its comma a point (append_quoted shows at
        // most 40 bytes of it).
        std::string fixed(text, length);
        // For this status unit_offset is the index of the comma: in "80,5" it is 2, giving '80.5'.
        fixed[read.unit_offset] = '.';
        append_quoted(message, fixed.data(), fixed.size());
        break;
    }
    case ValueStatus::unit_alone:
        message = std::string(what) + " ";
        append_quoted(message, text, length);
        message += " has no number: write the unit right after its number, as in ";
        // Quantities not named in this chain, composition among them, get the mass% example.
        message += quantity == Quantity::temperature ? "'80C'"
                   : quantity == Quantity::rise      ? "'10K'"
                   : quantity == Quantity::power     ? "'3kW'"
                   : quantity == Quantity::duration  ? "'90min'"
                   : quantity == Quantity::pressure  ? "'101.325kPa'"
                   : quantity == Quantity::volume    ? "'5L'"
                   : quantity == Quantity::altitude  ? "'1500m'"
                   : quantity == Quantity::number    ? "'2.5'"
                   : quantity == Quantity::amount    ? "'25L'"
                   : quantity == Quantity::rate      ? "'100kmol/h'"
                                                     : "'40mass%'";
        break;
    case ValueStatus::unknown_unit:
        message = std::string(what) + " ";
        append_quoted(message, text, length);
        message += ": unknown unit ";
        // The unit is the tail from unit_offset on, quoted with a 40-byte limit of its own, so it
        // can show in full even where the whole value is cut.
        append_quoted(message, text + read.unit_offset, length - read.unit_offset);
        message += "; known units: ";
        message += unit_list(quantity);
        break;
    case ValueStatus::ambiguous_percent:
        message = std::string(what) + " ";
        append_quoted(message, text, length);
        message += ": say which percent: mol%, mass% or vol%";
        break;
    }
    return message;
}

void report_unread_value(OutputBuffer& err, long line, const char* what, Quantity quantity,
                         const char* text, std::size_t length, const ValueRead& read) {
    write_message(err, line, unread_value_message(what, quantity, text, length, read));
}

std::string unknown_data_message(const std::string& name) {
    std::string message = "--data ";
    append_quoted(message, name.data(), name.size());
    message += ": no such data set; the data sets are ";
    // The names come from the table itself, so a data set added there is listed here too.
    for (int i = 0; i < phase_data_set_count; ++i) {
        if (i > 0) message += ", ";
        message += phase_data_sets[i]->name;
    }
    return message;
}

QuotedValue quoted_temperature(const ValueRead& read) {
    QuotedValue quoted;
    const ShortNumber celsius = short_number(read.value, 2);
    TemperatureUnit unit = TemperatureUnit::celsius;
    // The null test must come before the lookup. read.value is in °C whatever the unit, while
    // read.typed keeps the typed number: 165 °F has typed 165 and a value near 73.89.
    if (read.unit == nullptr || !find_temperature_unit(read.unit, unit) ||
        unit == TemperatureUnit::celsius)
        std::snprintf(quoted.text, sizeof quoted.text, "%s °C", celsius.text);
    else
        std::snprintf(quoted.text, sizeof quoted.text, "%s %s (%s °C)",
                      short_number(read.typed, 6).text, temperature_symbol(unit), celsius.text);
    return quoted;
}

QuotedValue quoted_pressure(const ValueRead& read) {
    QuotedValue quoted;
    const ShortNumber kilopascal = short_number(read.value, 3);
    // A unit that is not null must be one find_pressure_unit knows, as its result is dereferenced
    // at once. kPa is recognised by its factor of 1, not its spelling; 1 atm has typed 1 and value
    // 101.325.
    if (read.unit == nullptr || find_pressure_unit(read.unit)->kpa_per_unit == 1.0)
        std::snprintf(quoted.text, sizeof quoted.text, "%s kPa", kilopascal.text);
    else
        std::snprintf(quoted.text, sizeof quoted.text, "%s %s (%s kPa)",
                      short_number(read.typed, 6).text, read.unit, kilopascal.text);
    return quoted;
}

std::string fraction_note(const ValueRead* compositions, int count) {
    if (count < 2) return "";
    // The range test is negated as a whole so that a NaN also ends without a note.
    for (int i = 0; i < count; ++i)
        if (compositions[i].unit != nullptr ||
            !(compositions[i].value >= 0.0 && compositions[i].value <= 1.0))
            return "";
    // The first that is not 0 (a 0 reads the same on any scale).
    int shown = 0;
    while (shown < count && compositions[shown].value == 0.0) ++shown;
    // When all are 0 there is no number to show rescaled.
    if (shown == count) return "";
    const ValueRead& first = compositions[shown];
    const bool mol = first.scale == Scale::mol;
    const char* unit = mol ? "mol %" : first.scale == Scale::mass ? "mass %" : "% vol";
    char note[256];
    // For unitless 0 and 0.8 on the mol scale, shown is 1 and the note reads "mole fractions? 0.8
    // is read as 0.8 mol %; write 80 for 80 mol %". The percent signs in unit are safe as
    // arguments; in the format they would start conversions.
    std::snprintf(note, sizeof note, "%s fractions? %s is read as %s %s; write %s for %s %s",
                  mol ? "mole" : first.scale == Scale::mass ? "mass" : "volume",
                  short_number(first.value, 6).text, short_number(first.value, 6).text, unit,
                  short_number(first.value * 100.0, 6).text,
                  short_number(first.value * 100.0, 6).text, unit);
    return note;
}

int report_usage(OutputBuffer& err, const std::string& message, const char* see) {
    std::string shown = "vle: ";
    for (const char c : message) {
        // Bytes from 0x80 up and backslashes pass unchanged, so "°C" stays legible and values
        // already quoted are not escaped twice. A newline in the message becomes \x0a, which keeps
        // it on one line.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) write_quoted_byte(shown, c);
        else shown += c;
    }
    shown += "\nvle: see '";
    shown += see;
    shown += "'\n";
    write_string(err, shown);
    return 2;
}
