// Entry point of vle, callable in-process.
#pragma once

#include "program.hpp"

int vle_run(int argc, char** argv, const ProgramIo& io);
