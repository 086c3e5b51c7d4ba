// Entry point of azeotab, callable in-process.
#pragma once

#include "program.hpp"
#include "selector.hpp"

// The selector letters, columns, usage text, gate and table of azeotab.
extern const SelectorProgram azeotab_program;

int azeotab_run(int argc, char** argv, const ProgramIo& io);
