#include "vletab_query.hpp"

#include "numio.hpp"

int run_vletab_query(int argc, char** argv, const ProgramIo& io, const char* fallback_name,
                     EquilibriumLookup lookup) {
    static OutputBuffer out;
    output_init(out, io.out_fd);
    const char* name = program_name(argc, argv, fallback_name);
    float temperature = 0.0f;
    float pressure = 0.0f;
    const QueryOperands operands = read_query_operands(argc, argv, out, name, temperature, pressure);
    if (operands == QueryOperands::wrong_count) return finish_run(out, io.err_fd, name, 1);
    // An operand without a number is a query without an answer.
    if (operands == QueryOperands::no_number) return 1;
    const EquilibriumResult result = lookup(temperature, pressure);
    if (!(result.liquid >= 0.0f)) return 1;
    output_fixed6_line(out, static_cast<double>(result.liquid));
    // A grid without vapour data answers a negative vapour: liquid alone.
    if (result.vapour >= 0.0f) output_fixed6_line(out, static_cast<double>(result.vapour));
    return finish_run(out, io.err_fd, name, 0);
}
