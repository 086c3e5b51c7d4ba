/*
 * Passes the arguments and standard_io to alcoholometer_run, whose result becomes the exit status.
 */
#include "alcohol_programs.hpp"

int main(int argc, char** argv) { return alcoholometer_run(argc, argv, standard_io); }
