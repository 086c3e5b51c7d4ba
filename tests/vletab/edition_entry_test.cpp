// One edition's entry point, run in-process: compiled once per edition with
// VLETAB_EXPECTED_NAME (the edition's name), VLETAB_EXPECTED_LINES (lines of
// an answer: 1 for a liquid-only grid, 2 with vapour data) and
// VLETAB_ENTRY_SUITE (the test suite's name, one per edition) and
// VLETAB_ANSWER_80_101 (what the edition prints for 80 °C at 101 kPa).
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vletab_edition.hpp"

namespace {

struct Outcome {
    std::string out;
    int status;
};

Outcome run(std::vector<std::string> words) {
    int fds[2];
    if (pipe(fds) != 0) return {"", -1};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int status = vletab_run(static_cast<int>(words.size()), argv.data(), ProgramIo{-1, fds[1], 2});
    close(fds[1]);
    Outcome o{"", status};
    char buffer[256];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) o.out.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    return o;
}

TEST(VLETAB_ENTRY_SUITE, UsageNamesTheProgramAsInvokedOrElseTheEdition) {
    const Outcome invoked = run({"/opt/kit/bin/renamed", "80"});
    EXPECT_EQ(invoked.out, "Usage: /opt/kit/bin/renamed temperature pressure\n");
    EXPECT_EQ(invoked.status, 1);
    const Outcome unnamed = run({});
    EXPECT_EQ(unnamed.out, std::string("Usage: ") + VLETAB_EXPECTED_NAME + " temperature pressure\n");
    EXPECT_EQ(unnamed.status, 1);
}

TEST(VLETAB_ENTRY_SUITE, AnAnswerHasTheEditionsNumberOfLines) {
    const Outcome o = run({VLETAB_EXPECTED_NAME, "80", "101"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, VLETAB_ANSWER_80_101);
    int lines = 0;
    for (const char c : o.out) lines += c == '\n' ? 1 : 0;
    EXPECT_EQ(lines, VLETAB_EXPECTED_LINES) << o.out;
    // lookup_equilibrium gives the printed values; a liquid-only grid has no
    // vapour (a negative one).
    const EquilibriumResult r = lookup_equilibrium(80.0f, 101.0f);
    char printed[64];
    if (VLETAB_EXPECTED_LINES == 1) {
        std::snprintf(printed, sizeof printed, "%.6f\n", static_cast<double>(r.liquid));
        EXPECT_LT(r.vapour, 0.0f);
    } else {
        std::snprintf(printed, sizeof printed, "%.6f\n%.6f\n", static_cast<double>(r.liquid),
                      static_cast<double>(r.vapour));
    }
    EXPECT_EQ(printed, o.out);
}

}  // namespace
