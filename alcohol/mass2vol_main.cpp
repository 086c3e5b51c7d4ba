/*
 * Passes the arguments and standard_io to mass2vol_run, whose result becomes the exit status.
 */
#include "alcohol_programs.hpp"

int main(int argc, char** argv) { return mass2vol_run(argc, argv, standard_io); }
