// Messages about values as typed, shared by vle's commands: a value quoted
// safely, and why a value could not be read.
#pragma once

#include <cstddef>

#include "numio.hpp"
#include "units.hpp"

// `text` in quotes, at most 40 bytes, anything unprintable as \xHH.
void write_quoted_value(OutputBuffer& err, const char* text, std::size_t length);

// "vle: [line N: ]<what> '<text>' ...": why `read` failed, on one line.
void report_value_error(OutputBuffer& err, long line, const char* what, Quantity quantity,
                        const char* text, std::size_t length, const ValueRead& read);
