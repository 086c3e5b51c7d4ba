/*
 * Starts programs as child processes with their standard streams on pipes and gathers what they
 * write and how they end. run_program does one whole run: it forks, feeds input, drains both
 * outputs under one deadline, then reaps the child. start_program instead leaves the child running
 * for a dialogue, which run_in_driver carries on through read_line, request after request, until
 * finish_program closes the pipes and reaps it. Closed descriptors are set to -1 throughout, so
 * cleanup can pass over them.
 */
#include "run_program.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// A child that has gone away must not end the test with SIGPIPE when its
// standard input is still being written.
void ignore_sigpipe_here() {
    // The disposition belongs to the whole process, so setting it once is enough; a write to a
    // closed pipe then returns an error instead. Ignored signals stay ignored across exec, which
    // is why children set SIGPIPE again after the fork.
    static const bool done = [] {
        signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)done;
}

void close_fd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// Never negative, since poll takes a negative timeout as waiting for ever.
int milliseconds_left(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left);
}

// A child ended by a signal gives 128 plus its number, as shells do: SIGKILL, 9, becomes 137.
int decoded_status(int wait_status) {
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

// Waits for the child until the deadline, then kills it.
int wait_child(pid_t pid, Clock::time_point deadline, bool& timed_out) {
    int wait_status = 0;
    for (;;) {
        // Asked before the deadline is looked at, so a child that has already ended keeps its own
        // status and is not marked as timed out, even when the deadline has passed.
        const pid_t got = waitpid(pid, &wait_status, WNOHANG);
        if (got == pid) return decoded_status(wait_status);
        if (got < 0) return -1;
        if (Clock::now() >= deadline) {
            timed_out = true;
            kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait ends, and it leaves no zombie
            // behind.
            waitpid(pid, &wait_status, 0);
            return decoded_status(wait_status);
        }
        const timespec pause{0, 200000};
        nanosleep(&pause, nullptr);
    }
}

// The pointers borrow from name and operands, which must outlive the vector. execv needs the
// closing null.
std::vector<char*> argument_vector(const std::string& name, const std::vector<std::string>& operands) {
    std::vector<char*> argv{const_cast<char*>(name.c_str())};
    for (const std::string& operand : operands) argv.push_back(const_cast<char*>(operand.c_str()));
    argv.push_back(nullptr);
    return argv;
}

}  // namespace

std::string program_path(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    return std::string(VLEKIT_BIN_DIR) + "/" + name;
}

