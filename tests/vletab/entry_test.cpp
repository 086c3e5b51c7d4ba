// The shared command line, run in-process with its output in a pipe.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vletab_edition.hpp"
#include "vletab_query.hpp"

namespace {

// Runs the command line inside the test process and compares its standard output, error output and
// exit status with exact expectations. Two pipes stand in for the output descriptors: the program
// writes into them, the write ends are closed, and only then are the read ends emptied into an
// Outcome. Some tests go through the edition's own entry point, while others hand the query
// function a stub lookup, so that the printing rules are tested apart from the grid. The
// write-failure test sets up its own pipes.
struct Outcome {
    std::string out;
    std::string err;
    int status;
};

// Takes ownership of the descriptor and closes it. Reading ends at end of file, which comes only
// once every write end of the pipe is closed.
std::string drain(int fd) {
    std::string text;
    char buffer[512];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

// Nothing reads while `run` executes, so its output must fit in the pipe's buffer; a longer one
// would block forever.
template <typename Run>
Outcome run_in_process(Run run) {
    int out_pipe[2];
    int err_pipe[2];
    // Status -1 differs from the 0 and 1 the tests expect, so a failed setup cannot pass as a
    // result.
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return {"", "", -1};
    const ProgramIo io{-1, out_pipe[1], err_pipe[1]};
    const int status = run(io);
    // Must come before the drains, which would otherwise wait for an end of file that never
    // arrives.
    close(out_pipe[1]);
    close(err_pipe[1]);
    return {drain(out_pipe[0]), drain(err_pipe[0]), status};
}

// The argv pointers lead into `words`, which therefore must not change until the run returns. The
// closing null is not counted in argc.
Outcome run_vletab(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return run_in_process([&](const ProgramIo& io) {
        return vletab_run(static_cast<int>(words.size()), argv.data(), io);
    });
}

// Word counts 1, 2 and 4 all lead to the usage line; a query takes exactly 3.
TEST(VletabEntry, UsageNamesTheProgramAsInvoked) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"/opt/kit/bin/vletab"},
          std::vector<std::string>{"/opt/kit/bin/vletab", "80"},
          std::vector<std::string>{"/opt/kit/bin/vletab", "80", "101.3", "x"}}) {
        const Outcome o = run_vletab(words);
        EXPECT_EQ(o.out, "Usage: /opt/kit/bin/vletab temperature pressure\n");
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(o.status, 1);
    }
}

TEST(VletabEntry, WithoutAProgramNameTheUsageNamesTheEdition) {
    char* argv[] = {nullptr};
    const Outcome o = run_in_process([&](const ProgramIo& io) { return vletab_run(0, argv, io); });
    EXPECT_EQ(o.out, "Usage: vletab temperature pressure\n");
    EXPECT_EQ(o.status, 1);
}

// A liquid value of exactly 0 is an answer, not a missing one.
TEST(VletabEntry, AnsweredQueryPrintsLiquidThenVapour) {
    const Outcome o = run_vletab({"vletab", "100.434", "101.3"});
    EXPECT_EQ(o.out, "0.000000\n0.000000\n");
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
}

// Lookups standing in for other grids.
EquilibriumResult liquid_only(float, float) { return {12.5f, -100.0f}; }
EquilibriumResult negative_zero_liquid(float, float) { return {-0.0f, 3.0f}; }
// NaN fails every ordered comparison, so it must end as no answer, and its vapour of 1 must not be
// printed either.
EquilibriumResult not_a_number(float, float) { return {std::nanf(""), 1.0f}; }
EquilibriumResult nothing(float, float) { return {-1.0f, -1.0f}; }

TEST(VletabQuery, PrintsWhatTheLookupAnswers) {
    struct Case {
        EquilibriumLookup lookup;
        const char* out;
        int status;
    };
    const Case cases[] = {
        {liquid_only, "12.500000\n", 0},                  // no vapour data: liquid alone
        {negative_zero_liquid, "0.000000\n3.000000\n", 0},  // −0 is at least 0
        {not_a_number, "", 1},
        {nothing, "", 1},
    };
    for (const Case& c : cases) {
        char name[] = "vletab-liquid";
        char t[] = "80";
        char p[] = "101.3";
        char* argv[] = {name, t, p, nullptr};
        const Outcome o = run_in_process(
            [&](const ProgramIo& io) { return run_vletab_query(3, argv, io, "fallback", c.lookup); });
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(o.status, c.status);
    }
}

// The word count is right here, so the result is silence with status 1 rather than the usage line.
TEST(VletabEntry, OperandWithoutANumberIsAQueryWithoutAnswer) {
    for (const char* operand : {"abc", "", " ", "-", "1e", "0x", "kPa"}) {
        Outcome o = run_vletab({"vletab", operand, "101.3"});
        EXPECT_EQ(o.out, "") << operand;
        EXPECT_EQ(o.status, 1) << operand;
        o = run_vletab({"vletab", "80", operand});
        EXPECT_EQ(o.out, "") << operand;
        EXPECT_EQ(o.status, 1) << operand;
    }
}

TEST(VletabEntry, WriteFailureIsReported) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    close(fds[0]);  // nobody reads: the write fails with EPIPE
    int err_pipe[2];
    ASSERT_EQ(pipe(err_pipe), 0);
    char name[] = "vletab";
    char t[] = "80";
    char p[] = "101.3";
    char* argv[] = {name, t, p, nullptr};
    // By default SIGPIPE would end the test process before the write could return EPIPE. The
    // setting stays in force for the rest of the process.
    signal(SIGPIPE, SIG_IGN);
    const int status = vletab_run(3, argv, ProgramIo{-1, fds[1], err_pipe[1]});
    close(fds[1]);
    close(err_pipe[1]);
    EXPECT_EQ(status, 1);
    // Searching backwards from position 0 makes this a prefix test; the system's error text after
    // it is left open.
    EXPECT_EQ(drain(err_pipe[0]).rfind("vletab: write error: ", 0), 0u);
}

}  // namespace
