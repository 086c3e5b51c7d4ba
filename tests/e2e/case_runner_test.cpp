// The case runner on small fixtures: a file it cannot read completely is
// refused with the place of the fault, never half run, and never loops.
#include <string>

#include <gtest/gtest.h>

#include "run_program.hpp"

namespace {

// Feeds the case_runner program fixture files and checks its exit status and output. One
// parameterised test walks the files that must be refused, each paired with the exact text due
// after the path; a plain test takes a good file and one with a wrong answer. The statuses tell
// the outcomes apart: 2 for a refused file, 1 for a wrong answer, 0 for success.
struct Refusal {
    const char* fixture;
    const char* message;  // what the report says after "<file>:"
};

// GoogleTest prints a failing parameter through this operator; without it the report would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Refusal& r) { return os << r.fixture; }

class CaseRunnerRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(CaseRunnerRefuses, TheWholeFile) {
    const std::string path = std::string(CASE_FIXTURES) + "/" + GetParam().fixture;
    RunOptions options;
    // Turns an endless loop into a failed check instead of a hanging suite.
    options.timeout_seconds = 10;
    const ProgramRun run = run_program("case_runner", {path}, options);
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");  // nothing was run
    EXPECT_EQ(run.err, "case_runner: " + path + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CaseRunnerRefuses,
    testing::Values(Refusal{"empty.cases", ": no case in the file"},
                    Refusal{"comments_only.cases", ": no case in the file"},
                    Refusal{"no_such_file.cases", ": cannot be read"},
                    Refusal{"missing_status.cases", ":4: the case has no \"?\" line"},
                    Refusal{"status_missing_before_next.cases", ":3: the case of line 1 has no \"?\" line"},
                    Refusal{"unterminated_quote.cases", ":1: unterminated quote '"},
                    Refusal{"unknown_marker.cases", ":2: unknown marker '='"},
                    Refusal{"outside_case.cases", ":1: \">\" outside a case: no \"$\" line before it"},
                    Refusal{"bad_status.cases", ":3: \"?\" needs an exit status 0 to 255, not 'zero'"},
                    Refusal{"bad_escape.cases", ":1: \\x needs two hexadecimal digits"}),
    [](const testing::TestParamInfo<Refusal>& info) {
        // Test names may not hold a dot and must differ, so "empty.cases" becomes "empty".
        std::string name = info.param.fixture;
        name = name.substr(0, name.find('.'));
        return name;
    });

TEST(CaseRunner, PassesAGoodFileAndFailsAWrongAnswer) {
    const std::string fixtures = CASE_FIXTURES;
    const ProgramRun good = run_program("case_runner", {fixtures + "/good.cases"});
    EXPECT_EQ(good.status, 0) << good.out;
    const ProgramRun wrong = run_program("case_runner", {fixtures + "/wrong_answer.cases"});
    EXPECT_EQ(wrong.status, 1);
    // Status 1 alone says too little: the report must also contain this number.
    EXPECT_NE(wrong.out.find("71.888146"), std::string::npos) << wrong.out;
}

}  // namespace
