/*
 * Hands the command line and standard_io to vlemodel_run, returning its status.
 */
#include "vlemodel_entry.hpp"

int main(int argc, char** argv) { return vlemodel_run(argc, argv, standard_io); }
