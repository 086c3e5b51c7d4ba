// Entry point of vlemodel, callable in-process.
#pragma once

#include "program.hpp"

int vlemodel_run(int argc, char** argv, const ProgramIo& io);
