// Entry points of mol2mass and mass2mol, callable in-process.
#pragma once

#include "numio.hpp"
#include "program.hpp"

// Writes the mass percent of ethanol for a mole percent `value`.
void print_mass_percent(double value, OutputBuffer& out, const void* context);
// Writes the mole percent of ethanol for a mass percent `value`.
void print_mole_percent(double value, OutputBuffer& out, const void* context);

int mol2mass_run(int argc, char** argv, const ProgramIo& io);
int mass2mol_run(int argc, char** argv, const ProgramIo& io);
