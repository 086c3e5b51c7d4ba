#include "value_stream.hpp"

namespace {

bool passes_gate(double value, double gate_low, double gate_high) {
    return gate_low <= value && value <= gate_high;  // false for NaN
}

// Values taken from the buffered input before their answers are written: the
// reading of one value and the answering of another then overlap in the
// processor. Reading ahead within the buffer is not observable: the input
// file is read exactly as often and as far as one value at a time would.
constexpr int batch_size = 64;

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
    double batch[batch_size];
    while (out.error == 0) {
        // The plain numbers already buffered, up to the first that is not
        // plain, not wholly buffered, or out of the gate.
        int count = 0;
        bool stop = false;
        while (count < batch_size && read_buffered_number(in, batch[count])) {
            if (!passes_gate(batch[count], gate_low, gate_high)) {
                stop = true;
                break;
            }
            ++count;
        }
        for (int i = 0; i < count && out.error == 0; ++i) action(batch[i], out, context);
        if (stop || out.error != 0) return;
        if (count == batch_size) continue;
        // Any other item, or one that needs more input: every answer so far
        // is written out before the input is read again.
        const NumberRead read = read_number_stream(in);
        if (!read.ok || !passes_gate(read.value, gate_low, gate_high)) return;
        action(read.value, out, context);
    }
}
