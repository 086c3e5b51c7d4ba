// The least value of a function that falls and then rises on a bracket, by
// golden section: each step keeps the part of the bracket that holds the
// least of two inner points, in the golden ratio, and evaluates f once.
// Finds the place of a smooth minimum to about the square root of the
// doubles' precision of the bracket (its value to their precision), and a
// kink's place to the bracket's width.
#pragma once

#include <cmath>

struct GoldenLeast {
    double at;
    double value;
};

// Ends when [a, b] is no wider than `width`, or after `steps` steps.
template <typename Function>
GoldenLeast golden_section_least(Function f, double a, double b, double width, int steps) {
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double c = b - ratio * (b - a);
    double d = a + ratio * (b - a);
    double fc = f(c);
    double fd = f(d);
    for (int i = 0; i < steps && b - a > width; ++i) {
        if (fc < fd) {
            b = d, d = c, fd = fc;
            c = b - ratio * (b - a);
            fc = f(c);
        } else {
            a = c, c = d, fc = fd;
            d = a + ratio * (b - a);
            fd = f(d);
        }
    }
    return fc < fd ? GoldenLeast{c, fc} : GoldenLeast{d, fd};
}
