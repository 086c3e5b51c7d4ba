// The messages every vle command writes on standard error: "vle: ", the line
// of standard input where the query stood, and a sentence; values as typed
// are quoted so that hostile input cannot reach the terminal.
#pragma once

#include <cstddef>
#include <string>

#include "numio.hpp"
#include "units.hpp"

// A value as typed, quoted for a message: at most 40 bytes, anything but
// printable ASCII and printable UTF-8 as \xHH.
void append_quoted(std::string& message, const char* text, std::size_t length);
void write_quoted_value(OutputBuffer& err, const char* text, std::size_t length);
// A byte as \xHH, as a quoted value shows an unprintable one.
void write_quoted_byte(std::string& text, char byte);

void write_string(OutputBuffer& out, const std::string& text);

// "vle: line 3: " and the message for input line 3; "vle: " alone for the
// command line (line 0).
void write_message(OutputBuffer& err, long line, const std::string& message);

// Why a value could not be read ("80,5", "12abc"), in words; `what` names the
// value.
std::string unread_value_message(const char* what, Quantity quantity, const char* text,
                                 std::size_t length, const ValueRead& read);
void report_unread_value(OutputBuffer& err, long line, const char* what, Quantity quantity,
                         const char* text, std::size_t length, const ValueRead& read);

// A temperature or pressure as an explanation quotes it: in the unit it was
// typed in, with °C or kPa beside it ("165 °F (73.89 °C)", "1 atm
// (101.325 kPa)"); in °C or kPa alone when typed so or without a unit.
struct QuotedValue {
    char text[112];
};
QuotedValue quoted_temperature(const ValueRead& read);
QuotedValue quoted_pressure(const ValueRead& read);

// The note for compositions that look typed as fractions ("vle column 0.1
// 0.8 0.01"): "mole fractions? 0.1 is read as 0.1 mol %; write 10 for 10 mol
// %", of the first that is not 0, when there are two or more, none has a
// unit and every one lies from 0 to 1; empty otherwise. One small value alone is a plausible question (a
// liquid of 0.1 mol %), so it gets no note.
std::string fraction_note(const ValueRead* compositions, int count);

// Why `--data NAME` names no data set, with the names of those there are.
std::string unknown_data_message(const std::string& name);

// "vle: " and the sentence `format` makes, on a line of its own; returns
// `status`, the run's exit status.
[[gnu::format(printf, 3, 4)]] int report(OutputBuffer& err, int status, const char* format, ...);

// A usage error: "vle: " and the message (anything unprintable in it, as it
// may quote the command line, escaped), then "vle: see '<see>'"; returns 2.
int report_usage(OutputBuffer& err, const std::string& message, const char* see);
