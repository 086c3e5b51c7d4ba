// The shared process runner: what it promises to every test that uses it.
#include <signal.h>

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "run_program.hpp"

namespace {

// An operand count the program rejects is an ordinary run here: the usage text arrives on standard
// output, with exit status 1.
TEST(RunProgram, FeedsInputAndCollectsBothStreams) {
    RunOptions options;
    options.input = "50\n0\n";
    const ProgramRun run = run_program("mol2mass", {}, options);
    EXPECT_EQ(run.out, "71.888145\n0.000000\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(run.timed_out);
    const ProgramRun usage = run_program("vlemodel", {"80"});
    EXPECT_EQ(usage.out, "Usage: vlemodel temperature pressure\n");
    EXPECT_EQ(usage.status, 1);
}

// The child would sleep for 60 seconds, so finishing in under 10 shows that the runner killed it
// at the 1-second limit rather than waiting; SIGKILL is 9, giving status 137.
TEST(RunProgram, KillsAChildThatOutlivesItsTimeLimit) {
    RunOptions options;
    options.timeout_seconds = 1;
    const auto start = std::chrono::steady_clock::now();
    const ProgramRun run = run_program("/bin/sleep", {"60"}, options);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    EXPECT_TRUE(run.timed_out);
    EXPECT_EQ(run.status, 128 + SIGKILL);
    EXPECT_LT(seconds.count(), 10);
}

TEST(RunProgram, LimitsTheChildsAddressSpace) {
    RunOptions options;
    options.input = "50\n";
#ifndef VLEKIT_SANITIZED
    // 16 MiB. AddressSanitizer reserves far more address space than this, so a program built with
    // it could not start.
    options.address_space_limit = 16L << 20;
    EXPECT_EQ(run_program("mol2mass", {}, options).out, "71.888145\n");
#endif
    // Far too little for any program to start: the limit is really applied.
    options.address_space_limit = 64L << 10;
    // The limit is now 65536 bytes. Only a non-zero status is required, since the exact way of
    // failing is not fixed.
    const ProgramRun starved = run_program("mol2mass", {}, options);
    EXPECT_NE(starved.status, 0);
    EXPECT_EQ(starved.out, "");
}

// The status is left unchecked: the child may finish its writes or die of SIGPIPE once the reader
// closes the pipe.
TEST(RunProgram, ReadsOnlyTheFirstLineWhenAsked) {
    RunOptions options;
    options.input = "50\n50\n50\n";
    options.output_kind = ChildOutput::first_line;
    EXPECT_EQ(run_program("mol2mass", {}, options).out, "71.888145\n");
}

TEST(RunProgram, ReportsAProgramThatCannotStart) {
    const ProgramRun run = run_program("no-such-program", {});
    EXPECT_EQ(run.status, 127);
}

TEST(EntryDriver, RunsTheEntryPointOncePerRequest) {
    RunningProgram driver = start_entry_driver("vlemodel");
    // A fatal check, because the requests below need a live driver and its pipes.
    ASSERT_GT(driver.pid, 0);
    // The second round follows a failed run, so state left behind by earlier calls would show.
    for (int round = 0; round < 2; ++round) {
        ProgramRun run = run_in_driver(driver, {"80", "101.325"});
        EXPECT_EQ(run.out, "49.245499\n65.509880\n");
        EXPECT_EQ(run.status, 0);
        run = run_in_driver(driver, {"80"});
        EXPECT_EQ(run.out, "Usage: vlemodel temperature pressure\n");
        EXPECT_EQ(run.status, 1);
        run = run_in_driver(driver, {});
        EXPECT_EQ(run.out, "Usage: vlemodel temperature pressure\n");
        EXPECT_EQ(run.status, 1);
    }
    // The driver's own exit status is 0 although its last run returned 1.
    EXPECT_EQ(finish_program(driver), 0);
}

}  // namespace
