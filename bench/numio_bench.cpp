// Micro-benchmarks of number reading and writing, the inner loop of every
// stream program.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "numio.hpp"

namespace {

// Percentages as the stream programs see them: 0 to 100 with up to four
// decimals, one per line.
std::string percent_lines(std::size_t count) {
    std::mt19937_64 random(1);
    std::string text;
    char line[32];
    for (std::size_t i = 0; i < count; ++i) {
        const int length = std::snprintf(line, sizeof line, "%.4f\n",
                                         static_cast<double>(random() % 1000001) / 10000.0);
        text.append(line, static_cast<std::size_t>(length));
    }
    return text;
}

// Results as the programs print them: single- and double-precision values
// between 0 and 100.
std::vector<double> percent_values(std::size_t count) {
    std::mt19937_64 random(2);
    std::vector<double> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double value = static_cast<double>(random() >> 11) * 0x1p-53 * 100.0;
        values[i] = i % 2 == 0 ? value : static_cast<double>(static_cast<float>(value));
    }
    return values;
}

// Reads every number of `text` placed in a buffer already filled, as the
// value stream does between two refills; the input descriptor is closed, so
// the refill at the end finds the end of the input.
void read_filled_buffer(benchmark::State& state, const std::string& text) {
    static InputBuffer in;
    std::size_t numbers = 0;
    for (auto _ : state) {
        input_init(in, -1, nullptr);
        std::memcpy(in.data, text.data(), text.size());
        in.length = text.size();
        in.data[in.length] = 0;
        for (;;) {
            const NumberRead read = read_number_stream(in);
            if (!read.ok) break;
            benchmark::DoNotOptimize(read.value);
            ++numbers;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(numbers));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_read_number_stream(benchmark::State& state) { read_filled_buffer(state, percent_lines(4096)); }
BENCHMARK(BM_read_number_stream);

// Numbers that leave the short-decimal path: exponents, long mantissas.
void BM_read_number_stream_long_forms(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 1024; ++i) text += "1.5e1 0.33333333333333333333333 0x1.8p3 12345678901234567890\n";
    read_filled_buffer(state, text);
}
BENCHMARK(BM_read_number_stream_long_forms);

void BM_read_number_operand(benchmark::State& state) {
    const char* operands[] = {"50", "101.325", "78.15", "0.5", "99.9999"};
    for (auto _ : state) {
        for (const char* operand : operands) benchmark::DoNotOptimize(read_number_operand(operand));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 5));
}
BENCHMARK(BM_read_number_operand);

// Formats every value of `values`, as many times as the benchmark asks.
void format_all(benchmark::State& state, const std::vector<double>& values) {
    char text[fixed6_max_length];
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(format_fixed6(value, text));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

void BM_format_fixed6(benchmark::State& state) { format_all(state, percent_values(4096)); }
BENCHMARK(BM_format_fixed6);

// Magnitudes beyond the usual range: large, tiny and whole numbers.
void BM_format_fixed6_wide_range(benchmark::State& state) {
    std::mt19937_64 random(3);
    std::vector<double> values(4096);
    for (double& value : values) {
        const std::uint64_t bits = random() & 0x7fefffffffffffffu;  // finite, positive
        std::memcpy(&value, &bits, sizeof value);
    }
    format_all(state, values);
}
BENCHMARK(BM_format_fixed6_wide_range);

// Lines into the output buffer, written out to /dev/null when it fills.
void BM_output_fixed6_line(benchmark::State& state) {
    const std::vector<double> values = percent_values(4096);
    static OutputBuffer out;
    output_init(out, open("/dev/null", O_WRONLY | O_CLOEXEC));
    for (auto _ : state) {
        for (const double value : values) output_fixed6_line(out, value);
    }
    output_flush(out);
    close(out.fd);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_output_fixed6_line);

}  // namespace
