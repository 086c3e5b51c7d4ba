/*
 * Process entry for one edition: vletab_run's result becomes the exit status.
 */
#include "vletab_edition.hpp"

int main(int argc, char** argv) { return vletab_run(argc, argv, standard_io); }
