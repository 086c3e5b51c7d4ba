// Writing numbers with six decimals from the exact binary value, and the
// buffered output every program writes through.
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "numio.hpp"

namespace {

// Writes the decimal digits of `value` (at least one digit) and returns the
// count.
std::size_t write_unsigned(unsigned __int128 value, char* text) {
    char reversed[40];
    std::size_t count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    for (std::size_t i = 0; i < count; ++i) text[i] = reversed[count - 1 - i];
    return count;
}

// Writes an integer of the form significand × 2^shift (shift ≥ 0), exactly,
// followed by ".000000". Used for magnitudes of 2^53 and more, which are whole
// numbers.
std::size_t write_large_integer(std::uint64_t significand, int shift, char* text) {
    // Little-endian limbs of 10^9; 2^1024 has 309 decimal digits.
    std::uint32_t limbs[40] = {};
    std::size_t limb_count = 0;
    // Start from the significand, then double `shift` times.
    std::uint64_t s = significand;
    while (s != 0) {
        limbs[limb_count++] = static_cast<std::uint32_t>(s % 1000000000u);
        s /= 1000000000u;
    }
    for (int i = 0; i < shift; ++i) {
        std::uint32_t carry = 0;
        for (std::size_t j = 0; j < limb_count; ++j) {
            const std::uint64_t doubled = static_cast<std::uint64_t>(limbs[j]) * 2 + carry;
            limbs[j] = static_cast<std::uint32_t>(doubled % 1000000000u);
            carry = static_cast<std::uint32_t>(doubled / 1000000000u);
        }
        if (carry != 0) limbs[limb_count++] = carry;
    }
    std::size_t length = write_unsigned(limbs[limb_count - 1], text);
    for (std::size_t j = limb_count - 1; j-- > 0;) {
        std::uint32_t limb = limbs[j];
        for (int d = 8; d >= 0; --d) {
            text[length + static_cast<std::size_t>(d)] = static_cast<char>('0' + limb % 10);
            limb /= 10;
        }
        length += 9;
    }
    std::memcpy(text + length, ".000000", 7);
    return length + 7;
}

}  // namespace

std::size_t format_fixed6(double value, char* text) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased_exponent = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    std::size_t length = 0;
    if (biased_exponent == 0x7ff) {
        if (negative) text[length++] = '-';
        std::memcpy(text + length, significand == 0 ? "inf" : "nan", 3);
        return length + 3;
    }
    int exponent;  // value = significand × 2^exponent
    if (biased_exponent == 0) {
        exponent = -1074;
    } else {
        significand |= std::uint64_t{1} << 52;
        exponent = biased_exponent - 1075;
    }
    // A negative zero prints without its sign; any other negative keeps it.
    if (negative && significand != 0) text[length++] = '-';
    if (exponent >= 0) return length + write_large_integer(significand, exponent, text + length);

    // millionths = round(significand × 10^6 / 2^-exponent), ties away from
    // zero; the product stays below 2^73.
    const unsigned __int128 scaled = static_cast<unsigned __int128>(significand) * 1000000u;
    const int shift = -exponent;
    unsigned __int128 millionths;
    if (shift >= 128) {
        millionths = 0;  // far below half a millionth
    } else {
        millionths = scaled >> shift;
        const unsigned __int128 remainder = scaled - (millionths << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (remainder >= half) millionths += 1;
    }
    const unsigned __int128 whole = millionths / 1000000u;
    std::uint32_t fraction = static_cast<std::uint32_t>(millionths % 1000000u);
    length += write_unsigned(whole, text + length);
    text[length++] = '.';
    for (int d = 5; d >= 0; --d) {
        text[length + static_cast<std::size_t>(d)] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    return length + 6;
}

void output_init(OutputBuffer& out, int fd) {
    out.fd = fd;
    out.length = 0;
    out.error = 0;
}

bool output_flush(OutputBuffer& out) {
    std::size_t written = 0;
    while (written < out.length && out.error == 0) {
        const ssize_t got = ::write(out.fd, out.data + written, out.length - written);
        if (got > 0) {
            written += static_cast<std::size_t>(got);
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            out.error = got < 0 ? errno : EIO;
        }
    }
    out.length = 0;
    return out.error == 0;
}

void output_bytes(OutputBuffer& out, const char* bytes, std::size_t count) {
    if (out.error != 0) return;
    if (out.length + count > sizeof out.data) {
        if (!output_flush(out)) return;
        if (count > sizeof out.data) {
            // Too large to buffer: pass it through in buffer-sized parts.
            const char* rest = bytes;
            std::size_t left = count;
            while (left > 0 && out.error == 0) {
                const std::size_t part = left < sizeof out.data ? left : sizeof out.data;
                std::memcpy(out.data, rest, part);
                out.length = part;
                output_flush(out);
                rest += part;
                left -= part;
            }
            return;
        }
    }
    std::memcpy(out.data + out.length, bytes, count);
    out.length += count;
}

void output_text(OutputBuffer& out, const char* text) { output_bytes(out, text, std::strlen(text)); }

void output_fixed6_line(OutputBuffer& out, double value) {
    char text[fixed6_max_length];
    std::size_t length = format_fixed6(value, text);
    text[length++] = '\n';
    output_bytes(out, text, length);
}

void report_write_error(int err_fd, const char* program, int error) {
    OutputBuffer err;
    output_init(err, err_fd);
    output_text(err, program);
    output_text(err, ": write error: ");
    output_text(err, std::strerror(error));
    output_text(err, "\n");
    output_flush(err);
}
