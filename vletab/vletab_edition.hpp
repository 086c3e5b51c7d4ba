// What each vletab edition provides: its grid's lookup and its entry point.
// Every edition compiles edition.cpp with its own grid data file; nothing
// else differs between the editions.
#pragma once

#include "equilibrium_lookup.hpp"
#include "program.hpp"

// lookup_equilibrium over the edition's grid.
EquilibriumResult lookup_equilibrium(float temperature, float pressure);

// The edition's program, callable in-process.
int vletab_run(int argc, char** argv, const ProgramIo& io);
