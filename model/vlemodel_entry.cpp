#include "vlemodel_entry.hpp"

#include "numio.hpp"
#include "vle_model.hpp"

int vlemodel_run(int argc, char** argv, const ProgramIo& io) {
    static OutputBuffer out;
    output_init(out, io.out_fd);
    const char* name = program_name(argc, argv, "vlemodel");
    if (argc != 3) {
        output_usage(out, "Usage: %s temperature pressure\n", name);
        return finish_run(out, io.err_fd, name, 1);
    }
    const NumberRead temperature = read_number_operand(argv[1]);
    const NumberRead pressure = read_number_operand(argv[2]);
    // An operand without a number is a query without an answer.
    if (!temperature.ok || !pressure.ok) return 1;
    const VlePoint point =
        vle_equilibrium(static_cast<float>(temperature.value), static_cast<float>(pressure.value));
    if (!(point.x >= 0.0f) || !(point.y >= 0.0f)) return 1;
    output_fixed6_line(out, static_cast<double>(point.x * 100.0f));
    output_fixed6_line(out, static_cast<double>(point.y * 100.0f));
    return finish_run(out, io.err_fd, name, 0);
}
