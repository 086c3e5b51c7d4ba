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
//
// A file that cannot be read, holds no case, has a line with an unknown
// marker, an unterminated quote, a bad escape, a line outside a case or a
// case without its "?" line is refused as a whole: the runner reports where
// and ends with status 2 before running anything. A program that has not
// ended after 30 seconds is killed, and its case fails.
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_program.hpp"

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

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text with its escapes replaced; an error names a bad escape.
std::string unescape(const std::string& text, std::string& error) {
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
        else if (c == 'x') {
            const int high = i + 1 < text.size() ? hex_digit(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? hex_digit(text[i + 2]) : -1;
            if (high < 0 || low < 0) {
                error = "\\x needs two hexadecimal digits";
                return result;
            }
            result += static_cast<char>(high * 16 + low);
            i += 2;
        } else result += c;
    }
    return result;
}

// Blank-separated words, quotes understood; an error names an unterminated
// quote.
std::vector<std::string> split_words(const std::string& text, std::string& error) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size() && error.empty()) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i == text.size()) break;
        std::string word;
        while (i < text.size() && text[i] != ' ') {
            const char quote = text[i];
            if (quote == '\'' || quote == '"') {
                const std::size_t end = text.find(quote, i + 1);
                if (end == std::string::npos) {
                    error = std::string("unterminated quote ") + quote;
                    return words;
                }
                const std::string inner = text.substr(i + 1, end - i - 1);
                word += quote == '"' ? unescape(inner, error) : inner;
                i = end + 1;
            } else {
                word += text[i++];
            }
        }
        words.push_back(word);
    }
    return words;
}

// An exit status: digits only, 0 to 255.
std::optional<int> parse_status(const std::string& text) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int status = std::stoi(text);
    if (status > 255) return std::nullopt;
    return status;
}

// Every case of the file, or an error "<file>:<line>: <what>" in `error`.
std::vector<Case> load_cases(const std::string& path, std::string& error) {
    std::vector<Case> cases;
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot be read";
        return cases;
    }
    std::string line;
    Case current;
    bool in_case = false;
    int number = 0;
    const auto fail = [&](const std::string& what) {
        error = path + ":" + std::to_string(number) + ": " + what;
    };
    while (error.empty() && std::getline(file, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::size_t space = line.find(' ');
        const std::string marker = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (marker == "$") {
            if (in_case) {
                fail("the case of line " + std::to_string(current.line) + " has no \"?\" line");
                break;
            }
            current = Case{};
            current.file = path;
            current.line = number;
            current.argv = split_words(rest, error);
            if (!error.empty()) fail(error);
            else if (current.argv.empty()) fail("no program after \"$\"");
            in_case = true;
            continue;
        }
        if (marker != "<" && marker != "<<" && marker != "<-" && marker != ">" && marker != "!" &&
            marker != "?") {
            fail("unknown marker '" + marker + "'");
            break;
        }
        if (!in_case) {
            fail("\"" + marker + "\" outside a case: no \"$\" line before it");
            break;
        }
        std::string escape_error;
        if (marker == "<") {
            current.input += unescape(rest, escape_error) + "\n";
        } else if (marker == "<<") {
            current.input += unescape(rest, escape_error);
        } else if (marker == "<-") {
            if (rest != "closed") fail("\"<-\" takes only \"closed\"");
            current.close_input = true;
        } else if (marker == ">") {
            current.expected_out += unescape(rest, escape_error) + "\n";
        } else if (marker == "!") {
            current.expected_err += unescape(rest, escape_error) + "\n";
        } else {
            const std::optional<int> status = parse_status(rest);
            if (!status) {
                fail("\"?\" needs an exit status 0 to 255, not '" + rest + "'");
                break;
            }
            current.expected_status = *status;
            cases.push_back(current);
            in_case = false;
        }
        if (!escape_error.empty()) fail(escape_error);
    }
    if (error.empty() && in_case)
        error = path + ":" + std::to_string(current.line) + ": the case has no \"?\" line";
    if (error.empty() && cases.empty()) error = path + ": no case in the file";
    return cases;
}

ProgramRun run_case(const Case& c) {
    RunOptions options;
    options.input = c.input;
    if (c.close_input) options.input_kind = ChildInput::closed;
    return run_program(c.argv[0], std::vector<std::string>(c.argv.begin() + 1, c.argv.end()), options);
}

class CaseTest : public ::testing::Test {
public:
    explicit CaseTest(Case c) : case_(std::move(c)) {}
    void TestBody() override {
        const ProgramRun outcome = run_case(case_);
        const std::string where = case_.file + ":" + std::to_string(case_.line);
        EXPECT_FALSE(outcome.timed_out) << where << " killed after its time limit";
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
        std::string error;
        const std::vector<Case> cases = load_cases(path, error);
        if (!error.empty()) {
            std::fprintf(stderr, "case_runner: %s\n", error.c_str());
            return 2;
        }
        for (const Case& c : cases) {
            ::testing::RegisterTest(suite.c_str(), ("line" + std::to_string(c.line)).c_str(),
                                    nullptr, nullptr, __FILE__, __LINE__,
                                    [c]() -> ::testing::Test* { return new CaseTest(c); });
        }
    }
    return RUN_ALL_TESTS();
}
