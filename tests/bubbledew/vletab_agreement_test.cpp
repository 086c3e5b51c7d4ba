// bubble_point and dew_point against vletab's lookup of the same grid. At a
// row pressure both read one row, so given what vletab prints for (T, P) they
// give T and vletab's other composition back. Between rows vletab blends the
// rows at a fixed temperature and these at a fixed composition; the largest
// difference by pressure band is measured here and stated in
// docs/phase-points.md.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "edition_grids.hpp"
#include "equilibrium_lookup.hpp"
#include "phase_points.hpp"

namespace {

constexpr int columns = FineGrid::concentration_count;
constexpr int last_row = 1190;  // 120.0 kPa

float node_temperature(int row, int column) {
    return fine_grid
        .dataset[static_cast<std::size_t>(row) * columns + static_cast<std::size_t>(column)]
        .temperature;
}

// A value as vletab prints it and a reader takes it back: six decimals.
double as_printed(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", static_cast<double>(value));
    return std::strtod(text, nullptr);
}

// Every `steps`-th temperature between the coolest and the hottest node of
// rows `low` … `high`, as singles.
template <typename Visit>
void for_temperatures(int low, int high, int steps, Visit visit) {
    float coolest = node_temperature(low, 0), hottest = coolest;
    for (int i = low; i <= high; ++i)
        for (int j = 0; j < columns; ++j) {
            coolest = std::min(coolest, node_temperature(i, j));
            hottest = std::max(hottest, node_temperature(i, j));
        }
    for (int k = 0; k <= steps; ++k)
        visit(static_cast<float>(coolest + (hottest - coolest) * k / steps));
}

TEST(PhasePointsAgainstVletab, AtRowPressuresTheyGiveVletabsAnswerBack) {
    int compared = 0;
    for (int i = 0; i <= last_row; ++i) {
        const double pressure = (10 + i) / 10.0;  // as typed
        for_temperatures(i, i, 300, [&](float temperature) {
            const EquilibriumResult table =
                lookup_equilibrium(fine_grid, temperature, static_cast<float>(pressure));
            if (table.liquid < 0.0f) return;
            const double liquid = as_printed(table.liquid);
            const double vapour = as_printed(table.vapour);
            const BubblePoint bubble = bubble_point(liquid, pressure);
            ASSERT_NEAR(bubble.temperature, temperature, 1e-5)
                << pressure << " kPa, liquid " << liquid;
            ASSERT_NEAR(bubble.vapour, vapour, 1e-4) << pressure << " kPa, liquid " << liquid;
            const DewPoint dew = dew_point(vapour, pressure);
            ASSERT_NEAR(dew.temperature, temperature, 1e-5)
                << pressure << " kPa, vapour " << vapour;
            ASSERT_NEAR(dew.liquid, liquid, 1e-4) << pressure << " kPa, vapour " << vapour;
            ++compared;
        });
    }
    EXPECT_GT(compared, 250000);
}

// The temperatures where either program's answer between rows `row` and
// row + 1 at `pressure` has a kink (the nodes of both rows, and the nodes
// blended in pressure), the midpoints between neighbouring ones, and an even
// spread over the rows' range: the differences peak at or between kinks.
std::vector<float> kinks_and_between(int row, float pressure) {
    const double w = row_weight(fine_grid, row, pressure);
    std::vector<float> kinks;
    for (int j = 0; j < columns; ++j) {
        const double t0 = node_temperature(row, j), t1 = node_temperature(row + 1, j);
        kinks.insert(kinks.end(), {static_cast<float>(t0), static_cast<float>(t1),
                                   static_cast<float>(t0 + (t1 - t0) * w)});
    }
    for_temperatures(row, row + 1, 300, [&](float temperature) { kinks.push_back(temperature); });
    std::sort(kinks.begin(), kinks.end());
    const std::size_t count = kinks.size();
    for (std::size_t k = 1; k < count; ++k) kinks.push_back((kinks[k - 1] + kinks[k]) / 2.0f);
    return kinks;
}

std::string pressure_text(double pressure) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", pressure);
    return text;
}

struct Band {
    double low;   // kPa, inclusive
    double high;  // kPa, exclusive but for the last band
    // The largest differences allowed, as docs/phase-points.md states them.
    double bubble_temperature;  // °C
    double bubble_vapour;       // mol %
    double dew_temperature;     // °C
    double dew_liquid;          // mol %
};

// How far the two programs' answers lie apart at one temperature and
// pressure, where vletab answers.
struct Differences {
    bool answered = false;
    double bubble_temperature = 0, bubble_vapour = 0, dew_temperature = 0, dew_liquid = 0;
    double liquid = 0;  // vletab's
};

