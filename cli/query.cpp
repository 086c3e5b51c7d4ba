/*
 * Converts two operands to singles, passes them to the answer callback, and flushes the buffer it
 * filled only when it returns true.
 */
#include "query.hpp"

int run_temperature_pressure_query(int argc, char** argv, const ProgramIo& io,
                                   const char* fallback_name, TemperaturePressureAnswer answer,
                                   const void* context) {
    // One buffer serves all calls, reset by output_init each time, so runs within one process must
    // not overlap.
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
    // Returning here bypasses finish_run, leaving the buffer unflushed.
    if (!answer(nearest_single(temperature.value), nearest_single(pressure.value), out, context))
        return 1;
    return finish_run(out, io.err_fd, name, 0);
}
