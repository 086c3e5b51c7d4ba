// The value stream as a running program sees it: answers come out before the
// program waits for more input (in the pair programs, each complete pair's
// answer), and output that cannot be written is an error.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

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

// A stream program and the items it is fed one at a time, each a value or,
// for the pair programs, a pair; every item is answered by `lines` lines.
struct Feeding {
    const char* name;
    std::vector<const char*> items;
    int lines;
};

TEST(ValueStream, AnswersEachValueBeforeWaitingForTheNext) {
    const Feeding feedings[] = {
        {"mol2mass", {"50\n", "0 ", "100\n"}, 1},
        {"mass2mol", {"50\n", "0 ", "100\n"}, 1},
        {"bubblepoint", {"50 101.3\n", "0\t1 ", "100\n120\n"}, 2},
        {"dewpoint", {"50 101.3\n", "0\t1 ", "100\n120\n"}, 2},
    };
    for (const Feeding& feeding : feedings) {
        const char* name = feeding.name;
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
        // One item at a time; the pipe stays open, so the program must answer
        // while it still waits for more.
        for (const char* value : feeding.items) {
            ASSERT_EQ(write(to_program[1], value, std::char_traits<char>::length(value)),
                      static_cast<ssize_t>(std::char_traits<char>::length(value)));
            for (int k = 0; k < feeding.lines; ++k) {
                const std::string line = read_line(from_program[0]);
                EXPECT_EQ(line.find("<"), std::string::npos) << name << " gave no answer for " << value;
            }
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


struct Answered {
    std::string out;
    std::string err;
    int status;
};

// Runs a program with `input` on standard input (a file) and `out_path` as
// standard output, or a pipe that is read when `out_path` is null.
Answered run_with_input(const char* name, const std::string& input, const char* out_path = nullptr) {
    char path[] = "/tmp/vlekit-streamXXXXXX";
    const int in_fd = mkstemp(path);
    if (in_fd < 0) return {"", "", -1};
    unlink(path);
    if (write(in_fd, input.data(), input.size()) != static_cast<ssize_t>(input.size())) return {"", "", -1};
    lseek(in_fd, 0, SEEK_SET);
    int out_pipe[2], err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return {"", "", -1};
    const pid_t child = fork();
    if (child == 0) {
        dup2(in_fd, 0);
        if (out_path != nullptr) {
            close(1);
            if (open(out_path, O_WRONLY) != 1) _exit(126);
        } else {
            dup2(out_pipe[1], 1);
        }
        dup2(err_pipe[1], 2);
        close(out_pipe[0]);
        close(err_pipe[0]);
        execl(program(name).c_str(), name, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in_fd);
    close(out_pipe[1]);
    close(err_pipe[1]);
    Answered answered{"", "", 0};
    char buffer[4096];
    ssize_t got;
    while ((got = read(out_pipe[0], buffer, sizeof buffer)) > 0) answered.out.append(buffer, static_cast<std::size_t>(got));
    while ((got = read(err_pipe[0], buffer, sizeof buffer)) > 0) answered.err.append(buffer, static_cast<std::size_t>(got));
    close(out_pipe[0]);
    close(err_pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    answered.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return answered;
}

std::string repeated(const std::string& text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) all += text;
    return all;
}

// Values are taken from the buffered input in batches of up to 64 before
// their answers are written; a stop anywhere in or between batches leaves
// exactly the answers before it, and nothing after it is converted.
TEST(ValueStream, StopsAtTheSameItemWhereverItFallsInABatch) {
    for (const int before : {0, 1, 63, 64, 65, 127, 128, 129, 200}) {
        for (const char* stopper : {"abc", "200", "-1", "nan", "1e"}) {
            std::string input = repeated("10\n", before);
            input += stopper;
            input += " 10\n10\n";
            const Answered answered = run_with_input("mol2mass", input);
            EXPECT_EQ(answered.out, repeated("22.126589\n", before)) << before << ' ' << stopper;
            EXPECT_EQ(answered.status, 0);
        }
    }
}

// Items that are not plain decimals go by the general reader between
// batches; the answers keep the order of the input.
TEST(ValueStream, AnswersKeepTheirOrderAcrossReaders) {
    std::string input;
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        const bool unusual = i % 37 == 5 || i % 64 == 63 || i % 64 == 0;
        input += unusual ? "5e1" : (i % 2 == 0 ? "10" : "50.0");
        input += i % 5 == 0 ? "\t" : " ";
        expected += unusual || i % 2 != 0 ? "71.888145\n" : "22.126589\n";
    }
    const Answered answered = run_with_input("mol2mass", input);
    EXPECT_EQ(answered.out, expected);
    EXPECT_EQ(answered.status, 0);
}

// Output that cannot be written ends a long stream with one report.
TEST(ValueStream, LostOutputEndsALongStream) {
    const Answered answered = run_with_input("mass2mol", repeated("50 ", 100000), "/dev/full");
    EXPECT_EQ(answered.status, 1);
    EXPECT_EQ(answered.err, "mass2mol: write error: No space left on device\n");
}

}  // namespace
