#include "value_stream.hpp"

namespace {

bool passes_gate(double value, double gate_low, double gate_high) {
    return gate_low <= value && value <= gate_high;  // false for NaN
}

}  // namespace

void run_value_stream(int operand_count, char* const* value_operands, double gate_low,
                      double gate_high, ValueAction action, const void* context,
                      const ProgramIo& io, OutputBuffer& out) {
    if (operand_count > 0) {
        for (int i = 0; i < operand_count && out.error == 0; ++i) {
            const NumberRead read = read_number_operand(value_operands[i]);
            if (!read.ok || !passes_gate(read.value, gate_low, gate_high)) return;
            action(read.value, out, context);
        }
        return;
    }
    static InputBuffer in;  // large; kept out of the stack
    input_init(in, io.in_fd, &out);
    while (out.error == 0) {
        const NumberRead read = read_number_stream(in);
        if (!read.ok || !passes_gate(read.value, gate_low, gate_high)) return;
        action(read.value, out, context);
    }
}