Differences compare_at(float temperature, double pressure) {
    const EquilibriumResult table =
        lookup_equilibrium(fine_grid, temperature, static_cast<float>(pressure));
    if (table.liquid < 0.0f) return {};
    const BubblePoint bubble = bubble_point(table.liquid, pressure);
    const DewPoint dew = dew_point(table.vapour, pressure);
    return {true,
            std::fabs(bubble.temperature - temperature),
            std::fabs(bubble.vapour - table.vapour),
            std::fabs(dew.temperature - temperature),
            std::fabs(dew.liquid - table.liquid),
            table.liquid};
}

struct Largest {
    Differences differences;
    double pressure = 0, temperature = 0;  // where the bubble temperatures differ most

    void take(const Differences& d, double at_pressure, float at_temperature) {
        if (!d.answered) return;
        if (d.bubble_temperature > differences.bubble_temperature) {
            differences.bubble_temperature = d.bubble_temperature;
            differences.liquid = d.liquid;
            pressure = at_pressure;
            temperature = at_temperature;
        }
        differences.bubble_vapour = std::max(differences.bubble_vapour, d.bubble_vapour);
        differences.dew_temperature = std::max(differences.dew_temperature, d.dew_temperature);
        differences.dew_liquid = std::max(differences.dew_liquid, d.dew_liquid);
    }
};

// Golden-section search for the largest `metric` between two temperatures,
// every point it evaluates handed to `largest`.
void refine(float low, float high, double pressure, double Differences::*metric, Largest& largest) {
    const double ratio = 0.6180339887498949;
    double a = low, b = high;
    for (int step = 0; step < 30 && b - a > 1e-6; ++step) {
        const float c = static_cast<float>(b - (b - a) * ratio),
                    d = static_cast<float>(a + (b - a) * ratio);
        const Differences at_c = compare_at(c, pressure), at_d = compare_at(d, pressure);
        largest.take(at_c, pressure, c);
        largest.take(at_d, pressure, d);
        if (at_c.*metric >= at_d.*metric) {
            b = d;
        } else {
            a = c;
        }
    }
}

// The largest differences between rows `row` and row + 1 at `pressure`: on
// the temperatures of kinks_and_between, then refined around each local
// largest difference of either temperature that comes near the largest so far.
void compare_between_rows(int row, double pressure, Largest& largest) {
    const std::vector<float> temperatures = kinks_and_between(row, static_cast<float>(pressure));
    std::vector<Differences> found;
    for (const float temperature : temperatures) {
        found.push_back(compare_at(temperature, pressure));
        largest.take(found.back(), pressure, temperature);
    }
    for (std::size_t k = 1; k + 1 < found.size(); ++k)
        for (double Differences::*metric :
             {&Differences::bubble_temperature, &Differences::dew_temperature})
            if (found[k].answered && found[k].*metric >= found[k - 1].*metric &&
                found[k].*metric >= found[k + 1].*metric &&
                found[k].*metric >= 0.8 * largest.differences.*metric)
                refine(temperatures[k - 1], temperatures[k + 1], pressure, metric, largest);
}

TEST(PhasePointsAgainstVletab, BetweenRowsTheyDifferByTheGridsInterpolationError) {
    const Band bands[] = {
        {1.0, 2.0, 0.35, 2.5, 0.21, 7.4},       {2.0, 5.0, 0.13, 0.94, 0.14, 3.0},
        {5.0, 10.0, 0.09, 0.86, 0.11, 1.05},    {10.0, 30.0, 0.034, 0.28, 0.038, 0.35},
        {30.0, 60.0, 0.015, 0.11, 0.017, 0.14}, {60.0, 120.0, 0.011, 0.074, 0.012, 0.091},
    };
    for (const Band& band : bands) {
        Largest largest;
        for (int i = 0; i < last_row; ++i) {
            const double row = (10 + i) / 10.0;
            if (row < band.low || row >= band.high) continue;
            for (int k = 1; k <= 9; ++k) compare_between_rows(i, row + k / 100.0, largest);
        }
        const Differences& d = largest.differences;
        std::cout << "| " << band.low << " to " << band.high << " kPa | " << d.bubble_temperature
                  << " | " << d.bubble_vapour << " | " << d.dew_temperature << " | " << d.dew_liquid
                  << " | at " << pressure_text(largest.pressure) << " kPa, " << largest.temperature
                  << " °C, liquid " << d.liquid << " mol % |\n";
        EXPECT_LE(d.bubble_temperature, band.bubble_temperature) << band.low;
        EXPECT_LE(d.bubble_vapour, band.bubble_vapour) << band.low;
        EXPECT_LE(d.dew_temperature, band.dew_temperature) << band.low;
        EXPECT_LE(d.dew_liquid, band.dew_liquid) << band.low;
    }
}

}  // namespace
