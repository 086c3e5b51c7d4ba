// The reference data set: the kit's own model (reference_model/), its
// answers turned into °C and mol %.
#pragma once

#include "phase_data.hpp"

extern const PhaseData reference_phase_data;
