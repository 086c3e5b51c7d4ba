// Correctly rounded decimal and hexadecimal conversion. The decimal one takes
// a close first guess in extended precision, then settles it by comparing the
// exact value with the halfway points on either side of the guess in integer
// arithmetic; the hexadecimal one rounds the bits directly.
#include "exact_conversion.hpp"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53);
// The first guess needs more precision and range than a double has: then it
// is within a unit in the last place of the result, even among subnormals.
static_assert(std::numeric_limits<long double>::digits >= 64 &&
              std::numeric_limits<long double>::max_exponent10 >= 1000 &&
              std::numeric_limits<long double>::min_exponent10 <= -1500);

constexpr std::uint64_t fraction_mask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t hidden_bit = std::uint64_t{1} << 52;
constexpr std::uint64_t infinity_bits = std::uint64_t{0x7ff} << 52;
// Decimal values this far out are certainly zero or infinite.
constexpr std::int64_t decimal_magnitude_limit = 400;

std::uint64_t bits_of(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
double double_of(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A non-negative integer of up to `capacity` 32-bit limbs, least significant
// first. A result that would not fit is marked `too_large` instead: it is then
// larger than any number that fits, which is all a comparison needs.
struct BigNumber {
    static constexpr int capacity = 128;
    std::uint32_t limbs[capacity];
    int size;
    bool too_large;
};

BigNumber big_number_of(std::uint64_t value) {
    BigNumber n{};
    while (value != 0) {
        n.limbs[n.size++] = static_cast<std::uint32_t>(value);
        value >>= 32;
    }
    return n;
}

void multiply_add(BigNumber& n, std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (int i = 0; i < n.size; ++i) {
        const std::uint64_t product = std::uint64_t{n.limbs[i]} * factor + carry;
        n.limbs[i] = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) {
        if (n.size == BigNumber::capacity) {
            n.too_large = true;
            return;
        }
        n.limbs[n.size++] = static_cast<std::uint32_t>(carry);
    }
}

void multiply_power_of_five(BigNumber& n, std::int64_t exponent) {
    constexpr std::uint32_t five_to_13 = 1220703125;  // the largest power of 5 in 32 bits
    for (; exponent >= 13 && !n.too_large; exponent -= 13) multiply_add(n, five_to_13, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    multiply_add(n, rest, 0);
}

void shift_left(BigNumber& n, std::int64_t bits) {
    if (n.size == 0 || bits == 0) return;
    const std::int64_t whole = bits / 32;
    const int part = static_cast<int>(bits % 32);
    const std::uint32_t top = part == 0 ? 0 : n.limbs[n.size - 1] >> (32 - part);
    const std::int64_t new_size = n.size + whole + (top != 0 ? 1 : 0);
    if (new_size > BigNumber::capacity) {
        n.too_large = true;
        return;
    }
    const int offset = static_cast<int>(whole);
    if (top != 0) n.limbs[n.size + offset] = top;
    for (int i = n.size - 1; i >= 0; --i) {
        const std::uint32_t below = (part == 0 || i == 0) ? 0 : n.limbs[i - 1] >> (32 - part);
        n.limbs[i + offset] = part == 0 ? n.limbs[i] : (n.limbs[i] << part) | below;
    }
    for (int i = 0; i < offset; ++i) n.limbs[i] = 0;
    n.size = static_cast<int>(new_size);
}

// Sign of a - b.
int compare(const BigNumber& a, const BigNumber& b) {
    if (a.too_large || b.too_large) return a.too_large == b.too_large ? 0 : (a.too_large ? 1 : -1);
    if (a.size != b.size) return a.size < b.size ? -1 : 1;
    for (int i = a.size - 1; i >= 0; --i)
        if (a.limbs[i] != b.limbs[i]) return a.limbs[i] < b.limbs[i] ? -1 : 1;
    return 0;
}

// The decimal value significand × 10^power in exact integer form.
struct ExactDecimal {
    BigNumber significand;
    std::int64_t power;
};

// Sign of (significand × 10^power) - (multiple × 2^binary_power): both sides
// are brought to integers by moving each negative power to the other side.
int compare_with(const ExactDecimal& value, std::uint64_t multiple, std::int64_t binary_power) {
    BigNumber left = value.significand;
    BigNumber right = big_number_of(multiple);
    if (value.power >= 0)
        multiply_power_of_five(left, value.power);
    else
        multiply_power_of_five(right, -value.power);
    const std::int64_t twos = value.power - binary_power;  // 10^p = 5^p × 2^p
    if (twos >= 0)
        shift_left(left, twos);
    else
        shift_left(right, -twos);
    return compare(left, right);
}

// A finite non-negative double as integer × 2^exponent, the integer below
// 2^53 and the exponent as low as the format allows.
struct BinaryParts {
    std::uint64_t integer;
    std::int64_t exponent;
};

BinaryParts parts_of(double value) {
    const std::uint64_t bits = bits_of(value);
    const std::uint64_t biased = bits >> 52;
    if (biased == 0) return {bits & fraction_mask, -1074};
    return {(bits & fraction_mask) | hidden_bit, static_cast<std::int64_t>(biased) - 1075};
}

// First guess at significand-digits × 10^power from at most 19 leading digits
// (and the trailing one that stands for a sticky tail, when there is room):
// within a unit in the last place, so that few steps settle it.
double first_guess(const char* digits, int count, bool sticky, std::int64_t power) {
    static constexpr long double binary_powers_of_ten[] = {1e1L,  1e2L,  1e4L,   1e8L,  1e16L,
                                                           1e32L, 1e64L, 1e128L, 1e256L};
    const int leading = count < 19 ? count : 19;
    std::uint64_t integer = 0;
    for (int i = 0; i < leading; ++i) integer = integer * 10 + static_cast<unsigned>(digits[i] - '0');
    std::int64_t exponent = power + (count - leading);
    if (sticky && leading < 19) {
        integer = integer * 10 + 1;
        exponent -= 1;
    }
    const bool divide = exponent < 0;
    if (divide) exponent = -exponent;
    long double scale = 1.0L;
    // |exponent| < 2^9 within the range decimal_to_double accepts.
    for (int i = 0; exponent != 0 && i < 9; ++i, exponent >>= 1)
        if ((exponent & 1) != 0) scale *= binary_powers_of_ten[i];
    const long double guess = divide ? static_cast<long double>(integer) / scale
                                     : static_cast<long double>(integer) * scale;
    // Beyond the largest double the conversion would be undefined; the
    // largest double is as good a start.
    constexpr double largest = std::numeric_limits<double>::max();
    return guess >= static_cast<long double>(largest) ? largest : static_cast<double>(guess);
}

// The exact value of a decimal significand with its sticky tail.
ExactDecimal exact_decimal_of(const char* digits, int count, bool sticky, std::int64_t power) {
    ExactDecimal value{big_number_of(0), power};
    for (int i = 0; i < count;) {
        // Nine digits at a time: 10^9 fits in a limb.
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (int j = 0; j < 9 && i < count; ++j, ++i) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
            scale *= 10;
        }
        multiply_add(value.significand, scale, chunk);
    }
    if (sticky) {
        multiply_add(value.significand, 10, 1);
        value.power -= 1;
    }
    return value;
}

// Steps from the guess to the double whose rounding interval holds the value;
// a tie goes to the even significand.
double settle(const ExactDecimal& value, double guess) {
    double result = guess;
    for (;;) {
        const BinaryParts b = parts_of(result);
        const bool odd = (b.integer & 1) != 0;
        const int above = compare_with(value, 2 * b.integer + 1, b.exponent - 1);
        if (above > 0 || (above == 0 && odd)) {
            result = double_of(bits_of(result) + 1);
            if (bits_of(result) == infinity_bits) return result;
            continue;
        }
        if (result == 0.0) return result;
        // Below a power of two the doubles are twice as dense.
        const bool power_of_two = b.integer == hidden_bit && b.exponent > -1074;
        const int below = power_of_two ? compare_with(value, 4 * b.integer - 1, b.exponent - 2)
                                       : compare_with(value, 2 * b.integer - 1, b.exponent - 1);
        if (below < 0 || (below == 0 && odd)) {
            result = double_of(bits_of(result) - 1);
            continue;
        }
        return result;
    }
}

// Decides the values that are zero or infinite whatever their digits.
bool decided_by_magnitude(int count, std::int64_t power, double& value) {
    if (count <= 0 || power < -decimal_magnitude_limit - count) {
        value = 0.0;
        return true;
    }
    if (power > decimal_magnitude_limit - count) {
        value = HUGE_VAL;
        return true;
    }
    return false;
}

}  // namespace

double decimal_to_double(const char* digits, int count, bool sticky, std::int64_t power) {
    double value;
    if (decided_by_magnitude(count, power, value)) return value;
    return settle(exact_decimal_of(digits, count, sticky, power),
                  first_guess(digits, count, sticky, power));
}

double nearest_double_from_guess(const char* digits, int count, bool sticky, std::int64_t power,
                                 double guess) {
    double value;
    if (decided_by_magnitude(count, power, value)) return value;
    if (!(guess >= 0.0)) guess = 0.0;
    if (std::isinf(guess)) guess = std::numeric_limits<double>::max();
    return settle(exact_decimal_of(digits, count, sticky, power), guess);
}

double hex_to_double(const char* digits, int count, bool sticky, std::int64_t power) {
    // The significand in 128 bits (32 digits at most), high and low halves.
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    for (int i = 0; i < count; ++i) {
        const int c = digits[i];
        const std::uint64_t digit = static_cast<std::uint64_t>(
            c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        high = (high << 4) | (low >> 60);
        low = (low << 4) | digit;
    }
    if (sticky && count < 32) {
        // Room for the tail as one more digit 1.
        high = (high << 4) | (low >> 60);
        low = (low << 4) | 1;
        power -= 4;
        sticky = false;
    }
    if (high == 0 && low == 0) return 0.0;
    // Normalise to the top bit at bit 127; `length` is the significant bits.
    int length = 128;
    while ((high >> 63) == 0) {
        high = (high << 1) | (low >> 63);
        low <<= 1;
        --length;
    }
    // value = 0.high:low (binary) × 2^(power + length)
    const std::int64_t top_exponent = power + length - 1;  // of the leading bit
    if (top_exponent >= 1024) return HUGE_VAL;
    if (top_exponent < -1075) return 0.0;  // below half the smallest subnormal
    // Bits kept: 53, fewer among subnormals (the last has weight 2^-1074).
    const std::int64_t kept = top_exponent >= -1022 ? 53 : top_exponent + 1075;
    std::uint64_t integer = kept == 0 ? 0 : high >> (64 - kept);
    // What lies below the kept bits, compared with one half of the last one.
    const std::uint64_t rest_high = kept == 0 ? high : high << kept;
    const bool rest_is_half = rest_high == (std::uint64_t{1} << 63) && low == 0 && !sticky;
    const bool rest_above_half = (rest_high >> 63) != 0 && !rest_is_half;
    if (rest_above_half || (rest_is_half && (integer & 1) != 0)) ++integer;
    // integer × 2^(top_exponent - kept + 1), exact: the carry of rounding up
    // at most makes it 2^53, a power of two the format holds (or infinity).
    const std::int64_t exponent = top_exponent - kept + 1;
    const double scale = exponent >= -1022
                             ? double_of(static_cast<std::uint64_t>(exponent + 1023) << 52)
                             : double_of(std::uint64_t{1} << (exponent + 1074));
    return static_cast<double>(integer) * scale;
}
