// Hostile input that a table of cases cannot express: huge operands, endless
// streams, unusual standard streams and lost output. No program may crash,
// hang without reason, grow its memory with the input, or end with status 0
// after a line was lost.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_program.hpp"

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
    {"bubblepoint", {"10", "101.3"}, "86.387901\n44.411501\n"},
    {"dewpoint", {"0", "101.3"}, "100.433998\n0.000000\n"},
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
    {"bubblepoint", {}, nullptr},
    {"dewpoint", {}, nullptr},
    {"mass2vol", {}, nullptr},
    {"vol2mass", {}, nullptr},
};

// Runs a program; with ChildInput::feed, `feed` writes standard input from
// another thread and closes the descriptor it gets when done.
ProgramRun run(const std::string& program, const std::vector<std::string>& operands, ChildInput input,
               ChildOutput output, void (*feed)(int fd) = nullptr, bool ignore_sigpipe = false,
               long address_space_limit = 0) {
    RunOptions options;
    options.input_kind = input;
    if (feed != nullptr) options.feed = feed;
    options.output_kind = output;
    options.ignore_sigpipe = ignore_sigpipe;
    options.address_space_limit = address_space_limit;
    return run_program(program, operands, options);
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
    const std::string block(1 << 20, '7');
    for (int i = 0; i < 64; ++i) write_all(fd, block);
    close(fd);
}

void feed_endless_zeros_then_five(int fd) {
    const std::string block(1 << 20, '0');
    for (int i = 0; i < 64; ++i) write_all(fd, block);
    write_all(fd, "5 10\n");
    close(fd);
}

// Far more answers than a pipe holds, so the reader can close it early.
void feed_many_values(int fd) {
    std::string block;
    for (int i = 0; i < 10000; ++i) block += "50\n";
    for (int i = 0; i < 100; ++i) write_all(fd, block);
    close(fd);
}

// The address space each stream program may use while it reads 64 MiB of one
// number: a program that kept the digits would run out of it and fail. The
// sanitizers reserve terabytes of shadow memory up front, so their build
// runs without the limit.
#ifdef VLEKIT_SANITIZED
constexpr long address_space_limit = 0;
#else
constexpr long address_space_limit = 8L << 20;
#endif

TEST(HostileInput, HugeOperands) {
    const std::string zeros(99997, '0');
    // A hundred thousand digits that are still 80 °C.
    ProgramRun model = run("vlemodel", {"80." + zeros, "101.325"}, ChildInput::text, ChildOutput::pipe);
    EXPECT_EQ(model.out, "49.245499\n65.509880\n");
    EXPECT_EQ(model.status, 0);
    model = run("vlemodel", {std::string(100000, '9'), "101.325"}, ChildInput::text, ChildOutput::pipe);
    EXPECT_EQ(model.out, "");
    EXPECT_EQ(model.status, 1);
    const ProgramRun table = run("vletab", {"100.434" + zeros, "101.3" + zeros},
                               ChildInput::text, ChildOutput::pipe);
    EXPECT_EQ(table.out, "0.000000\n0.000000\n");
    EXPECT_EQ(table.status, 0);
    const ProgramRun converted = run("mol2mass", {zeros + "50", "0." + zeros + "1e99999"},
                                   ChildInput::text, ChildOutput::pipe);
    EXPECT_EQ(converted.out, "71.888145\n22.126589\n");
    EXPECT_EQ(converted.status, 0);
}

