// The pair stream in-process: which pairs are answered, where the stream
// stops, and that an item split across input reads is read whole.
#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/fd_text.hpp"
#include "value_stream.hpp"

namespace {

// Answers a pair with one line, "first second", and stops the stream at a
// pair whose first value is 13 (a pair without an answer).
bool echo_pair(double first, double second, OutputBuffer& out, const void*) {
    if (first == 13.0) return false;
    output_fixed6_line(out, first);
    output_fixed6_line(out, second);
    return true;
}

constexpr ValueGate percent{0.0, 100.0};
constexpr ValueGate pressure{1.0, 120.0};

int temporary_file(const std::string& text) {
    const int fd = memfd_create("pair-stream", 0);
    EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    lseek(fd, 0, SEEK_SET);
    return fd;
}

// Runs the pair stream over `operands`, or over `input` on standard input when
// there are none; returns what it wrote.
std::string run_pairs(std::vector<std::string> operands, const std::string& input) {
    std::vector<char*> values;
    for (std::string& operand : operands) values.push_back(operand.data());
    const int in_fd = temporary_file(input);
    const int out_fd = temporary_file("");
    static OutputBuffer out;
    output_init(out, out_fd);
    const ProgramIo io{in_fd, out_fd, 2};
    run_pair_stream(static_cast<int>(values.size()), values.data(), percent, pressure, echo_pair,
                    nullptr, io, out);
    EXPECT_TRUE(output_flush(out));
    const std::string written = read_from_start(out_fd);
    close(in_fd);
    close(out_fd);
    return written;
}

std::string lines(std::initializer_list<const char*> texts) {
    std::string joined;
    for (const char* text : texts) joined += std::string(text) + "\n";
    return joined;
}

struct PairCase {
    const char* what;
    std::vector<std::string> operands;
    std::string input;
    std::string expected;
};

TEST(PairStream, AnswersCompletePairsAndStopsAsTheValueStreamDoes) {
    const std::string two_pairs = lines({"10.000000", "101.300000", "0.000000", "1.000000"});
    const std::vector<PairCase> cases = {
        {"operands", {"10", "101.3", "0", "1"}, "", two_pairs},
        {"lone last operand", {"10", "101.3", "0", "1", "50"}, "", two_pairs},
        {"first out of its range", {"10", "101.3", "100.5", "1", "20", "20"}, "", lines({"10.000000", "101.300000"})},
        {"second out of its range", {"10", "0.99", "20", "20"}, "", ""},
        {"not a number", {"10", "101.3", "x", "1"}, "", lines({"10.000000", "101.300000"})},
        {"no answer stops", {"13", "50", "20", "20"}, "", ""},
        {"operands leave standard input unread", {"10", "101.3"}, "20 20", lines({"10.000000", "101.300000"})},
        {"standard input", {}, "10 101.3\n0\t1\n", two_pairs},
        {"lone last value on input", {}, "10 101.3 0 1 50", two_pairs},
        {"stop on input", {}, "10 101.3 0 1 nan 5 20 20", two_pairs},
        {"exponent form read by the full reader", {}, "1e1 1.013e2 0 1", two_pairs},
        {"pair split across the fast path", {}, "10 1.013e2 0 1e0", two_pairs},
        {"no answer on input", {}, "10 101.3 13 50 20 20", lines({"10.000000", "101.300000"})},
    };
    for (const PairCase& c : cases) EXPECT_EQ(run_pairs(c.operands, c.input), c.expected) << c.what;
}

TEST(PairStream, ManyPairsOnInputAreAnsweredInOrder) {
    // More numbers than one batch of buffered reads, an odd count per batch.
    std::string input;
    std::string expected;
    for (int i = 0; i < 1001; ++i) {
        const int first = 20 + i % 81;  // never 13, which stops the stream
        const int second = 1 + i % 120;
        input += std::to_string(first) + (i % 7 == 0 ? "e0 " : " ") + std::to_string(second) + "\n";
        expected += std::to_string(first) + ".000000\n" + std::to_string(second) + ".000000\n";
    }
    EXPECT_EQ(run_pairs({}, input + "7"), expected);
}

}  // namespace
