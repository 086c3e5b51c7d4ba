/*
 * Each run function hands run_value_program its program name, the shared 0 to 100 gate and a print
 * callback, which converts one value and writes it as a line.
 */
#include "converters.hpp"

#include "composition.hpp"
#include "value_stream.hpp"

namespace {

// Both converters take percentages.
constexpr ValueGate percent_gate{composition_percent_low, composition_percent_high};

}  // namespace

// The context stays unnamed because the conversion needs no state; mol2mass_run passes nullptr for
// it.
void print_mass_percent(double value, OutputBuffer& out, const void*) {
    output_fixed6_line(out, mole_to_mass_percent(value));
}

void print_mole_percent(double value, OutputBuffer& out, const void*) {
    output_fixed6_line(out, mass_to_mole_percent(value));
}

int mol2mass_run(int argc, char** argv, const ProgramIo& io) {
    return run_value_program(argc, argv, io, "mol2mass", percent_gate, print_mass_percent, nullptr);
}

int mass2mol_run(int argc, char** argv, const ProgramIo& io) {
    return run_value_program(argc, argv, io, "mass2mol", percent_gate, print_mole_percent, nullptr);
}
