// The value stream: how the four stream programs take their numbers, from the
// operands after their own leading ones or, when there are none, from
// standard input, each gated to the program's range.
#pragma once

#include "numio.hpp"
#include "program.hpp"

// Runs for one accepted value: writes that value's result lines to `out`.
using ValueAction = void (*)(double value, OutputBuffer& out, const void* context);

// Hands every accepted value to `action`, in the order read, and stops
// quietly at the first item that yields no number, at a value outside
// [gate_low, gate_high] or a NaN, at the end of the values, or once the output
// has failed. Nothing after the stopping item is read. With operands, standard
// input is never read. Every answer is written out before the stream waits
// for more input.
void run_value_stream(int operand_count, char* const* value_operands, double gate_low,
                      double gate_high, ValueAction action, const void* context,
                      const ProgramIo& io, OutputBuffer& out);