TEST(HostileInput, HundredThousandOperands) {
    const std::vector<std::string> operands(100000, "50");
    const ProgramRun converted = run("mol2mass", operands, ChildInput::text, ChildOutput::pipe);
    EXPECT_EQ(converted.status, 0);
    EXPECT_EQ(converted.out.size(), 100000u * 10u);
    EXPECT_EQ(converted.out.substr(converted.out.size() - 10), "71.888145\n");
    // The pair programs: 50,000 pairs of 50 mol % at 50 kPa, two lines each.
    for (const char* program : {"bubblepoint", "dewpoint"}) {
        const ProgramRun paired = run(program, operands, ChildInput::text, ChildOutput::pipe);
        EXPECT_EQ(paired.status, 0) << program;
        EXPECT_EQ(std::count(paired.out.begin(), paired.out.end(), '\n'), 100000) << program;
    }
    for (const char* program :
         {"vlemodel", "vletab", "vletab-compact", "vletab-liquid", "vletab-liquid-compact"}) {
        const ProgramRun finished = run(program, operands, ChildInput::text, ChildOutput::pipe);
        EXPECT_EQ(finished.out, std::string("Usage: ") + program + " temperature pressure\n");
        EXPECT_EQ(finished.status, 1);
    }
}

TEST(HostileInput, UnusualStandardInput) {
    for (const Invocation& stream : streams) {
        for (ChildInput input : {ChildInput::text, ChildInput::closed, ChildInput::directory}) {
            const ProgramRun finished = run(stream.program, stream.operands, input, ChildOutput::pipe);
            EXPECT_EQ(finished.out, "") << stream.program;
            EXPECT_EQ(finished.err, "") << stream.program;
            EXPECT_EQ(finished.status, 0) << stream.program;
        }
    }
}

TEST(HostileInput, EndlessNumberKeepsMemoryBounded) {
    for (const Invocation& stream : streams) {
        // 64 MiB of digits make one number, far too large: no answer.
        ProgramRun finished = run(stream.program, stream.operands, ChildInput::feed, ChildOutput::pipe,
                                  feed_endless_digits, false, address_space_limit);
        EXPECT_EQ(finished.out, "") << stream.program;
        EXPECT_EQ(finished.status, 0) << stream.program;
        EXPECT_FALSE(finished.timed_out) << stream.program;
        // 64 MiB of leading zeros, then the number is still read exactly.
        finished = run(stream.program, stream.operands, ChildInput::feed, ChildOutput::pipe,
                       feed_endless_zeros_then_five, false, address_space_limit);
        EXPECT_EQ(finished.status, 0) << stream.program;
        // Five, then ten: one or two lines each, as many as the program prints;
        // the pair programs answer the pair (5, 10) with two lines.
        const std::size_t lines_per_value = stream.operands.empty() ? 1 : stream.operands[0].size();
        EXPECT_EQ(static_cast<std::size_t>(std::count(finished.out.begin(), finished.out.end(), '\n')),
                  2 * lines_per_value)
            << stream.program;
        EXPECT_FALSE(finished.timed_out) << stream.program;
    }
}

TEST(HostileInput, LostOutputIsNeverSuccess) {
    for (const Invocation& query : answered) {
        const std::string name = query.program;
        ProgramRun finished = run(name, query.operands, ChildInput::text, ChildOutput::full);
        EXPECT_EQ(finished.status, 1) << name;
        EXPECT_EQ(finished.err, name + ": write error: No space left on device\n");
        finished = run(name, query.operands, ChildInput::text, ChildOutput::closed);
        EXPECT_EQ(finished.status, 1) << name;
        EXPECT_EQ(finished.err, name + ": write error: Bad file descriptor\n");
        finished = run(name, query.operands, ChildInput::text, ChildOutput::pipe);
        EXPECT_EQ(finished.out, query.output) << name;
        EXPECT_EQ(finished.status, 0) << name;
    }
}

TEST(HostileInput, PipeClosedEarly) {
    for (const Invocation& stream : streams) {
        const std::string name = stream.program;
        // As usual on this platform, the default action of SIGPIPE ends it.
        ProgramRun finished = run(name, stream.operands, ChildInput::feed, ChildOutput::first_line,
                                feed_many_values);
        EXPECT_EQ(finished.status, 128 + SIGPIPE) << name;
        // With SIGPIPE ignored, the failed write is reported.
        finished = run(name, stream.operands, ChildInput::feed, ChildOutput::first_line,
                       feed_many_values, true);
        EXPECT_EQ(finished.status, 1) << name;
        EXPECT_EQ(finished.err, name + ": write error: Broken pipe\n");
    }
}

}  // namespace
