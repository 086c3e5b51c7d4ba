// Entry points of bubblepoint and dewpoint, callable in-process.
#pragma once

#include "program.hpp"

int bubblepoint_run(int argc, char** argv, const ProgramIo& io);
int dewpoint_run(int argc, char** argv, const ProgramIo& io);
