// The page's one door into the kit: runs vle, as a person would at a
// terminal, with an argument vector and a standard input, and keeps what it
// wrote on standard output and standard error. Every number, key and
// explanation the page shows comes from here, so the page holds no physics
// and no text of its own about the answers.
//
// The run's streams are files of the module's in-memory file system: the
// input written before the run, both outputs read back after it.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <string>
#include <vector>

#include "vle_entry.hpp"

namespace {

constexpr const char* input_path = "/vle-input";
constexpr const char* output_path = "/vle-output";
constexpr const char* errors_path = "/vle-errors";

std::string last_output;
std::string last_errors;

bool write_file(const char* path, const char* text, std::size_t length) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < length) {
        const ssize_t wrote = write(fd, text + done, length - done);
        if (wrote <= 0) break;
        done += static_cast<std::size_t>(wrote);
    }
    close(fd);
    return done == length;
}

std::string read_file(const char* path) {
    std::string text;
    const int fd = open(path, O_RDONLY);
    if (fd < 0) return text;
    char block[1 << 14];
    for (;;) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got <= 0) break;
        text.append(block, static_cast<std::size_t>(got));
    }
    close(fd);
    return text;
}

}  // namespace

extern "C" {

// Runs `vle` with the `argc` arguments packed one after another in `packed`,
// each ending with a NUL byte (the program's name not included), and with
// `input[0 .. input_length)` as standard input. Returns vle's exit status, or
// -1 when the streams could not be made.
int vle_web_run(int argc, const char* packed, const char* input, std::size_t input_length) {
    last_output.clear();
    last_errors.clear();
    std::vector<std::string> arguments{"vle"};
    const char* next = packed;
    for (int i = 0; i < argc; ++i) {
        arguments.emplace_back(next);
        next += arguments.back().size() + 1;
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    if (!write_file(input_path, input, input_length)) return -1;
    const int in_fd = open(input_path, O_RDONLY);
    const int out_fd = open(output_path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err_fd = open(errors_path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int status = -1;
    if (in_fd >= 0 && out_fd >= 0 && err_fd >= 0)
        status = vle_run(static_cast<int>(arguments.size()), argv.data(),
                         ProgramIo{in_fd, out_fd, err_fd});
    for (const int fd : {in_fd, out_fd, err_fd})
        if (fd >= 0) close(fd);
    last_output = read_file(output_path);
    last_errors = read_file(errors_path);
    return status;
}

// What the last run wrote on standard output and standard error (UTF-8, not
// NUL-terminated: take the length too).
const char* vle_web_output() { return last_output.data(); }
std::size_t vle_web_output_length() { return last_output.size(); }
const char* vle_web_errors() { return last_errors.data(); }
std::size_t vle_web_errors_length() { return last_errors.size(); }

}  // extern "C"
