// The command line of a single temperature–pressure query, shared by vlemodel
// and the vletab editions: "<name> temperature pressure", the answer's lines
// on standard output, status 0 with an answer and 1 without.
#pragma once

#include "numio.hpp"
#include "program.hpp"

// Writes the answer to one query into `out` and returns true, or writes
// nothing and returns false when the query has no answer. Temperature (°C)
// and pressure (kPa) come as the nearest single to the double read.
using TemperaturePressureAnswer = bool (*)(float temperature, float pressure, OutputBuffer& out,
                                           const void* context);

// Runs one query: with other than two operands the usage text
// "Usage: <name> temperature pressure" goes to standard output and the status
// is 1; an operand without a number, or a query `answer` cannot answer, ends
// silently with status 1.
int run_temperature_pressure_query(int argc, char** argv, const ProgramIo& io,
                                   const char* fallback_name, TemperaturePressureAnswer answer,
                                   const void* context);
