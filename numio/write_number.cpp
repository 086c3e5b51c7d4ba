// Writing numbers with six decimals from the exact binary value, and the
// buffered output every program writes through.
#include <array>
#include <bit>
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
    // Start from the significand, then multiply by 2^29 at a time (a limb
    // times 2^29 plus the carry stays below 2^59, and the carry below 10^9).
    std::uint64_t s = significand;
    while (s != 0) {
        limbs[limb_count++] = static_cast<std::uint32_t>(s % 1000000000u);
        s /= 1000000000u;
    }
    for (int left = shift; left > 0;) {
        const int step = left < 29 ? left : 29;
        left -= step;
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < limb_count; ++j) {
            const std::uint64_t product = (static_cast<std::uint64_t>(limbs[j]) << step) + carry;
            limbs[j] = static_cast<std::uint32_t>(product % 1000000000u);
            carry = product / 1000000000u;
        }
        if (carry != 0) limbs[limb_count++] = static_cast<std::uint32_t>(carry);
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

// "00", "01", ..., "99": two decimal digits per table look-up.
constexpr std::array<char, 200> make_digit_pairs() {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}
constexpr std::array<char, 200> digit_pairs = make_digit_pairs();

void write_pair(unsigned value, char* text) {
    std::memcpy(text, &digit_pairs[2 * static_cast<std::size_t>(value)], 2);
}

// Writes the digits of `value` (at least one) and returns their count; all
// divisions are by constants, done by the compiler as multiplications.
std::size_t write_u64(std::uint64_t value, char* text) {
    std::size_t count = 1;
    for (std::uint64_t bound = 10; count < 20 && value >= bound; bound *= 10) ++count;
    char* end = text + count;
    while (value >= 100) {
        end -= 2;
        write_pair(static_cast<unsigned>(value % 100), end);
        value /= 100;
    }
    if (value >= 10) {
        write_pair(static_cast<unsigned>(value), end - 2);
    } else {
        end[-1] = static_cast<char>('0' + value);
    }
    return count;
}

// Two digits as they lie in memory: on a little-endian machine, the first
// in the low byte.
std::uint32_t pair_bits(std::uint32_t value) {
    std::uint16_t bits;
    std::memcpy(&bits, &digit_pairs[2 * static_cast<std::size_t>(value)], 2);
    return bits;
}

// Writes a count of millionths below 10^9 (a magnitude below 1000, the usual
// case) as "<whole>.<six decimals>", 8 to 10 characters, on a little-endian
// machine. The text is put together in registers, the whole part in three
// places with leading zeros, and shifted past the leading zeros, so that no
// branch depends on the number of digits and no load waits for a store. Its
// first eight characters are stored at once, then its last two, which may
// overlap them.
std::size_t write_millionths_short(std::uint32_t millionths, char* text) {
    const std::uint32_t whole = millionths / 1000000u;
    const std::uint32_t fraction = millionths - whole * 1000000u;
    const std::uint64_t low = (static_cast<std::uint64_t>('0' + whole / 100u)) |
                              (static_cast<std::uint64_t>(pair_bits(whole % 100u)) << 8) |
                              (static_cast<std::uint64_t>('.') << 24) |
                              (static_cast<std::uint64_t>(pair_bits(fraction / 10000u)) << 32) |
                              (static_cast<std::uint64_t>(pair_bits(fraction / 100u % 100u)) << 48);
    const auto last_pair = static_cast<std::uint16_t>(pair_bits(fraction % 100u));
    const unsigned leading_zeros = (whole < 100u) + (whole < 10u);
    const unsigned __int128 places =
        ((static_cast<unsigned __int128>(last_pair) << 64) | low) >> (8 * leading_zeros);
    const auto first = static_cast<std::uint64_t>(places);
    const std::size_t length = 10 - leading_zeros;
    std::memcpy(text, &first, 8);
    std::memcpy(text + length - 2, &last_pair, 2);
    return length;
}

// Writes a count of millionths as "<whole>.<six decimals>" in 64-bit
// arithmetic.
std::size_t write_millionths(std::uint64_t millionths, char* text) {
    const std::uint64_t whole = millionths / 1000000u;
    const auto fraction = static_cast<unsigned>(millionths - whole * 1000000u);
    std::size_t length = write_u64(whole, text);
    text[length] = '.';
    write_pair(fraction / 10000u, text + length + 1);
    write_pair(fraction / 100u % 100u, text + length + 3);
    write_pair(fraction % 100u, text + length + 5);
    return length + 7;
}

// The same for 2^64 millionths and more (magnitudes from about 1.8e13 up to
// 2^53, where whole numbers take over).
std::size_t write_millionths_wide(unsigned __int128 millionths, char* text) {
    const unsigned __int128 whole = millionths / 1000000u;
    std::uint32_t fraction = static_cast<std::uint32_t>(millionths % 1000000u);
    std::size_t length = write_unsigned(whole, text);
    text[length++] = '.';
    for (int d = 5; d >= 0; --d) {
        text[length + static_cast<std::size_t>(d)] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    return length + 6;
}

// millionths = round(significand × 10^6 / 2^shift) with ties away from zero,
// that is floor((significand × 10^6 + 2^(shift-1)) / 2^shift), for shift
// from 1 to 127: the product stays below 2^73 and the sum below 2^127.
unsigned __int128 round_to_millionths(std::uint64_t significand, int shift) {
    const unsigned __int128 scaled = static_cast<unsigned __int128>(significand) * 1000000u;
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    return (scaled + half) >> shift;
}

// Any value: infinities, NaNs, zeros, subnormals, whole numbers from 2^53 on,
// and everything in between. Kept out of line, so that the usual case stays
// small.
[[gnu::noinline]] std::size_t format_fixed6_general(std::uint64_t bits, char* text) {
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
    const int shift = -exponent;
    if (shift >= 128) {
        // Far below half a millionth.
        std::memcpy(text + length, "0.000000", 8);
        return length + 8;
    }
    const unsigned __int128 millionths = round_to_millionths(significand, shift);
    if ((millionths >> 64) != 0) return length + write_millionths_wide(millionths, text + length);
    return length + write_millionths(static_cast<std::uint64_t>(millionths), text + length);
}

}  // namespace

std::size_t format_fixed6(double value, char* text) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // The usual case: a normal number from 2^-75 (where shift reaches 127) to
    // below 2^10 in magnitude that rounds to less than 1000. A minus sign is
    // written in any case and kept only for a negative value, so that nothing
    // branches on the sign.
    const int biased_exponent = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased_exponent >= 1075 - 127 && biased_exponent < 1023 + 10) {
        const std::uint64_t significand =
            (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
        const unsigned __int128 millionths = round_to_millionths(significand, 1075 - biased_exponent);
        if (millionths < 1000000000u) {
            const std::size_t sign = static_cast<std::size_t>(bits >> 63);
            text[0] = '-';
            if constexpr (std::endian::native == std::endian::little) {
                return sign + write_millionths_short(static_cast<std::uint32_t>(millionths), text + sign);
            } else {
                return sign + write_millionths(static_cast<std::uint64_t>(millionths), text + sign);
            }
        }
    }
    return format_fixed6_general(bits, text);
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
    if (out.error == 0 && sizeof out.data - out.length >= fixed6_max_length) {
        // Room for the longest line: written in place.
        const std::size_t length = format_fixed6(value, out.data + out.length);
        out.data[out.length + length] = '\n';
        out.length += length + 1;
        return;
    }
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
