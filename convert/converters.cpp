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

// Both converters: every operand is a value, gated to 0..100 percent.
int run_converter(int argc, char** argv, const ProgramIo& io, ValueAction action,
                  const char* fallback_name) {
    static OutputBuffer out;
    output_init(out, io.out_fd);
    const int operand_count = argc > 1 ? argc - 1 : 0;
    run_value_stream(operand_count, operand_count > 0 ? argv + 1 : nullptr, 0.0, 100.0, action,
                     nullptr, io, out);
    return finish_run(out, io.err_fd, program_name(argc, argv, fallback_name), 0);
}

}  // namespace

void print_mass_percent(double value, OutputBuffer& out, const void*) {
    print_converted_percent(value, mole_to_mass_fraction, out);
}

void print_mole_percent(double value, OutputBuffer& out, const void*) {
    print_converted_percent(value, mass_to_mole_fraction, out);
}

int mol2mass_run(int argc, char** argv, const ProgramIo& io) {
    return run_converter(argc, argv, io, print_mass_percent, "mol2mass");
}

int mass2mol_run(int argc, char** argv, const ProgramIo& io) {
    return run_converter(argc, argv, io, print_mole_percent, "mass2mol");
}
