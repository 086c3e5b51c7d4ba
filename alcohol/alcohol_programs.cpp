/*
 * Turns the alcoholometry functions into four stream programs. Each entry point hands the shared
 * runner a program name, the ranges of its inputs and a print function, which computes one answer
 * and writes it to the output buffer. The one-value printers return nothing, while the pair
 * printers return false, before writing a line, when there is no answer.
 */
#include "alcohol_programs.hpp"

#include <cmath>

#include "alcoholometry.hpp"
#include "value_stream.hpp"

namespace {

// Strengths and mass percent alike lie from 0 to 100.
constexpr ValueGate percent_gate{0.0, 100.0};
// The same bounds alcoholometer_strength tests, so the gate and the formula keep one range.
constexpr ValueGate alcoholometer_celsius_gate{alcoholometer_celsius_low, alcoholometer_celsius_high};

void print_volume_percent(double mass_percent, OutputBuffer& out, const void*) {
    // The conversion gives NaN only outside 0 to 100, the bounds of percent_gate, hence no check
    // here.
    output_fixed6_line(out, mass_to_volume_percent(mass_percent));
}

void print_mass_percent(double volume_percent, OutputBuffer& out, const void*) {
    output_fixed6_line(out, volume_to_mass_percent(volume_percent));
}

// A reading no strength from 0 to 100 % vol matches stops the stream.
bool print_real_strength(double reading, double celsius, OutputBuffer& out, const void*) {
    const double strength = alcoholometer_strength(reading, celsius);
    if (std::isnan(strength)) return false;
    output_fixed6_line(out, strength);
    return true;
}

// A target not strictly between 0 and the strength stops the stream.
bool print_dilution(double strength, double target, OutputBuffer& out, const void*) {
    const Dilution dilution = dilute(strength, target);
    // dilute sets both fields to NaN together, so testing water covers volume too: 40 to 40 prints
    // neither line.
    if (std::isnan(dilution.water)) return false;
    output_fixed6_line(out, dilution.water);
    output_fixed6_line(out, dilution.volume);
    return true;
}

}  // namespace

int mass2vol_run(int argc, char** argv, const ProgramIo& io) {
    return run_value_program(argc, argv, io, "mass2vol", percent_gate, print_volume_percent, nullptr);
}

int vol2mass_run(int argc, char** argv, const ProgramIo& io) {
    return run_value_program(argc, argv, io, "vol2mass", percent_gate, print_mass_percent, nullptr);
}

int alcoholometer_run(int argc, char** argv, const ProgramIo& io) {
    return run_pair_program(argc, argv, io, "alcoholometer", percent_gate, alcoholometer_celsius_gate,
                            print_real_strength, nullptr);
}

int dilute_run(int argc, char** argv, const ProgramIo& io) {
    return run_pair_program(argc, argv, io, "dilute", percent_gate, percent_gate, print_dilution, nullptr);
}
