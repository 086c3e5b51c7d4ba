// Writes the boiling-point table: the boiling temperatures of pure ethanol and
// pure water at 1.0, 1.1, ... 125.0 kPa, from their vapour-pressure equations.
//
// usage: boiling_point_generator OUTPUT.inc [--margins]
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "physical_constants.hpp"
#include "pressure_table_facts.hpp"
#include "table_file.hpp"

namespace {

constexpr int first_tenths = boiling_point_first_tenths;
constexpr int last_tenths = boiling_point_last_tenths;

// Boiling temperature (°C) at `pressure_kpa` by the inverted Antoine equation
// log10(p / bar) = A - B / (T / K + C), in double precision throughout.
double boiling_temperature(const AntoineBarKelvin& k, double pressure_kpa) {
    const double bar = pressure_kpa / 100.0;
    const double kelvin = k.b / (k.a - std::log10(bar)) - k.c;
    return kelvin - celsius_zero_k;
}

constexpr char heading[] =
    "// Boiling-point table: {ethanol, water} boiling temperatures in °C, one row\n"
    "// per 0.1 kPa from 1.0 to 125.0 kPa. Written by\n"
    "// tools/ptables_tables/boiling_point_generator.cpp; do not edit.\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.inc [--margins]\n", argv[0]);
        return 2;
    }
    std::vector<DecimalRow> rows;
    for (int tenths = first_tenths; tenths <= last_tenths; ++tenths) {
        const double pressure = tenths / 10.0;
        rows.push_back(DecimalRow{round_six_digits(boiling_temperature(ethanol_antoine_bar, pressure)),
                                  round_six_digits(boiling_temperature(water_antoine_bar, pressure))});
    }
    if (argc > 2 && std::strcmp(argv[2], "--margins") == 0) {
        // Every value is fixed by the rule: the nearest tie of any of them.
        double closest = 1.0;
        int closest_tenths = 0;
        const char* closest_column = "";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (int column = 0; column < 2; ++column) {
                const RoundedDecimal& value = column == 0 ? rows[i].col0 : rows[i].col1;
                if (value.tie_distance < closest) {
                    closest = value.tie_distance;
                    closest_tenths = first_tenths + static_cast<int>(i);
                    closest_column = column == 0 ? "ethanol" : "water";
                }
            }
        }
        std::printf("closest to a rounding tie: %s at %s kPa, %.3g °C\n", closest_column,
                    pressure_text(closest_tenths).c_str(), closest);
    }
    return write_table_file(argv[1], heading, first_tenths, rows) ? 0 : 1;
}
