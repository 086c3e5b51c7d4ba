// The fine grid (vletab's liquid-and-vapour grid) as a phase data set.
#pragma once

#include "phase_data.hpp"

extern const PhaseData fine_phase_data;
