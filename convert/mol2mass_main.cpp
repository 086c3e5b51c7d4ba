/*
 * Runs mol2mass_run on standard_io and returns its result as the exit status.
 */
#include "converters.hpp"

int main(int argc, char** argv) { return mol2mass_run(argc, argv, standard_io); }
