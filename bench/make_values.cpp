// Writes COUNT random values between LOW and HIGH with DECIMALS decimals, one
// per line, the same values on every machine (a fixed seed and integer
// arithmetic only): the input of the stream benchmarks.
//
//   make_values COUNT LOW HIGH DECIMALS SEED > FILE
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: make_values COUNT LOW HIGH DECIMALS SEED\n");
        return 2;
    }
    const long long count = std::atoll(argv[1]);
    const long long low = std::atoll(argv[2]);
    const long long high = std::atoll(argv[3]);
    const int decimals = std::atoi(argv[4]);
    std::uint64_t state = std::strtoull(argv[5], nullptr, 10) | 1;
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const std::uint64_t steps = static_cast<std::uint64_t>((high - low) * scale + 1);
    for (long long n = 0; n < count; ++n) {
        // xorshift64*
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        const std::uint64_t r = (state * 0x2545F4914F6CDD1Dull) % steps;
        const long long whole = low + static_cast<long long>(r / static_cast<std::uint64_t>(scale));
        const long long fraction = static_cast<long long>(r % static_cast<std::uint64_t>(scale));
        if (decimals > 0) std::printf("%lld.%0*lld\n", whole, decimals, fraction);
        else std::printf("%lld\n", whole);
    }
    return 0;
}
