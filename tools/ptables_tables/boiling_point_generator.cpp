// Writes the boiling-point table: the boiling temperatures of pure ethanol and
// pure water at 1.0, 1.1, ... 125.0 kPa, from their vapour-pressure equations.
//
// usage: boiling_point_generator OUTPUT.inc [--margins]
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "table_file.hpp"

namespace {

// log10(p / bar) = A - B / (T / K + C). Constants for ethanol and water
// (Antoine form in bar and kelvin, as used throughout the kit's tables).
struct Antoine {
    double a;
    double b;  // K
    double c;  // K
};
constexpr Antoine ethanol{5.24677, 1598.673, -46.424};
constexpr Antoine water{4.6543, 1435.264, -64.848};

constexpr double celsius_zero = 273.15;  // K
constexpr int first_tenths = 10;         // 1.0 kPa
constexpr int last_tenths = 1250;        // 125.0 kPa

// Boiling temperature (°C) at `pressure_kpa`, in double precision throughout.
double boiling_temperature(const Antoine& k, double pressure_kpa) {
    const double bar = pressure_kpa / 100.0;
    const double kelvin = k.b / (k.a - std::log10(bar)) - k.c;
    return kelvin - celsius_zero;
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
        rows.push_back(DecimalRow{round_six_digits(boiling_temperature(ethanol, pressure)),
                                  round_six_digits(boiling_temperature(water, pressure))});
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
