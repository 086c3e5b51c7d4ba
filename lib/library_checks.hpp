// What the library's C functions share: the programs' range gates, the data
// set a name picks, and the caller's optional counts (internal to lib/).
#pragma once

#include <cstddef>

#include "composition.hpp"
#include "phase_data.hpp"

namespace library {

// Inclusive, as the programs' gates; a NaN lies in no range.
inline bool in_range(double value, double low, double high) { return low <= value && value <= high; }

// The alcoholometry programs take percentages (mass percent, % vol) from 0
// to 100, and an alcoholometer's temperature within its range.
inline bool percent_in_range(double percent) {
    return in_range(percent, composition_percent_low, composition_percent_high);
}

// The data set named, the default (the first: the reference model) where no
// name is given; null for a name no data set has.
inline const PhaseData* phase_data_named(const char* name) {
    return name == nullptr ? phase_data_sets[0] : find_phase_data(name);
}

inline void store_count(std::size_t* count, std::size_t value) {
    if (count != nullptr) *count = value;
}

}  // namespace library

using library::in_range;
using library::percent_in_range;
using library::phase_data_named;
using library::store_count;
