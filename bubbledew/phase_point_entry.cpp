#include "phase_point_entry.hpp"

#include <cmath>

#include "phase_points.hpp"
#include "value_stream.hpp"

namespace {

// Pairs of a composition (ethanol mol %) and a pressure (kPa).
constexpr ValueGate composition_gate{0.0, 100.0};
constexpr ValueGate pressure_gate{phase_point_pressure_low, phase_point_pressure_high};

// Two lines per pair: the temperature and the other phase's composition. A
// pair without an answer (none within the gates) would stop the stream.
bool print_two_lines(double temperature, double composition, OutputBuffer& out) {
    if (std::isnan(temperature) || std::isnan(composition)) return false;
    output_fixed6_line(out, temperature);
    output_fixed6_line(out, composition);
    return true;
}

bool print_bubble_point(double liquid, double pressure, OutputBuffer& out, const void*) {
    const BubblePoint point = bubble_point(liquid, pressure);
    return print_two_lines(point.temperature, point.vapour, out);
}

bool print_dew_point(double vapour, double pressure, OutputBuffer& out, const void*) {
    const DewPoint point = dew_point(vapour, pressure);
    return print_two_lines(point.temperature, point.liquid, out);
}

}  // namespace

int bubblepoint_run(int argc, char** argv, const ProgramIo& io) {
    return run_pair_program(argc, argv, io, "bubblepoint", composition_gate, pressure_gate,
                            print_bubble_point, nullptr);
}

int dewpoint_run(int argc, char** argv, const ProgramIo& io) {
    return run_pair_program(argc, argv, io, "dewpoint", composition_gate, pressure_gate,
                            print_dew_point, nullptr);
}
