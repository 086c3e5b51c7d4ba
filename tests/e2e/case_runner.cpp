// Runs the kit's programs as a user does, from a table of cases, and compares
// standard output, standard error and the exit status with the table.
//
// A case file holds cases one after another:
//
//   # a comment
//   $ vlemodel 80 101.325      the command: program name and operands
//   < 10 20                    a line of standard input (any number of them)
//   << 1e\x00 5                standard input without a line end
//   > 49.245499                an expected line of standard output
//   ! Usage: ...               an expected line of standard error
//   ? 0                        the expected exit status; ends the case
//
// Operands are words separated by blanks; '...' quotes literally and "..."
// understands \n \t \r \v \f \0 \\ \" and \xHH. Standard input and output lines take the
// same escapes after their marker. Without "<" lines standard input is empty;
// "<- closed" closes it instead. Without ">" or "!" lines the stream must stay
// empty.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Case {
    std::string file;
    int line = 0;
    std::vector<std::string> argv;
    std::string input;
    bool close_input = false;
    std::string expected_out;
    std::string expected_err;
    int expected_status = 0;
};

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
};

std::string unescape(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        const char c = text[++i];
        if (c == 'n') result += '\n';
        else if (c == 't') result += '\t';
        else if (c == 'r') result += '\r';
        else if (c == 'v') result += '\v';
        else if (c == 'f') result += '\f';
        else if (c == '0') result += '\0';
        else if (c == 'x' && i + 2 < text.size()) {
            result += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else result += c;
    }
    return result;
}

std::vector<std::string> split_words(const std::string& text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i == text.size()) break;
        std::string word;
        while (i < text.size() && text[i] != ' ') {
            const char quote = text[i];
            if (quote == '\'' || quote == '"') {
                const std::size_t end = text.find(quote, i + 1);
                const std::string inner = text.substr(i + 1, end - i - 1);
                word += quote == '"' ? unescape(inner) : inner;
                i = end + 1;
            } else {
                word += text[i++];
            }
        }
        words.push_back(word);
    }
    return words;
}

std::vector<Case> load_cases(const std::string& path) {
    std::vector<Case> cases;
    std::ifstream file(path);
    std::string line;
    Case current;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::size_t space = line.find(' ');
        const std::string marker = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (marker == "$") {
            current = Case{};
            current.file = path;
            current.line = number;
            current.argv = split_words(rest);
        } else if (marker == "<") {
            current.input += unescape(rest) + "\n";
        } else if (marker == "<<") {
            current.input += unescape(rest);
        } else if (marker == "<-") {
            current.close_input = true;
        } else if (marker == ">") {
            current.expected_out += unescape(rest) + "\n";
        } else if (marker == "!") {
            current.expected_err += unescape(rest) + "\n";
        } else if (marker == "?") {
            current.expected_status = std::stoi(rest);
            cases.push_back(current);
        } else {
            ADD_FAILURE() << path << ":" << number << ": unknown marker '" << marker << "'";
        }
    }
    return cases;
}

Outcome run_case(const Case& c) {
    int in_pipe[2], out_pipe[2], err_pipe[2];
    if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return {};
    const std::string path = std::string(VLEKIT_BIN_DIR) + "/" + c.argv[0];
    std::vector<char*> argv;
    for (const std::string& word : c.argv) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(in_pipe[0], 0);
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]})
            close(fd);
        if (c.close_input) close(0);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    // Feed standard input and collect both outputs without blocking on either.
    signal(SIGPIPE, SIG_IGN);
    std::size_t fed = 0;
    int in_fd = in_pipe[1];
    if (c.input.empty()) {
        close(in_fd);
        in_fd = -1;
    }
    Outcome outcome;
    bool out_open = true, err_open = true;
    while (out_open || err_open) {
        pollfd fds[3] = {{out_open ? out_pipe[0] : -1, POLLIN, 0},
                         {err_open ? err_pipe[0] : -1, POLLIN, 0},
                         {in_fd, POLLOUT, 0}};
        if (poll(fds, 3, 30000) <= 0) break;  // a hang shows as a failed case
        char buffer[4096];
        for (int k = 0; k < 2; ++k) {
            if (fds[k].revents == 0) continue;
            const ssize_t got = read(fds[k].fd, buffer, sizeof buffer);
            if (got <= 0) {
                (k == 0 ? out_open : err_open) = false;
            } else {
                (k == 0 ? outcome.out : outcome.err).append(buffer, static_cast<std::size_t>(got));
            }
        }
        if (in_fd >= 0 && fds[2].revents != 0) {
            const ssize_t put = write(in_fd, c.input.data() + fed, c.input.size() - fed);
            if (put > 0) fed += static_cast<std::size_t>(put);
            if (put <= 0 || fed == c.input.size()) {
                close(in_fd);
                in_fd = -1;
            }
        }
    }
    if (in_fd >= 0) close(in_fd);
    close(out_pipe[0]);
    close(err_pipe[0]);
    int wait_status = 0;
    waitpid(child, &wait_status, 0);
    outcome.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
    return outcome;
}

class CaseTest : public ::testing::Test {
public:
    explicit CaseTest(Case c) : case_(std::move(c)) {}
    void TestBody() override {
        const Outcome outcome = run_case(case_);
        const std::string where = case_.file + ":" + std::to_string(case_.line);
        EXPECT_EQ(outcome.out, case_.expected_out) << where << " standard output";
        EXPECT_EQ(outcome.err, case_.expected_err) << where << " standard error";
        EXPECT_EQ(outcome.status, case_.expected_status) << where << " exit status";
    }

private:
    Case case_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string path = argv[i];
        const std::string suite = path.substr(path.find_last_of('/') + 1);
        for (const Case& c : load_cases(path)) {
            ::testing::RegisterTest(suite.c_str(), ("line" + std::to_string(c.line)).c_str(),
                                    nullptr, nullptr, __FILE__, __LINE__,
                                    [c]() -> ::testing::Test* { return new CaseTest(c); });
        }
    }
    return RUN_ALL_TESTS();
}
