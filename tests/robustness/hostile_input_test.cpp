// Hostile input that a table of cases cannot express: huge operands, endless
// streams, unusual standard streams and lost output. No program may crash,
// hang without reason, grow its memory with the input, or end with status 0
// after a line was lost.
#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Invocation {
    const char* program;
    std::vector<std::string> operands;
    const char* output;  // what the operands print
};

// One answered query for every program of the kit.
const Invocation answered[] = {
    {"vlemodel", {"80", "101.325"}, "49.245499\n65.509880\n"},
    {"mol2mass", {"50"}, "71.888145\n"},
    {"mass2mol", {"50"}, "28.111855\n"},
    {"boiltab", {"we", "20"}, "59.807800\n42.151001\n"},
    {"azeotab", {"tc", "101.3"}, "78.141602\n89.659302\n"},
    {"vletab", {"100.434", "101.3"}, "0.000000\n0.000000\n"},
    {"vletab-compact", {"100.348", "101"}, "0.000000\n0.000000\n"},
    {"vletab-liquid", {"99.9903", "101.3"}, "0.000000\n"},
    {"vletab-liquid-compact", {"80", "101"}, "49.153473\n"},
    {"mass2vol", {"50"}, "57.889337\n"},
    {"vol2mass", {"40"}, "33.299643\n"},
    {"alcoholometer", {"68", "0"}, "74.349918\n"},
    {"dilute", {"96", "40"}, "1.470534\n2.400000\n"},
};

// The stream programs with their leading operands.
const Invocation streams[] = {
    {"mol2mass", {}, nullptr},
    {"mass2mol", {}, nullptr},
    {"boiltab", {"we"}, nullptr},
    {"azeotab", {"ct"}, nullptr},
    {"mass2vol", {}, nullptr},
    {"vol2mass", {}, nullptr},
};

struct Finished {
    std::string out;
    std::string err;
    int status = -1;        // exit status, or 128 + signal
    long max_rss_kib = 0;
};

enum class Input { empty, closed, directory, feed };
// pipe_first_line: the reader closes the pipe after the first line, like
// `| head -1`.
enum class Output { pipe, closed, full, pipe_first_line };

// Runs a program; with Input::feed, `feed` writes standard input from another
// thread (and should close the descriptor it gets when done).
Finished run(const std::string& program, const std::vector<std::string>& operands, Input input,
             Output output, void (*feed)(int fd) = nullptr, bool ignore_sigpipe = false) {
    int in_pipe[2], out_pipe[2], err_pipe[2];
    if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return {};
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& operand : operands) argv.push_back(const_cast<char*>(operand.c_str()));
    argv.push_back(nullptr);
    const std::string path = std::string(VLEKIT_BIN_DIR) + "/" + program;
    // The peak memory that wait4 reports also counts what the child had before
    // exec: this process's memory, copied at the fork. Freed heap goes back
    // first, so that the figure is the program's own.
    malloc_trim(0);
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGPIPE, ignore_sigpipe ? SIG_IGN : SIG_DFL);
        dup2(in_pipe[0], 0);
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]})
            close(fd);
        if (input == Input::closed) close(0);
        if (input == Input::directory) dup2(open("/", O_RDONLY), 0);
        if (output == Output::closed) close(1);
        if (output == Output::full) dup2(open("/dev/full", O_WRONLY), 1);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    std::thread feeder;
    if (input == Input::feed && feed != nullptr) {
        feeder = std::thread(feed, in_pipe[1]);
    } else {
        close(in_pipe[1]);
    }
    Finished finished;
    std::thread error_reader([&] {
        char buffer[4096];
        ssize_t got;
        while ((got = read(err_pipe[0], buffer, sizeof buffer)) > 0)
            finished.err.append(buffer, static_cast<std::size_t>(got));
    });
    if (output == Output::pipe_first_line) {
        char c = 0;
        while (c != '\n' && read(out_pipe[0], &c, 1) == 1) finished.out += c;
    } else {
        char buffer[65536];
        ssize_t got;
        while ((got = read(out_pipe[0], buffer, sizeof buffer)) > 0)
            finished.out.append(buffer, static_cast<std::size_t>(got));
    }
    close(out_pipe[0]);
    error_reader.join();
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (feeder.joinable()) feeder.join();
    close(err_pipe[0]);
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    finished.max_rss_kib = usage.ru_maxrss;
    return finished;
}

void write_all(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = write(fd, text.data() + done, text.size() - done);
        if (put <= 0) return;
        done += static_cast<std::size_t>(put);
    }
}

// 64 MiB of one digit with nothing after it, then a valid number.
void feed_endless_digits(int fd) {
    signal(SIGPIPE, SIG_IGN);
    const std::string block(1 << 20, '7');
    for (int i = 0; i < 64; ++i) write_all(fd, block);
    close(fd);
}

void feed_endless_zeros_then_five(int fd) {
    signal(SIGPIPE, SIG_IGN);
    const std::string block(1 << 20, '0');
    for (int i = 0; i < 64; ++i) write_all(fd, block);
    write_all(fd, "5 10\n");
    close(fd);
}

// Far more answers than a pipe holds, so the reader can close it early.
void feed_many_values(int fd) {
    signal(SIGPIPE, SIG_IGN);
    std::string block;
    for (int i = 0; i < 10000; ++i) block += "50\n";
    for (int i = 0; i < 100; ++i) write_all(fd, block);
    close(fd);
}

