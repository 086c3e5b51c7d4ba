#include "vlemodel_entry.hpp"

#include "query.hpp"
#include "vle_model.hpp"

namespace {

bool print_model_equilibrium(float temperature, float pressure, OutputBuffer& out, const void*) {
    const VlePoint point = vle_equilibrium(temperature, pressure);
    if (!(point.x >= 0.0f) || !(point.y >= 0.0f)) return false;
    output_fixed6_line(out, static_cast<double>(point.x * 100.0f));
    output_fixed6_line(out, static_cast<double>(point.y * 100.0f));
    return true;
}

}  // namespace

int vlemodel_run(int argc, char** argv, const ProgramIo& io) {
    return run_temperature_pressure_query(argc, argv, io, "vlemodel", print_model_equilibrium,
                                          nullptr);
}
