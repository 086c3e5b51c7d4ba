#include "vletab_query.hpp"

#include "numio.hpp"

int run_vletab_query(int argc, char** argv, const ProgramIo& io, const char* fallback_name,
                     EquilibriumLookup lookup) {
    static OutputBuffer out;
    output_init(out, io.out_fd);
    const char* name = program_name(argc, argv, fallback_name);
    if (argc != 3) {
        output_usage(out, "Usage: %s temperature pressure\n", name);
        return finish_run(out, io.err_fd, name, 1);
    }
    const NumberRead temperature = read_number_operand(argv[1]);
    const NumberRead pressure = read_number_operand(argv[2]);
    // An operand without a number is a query without an answer.
    if (!temperature.ok || !pressure.ok) return 1;
    const EquilibriumResult result =
        lookup(static_cast<float>(temperature.value), static_cast<float>(pressure.value));
    if (!(result.liquid >= 0.0f)) return 1;
    output_fixed6_line(out, static_cast<double>(result.liquid));
    // A grid without vapour data answers a negative vapour: liquid alone.
    if (result.vapour >= 0.0f) output_fixed6_line(out, static_cast<double>(result.vapour));
    return finish_run(out, io.err_fd, name, 0);
}
