// One array call of libvlekit against the same loop over the kit's own C++
// functions, in process: the library's overhead per answer (the range checks
// and status of the C interface, the call through the shared object). The
// inputs are seeded random values in the questions' ranges; the two take
// turns run by run and the medians are printed, one line per question:
//   question <TAB> values <TAB> loop median (ns) <TAB> library median (ns)
//
//   library_bench [values] [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "boiling_point_table.hpp"
#include "edition_grids.hpp"
#include "equilibrium_lookup.hpp"
#include "phase_points.hpp"
#include "vlekit.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<double> uniform(std::mt19937_64& random, double low, double high, size_t n) {
    std::uniform_real_distribution<double> d(low, high);
    std::vector<double> values(n);
    for (double& v : values) v = d(random);
    return values;
}

template <typename Work>
double nanoseconds(Work work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The two results of one answer, as the library stores them.
struct Two {
    double first;
    double second;
};

// Times the loop that stores `answer(i)` for every i against `library`, the
// array call doing the same, `runs` times each, taking turns, and prints
// the medians.
template <typename Answer, typename Library>
void compare(const char* question, size_t n, int runs, std::vector<double>& first,
             std::vector<double>& second, Answer answer, Library library) {
    const auto loop = [&] {
        for (size_t i = 0; i < n; ++i) {
            const Two two = answer(i);
            first[i] = two.first;
            second[i] = two.second;
        }
    };
    std::vector<double> loop_times;
    std::vector<double> library_times;
    loop();  // warm-up: pages of the inputs, outputs and data touched
    library();
    for (int run = 0; run < runs; ++run) {
        loop_times.push_back(nanoseconds(loop));
        library_times.push_back(nanoseconds(library));
    }
    std::printf("%s\t%zu\t%.0f\t%.0f\n", question, n, median(loop_times), median(library_times));
}

}  // namespace

int main(int argc, char** argv) {
    const size_t n = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    std::mt19937_64 random(18);
    std::vector<double> first(n);
    std::vector<double> second(n);

    // Bubble points: liquids of any composition at any pressure in range.
    const std::vector<double> liquid = uniform(random, 0.0, 100.0, n);
    const std::vector<double> bubble_pressure = uniform(random, 1.0, 120.0, n);
    compare(
        "bubble", n, runs, first, second,
        [&](size_t i) {
            const BubblePoint point = bubble_point(liquid[i], bubble_pressure[i]);
            return Two{point.temperature, point.vapour};
        },
        [&] {
            vlekit_bubble_array(n, liquid.data(), bubble_pressure.data(), first.data(),
                                second.data(), nullptr);
        });

    // The fine grid's equilibrium: temperatures where liquids boil.
    const std::vector<double> t = uniform(random, 20.0, 100.0, n);
    const std::vector<double> p = uniform(random, 1.0, 120.0, n);
    compare(
        "equilibrium (fine)", n, runs, first, second,
        [&](size_t i) {
            const EquilibriumResult r =
                lookup_equilibrium(fine_grid, static_cast<float>(t[i]), static_cast<float>(p[i]));
            return Two{static_cast<double>(r.liquid), static_cast<double>(r.vapour)};
        },
        [&] {
            vlekit_equilibrium_array(VLEKIT_DATA_FINE, n, t.data(), p.data(), first.data(),
                                     second.data(), nullptr);
        });

    const std::vector<double> pressure = uniform(random, 1.0, 125.0, n);
    compare(
        "boiling", n, runs, first, second,
        [&](size_t i) {
            const PressureRow row = value_at_pressure(boiling_point_table, pressure[i]);
            return Two{static_cast<double>(row.col1), static_cast<double>(row.col0)};
        },
        [&] { vlekit_boiling_array(n, pressure.data(), first.data(), second.data(), nullptr); });
    return 0;
}
