// The value stream as a running program sees it: answers come out before the
// program waits for more input, and output that cannot be written is an error.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

namespace {

std::string program(const char* name) { return std::string(VLEKIT_BIN_DIR) + "/" + name; }

// Reads one line from `fd`, waiting at most ten seconds for it.
std::string read_line(int fd) {
    std::string line;
    char c;
    while (line.empty() || line.back() != '\n') {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 10000) != 1) return line + "<no answer>";
        if (read(fd, &c, 1) != 1) return line + "<end>";
        line += c;
    }
    return line;
}

TEST(ValueStream, AnswersEachValueBeforeWaitingForTheNext) {
    for (const char* name : {"mol2mass", "mass2mol"}) {
        int to_program[2], from_program[2];
        ASSERT_EQ(pipe(to_program), 0);
        ASSERT_EQ(pipe(from_program), 0);
        const pid_t child = fork();
        if (child == 0) {
            dup2(to_program[0], 0);
            dup2(from_program[1], 1);
            close(to_program[1]);
            close(from_program[0]);
            execl(program(name).c_str(), name, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(to_program[0]);
        close(from_program[1]);
        // One number at a time; the pipe stays open, so the program must answer
        // while it still waits for more.
        for (const char* value : {"50\n", "0 ", "100\n"}) {
            ASSERT_EQ(write(to_program[1], value, std::char_traits<char>::length(value)),
                      static_cast<ssize_t>(std::char_traits<char>::length(value)));
            const std::string line = read_line(from_program[0]);
            EXPECT_EQ(line.find("<"), std::string::npos) << name << " gave no answer for " << value;
        }
        close(to_program[1]);
        EXPECT_EQ(read_line(from_program[0]), "<end>");
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        close(from_program[0]);
    }
}

struct Finished {
    std::string err;
    int status;
};

// Runs a program with standard output on `out_path` (opened for writing) or
// closed when it is null.
Finished run_with_output(const char* name, const char* operand, const char* out_path) {
    int err_pipe[2];
    if (pipe(err_pipe) != 0) return {"", -1};
    const pid_t child = fork();
    if (child == 0) {
        dup2(err_pipe[1], 2);
        close(err_pipe[0]);
        close(1);
        if (out_path != nullptr && open(out_path, O_WRONLY) != 1) _exit(126);
        execl(program(name).c_str(), name, operand, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(err_pipe[1]);
    std::string err;
    char buffer[256];
    ssize_t got;
    while ((got = read(err_pipe[0], buffer, sizeof buffer)) > 0) err.append(buffer, static_cast<std::size_t>(got));
    close(err_pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {err, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

TEST(ValueStream, LostOutputIsAnError) {
    const Finished full = run_with_output("mol2mass", "50", "/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "mol2mass: write error: No space left on device\n");
    const Finished closed = run_with_output("mass2mol", "50", nullptr);
    EXPECT_EQ(closed.status, 1);
    EXPECT_EQ(closed.err, "mass2mol: write error: Bad file descriptor\n");
    const Finished model = run_with_output("vlemodel", "80", "/dev/full");  // usage text lost too
    EXPECT_EQ(model.status, 1);
    EXPECT_EQ(model.err, "vlemodel: write error: No space left on device\n");
}

}  // namespace
