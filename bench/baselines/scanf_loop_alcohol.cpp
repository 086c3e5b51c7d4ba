/* The alcoholometry streams' work written as a plain loop over the C
 * library's formatted input and output: scanf("%lf") per value,
 * printf("%f\n") per result, standard output fully buffered, each value
 * converted by the kit's own alcoholometry library (the same compiled
 * formula and solver as mass2vol and vol2mass, so that the comparison is
 * of the reading, writing and stream around them).
 *
 *   scanf_loop_alcohol mass2vol | vol2mass */
#include <cstdio>
#include <cstring>

#include "alcoholometry.hpp"

int main(int argc, char** argv) {
    double (*convert)(double) = mass_to_volume_percent;
    if (argc > 1 && std::strcmp(argv[1], "vol2mass") == 0) convert = volume_to_mass_percent;
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    double value;
    while (std::scanf("%lf", &value) == 1 && 0.0 <= value && value <= 100.0)
        std::printf("%f\n", convert(value));
    return 0;
}
