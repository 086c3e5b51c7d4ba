// The value stream as a running program sees it: answers come out before the
// program waits for more input (in the pair programs, each complete pair's
// answer), and output that cannot be written is an error.
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_program.hpp"

namespace {

struct Exchange {
    const char* value;   // written without closing standard input: a value or a pair
    const char* answer;  // the lines that must come back before the next value
};

TEST(ValueStream, AnswersEachValueBeforeWaitingForTheNext) {
    const std::vector<std::pair<const char*, std::vector<Exchange>>> programs = {
        {"mol2mass", {{"50\n", "71.888145\n"}, {"0 ", "0.000000\n"}, {"100\n", "100.000000\n"}}},
        {"mass2mol", {{"50\n", "28.111855\n"}, {"0 ", "0.000000\n"}, {"100\n", "100.000000\n"}}},
        {"bubblepoint",
         {{"10 101.3\n", "86.387901\n44.411501\n"}, {"0\t1 ", "7.377700\n0.000000\n"},
          {"100\n120\n", "82.629402\n100.000000\n"}}},
        {"dewpoint",
         {{"0 101.3\n", "100.433998\n0.000000\n"}, {"0\t1 ", "7.377700\n0.000000\n"},
          {"100\n120\n", "82.629402\n100.000000\n"}}},
    };
    for (const auto& [name, exchanges] : programs) {
        RunningProgram child = start_program(name, {});
        ASSERT_GT(child.pid, 0) << name;
        // One number at a time; the pipe stays open, so the program must answer
        // while it still waits for more.
        for (const Exchange& exchange : exchanges) {
            const std::string value = exchange.value;
            ASSERT_EQ(write(child.to_child, value.data(), value.size()), static_cast<ssize_t>(value.size()));
            std::string answer;
            for (const char* line = exchange.answer; *line != '\0'; line = std::strchr(line, '\n') + 1)
                answer += read_line(child);
            EXPECT_EQ(answer, exchange.answer) << name << " for " << value;
        }
        close_input(child);
        EXPECT_EQ(read_line(child), "<end>") << name;
        EXPECT_EQ(finish_program(child), 0) << name;
    }
}

TEST(ValueStream, LostOutputIsAnError) {
    RunOptions to_full;
    to_full.output_kind = ChildOutput::full;
    RunOptions to_closed;
    to_closed.output_kind = ChildOutput::closed;
    const ProgramRun full = run_program("mol2mass", {"50"}, to_full);
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "mol2mass: write error: No space left on device\n");
    const ProgramRun closed = run_program("mass2mol", {"50"}, to_closed);
    EXPECT_EQ(closed.status, 1);
    EXPECT_EQ(closed.err, "mass2mol: write error: Bad file descriptor\n");
    const ProgramRun model = run_program("vlemodel", {"80"}, to_full);  // usage text lost too
    EXPECT_EQ(model.status, 1);
    EXPECT_EQ(model.err, "vlemodel: write error: No space left on device\n");
}

ProgramRun run_with_input(const char* name, const std::string& input,
                          ChildOutput output = ChildOutput::pipe) {
    RunOptions options;
    options.input = input;
    options.output_kind = output;
    return run_program(name, {}, options);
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
            const ProgramRun answered = run_with_input("mol2mass", input);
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
    const ProgramRun answered = run_with_input("mol2mass", input);
    EXPECT_EQ(answered.out, expected);
    EXPECT_EQ(answered.status, 0);
}

// Output that cannot be written ends a long stream with one report.
TEST(ValueStream, LostOutputEndsALongStream) {
    const ProgramRun answered = run_with_input("mass2mol", repeated("50 ", 100000), ChildOutput::full);
    EXPECT_EQ(answered.status, 1);
    EXPECT_EQ(answered.err, "mass2mol: write error: No space left on device\n");
}

}  // namespace
