/*
 * Connects the model to the shared temperature and pressure query: vlemodel_run passes
 * print_model_equilibrium as the callback, which writes the liquid percentage, then the vapour
 * percentage.
 */
#include "vlemodel_entry.hpp"

#include "query.hpp"
#include "vle_model.hpp"

namespace {

bool print_model_equilibrium(float temperature, float pressure, OutputBuffer& out, const void*) {
    const EquilibriumPercent answer = vle_equilibrium_percent(temperature, pressure);
    // Leaves before any output, so a failed query prints no partial answer.
    if (!answer.answered) return false;
    output_fixed6_line(out, answer.liquid);
    output_fixed6_line(out, answer.vapour);
    return true;
}

}  // namespace

int vlemodel_run(int argc, char** argv, const ProgramIo& io) {
    return run_temperature_pressure_query(argc, argv, io, "vlemodel", print_model_equilibrium,
                                          nullptr);
}
