/*
 * Hands the command line and standard streams to dewpoint_run, returning its status.
 */
#include "phase_point_entry.hpp"

int main(int argc, char** argv) { return dewpoint_run(argc, argv, standard_io); }
