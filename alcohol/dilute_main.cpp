/*
 * Passes the arguments and standard_io to dilute_run, whose result becomes the exit status.
 */
#include "alcohol_programs.hpp"

int main(int argc, char** argv) { return dilute_run(argc, argv, standard_io); }
