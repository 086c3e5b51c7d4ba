// The pressure at which a quantity that rises with the pressure (a boiling
// temperature) reaches a target: for the data sets that are read at a
// pressure, such as the grids and tables, the question at a temperature.
#pragma once

#include <cmath>
#include <limits>

// The pressure in [low, high] where rising(p) equals `target`, found by
// halving the bracket until it cannot shrink (the last bit of the pressure);
// NaN where the target lies outside [rising(low), rising(high)] or is NaN.
// rising must be continuous and rise with the pressure.
template <typename Rising>
double pressure_reaching(Rising rising, double target, double low, double high) {
    const double at_low = rising(low);
    const double at_high = rising(high);
    if (!(at_low <= target && target <= at_high)) return std::numeric_limits<double>::quiet_NaN();
    if (at_low == target) return low;
    if (at_high == target) return high;
    for (;;) {
        const double middle = low + (high - low) / 2.0;
        if (!(middle > low && middle < high)) return high - low <= 0.0 ? low : middle;
        const double value = rising(middle);
        if (value == target) return middle;
        (value < target ? low : high) = middle;
    }
}
