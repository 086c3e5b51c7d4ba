/*
 * Passes the edition's lookup through the shared query runner as an untyped context pointer, then
 * prints its answer one number per line.
 */
#include "vletab_query.hpp"

#include "query.hpp"

int equilibrium_lines(const EquilibriumResult& result, double* lines) {
    // Negated so that NaN fails too; the −1 of no_equilibrium yields no lines.
    if (!(result.liquid >= 0.0f)) return 0;
    lines[0] = static_cast<double>(result.liquid);
    // A liquid-only grid answers −100 here, leaving just the liquid.
    if (!(result.vapour >= 0.0f)) return 1;
    lines[1] = static_cast<double>(result.vapour);
    return 2;
}

namespace {

bool print_equilibrium(float temperature, float pressure, OutputBuffer& out, const void* context) {
    const EquilibriumLookup lookup = *static_cast<const EquilibriumLookup*>(context);
    double lines[2];
    const int count = equilibrium_lines(lookup(temperature, pressure), lines);
    for (int i = 0; i < count; ++i) output_fixed6_line(out, lines[i]);
    return count > 0;
}

}  // namespace

int run_vletab_query(int argc, char** argv, const ProgramIo& io, const char* fallback_name,
                     EquilibriumLookup lookup) {
    // The context points at this function's own parameter, so it is valid only until the return.
    return run_temperature_pressure_query(argc, argv, io, fallback_name, print_equilibrium,
                                          &lookup);
}
