#include "vlemodel_entry.hpp"

#include "numio.hpp"
#include "vle_model.hpp"

int vlemodel_run(int argc, char** argv, const ProgramIo& io) {
    static OutputBuffer out;
    output_init(out, io.out_fd);
    const char* name = program_name(argc, argv, "vlemodel");
    float temperature = 0.0f;
    float pressure = 0.0f;
    const QueryOperands operands = read_query_operands(argc, argv, out, name, temperature, pressure);
    if (operands == QueryOperands::wrong_count) return finish_run(out, io.err_fd, name, 1);
    // An operand without a number is a query without an answer.
    if (operands == QueryOperands::no_number) return 1;
    const VlePoint point = vle_equilibrium(temperature, pressure);
    if (!(point.x >= 0.0f) || !(point.y >= 0.0f)) return 1;
    output_fixed6_line(out, static_cast<double>(point.x * 100.0f));
    output_fixed6_line(out, static_cast<double>(point.y * 100.0f));
    return finish_run(out, io.err_fd, name, 0);
}
