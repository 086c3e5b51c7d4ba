#include "value_stream.hpp"

namespace {

bool passes_gate(double value, ValueGate gate) {
    return gate.low <= value && value <= gate.high;  // false for NaN
}

// Numbers taken from the buffered input before their answers are written:
// the reading of one item and the answering of another then overlap in the
// processor. Reading ahead within the buffer is not observable: the input
// file is read exactly as often and as far as one number at a time would.
constexpr int batch_numbers = 64;

// One item of `arity` numbers (1 or 2), the k-th gated by gates[k]; `answer`
// takes the item's first number and returns false to stop the stream.
template <int arity, typename Answer>
void run_stream(int operand_count, char* const* value_operands, const ValueGate (&gates)[arity],
                Answer answer, const ProgramIo& io, OutputBuffer& out) {
    static_assert(batch_numbers % arity == 0);
    if (operand_count > 0) {
        for (int i = 0; i + arity <= operand_count && out.error == 0; i += arity) {
            double item[arity];
            for (int k = 0; k < arity; ++k) {
                const NumberRead read = read_number_operand(value_operands[i + k]);
                if (!read.ok || !passes_gate(read.value, gates[k])) return;
                item[k] = read.value;
            }
            if (!answer(item)) return;
        }
        return;
    }
    static InputBuffer in;  // large; kept out of the stack
    input_init(in, io.in_fd, &out);
    double batch[batch_numbers];
    while (out.error == 0) {
        // The plain numbers already buffered, up to the first that is not
        // plain, not wholly buffered, or out of its gate.
        int count = 0;
        bool stop = false;
        while (count < batch_numbers && read_buffered_number(in, batch[count])) {
            if (!passes_gate(batch[count], gates[count % arity])) {
                stop = true;
                break;
            }
            ++count;
        }
        const int complete = count / arity;
        for (int i = 0; i < complete && out.error == 0; ++i)
            if (!answer(&batch[i * arity])) return;
        if (stop || out.error != 0) return;
        if (count == batch_numbers) continue;
        // Any other number, or one that needs more input: every answer so
        // far is written out before the input is read again. The numbers
        // of an item begun in the buffer are completed here.
        double item[arity];
        int have = count % arity;
        for (int k = 0; k < have; ++k) item[k] = batch[complete * arity + k];
        for (; have < arity; ++have) {
            const NumberRead read = read_number_stream(in);
            if (!read.ok || !passes_gate(read.value, gates[have])) return;
            item[have] = read.value;
        }
        if (!answer(item)) return;
    }
}

}  // namespace

void run_value_stream(int operand_count, char* const* value_operands, double gate_low,
                      double gate_high, ValueAction action, const void* context,
                      const ProgramIo& io, OutputBuffer& out) {
    const ValueGate gates[1] = {{gate_low, gate_high}};
    run_stream<1>(
        operand_count, value_operands, gates,
        [&](const double* item) {
            action(item[0], out, context);
            return true;
        },
        io, out);
}

void run_pair_stream(int operand_count, char* const* value_operands, ValueGate first_gate,
                     ValueGate second_gate, PairAction action, const void* context,
                     const ProgramIo& io, OutputBuffer& out) {
    const ValueGate gates[2] = {first_gate, second_gate};
    run_stream<2>(
        operand_count, value_operands, gates,
        [&](const double* item) { return action(item[0], item[1], out, context); }, io, out);
}

int run_value_program(int argc, char** argv, const ProgramIo& io, const char* fallback_name,
                      ValueGate gate, ValueAction action, const void* context) {
    static OutputBuffer out;
    output_init(out, io.out_fd);
    const int operand_count = argc > 1 ? argc - 1 : 0;
    run_value_stream(operand_count, operand_count > 0 ? argv + 1 : nullptr, gate.low, gate.high,
                     action, context, io, out);
    return finish_run(out, io.err_fd, program_name(argc, argv, fallback_name), 0);
}

int run_pair_program(int argc, char** argv, const ProgramIo& io, const char* fallback_name,
                     ValueGate first_gate, ValueGate second_gate, PairAction action,
                     const void* context) {
    static OutputBuffer out;
    output_init(out, io.out_fd);
    const int operand_count = argc > 1 ? argc - 1 : 0;
    run_pair_stream(operand_count, operand_count > 0 ? argv + 1 : nullptr, first_gate,
                    second_gate, action, context, io, out);
    return finish_run(out, io.err_fd, program_name(argc, argv, fallback_name), 0);
}
