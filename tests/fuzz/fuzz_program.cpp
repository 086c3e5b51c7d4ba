// Fuzz target: one program's whole entry point on arbitrary operands and
// standard input. The input is the operands separated by NUL bytes, then two
// NUL bytes, then standard input (after the command FUZZ_COMMAND, where the
// target is for one command of the program). Output goes to /dev/null; the sanitizers
// and the entry point's own status are what is checked.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include FUZZ_ENTRY_HEADER

// The highest exit status the program has: 1 unless the build says more.
#ifndef FUZZ_HIGHEST_STATUS
#define FUZZ_HIGHEST_STATUS 1
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find(std::string("\0\0", 2));
    const std::string operand_text = text.substr(0, split);
    const std::string input = split == std::string::npos ? "" : text.substr(split + 2);

    std::vector<std::string> operands{FUZZ_PROGRAM_NAME};
#ifdef FUZZ_COMMAND
    // A target for one command of the program: its values and options.
    operands.push_back(FUZZ_COMMAND);
#endif
    std::size_t begin = 0;
    while (begin <= operand_text.size() && !operand_text.empty()) {
        const std::size_t end = operand_text.find('\0', begin);
        operands.push_back(operand_text.substr(begin, end - begin));
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    // vle draws a picture asked for with --plot into /dev/null, never into a
    // file the input names.
    for (std::size_t i = 1; i < operands.size(); ++i) {
        if (operands[i] == "--plot" && i + 1 < operands.size()) operands[i + 1] = "/dev/null";
        if (operands[i].rfind("--plot=", 0) == 0) operands[i] = "--plot=/dev/null";
    }
    std::vector<char*> argv;
    for (std::string& operand : operands) argv.push_back(operand.data());
    argv.push_back(nullptr);

    const int in_fd = memfd_create("stdin", 0);
    if (in_fd < 0) return 0;
    if (write(in_fd, input.data(), input.size()) != static_cast<ssize_t>(input.size())) std::abort();
    lseek(in_fd, 0, SEEK_SET);
    static const int null_fd = open("/dev/null", O_WRONLY);
    const ProgramIo io{in_fd, null_fd, null_fd};
    const int status = FUZZ_ENTRY(static_cast<int>(argv.size()) - 1, argv.data(), io);
    close(in_fd);
    if (status < 0 || status > FUZZ_HIGHEST_STATUS) std::abort();
    return 0;
}
