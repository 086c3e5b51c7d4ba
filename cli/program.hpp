// What every program of the kit shares around its entry point: the standard
// streams of one run, the program's name, and how a run ends.
#pragma once

#include "numio.hpp"

// The file descriptors a run reads and writes. A program's entry point takes
// them as arguments, so that a run can also be made inside another process.
struct ProgramIo {
    int in_fd;
    int out_fd;
    int err_fd;
};

constexpr ProgramIo standard_io{0, 1, 2};

// The program's name as invoked (the first element of the argument vector),
// or `fallback` when the system passed none.
const char* program_name(int argc, char** argv, const char* fallback);

// Writes `usage_format` with its one "%s" replaced by the program's name.
void output_usage(OutputBuffer& out, const char* usage_format, const char* name);

// Ends a run: flushes the output and turns a write that failed into the
// report "<name>: write error: <reason>" on `err_fd` and exit status 1.
int finish_run(OutputBuffer& out, int err_fd, const char* name, int status);
