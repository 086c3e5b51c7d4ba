// Fuzz target: the number reader, on an operand and on a shared stream,
// against a straightforward reference of the grammar. The input item is the
// longest run that is, or begins, a valid number; it yields a value only when
// it is complete, and that value is the correctly rounded one (glibc's strtod
// of the complete item).
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "numio.hpp"

namespace {

const std::regex& complete_number() {
    static const std::regex pattern(
        "[+-]?(([0-9]+(\\.[0-9]*)?|\\.[0-9]+)(e[+-]?[0-9]+)?"
        "|0x([0-9a-f]+(\\.[0-9a-f]*)?|\\.[0-9a-f]+)(p[+-]?[0-9]+)?"
        "|inf(inity)?|nan(\\([0-9a-z_]*\\))?)",
        std::regex::ECMAScript | std::regex::icase | std::regex::optimize);
    return pattern;
}

bool is_complete(const std::string& text) { return std::regex_match(text, complete_number()); }

// A text begins a valid number when some short completion makes it one.
bool begins_number(const std::string& text) {
    static const char* const completions[] = {"",    "0",    ")",   "f",  "nf", "n",
                                              "an",  "nity", "inity", "ity", "ty", "y"};
    for (const char* completion : completions)
        if (is_complete(text + completion)) return true;
    return false;
}

bool is_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

struct ReferenceRead {
    bool ok;
    double value;
    std::size_t end;  // where the next read starts
};

ReferenceRead reference_read(const std::string& text, std::size_t start) {
    std::size_t begin = start;
    while (begin < text.size() && is_space(static_cast<unsigned char>(text[begin]))) ++begin;
    std::size_t length = 0;
    while (begin + length < text.size() && begins_number(text.substr(begin, length + 1))) ++length;
    const std::string item = text.substr(begin, length);
    if (!is_complete(item)) return {false, 0.0, begin + length};
    return {true, std::strtod(item.c_str(), nullptr), begin + length};
}

bool same_value(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // As an operand: the text up to its first NUL, as the system passes it.
    const std::string operand = text.substr(0, text.find('\0'));
    const NumberRead read = read_number_operand(operand.c_str());
    const ReferenceRead expected = reference_read(operand, 0);
    if (read.ok != expected.ok || (read.ok && !same_value(read.value, expected.value))) std::abort();

    // As standard input: successive reads share the text.
    const int fd = memfd_create("stream", 0);
    if (fd < 0) return 0;
    if (write(fd, data, size) != static_cast<ssize_t>(size)) std::abort();
    lseek(fd, 0, SEEK_SET);
    static InputBuffer in;
    input_init(in, fd, nullptr);
    std::size_t position = 0;
    for (;;) {
        const NumberRead got = read_number_stream(in);
        const ReferenceRead want = reference_read(text, position);
        if (got.ok != want.ok || (got.ok && !same_value(got.value, want.value))) std::abort();
        if (!got.ok) break;
        position = want.end;
    }
    close(fd);
    return 0;
}
