// The picture of `vle still --plot`, as SVG text: the strength of what comes
// off, of all collected so far and of the pot against the volume collected,
// with the head's temperature on a second axis.
#pragma once

#include <string>

#include "still_run.hpp"

std::string still_run_svg(const StillRun& run, const char* subtitle);
