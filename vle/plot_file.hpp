// The file a `--plot` draws into: vle writes SVG, so a name whose extension
// names another format (out.png, out.pdf) is refused before anything is
// answered, with the way to convert; a name without an extension
// (/dev/stdout) is written as SVG.
#pragma once

#include <string>

// Empty when `path` may hold the SVG; else why not and what to do (for the
// option's check: "--plot: " is put before it).
std::string plot_file_problem(const std::string& path);
