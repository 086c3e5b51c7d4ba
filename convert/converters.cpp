#include "converters.hpp"

#include "composition.hpp"
#include "value_stream.hpp"

namespace {

// Percent in, fraction converted, percent out: a division by 100.0 and a
// multiplication by 100.0, each rounded on its own.
void print_converted_percent(double value, double (*convert)(double), OutputBuffer& out) {
    const double fraction = value / 100.0;
    const double converted = convert(fraction);
    output_fixed6_line(out, converted * 100.0);
}

// Both converters take percentages, 0 to 100.
constexpr ValueGate percent_gate{0.0, 100.0};

}  // namespace

void print_mass_percent(double value, OutputBuffer& out, const void*) {
    print_converted_percent(value, mole_to_mass_fraction, out);
}

void print_mole_percent(double value, OutputBuffer& out, const void*) {
    print_converted_percent(value, mass_to_mole_fraction, out);
}

int mol2mass_run(int argc, char** argv, const ProgramIo& io) {
    return run_value_program(argc, argv, io, "mol2mass", percent_gate, print_mass_percent, nullptr);
}

int mass2mol_run(int argc, char** argv, const ProgramIo& io) {
    return run_value_program(argc, argv, io, "mass2mol", percent_gate, print_mole_percent, nullptr);
}
