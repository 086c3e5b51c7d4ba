// Runs one program's entry point in-process, query after query, so that bulk
// comparisons pay a function call per query rather than a process start.
//
// Each line of standard input is one run: its operands separated by tabs (an
// empty line: no operands). The program's standard input is empty. For each
// run this writes "<status> <output bytes> <error bytes>\n", then the
// program's standard output and standard error, and flushes.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include DRIVER_ENTRY_HEADER
#include "fd_text.hpp"

namespace {

// Everything written to `fd` since the last call; empties it.
std::string take(int fd) {
    std::string text = read_from_start(fd);
    if (ftruncate(fd, 0) != 0) text += "<ftruncate failed>";
    lseek(fd, 0, SEEK_SET);
    return text;
}

}  // namespace

int main() {
    const int in_fd = open("/dev/null", O_RDONLY);
    const int out_fd = memfd_create("stdout", 0);
    const int err_fd = memfd_create("stderr", 0);
    if (in_fd < 0 || out_fd < 0 || err_fd < 0) {
        std::perror("entry_driver");
        return 2;
    }
    const ProgramIo io{in_fd, out_fd, err_fd};
    std::string line;
    while (std::getline(std::cin, line)) {
        std::vector<std::string> words{DRIVER_PROGRAM_NAME};
        std::size_t begin = 0;
        while (!line.empty()) {
            const std::size_t end = line.find('\t', begin);
            words.push_back(line.substr(begin, end - begin));
            if (end == std::string::npos) break;
            begin = end + 1;
        }
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        lseek(in_fd, 0, SEEK_SET);
        const int status = DRIVER_ENTRY(static_cast<int>(words.size()), argv.data(), io);
        const std::string out = take(out_fd), err = take(err_fd);
        std::cout << status << ' ' << out.size() << ' ' << err.size() << '\n' << out << err << std::flush;
    }
    return 0;
}
