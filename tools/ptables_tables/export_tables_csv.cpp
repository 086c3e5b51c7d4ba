// Writes the compiled-in pressure tables as CSV, each value as the shortest
// decimal that reads back as the stored single-precision number (for these
// tables, the six-digit decimal the value was made from).
//
// usage: export_tables_csv OUTPUT_DIR
#include <charconv>
#include <cstdio>
#include <string>

#include "azeotrope_table.hpp"
#include "boiling_point_table.hpp"

namespace {

std::string float_text(float value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    std::string decimal(text, result.ptr);
    if (decimal.find('.') == std::string::npos) decimal.append(".0");  // 106.0, not 106
    return decimal;
}

bool write_csv(const std::string& path, const char* header, const PressureStepTable& table) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::perror(path.c_str());
        return false;
    }
    std::fprintf(file, "%s\n", header);
    for (int i = 0; i < table.row_count; ++i) {
        const int tenths = table.first_tenths + i;
        std::fprintf(file, "%d.%d,%s,%s\n", tenths / 10, tenths % 10,
                     float_text(table.rows[i].col0).c_str(), float_text(table.rows[i].col1).c_str());
    }
    const bool written = std::fflush(file) == 0 && std::ferror(file) == 0;
    if (std::fclose(file) != 0 || !written) {
        std::perror(path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const bool boiling = write_csv(dir + "/boiling_point_table.csv",
                                   "pressure_kpa,ethanol_c,water_c", boiling_point_table);
    const bool azeotrope = write_csv(dir + "/azeotrope_table.csv",
                                     "pressure_kpa,temperature_c,ethanol_mol_pct", azeotrope_table);
    return boiling && azeotrope ? 0 : 1;
}
