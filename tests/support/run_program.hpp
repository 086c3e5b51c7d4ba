// Runs a program of the kit as a separate process, the one way every test
// that needs a real process start does it: operands, standard input from a
// text or a feeding function, standard output and error collected, a time
// limit after which the child is killed, and an optional limit on the child's
// address space.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// What the child's standard input is.
enum class ChildInput {
    text,       // a pipe carrying RunOptions::input, then closed
    feed,       // a pipe written by RunOptions::feed from another thread
    closed,     // no descriptor 0 at all
    directory,  // a descriptor of "/", which cannot be read
};

// What the child's standard output is.
enum class ChildOutput {
    pipe,        // a pipe read to its end
    first_line,  // a pipe closed by the reader after the first line (like `| head -1`)
    closed,      // no descriptor 1 at all
    full,        // /dev/full: every write fails with ENOSPC
};

struct RunOptions {
    ChildInput input_kind = ChildInput::text;
    std::string input;
    // With ChildInput::feed: writes standard input to the descriptor and
    // closes it; runs on a thread of its own while the output is read.
    std::function<void(int fd)> feed;
    ChildOutput output_kind = ChildOutput::pipe;
    bool ignore_sigpipe = false;  // the child starts with SIGPIPE ignored
    int timeout_seconds = 30;     // then the child is killed
    long address_space_limit = 0;  // bytes of RLIMIT_AS for the child; 0: none
};

struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1;  // exit status, 128 + signal number, or -1 when it did not start
    bool timed_out = false;
};

// The built program `name` (a path when it holds a '/').
std::string program_path(const std::string& name);

// Runs `name` with the operands; argv[0] is `name` as given.
ProgramRun run_program(const std::string& name, const std::vector<std::string>& operands,
                       const RunOptions& options = {});

// A child left running for a conversation: its standard input and output are
// pipes held by the caller.
struct RunningProgram {
    pid_t pid = -1;
    int to_child = -1;
    int from_child = -1;
};

RunningProgram start_program(const std::string& name, const std::vector<std::string>& operands);

// Reads one line (with its '\n') from the child, waiting at most
// `timeout_seconds`; "<no answer>" or "<end>" is appended when none came.
std::string read_line(const RunningProgram& child, int timeout_seconds = 10);

// Closes the child's standard input: no more values come.
void close_input(RunningProgram& child);

// Closes both pipes and waits for the child (killing it after
// `timeout_seconds`); the status as in ProgramRun.
int finish_program(RunningProgram& child, int timeout_seconds = 10);

// The in-process runner of `program` (entry_driver_<program>, built from
// tests/support/entry_driver.cpp): one process whose runs are calls of the
// program's entry point.
RunningProgram start_entry_driver(const std::string& program);

// One run of the program's entry point in the driver, with empty standard
// input; timed_out is set when the driver does not answer within 30 seconds.
ProgramRun run_in_driver(const RunningProgram& driver, const std::vector<std::string>& operands);
