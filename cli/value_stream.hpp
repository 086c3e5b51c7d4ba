// The value stream: how the stream programs take their numbers, from the
// operands after their own leading ones or, when there are none, from
// standard input, each gated to the program's range. Values come one at a
// time (mol2mass, boiltab, ...) or in pairs (a composition and a pressure, a
// reading and a temperature, ...).
#pragma once

#include "numio.hpp"
#include "program.hpp"

// An inclusive range a value must lie in; a NaN lies in none.
struct ValueGate {
    double low;
    double high;
};

// Runs for one accepted value: writes that value's result lines to `out`.
using ValueAction = void (*)(double value, OutputBuffer& out, const void* context);

// Runs for one accepted pair: writes the pair's result lines to `out` and
// returns true, or writes nothing and returns false to stop the stream, as a
// value outside its range would (a pair whose values each pass their gates
// but which has no answer).
using PairAction = bool (*)(double first, double second, OutputBuffer& out, const void* context);

// Hands every accepted value to `action`, in the order read, and stops
// quietly at the first item that yields no number, at a value outside
// [gate_low, gate_high] or a NaN, at the end of the values, or once the output
// has failed. Nothing after the stopping item is read. With operands, standard
// input is never read. Every answer is written out before the stream waits
// for more input.
void run_value_stream(int operand_count, char* const* value_operands, double gate_low,
                      double gate_high, ValueAction action, const void* context,
                      const ProgramIo& io, OutputBuffer& out);

// As run_value_stream, for values taken two at a time: the first of a pair
// gated by `first_gate`, the second by `second_gate`. The stream also stops
// at a pair that is not complete (a lone last value gets no answer) and where
// `action` returns false.
void run_pair_stream(int operand_count, char* const* value_operands, ValueGate first_gate,
                     ValueGate second_gate, PairAction action, const void* context,
                     const ProgramIo& io, OutputBuffer& out);

// A whole stream program whose operands are all values: answers on standard
// output, a write error reported on standard error, status 0 whatever
// stopped the stream. `fallback_name` stands in for a missing program name.
int run_value_program(int argc, char** argv, const ProgramIo& io, const char* fallback_name,
                      ValueGate gate, ValueAction action, const void* context);
int run_pair_program(int argc, char** argv, const ProgramIo& io, const char* fallback_name,
                     ValueGate first_gate, ValueGate second_gate, PairAction action,
                     const void* context);
