// The entry points in-process: the program's name in a write error, and the
// two lines of each answer.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "phase_point_entry.hpp"

namespace {

struct EntryRun {
    std::string out;
    std::string err;
    int status;
};

std::string read_all(int fd) {
    lseek(fd, 0, SEEK_SET);
    std::string text;
    char chunk[4096];
    ssize_t n;
    while ((n = read(fd, chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<std::size_t>(n));
    return text;
}

// Runs an entry point on `arguments` (the name first), standard input
// `input`, standard output a fresh file or `out_fd` when given.
EntryRun run(int (*entry)(int, char**, const ProgramIo&), std::vector<std::string> arguments,
        const std::string& input, int out_fd = -1) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int in_fd = memfd_create("in", 0);
    if (write(in_fd, input.data(), input.size()) != static_cast<ssize_t>(input.size())) return {};
    lseek(in_fd, 0, SEEK_SET);
    const int own_out = out_fd < 0 ? memfd_create("out", 0) : out_fd;
    const int err_fd = memfd_create("err", 0);
    EntryRun result;
    result.status = entry(static_cast<int>(arguments.size()), argv.data(), ProgramIo{in_fd, own_out, err_fd});
    if (out_fd < 0) result.out = read_all(own_out);
    result.err = read_all(err_fd);
    close(in_fd);
    if (out_fd < 0) close(own_out);
    close(err_fd);
    return result;
}

TEST(PhasePointEntry, AnswersEachPairWithTwoLines) {
    // The 101.3 kPa row's node at 10 mol %: stored 86.3879 °C, vapour 0.444115
    // (the singles nearest those decimals); and pure ethanol.
    EntryRun bubble = run(bubblepoint_run, {"bubblepoint", "10", "101.3", "100", "101.3", "7"}, "");
    EXPECT_EQ(bubble.out, "86.387901\n44.411501\n78.286697\n100.000000\n");
    EXPECT_EQ(bubble.status, 0);
    EntryRun dew = run(dewpoint_run, {"dewpoint", "44.411501", "101.3", "0", "101.3"}, "");
    EXPECT_EQ(dew.out, "86.387901\n10.000000\n100.433998\n0.000000\n");
    EXPECT_EQ(dew.status, 0);
    dew = run(dewpoint_run, {"dewpoint"}, "44.411501 101.3\n0\n");
    EXPECT_EQ(dew.out, "86.387901\n10.000000\n");
}

TEST(PhasePointEntry, WriteErrorsNameTheProgram) {
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    EntryRun bubble = run(bubblepoint_run, {"./bubblepoint", "10", "101.3"}, "", full);
    EXPECT_EQ(bubble.status, 1);
    EXPECT_EQ(bubble.err, "./bubblepoint: write error: No space left on device\n");
    EntryRun dew = run(dewpoint_run, {}, "10 101.3", full);
    EXPECT_EQ(dew.status, 1);
    EXPECT_EQ(dew.err, "dewpoint: write error: No space left on device\n");
    close(full);
}

}  // namespace
