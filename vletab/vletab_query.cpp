#include "vletab_query.hpp"

#include "query.hpp"

namespace {

// Prints the liquid line and, where the edition has vapour data, the vapour
// line; a grid without vapour data answers a negative vapour.
bool print_equilibrium(float temperature, float pressure, OutputBuffer& out, const void* context) {
    const EquilibriumLookup lookup = *static_cast<const EquilibriumLookup*>(context);
    const EquilibriumResult result = lookup(temperature, pressure);
    if (!(result.liquid >= 0.0f)) return false;
    output_fixed6_line(out, static_cast<double>(result.liquid));
    if (result.vapour >= 0.0f) output_fixed6_line(out, static_cast<double>(result.vapour));
    return true;
}

}  // namespace

int run_vletab_query(int argc, char** argv, const ProgramIo& io, const char* fallback_name,
                     EquilibriumLookup lookup) {
    return run_temperature_pressure_query(argc, argv, io, fallback_name, print_equilibrium,
                                          &lookup);
}
