// The selector: which texts set which flags, and what print_selected writes.
#include <unistd.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "azeotab_entry.hpp"
#include "boiltab_entry.hpp"
#include "selector.hpp"

namespace {

// One selector text and the flags it must leave behind. There is no field for acceptance, because
// the test derives it from the two flags: 0, 0 also means the text is refused.
struct SelectorCase {
    const SelectorProgram* program;
    const char* selector;
    int show_first;
    int show_second;
};

TEST(ParseSelector, ComparesTheWholeTextExactly) {
    // Each program knows just its own letters, so "we" gives 1, 1 for boiltab but 0, 0 for
    // azeotab. A valid letter inside a longer text counts for nothing: "wee" and "w " must clear
    // both flags, not set those of the letters they contain.
    const SelectorCase cases[] = {
        {&boiltab_program, "w", 1, 0},   {&boiltab_program, "e", 0, 1},
        {&boiltab_program, "we", 1, 1},  {&boiltab_program, "ew", 1, 1},
        {&boiltab_program, "W", 0, 0},   {&boiltab_program, "E", 0, 0},
        {&boiltab_program, "WE", 0, 0},  {&boiltab_program, "ww", 0, 0},
        {&boiltab_program, "ee", 0, 0},  {&boiltab_program, "wee", 0, 0},
        {&boiltab_program, "wew", 0, 0}, {&boiltab_program, "x", 0, 0},
        {&boiltab_program, "", 0, 0},    {&boiltab_program, " w", 0, 0},
        {&boiltab_program, "w ", 0, 0},  {&boiltab_program, "w e", 0, 0},
        {&boiltab_program, "t", 0, 0},   {&boiltab_program, "tc", 0, 0},
        {&boiltab_program, "wx", 0, 0},  {&boiltab_program, "xw", 0, 0},
        {&azeotab_program, "t", 1, 0},   {&azeotab_program, "c", 0, 1},
        {&azeotab_program, "tc", 1, 1},  {&azeotab_program, "ct", 1, 1},
        {&azeotab_program, "w", 0, 0},   {&azeotab_program, "we", 0, 0},
        {&azeotab_program, "T", 0, 0},   {&azeotab_program, "tt", 0, 0},
        {&azeotab_program, "tcc", 0, 0}, {&azeotab_program, "", 0, 0},
        {&azeotab_program, "c\n", 0, 0}, {&azeotab_program, "tc ", 0, 0},
    };
    for (const SelectorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.program->fallback_name << " '" << c.selector << "'");
        // Starting from 1, 1 makes a refused text that leaves the flags untouched fail the 0, 0
        // cases; starting from zeros would hide that.
        SelectorFlags flags{1, 1};  // whatever was there before
        const bool accepted = parse_selector(c.selector, *c.program, flags);
        EXPECT_EQ(flags.show_first, c.show_first);
        EXPECT_EQ(flags.show_second, c.show_second);
        EXPECT_EQ(accepted, c.show_first != 0 || c.show_second != 0);
    }
}

// Runs print_selected once into a temporary file and returns what it wrote.
std::string printed(const SelectorProgram& program, SelectorFlags flags, double pressure) {
    std::FILE* file = std::tmpfile();
    // The buffer outlives the call, so output_init runs every time with the descriptor of the new
    // temporary file.
    static OutputBuffer out;
    output_init(out, fileno(file));
    const SelectorRun run{&program, flags};
    print_selected(pressure, out, &run);
    // The flush has to come before the rewind: the text travels through the descriptor, and the
    // stream can read back only what has reached the file.
    EXPECT_TRUE(output_flush(out));
    std::rewind(file);
    std::string text;
    // The int keeps EOF distinct from every byte value; the cast waits until the end test has
    // passed.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

// The flags are given directly, without parse_selector, and the text is compared whole, so line
// order and the final newline count too.
struct PrintCase {
    const SelectorProgram* program;
    SelectorFlags flags;
    double pressure;
    const char* text;
};

// The first column before the second, whatever order the letters came in.
TEST(PrintSelected, WritesTheSelectedColumnsInAFixedOrder) {
    const PrintCase cases[] = {
        {&boiltab_program, {1, 1}, 20.0, "59.807800\n42.151001\n"},
        {&boiltab_program, {1, 0}, 20.0, "59.807800\n"},
        {&boiltab_program, {0, 1}, 20.0, "42.151001\n"},
        {&boiltab_program, {1, 0}, 125.0, "106.628998\n"},
        {&boiltab_program, {1, 1}, 101.3, "100.444000\n78.296700\n"},
        {&azeotab_program, {1, 1}, 101.3, "78.141602\n89.659302\n"},
        {&azeotab_program, {1, 0}, 4.0, "13.885000\n"},
        {&azeotab_program, {0, 1}, 77.5, "89.552902\n"},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.program->fallback_name << " at " << c.pressure);
        EXPECT_EQ(printed(*c.program, c.flags, c.pressure), c.text);
    }
}

}  // namespace
