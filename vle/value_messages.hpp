// The messages every vle command writes on standard error: the explanation
// of a value that could not be read ("80,5", "12abc"; `line` 0 for a value
// from the command line), and a sentence of its own.
#pragma once

#include <cstddef>

#include "numio.hpp"
#include "units.hpp"

void report_unread_value(OutputBuffer& err, long line, const char* what, Quantity quantity,
                         const char* text, std::size_t length, const ValueRead& read);

// `text` in quotes, at most 40 bytes, anything unprintable as \xHH.
void write_quoted_value(OutputBuffer& err, const char* text, std::size_t length);

// "vle: " and the sentence `format` makes, on a line of its own; returns
// `status`, the run's exit status.
[[gnu::format(printf, 3, 4)]] int report(OutputBuffer& err, int status, const char* format, ...);