#ifdef VLEKIT_SANITIZED
constexpr long memory_limit_kib = 1 << 30;  // the sanitizers' shadow memory
#else
constexpr long memory_limit_kib = 4096;
#endif

TEST(HostileInput, HugeOperands) {
    const std::string zeros(99997, '0');
    // A hundred thousand digits that are still 80 °C.
    Finished model = run("vlemodel", {"80." + zeros, "101.325"}, Input::empty, Output::pipe);
    EXPECT_EQ(model.out, "49.245499\n65.509880\n");
    EXPECT_EQ(model.status, 0);
    model = run("vlemodel", {std::string(100000, '9'), "101.325"}, Input::empty, Output::pipe);
    EXPECT_EQ(model.out, "");
    EXPECT_EQ(model.status, 1);
    const Finished table = run("vletab", {"100.434" + zeros, "101.3" + zeros},
                               Input::empty, Output::pipe);
    EXPECT_EQ(table.out, "0.000000\n0.000000\n");
    EXPECT_EQ(table.status, 0);
    const Finished converted = run("mol2mass", {zeros + "50", "0." + zeros + "1e99999"},
                                   Input::empty, Output::pipe);
    EXPECT_EQ(converted.out, "71.888145\n22.126589\n");
    EXPECT_EQ(converted.status, 0);
}

TEST(HostileInput, HundredThousandOperands) {
    const std::vector<std::string> operands(100000, "50");
    const Finished converted = run("mol2mass", operands, Input::empty, Output::pipe);
    EXPECT_EQ(converted.status, 0);
    EXPECT_EQ(converted.out.size(), 100000u * 10u);
    EXPECT_EQ(converted.out.substr(converted.out.size() - 10), "71.888145\n");
    for (const char* program :
         {"vlemodel", "vletab", "vletab-compact", "vletab-liquid", "vletab-liquid-compact"}) {
        const Finished finished = run(program, operands, Input::empty, Output::pipe);
        EXPECT_EQ(finished.out, std::string("Usage: ") + program + " temperature pressure\n");
        EXPECT_EQ(finished.status, 1);
    }
}

TEST(HostileInput, UnusualStandardInput) {
    for (const Invocation& stream : streams) {
        for (Input input : {Input::empty, Input::closed, Input::directory}) {
            const Finished finished = run(stream.program, stream.operands, input, Output::pipe);
            EXPECT_EQ(finished.out, "") << stream.program;
            EXPECT_EQ(finished.err, "") << stream.program;
            EXPECT_EQ(finished.status, 0) << stream.program;
        }
    }
}

TEST(HostileInput, EndlessNumberKeepsMemoryBounded) {
    for (const Invocation& stream : streams) {
        // 64 MiB of digits make one number, far too large: no answer.
        Finished finished =
            run(stream.program, stream.operands, Input::feed, Output::pipe, feed_endless_digits);
        EXPECT_EQ(finished.out, "") << stream.program;
        EXPECT_EQ(finished.status, 0) << stream.program;
        EXPECT_LT(finished.max_rss_kib, memory_limit_kib) << stream.program;
        // 64 MiB of leading zeros, then the number is still read exactly.
        finished = run(stream.program, stream.operands, Input::feed, Output::pipe,
                       feed_endless_zeros_then_five);
        EXPECT_EQ(finished.status, 0) << stream.program;
        // Five, then ten: one or two lines each, as many as the program prints.
        const std::size_t lines_per_value = stream.operands.empty() ? 1 : stream.operands[0].size();
        EXPECT_EQ(static_cast<std::size_t>(std::count(finished.out.begin(), finished.out.end(), '\n')),
                  2 * lines_per_value)
            << stream.program;
        EXPECT_LT(finished.max_rss_kib, memory_limit_kib) << stream.program;
    }
}

TEST(HostileInput, LostOutputIsNeverSuccess) {
    for (const Invocation& query : answered) {
        const std::string name = query.program;
        Finished finished = run(name, query.operands, Input::empty, Output::full);
        EXPECT_EQ(finished.status, 1) << name;
        EXPECT_EQ(finished.err, name + ": write error: No space left on device\n");
        finished = run(name, query.operands, Input::empty, Output::closed);
        EXPECT_EQ(finished.status, 1) << name;
        EXPECT_EQ(finished.err, name + ": write error: Bad file descriptor\n");
        finished = run(name, query.operands, Input::empty, Output::pipe);
        EXPECT_EQ(finished.out, query.output) << name;
        EXPECT_EQ(finished.status, 0) << name;
    }
}

TEST(HostileInput, PipeClosedEarly) {
    for (const Invocation& stream : streams) {
        const std::string name = stream.program;
        // As usual on this platform, the default action of SIGPIPE ends it.
        Finished finished = run(name, stream.operands, Input::feed, Output::pipe_first_line,
                                feed_many_values);
        EXPECT_EQ(finished.status, 128 + SIGPIPE) << name;
        // With SIGPIPE ignored, the failed write is reported.
        finished = run(name, stream.operands, Input::feed, Output::pipe_first_line,
                       feed_many_values, true);
        EXPECT_EQ(finished.status, 1) << name;
        EXPECT_EQ(finished.err, name + ": write error: Broken pipe\n");
    }
}

}  // namespace
