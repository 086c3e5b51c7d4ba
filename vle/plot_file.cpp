/*
 * Judges a plot path by its extension alone, without touching the file, and words the command that
 * makes the wanted format from an SVG.
 */
#include "plot_file.hpp"

#include <cctype>

std::string plot_file_problem(const std::string& path) {
    const std::size_t name = path.find_last_of('/') + 1;  // 0 without a folder
    // This may be a folder's dot: in out.d/plot it is at 3, before the name at 6, so the path has
    // no extension.
    const std::size_t dot = path.find_last_of('.');
    // No extension, or a name that only starts with a dot (.plot).
    if (dot == std::string::npos || dot <= name) return "";
    // Lower case is for comparing only, so .PNG counts as png while the message repeats the typed
    // spelling. tolower needs the unsigned char cast, a negative char being undefined there.
    std::string extension = path.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "svg") return "";
    const std::string svg = path.substr(0, dot) + ".svg";
    std::string convert;
    if (extension == "png")
        convert = ": rsvg-convert -o " + path + " " + svg;
    else if (extension == "pdf" || extension == "ps" || extension == "eps")
        convert = ": rsvg-convert -f " + extension + " -o " + path + " " + svg;
    else
        convert = " with a program that reads SVG (rsvg-convert writes PNG, PDF and PS)";
    return "vle draws SVG only, not ." + path.substr(dot + 1) + ": write --plot " + svg +
           ", then convert it" + convert;
}
