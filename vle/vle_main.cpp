/*
 * Process entry: vle_run's result becomes the exit status, with standard_io as streams.
 */
#include "vle_entry.hpp"

int main(int argc, char** argv) { return vle_run(argc, argv, standard_io); }
