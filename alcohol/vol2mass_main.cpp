/*
 * Passes the arguments and standard_io to vol2mass_run, whose result becomes the exit status.
 */
#include "alcohol_programs.hpp"

int main(int argc, char** argv) { return vol2mass_run(argc, argv, standard_io); }
