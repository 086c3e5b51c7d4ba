// The command line shared by the vletab editions: a temperature (°C) and a
// pressure (kPa) in, the liquid (and vapour) ethanol mole percent out.
#pragma once

#include "equilibrium_lookup.hpp"
#include "program.hpp"

// The numbers a vletab edition prints for a lookup's result, into `lines`:
// the liquid, then the vapour where the edition has vapour data (a grid
// without answers a negative vapour); `lines` has room for two. Returns how
// many; 0 without an answer.
int equilibrium_lines(const EquilibriumResult& result, double* lines);

using EquilibriumLookup = EquilibriumResult (*)(float temperature, float pressure);

// Runs one query with the edition's lookup. `fallback_name` stands in for a
// missing program name in the usage text.
int run_vletab_query(int argc, char** argv, const ProgramIo& io, const char* fallback_name,
                     EquilibriumLookup lookup);
