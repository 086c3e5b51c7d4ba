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

// Why `--data NAME` names no data set, with the names of those there are.
std::string unknown_data_message(const std::string& name);

// "vle: " and the sentence `format` makes, on a line of its own; returns
// `status`, the run's exit status.
[[gnu::format(printf, 3, 4)]] int report(OutputBuffer& err, int status, const char* format, ...);

// A usage error: "vle: " and the message (anything unprintable in it, as it
// may quote the command line, escaped), then "vle: see '<see>'"; returns 2.
int report_usage(OutputBuffer& err, const std::string& message, const char* see);