ProgramRun run_program(const std::string& name, const std::vector<std::string>& operands,
                       const RunOptions& options) {
    ignore_sigpipe_here();
    ProgramRun run;
    int in_pipe[2] = {-1, -1}, out_pipe[2] = {-1, -1}, err_pipe[2] = {-1, -1};
    // Close-on-exec keeps the pipe ends themselves out of the new program; the copies dup2 makes
    // lack the flag and stay open. Otherwise the child would hold the writing end of its own input
    // and never see its end.
    if (pipe2(in_pipe, O_CLOEXEC) != 0 || pipe2(out_pipe, O_CLOEXEC) != 0 ||
        pipe2(err_pipe, O_CLOEXEC) != 0) {
        for (int* ends : {in_pipe, out_pipe, err_pipe}) {
            close_fd(ends[0]);
            close_fd(ends[1]);
        }
        return run;
    }
    int directory_fd = -1, full_fd = -1;
    if (options.input_kind == ChildInput::directory) directory_fd = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (options.output_kind == ChildOutput::full) full_fd = open("/dev/full", O_WRONLY | O_CLOEXEC);
    // The path and argument vector are built before the fork because allocating memory is not
    // async-signal-safe.
    const std::string path = program_path(name);
    std::vector<char*> argv = argument_vector(name, operands);
    const rlimit limit{static_cast<rlim_t>(options.address_space_limit),
                       static_cast<rlim_t>(options.address_space_limit)};

    const pid_t child = fork();
    if (child == 0) {
        // Only async-signal-safe calls between fork and exec.
        signal(SIGPIPE, options.ignore_sigpipe ? SIG_IGN : SIG_DFL);
        // Set in the child, so the limit binds the program run and not the test process.
        if (options.address_space_limit > 0 && setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
        switch (options.input_kind) {
        case ChildInput::text:
        case ChildInput::feed: dup2(in_pipe[0], 0); break;
        case ChildInput::closed: close(0); break;
        case ChildInput::directory: dup2(directory_fd, 0); break;
        }
        switch (options.output_kind) {
        case ChildOutput::pipe:
        case ChildOutput::first_line: dup2(out_pipe[1], 1); break;
        case ChildOutput::closed: close(1); break;
        // Writes to /dev/full fail with ENOSPC, as on a full disk.
        case ChildOutput::full: dup2(full_fd, 1); break;
        }
        dup2(err_pipe[1], 2);
        execv(path.c_str(), argv.data());
        // Reached only if execv failed; 127 is the shell's status for a command not found.
        _exit(127);
    }
    // The parent must let go of the child's ends: while it held a writing end, reading the outputs
    // would never come to end of file.
    close_fd(in_pipe[0]);
    close_fd(out_pipe[1]);
    close_fd(err_pipe[1]);
    close_fd(directory_fd);
    close_fd(full_fd);
    if (child < 0) {
        close_fd(in_pipe[1]);
        close_fd(out_pipe[0]);
        close_fd(err_pipe[0]);
        return run;
    }

    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(options.timeout_seconds);
    std::thread feeder;
    int in_fd = in_pipe[1];
    if (options.input_kind == ChildInput::feed && options.feed) {
        feeder = std::thread(options.feed, in_fd);  // the feeder closes it
        // The descriptor now belongs to the feeder's thread; -1 keeps the loop and the cleanup
        // below from using or closing it.
        in_fd = -1;
    } else if (options.input_kind != ChildInput::text || options.input.empty()) {
        close_fd(in_fd);
    }
    // Feed the text and collect both outputs without blocking on either.
    std::size_t fed = 0;
    int out_fd = out_pipe[0], err_fd = err_pipe[0];
    while (out_fd >= 0 || err_fd >= 0) {
        // poll skips negative descriptors and reports no events for them, so closed streams can
        // keep their places in the array.
        pollfd fds[3] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}, {in_fd, POLLOUT, 0}};
        const int ready = poll(fds, 3, milliseconds_left(deadline));
        if (ready == 0) {
            run.timed_out = true;
            kill(child, SIGKILL);
            break;
        }
        if (ready < 0) break;
        char buffer[65536];
        for (int k = 0; k < 2; ++k) {
            // Any event leads to a read, a bare hang-up too; that read returns 0 and closes the
            // stream.
            if (fds[k].revents == 0) continue;
            int& fd = k == 0 ? out_fd : err_fd;
            std::string& text = k == 0 ? run.out : run.err;
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got <= 0) {
                close_fd(fd);
                continue;
            }
            text.append(buffer, static_cast<std::size_t>(got));
            if (k == 0 && options.output_kind == ChildOutput::first_line) {
                const std::size_t end = text.find('\n');
                if (end != std::string::npos) {
                    text.resize(end + 1);
                    // With the reading end gone, the child's further writes meet a broken pipe.
                    // "a\nb" is kept as "a\n".
                    close_fd(fd);
                }
            }
        }
        if (in_fd >= 0 && fds[2].revents != 0) {
            const ssize_t put = write(in_fd, options.input.data() + fed, options.input.size() - fed);
            if (put > 0) fed += static_cast<std::size_t>(put);
            // A failed write ends the feeding only; the outputs are still collected.
            if (put <= 0 || fed == options.input.size()) close_fd(in_fd);
        }
    }
    close_fd(in_fd);
    close_fd(out_fd);
    close_fd(err_fd);
    bool killed_late = false;
    // After a timeout above the child has already been killed, so the deadline is now and this
    // only reaps it.
    run.status = wait_child(child, run.timed_out ? Clock::now() : deadline, killed_late);
    run.timed_out = run.timed_out || killed_late;
    // Joined after the child is reaped, so that a feeder still writing gets an error from the
    // broken pipe rather than waiting for a reader.
    if (feeder.joinable()) feeder.join();
    return run;
}

