/*
 * Runs mass2mol_run on standard_io and returns its result as the exit status.
 */
#include "converters.hpp"

int main(int argc, char** argv) { return mass2mol_run(argc, argv, standard_io); }
