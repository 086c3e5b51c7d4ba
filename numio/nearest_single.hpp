// A double rounded to the nearest single, defined for every double.
#pragma once

#include <limits>

// The single nearest to `value`, ties to even, as the conversion of a double
// to a single rounds; also beyond the largest single, where that conversion
// is left undefined by the language: up to half a unit in the last place
// above it the largest single, from there on an infinity.
inline float nearest_single(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr double halfway_to_infinity = 0x1.ffffffp127;
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (value > largest) return value >= halfway_to_infinity ? infinity : static_cast<float>(largest);
    if (value < -largest)
        return value <= -halfway_to_infinity ? -infinity : -static_cast<float>(largest);
    return static_cast<float>(value);
}
