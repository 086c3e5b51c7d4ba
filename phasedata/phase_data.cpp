/*
 * Holds the table of selectable data sets and finds one by exact, case-sensitive name in a linear
 * scan, giving null when none matches.
 */
#include "phase_data.hpp"

#include <cstring>
#include <iterator>

#include "fine_phase_data.hpp"
#include "reference_phase_data.hpp"

const PhaseData* const phase_data_sets[] = {&reference_phase_data, &fine_phase_data};
const int phase_data_set_count = static_cast<int>(std::size(phase_data_sets));

const PhaseData* find_phase_data(const char* name) {
    if (name == nullptr) return nullptr;
    for (const PhaseData* data : phase_data_sets)
        if (std::strcmp(name, data->name) == 0) return data;
    return nullptr;
}
