// Number reading and writing shared by every program of the kit.
//
// Reading follows the formatted-input rule for floating-point numbers in the
// "C" locale: white space is skipped, then the longest run of characters that
// is, or begins, a valid number is taken as the input item; when that item is
// not itself a complete number ("1e", "-", "0x", "infin") the read yields no
// value. The item is converted correctly rounded, whatever its length, while
// keeping memory bounded.
//
// Writing follows the fixed-point "%f" convention with six decimals, taken
// from the exact binary value; an exact halfway case rounds away from zero and
// a negative zero prints without its sign.
#pragma once

#include <cstddef>
#include <cstdint>

#include "nearest_single.hpp"

// Result of one read: `ok` is false when no number could be read.
struct NumberRead {
    bool ok;
    double value;
};

// Reads one number from the start of an operand; whatever follows is ignored.
NumberRead read_number_operand(const char* text);

// Output written to a file descriptor through a buffer. A failed write is
// remembered (`error` holds errno) and later writes are dropped.
struct OutputBuffer {
    int fd;
    std::size_t length;
    int error;
    char data[1 << 15];
};

void output_init(OutputBuffer& out, int fd);
void output_bytes(OutputBuffer& out, const char* bytes, std::size_t count);
void output_text(OutputBuffer& out, const char* text);
// Writes the value with six decimals and a line end.
void output_fixed6_line(OutputBuffer& out, double value);
// Writes out everything buffered; returns false when the output has failed.
bool output_flush(OutputBuffer& out);

// Standard input shared by successive reads. Before the buffer is refilled,
// that is before the program may have to wait, `flush_before_wait` (if set) is
// flushed, so every answer is out before the program waits for more input.
// The buffered text is always followed by a NUL, which ends every scan loop
// without a bounds test.
constexpr std::size_t input_buffer_size = 1 << 16;
struct InputBuffer {
    int fd;
    std::size_t position;
    std::size_t length;
    bool at_end;
    OutputBuffer* flush_before_wait;
    unsigned char data[input_buffer_size + 1];
};

void input_init(InputBuffer& in, int fd, OutputBuffer* flush_before_wait);
// Reads the next number from the shared input. The character that ended the
// number stays in the input for the next read. A read error counts as the end.
NumberRead read_number_stream(InputBuffer& in);
// Reads the next number only when it lies wholly in the text already
// buffered and is a plain decimal (no exponent, at most 19 digits): then
// stores it in `value` and returns true. Otherwise returns false and consumes
// nothing; read_number_stream then reads the item. Never reads the file, so it
// never waits and never flushes.
bool read_buffered_number(InputBuffer& in, double& value);

// Longest text that format_fixed6 writes (the largest double has 309 integer
// digits), plus room for a line end.
constexpr std::size_t fixed6_max_length = 1 + 309 + 1 + 6 + 1;

// Writes `value` in fixed-point notation with six decimals into `text` (no
// terminating NUL) and returns the number of characters written. Infinities
// and NaNs are written "inf", "-inf", "nan", "-nan".
std::size_t format_fixed6(double value, char* text);

// Writes "<program>: write error: <reason>\n" to `err_fd`, the report of an
// output that could not be written.
void report_write_error(int err_fd, const char* program, int error);
