// Writing a pressure table as the initialiser rows of a committed data file.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "decimal_rounding.hpp"

// Six significant digits, counted as the tables count them: six decimals below
// 1, five below 10, four below 100, three from 100 up.
inline RoundedDecimal round_six_digits(double value) {
    const double magnitude = std::fabs(value);
    const int decimals = magnitude < 1.0 ? 6 : magnitude < 10.0 ? 5 : magnitude < 100.0 ? 4 : 3;
    return round_decimals(value, decimals);
}

// Pressure of a row, from its whole number of tenths of a kilopascal: "101.3".
inline std::string pressure_text(int tenths) {
    std::string text = std::to_string(tenths / 10);
    text.push_back('.');
    text.append(std::to_string(tenths % 10));
    return text;
}

struct DecimalRow {
    RoundedDecimal col0;
    RoundedDecimal col1;
};

// One line per row, "{col0f, col1f},  // P kPa", the floats written as the
// decimals they are the nearest single-precision values of.
inline bool write_table_file(const char* path, const char* heading, int first_tenths,
                             const std::vector<DecimalRow>& rows) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        std::perror(path);
        return false;
    }
    std::fprintf(file, "%s", heading);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string pressure = pressure_text(first_tenths + static_cast<int>(i));
        std::fprintf(file, "{%sf, %sf},  // %s kPa\n", decimal_text(rows[i].col0).c_str(),
                     decimal_text(rows[i].col1).c_str(), pressure.c_str());
    }
    const bool written = std::fflush(file) == 0 && std::ferror(file) == 0;
    if (std::fclose(file) != 0 || !written) {
        std::perror(path);
        return false;
    }
    return true;
}
