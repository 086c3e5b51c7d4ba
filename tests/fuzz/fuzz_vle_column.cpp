// Fuzz target: `vle column` and `vle diagram` (or, built with
// FUZZ_GAUGING_COMMANDS, `vle proof`, `vle gauge` and `vle blend`) on
// arbitrary operands and options. The input is the operands separated by NUL
// bytes; its first byte chooses the command. A picture asked for with --plot is drawn into
// /dev/null, never into a file the input names. The sanitizers and the
// status (0, 1 or 2) are what is checked.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "vle_entry.hpp"

namespace {

#ifdef FUZZ_GAUGING_COMMANDS
constexpr const char* commands[] = {"proof", "gauge", "blend"};
#else
constexpr const char* commands[] = {"column", "diagram"};
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> operands{"vle", commands[data[0] % std::size(commands)]};
    std::size_t begin = 0;
    while (!text.empty() && begin <= text.size()) {
        const std::size_t end = text.find('\0', begin);
        operands.push_back(text.substr(begin, end == std::string::npos ? end : end - begin));
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    for (std::size_t i = 2; i < operands.size(); ++i) {
        if (operands[i] == "--plot" && i + 1 < operands.size()) operands[i + 1] = "/dev/null";
        if (operands[i].rfind("--plot=", 0) == 0) operands[i] = "--plot=/dev/null";
    }
    std::vector<char*> argv;
    for (std::string& operand : operands) argv.push_back(operand.data());
    argv.push_back(nullptr);
    static const int null_fd = open("/dev/null", O_RDWR);
    const ProgramIo io{null_fd, null_fd, null_fd};
    const int status = vle_run(static_cast<int>(argv.size()) - 1, argv.data(), io);
    if (status < 0 || status > 2) std::abort();
    return 0;
}
