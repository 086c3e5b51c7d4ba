// Entry point of boiltab, callable in-process.
#pragma once

#include "program.hpp"
#include "selector.hpp"

// The selector letters, columns, usage text, gate and table of boiltab.
extern const SelectorProgram boiltab_program;

int boiltab_run(int argc, char** argv, const ProgramIo& io);
