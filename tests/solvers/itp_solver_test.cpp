// ITP: within its tolerance of the root, in no more steps than bisection
// plus one on a function that jumps across its root, in far fewer on a
// smooth one; none where the ends do not bracket a root.
#include "itp_solver.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(ItpSolver, SmoothRootsToTheTolerance) {
    for (const double root : {1e-9, 0.3, 2.0, 89.6}) {
        int calls = 0;
        const double found = solve_itp(
            [&](double x) {
                ++calls;
                return x * x * x + x - root * root * root - root;
            },
            0.0, 100.0, 1e-12);
        EXPECT_NEAR(found, root, 1e-12) << root;
        EXPECT_LE(calls, 20) << root;
    }
}

TEST(ItpSolver, AJumpAtBisectionsPace) {
    // A function falling through a jump at the root, as a column's miss does
    // at a pinch: +1 left of it, −1 from it on.
    const double root = 89.606547102024052;
    int calls = 0;
    const double found = solve_itp(
        [&](double x) {
            ++calls;
            return x < root ? 1.0 + (root - x) : -1.0 - (x - root);
        },
        4.65, 89.61, 1e-12);
    EXPECT_NEAR(found, root, 1e-12);
    const int bisection_steps = static_cast<int>(std::ceil(std::log2((89.61 - 4.65) / 2e-12)));
    EXPECT_LE(calls, bisection_steps + 1 + 2);  // and the two ends
}

// A search that found its bracket by evaluating the ends hands their values
// over: f is then called inside the bracket only, and the root is the one
// the evaluating form finds.
TEST(ItpSolver, EndsAlreadyKnown) {
    const auto f = [](double x) { return std::exp(x) - 3.0; };  // root ln 3
    int calls = 0;
    bool outside = false;
    const double found = solve_itp(
        [&](double x) {
            ++calls;
            outside = outside || !(x > 0.5 && x < 2.0);
            return f(x);
        },
        0.5, 2.0, f(0.5), f(2.0), 1e-13);
    EXPECT_NEAR(found, std::log(3.0), 1e-13);
    EXPECT_FALSE(outside);
    EXPECT_GT(calls, 0);
    EXPECT_EQ(found, solve_itp(f, 0.5, 2.0, 1e-13));
    EXPECT_TRUE(std::isnan(solve_itp(f, 0.5, 2.0, -1.0, -2.0, 1e-13)));
}

TEST(ItpSolver, NoBracketNoAnswer) {
    EXPECT_TRUE(std::isnan(solve_itp([](double x) { return x + 1.0; }, 0.0, 1.0, 1e-12)));
    EXPECT_TRUE(std::isnan(solve_itp([](double) { return std::nan(""); }, 0.0, 1.0, 1e-12)));
    EXPECT_EQ(solve_itp([](double x) { return x - 1.0; }, 0.0, 1.0, 1e-12), 1.0);
}

}  // namespace
