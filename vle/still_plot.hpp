// The picture of `vle still --plot`, as SVG text: the strength of what comes
// off, of all collected so far and of the pot against the volume collected,
// with the head's temperature on a second axis, and the jars' spans shaded
// on the volume axis when the run is cut into jars.
#pragma once

#include <string>

#include "still_run.hpp"

// `jars` (of `jar_litres` each, `jar_count` of them, none when 0) as
// still_jars cuts the run.
std::string still_run_svg(const StillRun& run, const char* subtitle, const StillJar* jars,
                          int jar_count, double jar_litres);
