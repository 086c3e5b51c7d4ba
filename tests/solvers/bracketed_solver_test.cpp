// The bracketed solver: a sign change to the last bit, within a bounded
// number of steps, wherever in [0, 1] the root lies.
#include "bracketed_solver.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

struct Counted {
    double root;
    int calls = 0;
    double operator()(double x) {
        ++calls;
        return x * x * x - root * root * root;
    }
};

// x is the last bit: f is zero there, or changes sign between x and one of
// its neighbours and is no smaller there in magnitude.
template <typename Function>
void expect_last_bit(Function f, double x) {
    const double fx = f(x);
    if (fx == 0.0) return;
    const double below = std::nextafter(x, -1.0);
    const double above = std::nextafter(x, 2.0);
    const double f_neighbour = (fx > 0.0) == (f(above) > 0.0) ? f(below) : f(above);
    EXPECT_NE(fx > 0.0, f_neighbour > 0.0) << "no sign change next to " << x;
    EXPECT_LE(std::fabs(fx), std::fabs(f_neighbour)) << x;
}

TEST(BracketedSolver, FindsTheLastBitWhereverTheRootLies) {
    for (const double root : {0.5, 0.1, 1e-3, 0.999999999, 1e-10, 1e-100, 1e-300, 5e-324, 0.7}) {
        Counted f{root};
        const double x = solve_bracketed(std::ref(f), 0.0, 1.0);
        // x³ underflows near the smallest roots: any x whose cube rounds to
        // the root's cube is a root there.
        expect_last_bit([root](double v) { return v * v * v - root * root * root; }, x);
        if (root >= 1e-100) {
            EXPECT_NEAR(x, root, root * 1e-15);
        }
        EXPECT_LE(f.calls, 4 * 64) << root;
    }
}

TEST(BracketedSolver, DecreasingFunctionsToo) {
    const double x = solve_bracketed([](double v) { return 0.3 - v; }, 0.0, 1.0);
    EXPECT_EQ(x, 0.3);
}

TEST(BracketedSolver, EndsOfTheBracketAreRoots) {
    EXPECT_EQ(solve_bracketed([](double v) { return v; }, 0.0, 1.0), 0.0);
    EXPECT_EQ(solve_bracketed([](double v) { return v - 1.0; }, 0.0, 1.0), 1.0);
}

TEST(BracketedSolver, NoSignChangeNoRoot) {
    EXPECT_TRUE(std::isnan(solve_bracketed([](double v) { return v + 1.0; }, 0.0, 1.0)));
    EXPECT_TRUE(std::isnan(solve_bracketed([](double v) { return v - 2.0; }, 0.0, 1.0)));
    EXPECT_TRUE(std::isnan(solve_bracketed([](double) { return std::nan(""); }, 0.0, 1.0)));
}

// root_near on values given last bit by last bit around x = 0.5: the crossing
// pair nearest x, the upper pair first at equal distance, the nearer end of
// it (the lower on a tie); a zero wins outright.
TEST(BracketedSolver, RootNearTakesTheNearestCrossing) {
    struct Case {
        double values[5];  // f at x - 2, ..., x + 2 last bits
        int answer;        // offset in last bits from x; 9 for none
    };
    const Case cases[] = {
        {{-3, -2, -1, 2, 3}, 0},    // crossing above x, x the nearer
        {{-3, -2, -2, 1, 3}, 1},    // crossing above x, its neighbour the nearer
        {{-3, 2, 1, 2, 3}, -1},     // crossing two below x, the nearer end
        {{-3, -1, 2, 2, 3}, -1},    // crossing below x, its neighbour the nearer
        {{-3, 1, -1, 1, 3}, 0},     // crossings on both sides: the upper pair, then x
        {{-3, -3, -1, -1, 1}, 1},   // crossing two last bits above x, a tie
        {{1, -1, -1, -1, -1}, -2},  // crossing two last bits below x, a tie
        {{-1, 1, -2, 2, -1}, 0},    // jitter: the upper pair at distance 0
        {{-1, -1, 0, 1, 1}, 0},     // x itself a root
        {{-1, 0, -1, -1, -1}, -1},  // a root below x
        {{-2, -2, -1, -1, -1}, 9},  // no crossing
        {{2, 1, 1, 1, 3}, 9},
        {{-1, -1, -1, 1, 1}, 0},    // a tie: the lower
    };
    const double x = 0.5;
    for (const Case& c : cases) {
        const auto f = [&c, x](double at) {
            const auto offset = static_cast<long>(std::bit_cast<std::uint64_t>(at)) -
                                static_cast<long>(std::bit_cast<std::uint64_t>(x));
            return c.values[offset + 2];
        };
        const double found = root_near<2>(f, x, 0.0, 1.0);
        if (c.answer == 9) {
            EXPECT_TRUE(std::isnan(found)) << c.values[0] << c.values[1] << c.values[2] << c.values[3];
        } else {
            const double expected = std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) + c.answer);
            EXPECT_EQ(found, expected) << "answer " << c.answer << " for " << c.values[0] << " "
                                       << c.values[1] << " " << c.values[2] << " " << c.values[3] << " "
                                       << c.values[4];
        }
    }
    // At the ends of the range the probe stays inside it.
    EXPECT_EQ(root_near<2>([](double v) { return v; }, 0.0, 0.0, 1.0), 0.0);
    EXPECT_EQ(root_near<2>([](double v) { return v - 1.0; }, 1.0, 0.0, 1.0), 1.0);
}

TEST(BracketedSolver, BitMidpointHalvesTheBitPatterns) {
    EXPECT_EQ(bit_midpoint(1.0, 4.0), 2.0);
    EXPECT_EQ(bit_midpoint(0.5, std::nextafter(0.5, 1.0)), 0.5);
    EXPECT_EQ(next_above(0.0), 5e-324);
    EXPECT_EQ(next_above(1.0), std::nextafter(1.0, 2.0));
}

}  // namespace
