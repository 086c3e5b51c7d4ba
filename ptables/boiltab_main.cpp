/*
 * Runs boiltab as a process of its own on standard_io.
 */
#include "boiltab_entry.hpp"

int main(int argc, char** argv) { return boiltab_run(argc, argv, standard_io); }
