// Writing a pressure table as the initialiser rows of a committed data file.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "decimal_rounding.hpp"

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
