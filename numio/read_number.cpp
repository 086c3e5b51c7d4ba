// Reading numbers: the longest-prefix scan of one input item and its
// correctly rounded conversion.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <unistd.h>

#include "exact_conversion.hpp"
#include "numio.hpp"

namespace {

// Significant digits kept of a decimal mantissa; beyond them only whether any
// further digit is non-zero matters.
constexpr int max_decimal_digits = max_exact_decimal_digits;
// Hexadecimal digits kept: far more than the 53 bits of a double plus the
// rounding bits, with the same non-zero tail rule.
constexpr int max_hex_digits = 32;
// Exponent digits beyond this magnitude change nothing but overflow or
// underflow; the value saturates so that no digit string can overflow it.
constexpr std::int64_t exponent_saturation = 1000000000000LL;

bool is_space(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool is_digit(int c) { return c >= '0' && c <= '9'; }
int hex_value(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
int lower(int c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }
bool is_nan_char(int c) {
    return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// The digits of a mantissa as they are scanned: value = digits × base^scale,
// with `sticky` set when non-zero digits beyond the kept ones were dropped.
struct Mantissa {
    char digits[max_decimal_digits + 2];
    int count;
    bool sticky;
    std::int64_t scale;  // in decimal digits (decimal) or in bits (hexadecimal)
};

void add_integer_digit(Mantissa& m, int digit_char, int limit, int step) {
    if (m.count == 0 && digit_char == '0') return;
    if (m.count < limit) {
        m.digits[m.count++] = static_cast<char>(digit_char);
    } else {
        m.scale += step;
        m.sticky |= digit_char != '0';
    }
}

void add_fraction_digit(Mantissa& m, int digit_char, int limit, int step) {
    if (m.count == 0 && digit_char == '0') {
        m.scale -= step;
        return;
    }
    if (m.count < limit) {
        m.digits[m.count++] = static_cast<char>(digit_char);
        m.scale -= step;
    } else {
        m.sticky |= digit_char != '0';
    }
}

constexpr double exact_powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Converts a decimal mantissa with exponent to a double, correctly rounded.
double decimal_value(Mantissa& m, std::int64_t exponent) {
    if (m.count == 0) return 0.0;
    const std::int64_t power = m.scale + exponent;
    if (m.count <= 15 && !m.sticky && power >= -22 && power <= 22) {
        // Both the integer and the power of ten are exact doubles, so one
        // multiplication or division rounds correctly.
        std::int64_t integer = 0;
        for (int i = 0; i < m.count; ++i) integer = integer * 10 + (m.digits[i] - '0');
        const double mantissa = static_cast<double>(integer);
        return power >= 0 ? mantissa * exact_powers_of_ten[power]
                          : mantissa / exact_powers_of_ten[-power];
    }
    return decimal_to_double(m.digits, m.count, m.sticky, power);
}

// Converts a hexadecimal mantissa with binary exponent, correctly rounded.
double hex_value_of(Mantissa& m, std::int64_t exponent) {
    if (m.count == 0) return 0.0;
    const std::int64_t power = m.scale + exponent;
    return hex_to_double(m.digits, m.count, m.sticky, power);
}

// Scans an optional sign and digits of an exponent part after "e" or "p" has
// been taken. Returns false when no digit follows (the item breaks off).
template <class Source>
bool scan_exponent(Source& source, std::int64_t& exponent) {
    bool negative = false;
    int c = source.peek();
    if (c == '+' || c == '-') {
        negative = c == '-';
        source.advance();
        c = source.peek();
    }
    if (!is_digit(c)) return false;
    std::int64_t value = 0;
    while (is_digit(c)) {
        if (value < exponent_saturation) value = value * 10 + (c - '0');
        source.advance();
        c = source.peek();
    }
    exponent = negative ? -value : value;
    return true;
}

// Matches the rest of a word case-insensitively. Returns the number of
// characters matched before a mismatch or the end of the word.
template <class Source>
std::size_t match_word(Source& source, const char* word) {
    std::size_t matched = 0;
    while (word[matched] != '\0' && lower(source.peek()) == word[matched]) {
        source.advance();
        ++matched;
    }
    return matched;
}

// Scans one input item after the sign: an infinity, a NaN, or a decimal or
// hexadecimal constant. Every character taken belongs to the item.
template <class Source>
NumberRead scan_unsigned(Source& source, Mantissa& m) {
    const NumberRead none{false, 0.0};
    int c = source.peek();
    if (lower(c) == 'i') {
        if (match_word(source, "inf") != 3) return none;
        if (lower(source.peek()) == 'i') {
            if (match_word(source, "inity") != 5) return none;
        }
        return NumberRead{true, HUGE_VAL};
    }
    if (lower(c) == 'n') {
        if (match_word(source, "nan") != 3) return none;
        if (source.peek() == '(') {
            source.advance();
            while (is_nan_char(source.peek())) source.advance();
            if (source.peek() != ')') return none;
            source.advance();
        }
        return NumberRead{true, std::numeric_limits<double>::quiet_NaN()};
    }

    m.count = 0;
    m.sticky = false;
    m.scale = 0;
    bool hexadecimal = false;
    bool any_digit = false;
    if (c == '0') {
        source.advance();
        any_digit = true;
        c = source.peek();
        if (c == 'x' || c == 'X') {
            source.advance();
            hexadecimal = true;
            any_digit = false;
            c = source.peek();
        }
    }
    if (hexadecimal) {
        while (hex_value(c) >= 0) {
            add_integer_digit(m, c, max_hex_digits, 4);
            any_digit = true;
            source.advance();
            c = source.peek();
        }
        if (c == '.') {
            source.advance();
            c = source.peek();
            while (hex_value(c) >= 0) {
                add_fraction_digit(m, c, max_hex_digits, 4);
                any_digit = true;
                source.advance();
                c = source.peek();
            }
        }
        if (!any_digit) return none;
        std::int64_t exponent = 0;
        if (c == 'p' || c == 'P') {
            source.advance();
            if (!scan_exponent(source, exponent)) return none;
        }
        return NumberRead{true, hex_value_of(m, exponent)};
    }
    while (is_digit(c)) {
        add_integer_digit(m, c, max_decimal_digits, 1);
        any_digit = true;
        source.advance();
        c = source.peek();
    }
    if (c == '.') {
        source.advance();
        c = source.peek();
        while (is_digit(c)) {
            add_fraction_digit(m, c, max_decimal_digits, 1);
            any_digit = true;
            source.advance();
            c = source.peek();
        }
    }
    if (!any_digit) return none;
    std::int64_t exponent = 0;
    if (c == 'e' || c == 'E') {
        source.advance();
        if (!scan_exponent(source, exponent)) return none;
    }
    return NumberRead{true, decimal_value(m, exponent)};
}

template <class Source>
NumberRead scan_number(Source& source) {
    while (is_space(source.peek())) source.advance();
    bool negative = false;
    const int c = source.peek();
    if (c == '+' || c == '-') {
        negative = c == '-';
        source.advance();
    }
    Mantissa m;
    NumberRead read = scan_unsigned(source, m);
    if (read.ok && negative) read.value = -read.value;
    return read;
}

// An operand: a NUL-terminated text read from its first character.
struct OperandSource {
    const unsigned char* at;
    int peek() const { return *at == 0 ? -1 : *at; }
    void advance() { ++at; }
};

// The usual item on standard input, read in one pass over the buffered text:
// an optionally signed decimal without exponent of at most 19 digits whose
// digits, as an integer, are at most 2^53. That integer and the power of ten
// (at most 10^19) are exact doubles, so one division rounds correctly.
// Returns the end of the item, or null when the item is of another form, or
// reaches the end of the buffered text and might go on after it; the general
// scan then reads it from `p` again. The text ends with a NUL at `end`.
const unsigned char* scan_short_decimal(const unsigned char* p, const unsigned char* end,
                                        double& value) {
    while (is_space(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    std::uint64_t digits = 0;  // wraps beyond 19 digits; then not used
    const unsigned char* first = p;
    while (is_digit(*p)) digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
    std::size_t count = static_cast<std::size_t>(p - first);
    std::size_t fraction = 0;
    if (*p == '.') {
        const unsigned char* point = ++p;
        while (is_digit(*p)) digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
        fraction = static_cast<std::size_t>(p - point);
        count += fraction;
    }
    // An exponent or a hexadecimal constant ("0x") may follow: not this form.
    const int next = *p;
    if (count == 0 || count > 19 || p == end || next == 'e' || next == 'E' || next == 'x' ||
        next == 'X' || digits > (std::uint64_t{1} << 53)) {
        return nullptr;
    }
    const double magnitude = static_cast<double>(digits) / exact_powers_of_ten[fraction];
    value = negative ? -magnitude : magnitude;
    return p;
}

// The shared standard input; refills its buffer when it runs dry.
struct StreamSource {
    InputBuffer& in;
    int peek() {
        if (in.position == in.length && !refill()) return -1;
        return in.data[in.position];
    }
    void advance() { ++in.position; }
    bool refill() {
        if (in.at_end) return false;
        if (in.flush_before_wait != nullptr) output_flush(*in.flush_before_wait);
        for (;;) {
            const ssize_t got = ::read(in.fd, in.data, input_buffer_size);
            if (got > 0) {
                in.position = 0;
                in.length = static_cast<std::size_t>(got);
                in.data[in.length] = 0;
                return true;
            }
            if (got < 0 && errno == EINTR) continue;
            in.at_end = true;  // end of input, or a read error
            in.position = in.length = 0;
            in.data[0] = 0;
            return false;
        }
    }
};

}  // namespace

NumberRead read_number_operand(const char* text) {
    OperandSource source{reinterpret_cast<const unsigned char*>(text)};
    return scan_number(source);
}

void input_init(InputBuffer& in, int fd, OutputBuffer* flush_before_wait) {
    in.fd = fd;
    in.position = 0;
    in.length = 0;
    in.at_end = false;
    in.flush_before_wait = flush_before_wait;
    in.data[0] = 0;
}

bool read_buffered_number(InputBuffer& in, double& value) {
    const unsigned char* const after =
        scan_short_decimal(in.data + in.position, in.data + in.length, value);
    if (after == nullptr) return false;
    in.position = static_cast<std::size_t>(after - in.data);
    return true;
}

NumberRead read_number_stream(InputBuffer& in) {
    double value;
    if (read_buffered_number(in, value)) return NumberRead{true, value};
    StreamSource source{in};
    return scan_number(source);
}
