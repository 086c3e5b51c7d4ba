/*
 * Runs azeotab as a process of its own on standard_io.
 */
#include "azeotab_entry.hpp"

int main(int argc, char** argv) { return azeotab_run(argc, argv, standard_io); }
