// Correctly rounded conversion of a scanned significand to a double: the
// nearest double to the exact value, ties to the even one, ±0 and infinity at
// the ends of the range. Written here rather than handed to the C library's
// strtod, which would pull its locale and case-folding machinery into every
// program (tens of kilobytes read at every start).
#pragma once

#include <cstdint>

// Decimal significands keep at most this many digits. A double's halfway
// point has at most 767 significant decimal digits, so beyond the kept ones
// only whether some digit is non-zero can decide the rounding.
inline constexpr int max_exact_decimal_digits = 800;

// digits[0..count) are decimal digit characters, the first non-zero, and
// count <= max_exact_decimal_digits. Returns the double nearest to
// digits × 10^power or, when `sticky` is set, to the digits followed by a
// dropped non-zero tail (taken as one more digit 1: with all the digits kept
// that a halfway point can have, any tail rounds alike). Any power is accepted.
double decimal_to_double(const char* digits, int count, bool sticky, std::int64_t power);

// The same, found by exact comparisons that step from `guess`, one double at a
// time: any guess gives the right result, a close one quickly.
// decimal_to_double's own guess, from the leading digits in extended
// precision, is within a unit in the last place.
double nearest_double_from_guess(const char* digits, int count, bool sticky, std::int64_t power,
                                 double guess);

// digits[0..count) are hexadecimal digit characters (either case), count
// <= 32. Returns the double nearest to digits × 2^power (power in bits), or
// to the digits followed by a non-zero tail when `sticky` is set (taken as one
// more digit 1: 32 digits hold far more bits than a double). Any power is
// accepted.
double hex_to_double(const char* digits, int count, bool sticky, std::int64_t power);