// Standard error is not redirected and goes where the caller's goes. The caller ends the child
// with finish_program.
RunningProgram start_program(const std::string& name, const std::vector<std::string>& operands) {
    ignore_sigpipe_here();
    RunningProgram running;
    int to_child[2], from_child[2];
    if (pipe2(to_child, O_CLOEXEC) != 0) return running;
    if (pipe2(from_child, O_CLOEXEC) != 0) {
        close(to_child[0]);
        close(to_child[1]);
        return running;
    }
    const std::string path = program_path(name);
    std::vector<char*> argv = argument_vector(name, operands);
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGPIPE, SIG_DFL);
        dup2(to_child[0], 0);
        dup2(from_child[1], 1);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    close(to_child[0]);
    close(from_child[1]);
    running.pid = child;
    running.to_child = to_child[1];
    running.from_child = from_child[0];
    if (child < 0) {
        close_fd(running.to_child);
        close_fd(running.from_child);
    }
    return running;
}

std::string read_line(const RunningProgram& child, int timeout_seconds) {
    std::string line;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(timeout_seconds);
    while (line.empty() || line.back() != '\n') {
        pollfd ready{child.from_child, POLLIN, 0};
        if (poll(&ready, 1, milliseconds_left(deadline)) != 1) return line + "<no answer>";
        char c;
        // One byte at a time, so nothing after the newline is taken from the pipe: run_in_driver
        // reads the bytes that follow straight from the descriptor.
        if (read(child.from_child, &c, 1) != 1) return line + "<end>";
        line += c;
    }
    return line;
}

void close_input(RunningProgram& child) { close_fd(child.to_child); }

int finish_program(RunningProgram& child, int timeout_seconds) {
    // Closing its input first lets a child that reads to end of file, as the entry driver does,
    // finish by itself before the timeout.
    close_fd(child.to_child);
    close_fd(child.from_child);
    if (child.pid < 0) return -1;
    bool timed_out = false;
    const int status = wait_child(child.pid, Clock::now() + std::chrono::seconds(timeout_seconds), timed_out);
    // A second call then returns -1 instead of waiting for a pid that may have been reused.
    child.pid = -1;
    return status;
}

RunningProgram start_entry_driver(const std::string& program) {
    return start_program("entry_driver_" + program, {});
}

ProgramRun run_in_driver(const RunningProgram& driver, const std::vector<std::string>& operands) {
    ProgramRun run;
    std::string request;
    // Operands a and b are sent as "a\tb\n", so an operand must hold no tab or newline.
    for (std::size_t k = 0; k < operands.size(); ++k) request += (k == 0 ? "" : "\t") + operands[k];
    request += '\n';
    for (std::size_t put = 0; put < request.size();) {
        const ssize_t n = write(driver.to_child, request.data() + put, request.size() - put);
        if (n <= 0) return run;
        put += static_cast<std::size_t>(n);
    }
    const std::string header = read_line(driver, 30);
    std::size_t out_size = 0, err_size = 0;
    if (std::sscanf(header.c_str(), "%d %zu %zu", &run.status, &out_size, &err_size) != 3) {
        run.timed_out = header.find("<no answer>") != std::string::npos;
        // sscanf may have stored a status before failing on a later field.
        run.status = -1;
        return run;
    }
    std::string body;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
    while (body.size() < out_size + err_size) {
        pollfd ready{driver.from_child, POLLIN, 0};
        if (poll(&ready, 1, milliseconds_left(deadline)) != 1) {
            run.timed_out = true;
            break;
        }
        char buffer[4096];
        // The cap stops at the end of this answer, leaving the next header in the pipe.
        const ssize_t got = read(driver.from_child, buffer,
                                 std::min(sizeof buffer, out_size + err_size - body.size()));
        if (got <= 0) break;
        body.append(buffer, static_cast<std::size_t>(got));
    }
    run.out = body.substr(0, out_size);
    // The test matters when the body was cut short: with 10 bytes of output announced and 4
    // received, substr(10) would throw.
    run.err = body.size() > out_size ? body.substr(out_size) : "";
    return run;
}
