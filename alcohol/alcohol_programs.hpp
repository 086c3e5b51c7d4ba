// Entry points of mass2vol, vol2mass, alcoholometer and dilute, callable
// in-process.
#pragma once

#include "program.hpp"

int mass2vol_run(int argc, char** argv, const ProgramIo& io);
int vol2mass_run(int argc, char** argv, const ProgramIo& io);
int alcoholometer_run(int argc, char** argv, const ProgramIo& io);
int dilute_run(int argc, char** argv, const ProgramIo& io);
